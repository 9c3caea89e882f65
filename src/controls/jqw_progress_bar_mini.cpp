// JQWprogressBarMini: the small bar's design sizes and its own filled picture.
#include "controls/jqw_progress_bar_mini.h"

namespace velmora {

// Its base is 225 twips high; the filled part (195 high in the design, 375 after a layout)
// and its 2414 x 13-pixel picture are clipped by it.
JQWprogressBarMini::JQWprogressBarMini(forms::Form& form, std::string name,
                                       forms::Control* container, int16_t index)
    : ProgressBarBase(form, std::move(name), container, index, 225, 195, 2414, 13) {}

}  // namespace velmora
