// The product's web sites: addresses, shell open and the bounded fetch of the checks.
#include "ui/web_sites.h"

#include <algorithm>

#include "platform/inet/transfer.h"
#include "platform/runtime/text.h"
#include "platform/win/services.h"

namespace velmora {

namespace {

// Picks a site from the program language, joins its base address with a path, and then either
// hands the address to the shell or fetches it through the component's transfer control. Both
// fetch functions hold a FetchBounds while they run, so the lowered limits last for one call. A
// missing service gives 0 or an empty result.
constexpr int32_t kShowInCurrentSize = 5;

// Cuts the control's time-out and size bound for one fetch and puts them back afterwards.
class FetchBounds {
 public:
  FetchBounds(inet::Transfer& transfer, std::size_t maxBytes)
      : transfer_(transfer), timeout_(transfer.Timeout()), maxBytes_(transfer.MaxResponseBytes()) {
    // The lower value wins: a control set to 10000 ms is cut to 3000, one set to 1000 keeps 1000.
    transfer_.SetTimeout(std::min(timeout_, std::chrono::milliseconds(kSiteFetchTimeout)));
    transfer_.SetMaxResponseBytes(std::min(maxBytes_, maxBytes));
  }
  ~FetchBounds() {
    transfer_.SetTimeout(timeout_);
    transfer_.SetMaxResponseBytes(maxBytes_);
  }
  // A copy would put the settings back a second time when it is destroyed.
  FetchBounds(const FetchBounds&) = delete;
  FetchBounds& operator=(const FetchBounds&) = delete;

 private:
  inet::Transfer& transfer_;
  std::chrono::milliseconds timeout_;
  std::size_t maxBytes_;
};

}  // namespace

// Any other value, an empty one included, selects the international site.
bool ChoosesRussianSite(const Component& c) {
  return runtime::EqualsNoCase(c.vars.LangPrograma, "Rus");
}

const std::string& SiteOfLanguage(const Component& c) {
  return ChoosesRussianSite(c) ? c.platform.siteRussian : c.platform.siteInternational;
}

std::string SiteAddress(const std::string& base, const std::string& path) {
  // All closing slashes go, not just one; an empty base leaves the path alone.
  std::string address = base;
  while (!address.empty() && address.back() == '/') address.pop_back();
  return address + path;
}

std::string StartPage(const std::string& base) { return SiteAddress(base, "/"); }

int32_t ShellOpenAddress(Component& c, forms::Form& window, const std::string& address) {
  static_cast<void>(window);  // the owner of any window the shell shows; the model has none
  if (c.platform.win == nullptr) return 0;
  return c.platform.win->ShellExecute("open", address, "", "", kShowInCurrentSize);
}

std::string FetchSiteText(Component& c, const std::string& address, std::size_t maxBytes) {
  if (c.platform.inet == nullptr) return {};
  FetchBounds bounds(*c.platform.inet, maxBytes);
  // The result is built before bounds is destroyed, so the whole transfer runs under the lowered
  // limits.
  return c.platform.inet->OpenURL(address);
}

std::vector<uint8_t> FetchSiteBytes(Component& c, const std::string& address,
                                    std::size_t maxBytes) {
  if (c.platform.inet == nullptr) return {};
  FetchBounds bounds(*c.platform.inet, maxBytes);
  return c.platform.inet->OpenURLBytes(address);
}

void CancelSiteFetch(Component& c) {
  if (c.platform.inet != nullptr) c.platform.inet->Cancel();
}

}  // namespace velmora
