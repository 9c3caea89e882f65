// The product's web sites in the update and news tests: an HTTP server on a free port of
// 127.0.0.1 whose pages a test sets and whose requests it counts, a listener that takes
// connections but never answers, and a test world whose component fetches from two such sites
// through the real transfer control.
#pragma once

#include <arpa/inet.h>
#include <httplib.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <map>
#include <mutex>
#include <stdexcept>
#include <string>
#include <thread>

#include "platform/inet/curl_transfer.h"
#include "support/test_world.h"

namespace velmora::testing {

class SiteServer {
 public:
  SiteServer() {
    // One handler for every path, so that pages can change while the server runs.
    server_.Get(".*", [this](const httplib::Request& req, httplib::Response& res) {
      std::lock_guard<std::mutex> lock(mutex_);
      ++hits_[req.path];
      const auto page = pages_.find(req.path);
      if (page == pages_.end()) {
        res.status = 404;
        res.set_content("<!DOCTYPE html><title>404 Not Found</title>", "text/html");
        return;
      }
      res.status = page->second.status;
      res.set_content(page->second.body, "text/plain; charset=utf-8");
    });
    port_ = server_.bind_to_any_port("127.0.0.1");
    if (port_ <= 0) throw std::runtime_error("SiteServer: no free port on 127.0.0.1");
    thread_ = std::thread([this] {
      server_.listen_after_bind();
      finished_ = true;
    });
    // A stop that comes before the listen loop has started is lost, so the test goes on only
    // once the server is listening.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!server_.is_running() && !finished_) {
      if (std::chrono::steady_clock::now() > deadline) {
        StopAndJoin();
        throw std::runtime_error("SiteServer: the server did not start listening");
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    if (finished_) {
      thread_.join();
      throw std::runtime_error("SiteServer: the listen loop ended at once");
    }
  }
  ~SiteServer() { StopAndJoin(); }
  SiteServer(const SiteServer&) = delete;
  SiteServer& operator=(const SiteServer&) = delete;

  // The site's base address, without the closing slash.
  std::string Base() const { return "http://127.0.0.1:" + std::to_string(port_); }
  // Serves `body` with `status` under `path` from now on.
  void Serve(const std::string& path, std::string body, int status = 200) {
    std::lock_guard<std::mutex> lock(mutex_);
    pages_[path] = Page{std::move(body), status};
  }
  // The requests for `path` so far.
  int Hits(const std::string& path) const {
    std::lock_guard<std::mutex> lock(mutex_);
    const auto it = hits_.find(path);
    return it == hits_.end() ? 0 : it->second;
  }

 private:
  struct Page {
    std::string body;
    int status = 200;
  };
  // Stops the listen loop and waits for its thread. The stop is repeated until the loop has
  // ended, so it holds whatever the loop was doing when the first stop came.
  void StopAndJoin() {
    while (!finished_) {
      server_.stop();
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    thread_.join();
  }
  httplib::Server server_;
  mutable std::mutex mutex_;
  std::map<std::string, Page> pages_;
  std::map<std::string, int> hits_;
  int port_ = 0;
  std::atomic<bool> finished_{false};
  std::thread thread_;
};

// Listens on 127.0.0.1 and never accepts: a fetch connects, sends its request and waits.
class SilentListener {
 public:
  SilentListener() {
    fd_ = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ::bind(fd_, reinterpret_cast<sockaddr*>(&addr), sizeof addr);
    ::listen(fd_, 4);
    socklen_t length = sizeof addr;
    ::getsockname(fd_, reinterpret_cast<sockaddr*>(&addr), &length);
    port_ = ntohs(addr.sin_port);
  }
  ~SilentListener() { ::close(fd_); }
  SilentListener(const SilentListener&) = delete;
  SilentListener& operator=(const SilentListener&) = delete;

  std::string Base() const { return "http://127.0.0.1:" + std::to_string(port_); }

 private:
  int fd_ = -1;
  int port_ = 0;
};

// A test world (no CAD program) whose component reaches the Russian-language site `ru` and the
// international site `intl` through a real transfer control with a short time-out.
struct SitesWorld {
  SitesWorld() {
    transfer.SetTimeout(std::chrono::milliseconds(500));
    world.component.platform.inet = &transfer;
    world.component.platform.siteRussian = ru.Base();
    world.component.platform.siteInternational = intl.Base();
  }
  // Moves the forms runtime's clock on by whole seconds, firing the timers that are due.
  void AdvanceSeconds(int seconds) { world.forms.AdvanceClock(1000LL * seconds); }

  SiteServer ru;
  SiteServer intl;
  inet::CurlTransfer transfer;
  TestWorld world{TestWorld::kNoCad};
};

}  // namespace velmora::testing
