// OknoLang: the language choice. Not loaded at start-up; its list and buttons come with the
// language work.
#pragma once

#include "host/component.h"
#include "platform/forms/form.h"

namespace velmora {

class OknoLang : public forms::Form {
 public:
  explicit OknoLang(Component& c);

 private:
  Component& c_;
};

}  // namespace velmora
