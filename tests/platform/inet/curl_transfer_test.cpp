// The internet transfer control against real servers on 127.0.0.1: an HTTP server started
// by the test on a free port, a listener that never answers, and a port that refuses.
#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <httplib.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <thread>

#include "platform/inet/curl_transfer.h"

namespace {

using namespace std::chrono_literals;

const std::string kBom = "\xEF\xBB\xBF";
const std::string kNews = kBom + "Новости: версия 1.4\r\n";

// An HTTP server on a free port of 127.0.0.1, serving on its own thread for one test.
class TestServer {
 public:
  TestServer() {
    server_.Get("/version.txt", [](const httplib::Request&, httplib::Response& res) {
      res.set_content("1.4", "text/plain");
    });
    server_.Get("/news.txt", [](const httplib::Request&, httplib::Response& res) {
      res.set_content(kNews, "text/plain; charset=utf-8");
    });
    server_.Get("/latin1.txt", [](const httplib::Request&, httplib::Response& res) {
      res.set_content("caf\xE9", "text/plain");
    });
    server_.Get("/missing", [](const httplib::Request&, httplib::Response& res) {
      res.status = 404;
      res.set_content("1.9", "text/plain");  // short enough to pass for a version
    });
    server_.Get("/moved", [](const httplib::Request&, httplib::Response& res) {
      res.set_redirect("/version.txt");
    });
    server_.Get("/sized", [](const httplib::Request& req, httplib::Response& res) {
      res.set_content(std::string(std::stoul(req.get_param_value("n")), 'x'), "text/plain");
    });
    // A body of unknown length (chunked), so that only the received bytes can tell its size.
    server_.Get("/stream", [](const httplib::Request&, httplib::Response& res) {
      res.set_chunked_content_provider("text/plain", [](size_t offset, httplib::DataSink& sink) {
        if (offset >= 64 * 1024) {
          sink.done();
        } else {
          const std::string chunk(1024, 'y');
          sink.write(chunk.data(), chunk.size());
        }
        return true;
      });
    });
    // Bound and listening from here on: a fetch queues until the thread accepts it.
    port_ = server_.bind_to_any_port("127.0.0.1");
    thread_ = std::thread([this] { server_.listen_after_bind(); });
  }
  ~TestServer() {
    server_.stop();
    thread_.join();
  }

  std::string Url(const std::string& path) const {
    return "http://127.0.0.1:" + std::to_string(port_) + path;
  }

 private:
  httplib::Server server_;
  int port_ = 0;
  std::thread thread_;
};

// A socket that listens on 127.0.0.1 but never accepts: the connection is made by the
// system, the request goes out, and no answer ever comes.
class SilentListener {
 public:
  SilentListener() {
    fd_ = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    EXPECT_EQ(::bind(fd_, reinterpret_cast<sockaddr*>(&addr), sizeof addr), 0);
    EXPECT_EQ(::listen(fd_, 4), 0);
    socklen_t length = sizeof addr;
    ::getsockname(fd_, reinterpret_cast<sockaddr*>(&addr), &length);
    port_ = ntohs(addr.sin_port);
  }
  ~SilentListener() { ::close(fd_); }
  std::string Url() const { return "http://127.0.0.1:" + std::to_string(port_) + "/version.txt"; }

 private:
  int fd_ = -1;
  int port_ = 0;
};

// A port that was just free: nothing listens there, so the connection is refused.
std::string RefusedUrl() {
  const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in addr{};
  addr.sin_family = AF_INET;
  addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  ::bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr);
  socklen_t length = sizeof addr;
  ::getsockname(fd, reinterpret_cast<sockaddr*>(&addr), &length);
  ::close(fd);
  return "http://127.0.0.1:" + std::to_string(ntohs(addr.sin_port)) + "/version.txt";
}

TEST(CurlTransfer, GivesTheBodyOfASuccessAsTextOrBytes) {
  TestServer server;
  inet::CurlTransfer transfer;
  transfer.Cancel();  // a cancel left from an earlier check does not stop the next fetch
  EXPECT_EQ(transfer.OpenURL(server.Url("/version.txt")), "1.4");
  EXPECT_EQ(transfer.OpenURL(server.Url("/moved")), "1.4") << "redirects are followed";

  const std::vector<uint8_t> bytes = transfer.OpenURLBytes(server.Url("/news.txt"));
  EXPECT_EQ(std::string(bytes.begin(), bytes.end()), kNews) << "the byte-order mark is kept";
  EXPECT_EQ(transfer.OpenURL(server.Url("/news.txt")), kNews);
  // As text, a byte that is not UTF-8 becomes U+FFFD.
  EXPECT_EQ(transfer.OpenURL(server.Url("/latin1.txt")), "caf\xEF\xBF\xBD");
}

TEST(CurlTransfer, EveryFailureGivesTheEmptyResult) {
  TestServer server;
  SilentListener silent;
  inet::CurlTransfer transfer;
  transfer.SetTimeout(1s);
  const struct {
    const char* what;
    std::string url;
  } cases[] = {
      {"an HTTP error status, whatever its body", server.Url("/missing")},
      {"a refused connection", RefusedUrl()},
      {"a server that never answers", silent.Url()},
      {"a scheme other than http and https", "file:///etc/hostname"},
      {"no address at all", "not a url"},
  };
  for (const auto& c : cases) {
    const auto start = std::chrono::steady_clock::now();
    EXPECT_EQ(transfer.OpenURL(c.url), "") << c.what;
    EXPECT_TRUE(transfer.OpenURLBytes(c.url).empty()) << c.what;
    // Bound generously: the point is that the fetch gives up, not how fast.
    EXPECT_LT(std::chrono::steady_clock::now() - start, 10s) << c.what;
  }
}

TEST(CurlTransfer, RefusesABodyLargerThanTheCap) {
  TestServer server;
  inet::CurlTransfer transfer;
  transfer.SetMaxResponseBytes(1000);
  EXPECT_EQ(transfer.OpenURL(server.Url("/sized?n=1000")).size(), 1000u) << "the cap itself passes";
  EXPECT_EQ(transfer.OpenURL(server.Url("/sized?n=1001")), "") << "announced by its length";
  EXPECT_TRUE(transfer.OpenURLBytes(server.Url("/stream")).empty()) << "counted as it arrives";
  transfer.SetMaxResponseBytes(64 * 1024);
  EXPECT_EQ(transfer.OpenURLBytes(server.Url("/stream")).size(), 64u * 1024u);
}

TEST(CurlTransfer, CancelEndsAFetchUnderWay) {
  SilentListener silent;
  inet::CurlTransfer transfer;
  transfer.SetTimeout(60s);
  std::atomic<bool> done{false};
  std::thread canceller([&] {
    while (!done) {
      std::this_thread::sleep_for(50ms);
      transfer.Cancel();
    }
  });
  const auto start = std::chrono::steady_clock::now();
  EXPECT_EQ(transfer.OpenURL(silent.Url()), "");
  done = true;
  canceller.join();
  EXPECT_LT(std::chrono::steady_clock::now() - start, 30s) << "ended by Cancel, not the time-out";
}

}  // namespace
