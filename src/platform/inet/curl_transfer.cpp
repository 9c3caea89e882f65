// The internet transfer control on libcurl. Each fetch makes its own easy handle, so that a
// fetch never leaves a connection behind; Cancel reaches a running fetch through the progress
// callback.
#include "platform/inet/curl_transfer.h"

#include <curl/curl.h>

#include <memory>
#include <mutex>

#include "platform/runtime/text.h"

namespace inet {

namespace {

struct FetchState {
  std::vector<uint8_t>* body = nullptr;
  std::size_t maxBytes = 0;
  bool tooLarge = false;
  const std::atomic<bool>* cancelled = nullptr;
};

size_t OnData(char* data, size_t size, size_t count, void* user) {
  auto* state = static_cast<FetchState*>(user);
  const size_t bytes = size * count;
  if (state->body->size() + bytes > state->maxBytes) {
    state->tooLarge = true;
    return 0;  // a short count makes curl stop with CURLE_WRITE_ERROR
  }
  state->body->insert(state->body->end(), data, data + bytes);
  return bytes;
}

int OnProgress(void* user, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
  const auto* state = static_cast<FetchState*>(user);
  return state->cancelled->load() ? 1 : 0;  // non-zero aborts the transfer
}

struct EasyCleanup {
  void operator()(CURL* curl) const { curl_easy_cleanup(curl); }
};

}  // namespace

CurlTransfer::CurlTransfer() {
  // libcurl's one-time set-up of the process; not thread-safe itself, hence the once.
  static std::once_flag initialised;
  std::call_once(initialised, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

CurlTransfer::~CurlTransfer() = default;

std::string CurlTransfer::OpenURL(const std::string& url) {
  std::vector<uint8_t> body;
  if (!Fetch(url, body)) return {};
  // Fetched text enters the system here: each ill-formed sequence becomes one U+FFFD.
  const std::string_view raw(reinterpret_cast<const char*>(body.data()), body.size());
  return runtime::ToValidUtf8(raw);
}

std::vector<uint8_t> CurlTransfer::OpenURLBytes(const std::string& url) {
  std::vector<uint8_t> body;
  if (!Fetch(url, body)) body.clear();
  return body;
}

void CurlTransfer::Cancel() { cancelled_ = true; }

bool CurlTransfer::Fetch(const std::string& url, std::vector<uint8_t>& body) {
  cancelled_ = false;
  std::unique_ptr<CURL, EasyCleanup> curl(curl_easy_init());
  if (!curl) return false;
  FetchState state{&body, maxBytes_, false, &cancelled_};
  CURL* h = curl.get();
  const long timeoutMs = static_cast<long>(timeout_.count() > 0 ? timeout_.count() : 1);
  bool ok = curl_easy_setopt(h, CURLOPT_URL, url.c_str()) == CURLE_OK;
  // Only the web's own schemes, also after a redirect: an address from a setting cannot make
  // the control read a local file or talk another protocol.
  ok = ok && curl_easy_setopt(h, CURLOPT_PROTOCOLS_STR, "http,https") == CURLE_OK;
  ok = ok && curl_easy_setopt(h, CURLOPT_REDIR_PROTOCOLS_STR, "http,https") == CURLE_OK;
  ok = ok && curl_easy_setopt(h, CURLOPT_FOLLOWLOCATION, 1L) == CURLE_OK;
  ok = ok && curl_easy_setopt(h, CURLOPT_MAXREDIRS, 5L) == CURLE_OK;
  ok = ok && curl_easy_setopt(h, CURLOPT_TIMEOUT_MS, timeoutMs) == CURLE_OK;
  ok = ok && curl_easy_setopt(h, CURLOPT_CONNECTTIMEOUT_MS, timeoutMs) == CURLE_OK;
  ok = ok && curl_easy_setopt(h, CURLOPT_NOSIGNAL, 1L) == CURLE_OK;
  ok = ok && curl_easy_setopt(h, CURLOPT_ACCEPT_ENCODING, "") == CURLE_OK;
  ok = ok && curl_easy_setopt(h, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(maxBytes_)) ==
                 CURLE_OK;
  ok = ok && curl_easy_setopt(h, CURLOPT_WRITEFUNCTION, OnData) == CURLE_OK;
  ok = ok && curl_easy_setopt(h, CURLOPT_WRITEDATA, &state) == CURLE_OK;
  ok = ok && curl_easy_setopt(h, CURLOPT_XFERINFOFUNCTION, OnProgress) == CURLE_OK;
  ok = ok && curl_easy_setopt(h, CURLOPT_XFERINFODATA, &state) == CURLE_OK;
  ok = ok && curl_easy_setopt(h, CURLOPT_NOPROGRESS, 0L) == CURLE_OK;
  ok = ok && curl_easy_setopt(h, CURLOPT_USERAGENT, "Velmora") == CURLE_OK;
  if (!ok) return false;

  if (curl_easy_perform(h) != CURLE_OK || state.tooLarge) return false;
  long status = 0;
  curl_easy_getinfo(h, CURLINFO_RESPONSE_CODE, &status);
  return status >= 200 && status < 300;
}

}  // namespace inet
