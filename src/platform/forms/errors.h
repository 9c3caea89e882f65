// The run-time error numbers that the forms runtime raises, with the runtime's texts.
#pragma once

#include <cstdint>

#include "platform/runtime/error.h"

namespace forms {

inline constexpr int32_t kErrInvalidProcedureCall = runtime::kErrInvalidProcedureCall;  // 5
inline constexpr int32_t kErrElementMissing = 340;           // control array element missing
inline constexpr int32_t kErrInvalidPropertyValue = 380;     // invalid property value
inline constexpr int32_t kErrInvalidPropertyIndex = 381;     // invalid property array index
inline constexpr int32_t kErrAlreadyShownModal = 400;        // form already displayed

[[noreturn]] void Raise(int32_t number);  // throws runtime::Error with the runtime's text

}  // namespace forms
