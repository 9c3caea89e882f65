// The product's two web sites as the update and news checks reach them: the addresses fetched
// and opened, opening an address through the shell, and the bounded fetch that keeps a check
// from holding the user-interface thread or taking in an oversized answer.
#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "host/component.h"
#include "platform/forms/form.h"

namespace velmora {

// The longest a check's fetch may take; a transfer control set shorter keeps its own time-out.
inline constexpr std::chrono::milliseconds kSiteFetchTimeout{3000};
// The largest answers the checks take: a version file is a few characters, a news text a few
// paragraphs. A larger answer counts as nothing fetched.
inline constexpr std::size_t kVersionAnswerMaxBytes = 256;
inline constexpr std::size_t kNewsMaxBytes = 64 * 1024;

// The paths below a site's base address.
inline constexpr const char* kVersionFilePath = "/korvane/download/version.txt";
inline constexpr const char* kNewsFilePath = "/news/news.txt";

// LangPrograma is "Rus" in any letter case: the Russian-language site's news and pages.
bool ChoosesRussianSite(const Component& c);
// The base address of the site that LangPrograma chooses.
const std::string& SiteOfLanguage(const Component& c);
// A base address followed by a path (which begins with "/"); a closing slash of the base is
// dropped first, so "http://host/" and "http://host" give the same address.
std::string SiteAddress(const std::string& base, const std::string& path);
// The start page of a site: its base address with the closing slash.
std::string StartPage(const std::string& base);

// Asks the shell to open the address in its associated program: the verb "open", `window` as
// the owner, no parameters, no working folder, shown in its current size (5). The shell's
// result; 0 when the component has no Windows services.
int32_t ShellOpenAddress(Component& c, forms::Form& window, const std::string& address);

// The transfer control's OpenURL(address, 0) and OpenURL(address, 1) for the checks, with the
// time-out cut to kSiteFetchTimeout and answers above maxBytes refused; the control's own
// settings are restored afterwards. Without a transfer control nothing is fetched.
std::string FetchSiteText(Component& c, const std::string& address, std::size_t maxBytes);
std::vector<uint8_t> FetchSiteBytes(Component& c, const std::string& address, std::size_t maxBytes);
// The transfer control's Cancel: frees the connection after a check.
void CancelSiteFetch(Component& c);

}  // namespace velmora
