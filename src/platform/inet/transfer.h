// The internet transfer control: a synchronous fetch of one address, as text or as bytes,
// with a time-out and a bound on the size of the answer.
#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace inet {

// Failure is never an exception: a fetch that does not end in a success answer within the
// time-out gives the empty result (see docs/inet.md for each case).
class Transfer {
 public:
  virtual ~Transfer() = default;

  // OpenURL(url, 0): the whole body of a success answer (HTTP 2xx, after redirects) as text.
  // The body is taken as UTF-8; byte sequences that are not UTF-8 become U+FFFD. "" on any
  // failure: a malformed or non-HTTP address, a refused connection, an HTTP error status, the
  // time-out, a body larger than MaxResponseBytes, or a Cancel during the fetch.
  virtual std::string OpenURL(const std::string& url) = 0;
  // OpenURL(url, 1): the same fetch, the body's bytes unchanged (a byte-order mark included);
  // no bytes on any failure.
  virtual std::vector<uint8_t> OpenURLBytes(const std::string& url) = 0;
  // Ends a fetch under way (from another thread) and frees the connection. A fetch that it
  // ends gives the empty result; a Cancel when nothing runs only frees the connection.
  virtual void Cancel() = 0;

  // The longest a whole fetch may take, connection included. Default 5 s.
  virtual std::chrono::milliseconds Timeout() const = 0;
  virtual void SetTimeout(std::chrono::milliseconds timeout) = 0;
  // The largest body accepted, in bytes (after any content decoding). Default 1 MiB.
  virtual std::size_t MaxResponseBytes() const = 0;
  virtual void SetMaxResponseBytes(std::size_t bytes) = 0;
};

}  // namespace inet
