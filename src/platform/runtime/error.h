// The run-time error of the language runtime and the statement guard that skips a failing
// statement, as the system's procedures do ("on error resume next" written out per statement).
#pragma once

#include <cstdint>
#include <exception>
#include <string>
#include <utility>

namespace runtime {

// Error numbers the system tests or the platform reports.
inline constexpr int32_t kErrTypeMismatch = 13;
inline constexpr int32_t kErrSubscriptOutOfRange = 9;
inline constexpr int32_t kErrInvalidProcedureCall = 5;
inline constexpr int32_t kErrOverflow = 6;
inline constexpr int32_t kErrFileNotFound = 53;
inline constexpr int32_t kErrBadFileMode = 54;
inline constexpr int32_t kErrFileAlreadyExists = 58;
inline constexpr int32_t kErrInputPastEnd = 62;
inline constexpr int32_t kErrInvalidPatternString = 93;
inline constexpr int32_t kErrPathNotFound = 76;
inline constexpr int32_t kErrPermissionDenied = 70;
inline constexpr int32_t kErrObjectRequired = 424;
inline constexpr int32_t kErrCannotCreateObject = 429;
inline constexpr int32_t kErrAutomation = 440;
// The automation layer's "catastrophic failure" (E_UNEXPECTED), which a failed point prompt gives.
inline constexpr int32_t kErrUnexpected = -2147418113;
// A prompt that the user cancelled (Esc) at the CAD program.
inline constexpr int32_t kErrUserCancelled = -2145320928;
// An object id that names no object of the drawing.
inline constexpr int32_t kErrUnknownObject = -2145386420;
// The automation layer's generic failure (E_FAIL).
inline constexpr int32_t kErrFail = -2147467259;

// A run-time error: a number and a text. Platform calls throw it; the system absorbs it only
// through Guard, so that a bug (any other exception) is never swallowed.
class Error : public std::exception {
 public:
  Error(int32_t number, std::string description)
      : number_(number), description_(std::move(description)) {}
  int32_t Number() const noexcept { return number_; }
  const std::string& Description() const noexcept { return description_; }
  const char* what() const noexcept override { return description_.c_str(); }

 private:
  int32_t number_;
  std::string description_;
};

// Runs one statement; a run-time error skips it. Returns false when it was skipped, so a caller
// that tests the error state (the few places that do) can see it.
template <class F>
bool Guard(F&& statement) {
  try {
    std::forward<F>(statement)();
    return true;
  } catch (const Error&) {
    return false;
  }
}

// As Guard, but hands the caught error to the caller (for the places that test Err.Number).
template <class F>
int32_t GuardNumber(F&& statement) {
  try {
    std::forward<F>(statement)();
    return 0;
  } catch (const Error& e) {
    return e.Number() == 0 ? kErrFail : e.Number();
  }
}

// An always-on check of our own invariants: a broken one is a bug and ends the program loudly,
// whatever the build type. Never caught by Guard.
[[noreturn]] void InvariantFailed(const char* expr, const char* file, int line);

}  // namespace runtime

#define VELMORA_CHECK(expr) \
  ((expr) ? static_cast<void>(0) : ::runtime::InvariantFailed(#expr, __FILE__, __LINE__))
