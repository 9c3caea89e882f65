// OknoObnovlenie: the update window. Its load and close handlers do nothing; the update check
// and its timer come with the update-check work.
#pragma once

#include "host/component.h"
#include "platform/forms/form.h"

namespace velmora {

class OknoObnovlenie : public forms::Form {
 public:
  explicit OknoObnovlenie(Component& c);

  // Starts the check's timer; the last two steps of the start-up.
  void SubFormStart();

 private:
  Component& c_;
};

}  // namespace velmora
