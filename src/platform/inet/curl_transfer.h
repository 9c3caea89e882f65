// The internet transfer control on libcurl: plain HTTP and HTTPS only, redirects followed
// within those, one fresh connection per fetch.
#pragma once

#include <atomic>
#include <chrono>

#include "platform/inet/transfer.h"

namespace inet {

class CurlTransfer : public Transfer {
 public:
  CurlTransfer();
  ~CurlTransfer() override;
  CurlTransfer(const CurlTransfer&) = delete;
  CurlTransfer& operator=(const CurlTransfer&) = delete;

  std::string OpenURL(const std::string& url) override;
  std::vector<uint8_t> OpenURLBytes(const std::string& url) override;
  void Cancel() override;

  std::chrono::milliseconds Timeout() const override { return timeout_; }
  void SetTimeout(std::chrono::milliseconds timeout) override { timeout_ = timeout; }
  std::size_t MaxResponseBytes() const override { return maxBytes_; }
  void SetMaxResponseBytes(std::size_t bytes) override { maxBytes_ = bytes; }

 private:
  // The body of a success answer, or false for any failure.
  bool Fetch(const std::string& url, std::vector<uint8_t>& body);

  std::chrono::milliseconds timeout_{5000};
  std::size_t maxBytes_ = 1 << 20;
  std::atomic<bool> cancelled_{false};
};

}  // namespace inet
