// Okno_News: the news window. While the component runs, closing it only hides it.
#pragma once

#include <cstdint>

#include "host/component.h"
#include "platform/forms/form.h"

namespace velmora {

class Okno_News : public forms::Form {
 public:
  explicit Okno_News(Component& c);

  // Starts the check's timer; the last two steps of the start-up.
  void SubFormStart();

  void Form_QueryUnload(int16_t& Cancel, int16_t UnloadMode) override;

 private:
  Component& c_;
};

}  // namespace velmora
