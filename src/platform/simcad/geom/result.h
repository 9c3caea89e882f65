// The status that kernel operations return instead of throwing, and a value-or-status result.
// The simcad layer turns a failed status into the automation error the system sees.
#pragma once

#include <optional>
#include <string>
#include <utility>

#include "platform/runtime/error.h"

namespace simcad::geom {

enum class Status {
  kOk,
  kInvalidArgument,   // a size, radius or height not positive and finite, a malformed profile
  kNotRigid,          // a matrix that is not a proper rigid motion
  kDegeneratePlane,   // three points that do not span a plane
  kPlaneMissesSolid,  // a section plane that does not cut the solid
  kFileNotFound,
  kReadFailed,        // a file that exists but cannot be read as that format
  kNoSolid,           // a file that holds no solid
  kUnsoundSolid,      // a solid of a file that cannot be measured (a shell not closed, no volume)
  kKernelFailure,     // the kernel failed on the shape (it threw, or gave no result)
  kOutOfMemory,       // the kernel ran out of memory
};

// A short English name of the status ("plane misses solid").
const char* StatusText(Status status);

template <class T>
class Result {
 public:
  Result(T value) : value_(std::move(value)) {}  // NOLINT: implicit, like std::optional
  Result(Status status, std::string message) : status_(status), message_(std::move(message)) {
    VELMORA_CHECK(status != Status::kOk);
  }

  bool Ok() const { return value_.has_value(); }
  explicit operator bool() const { return Ok(); }
  Status GetStatus() const { return status_; }
  // What failed, with the value or file name involved; empty on success.
  const std::string& Message() const { return message_; }

  // The value; calling these on a failed result is a bug.
  const T& Value() const& {
    VELMORA_CHECK(value_.has_value());
    return *value_;
  }
  T& Value() & {
    VELMORA_CHECK(value_.has_value());
    return *value_;
  }
  T&& Value() && {
    VELMORA_CHECK(value_.has_value());
    return std::move(*value_);
  }
  const T& operator*() const& { return Value(); }
  T& operator*() & { return Value(); }
  const T* operator->() const { return &Value(); }
  T* operator->() { return &Value(); }

 private:
  std::optional<T> value_;
  Status status_ = Status::kOk;
  std::string message_;
};

}  // namespace simcad::geom
