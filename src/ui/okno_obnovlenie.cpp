// OknoObnovlenie: the update window's design, its countdown and the judgement of the version
// the site publishes.
#include "ui/okno_obnovlenie.h"

#include <algorithm>
#include <optional>
#include <string_view>
#include <vector>

#include "platform/runtime/error.h"
#include "platform/runtime/text.h"
#include "ui/okno_option.h"
#include "ui/web_sites.h"
#include "ui/window_texts.h"

namespace velmora {

namespace {

constexpr int32_t kTickMilliseconds = 1000;
constexpr int32_t kTicksBeforeCheck = 10;
// A longer answer is no version number (a server's page, say).
constexpr int32_t kMaxVersionLength = 10;

// The answer without blanks, tabs and line breaks around it; a UTF-8 byte-order mark that an
// editor put before the number counts as a leading blank.
std::string_view TrimAnswer(std::string_view answer) {
  constexpr std::string_view kAround = " \t\r\n";
  constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
  while (true) {
    const size_t begin = answer.find_first_not_of(kAround);
    if (begin == std::string_view::npos) return {};
    answer.remove_prefix(begin);
    if (!answer.starts_with(kByteOrderMark)) break;
    answer.remove_prefix(kByteOrderMark.size());
  }
  return answer.substr(0, answer.find_last_not_of(kAround) + 1);
}

// The parts of a dotted version number ("1", "1.4", "2.10.3"), each without leading zeros;
// nothing for any other text.
std::optional<std::vector<std::string_view>> DottedVersion(std::string_view text) {
  std::vector<std::string_view> parts;
  size_t start = 0;
  while (true) {
    const size_t dot = std::min(text.find('.', start), text.size());
    std::string_view part = text.substr(start, dot - start);
    if (part.empty() || part.find_first_not_of("0123456789") != std::string_view::npos) {
      return std::nullopt;
    }
    while (part.size() > 1 && part.front() == '0') part.remove_prefix(1);
    parts.push_back(part);
    if (dot == text.size()) return parts;
    start = dot + 1;
  }
}

// -1, 0 or 1 as a is older than, the same as or newer than b; a missing part counts as 0.
int CompareVersions(const std::vector<std::string_view>& a,
                    const std::vector<std::string_view>& b) {
  for (size_t i = 0; i < std::max(a.size(), b.size()); ++i) {
    const std::string_view x = i < a.size() ? a[i] : "0";
    const std::string_view y = i < b.size() ? b[i] : "0";
    if (x.size() != y.size()) return x.size() < y.size() ? -1 : 1;
    if (x != y) return x < y ? -1 : 1;
  }
  return 0;
}

// Whether the (trimmed) answer announces a new version: a newer number
// when both read as dotted version numbers, otherwise any text that differs from the own
// version without regard to case.
bool AnnouncesNewVersion(std::string_view answer, std::string_view own) {
  const auto published = DottedVersion(answer);
  const auto installed = DottedVersion(own);
  if (published && installed) return CompareVersions(*published, *installed) > 0;
  return !runtime::EqualsNoCase(answer, own);
}

}  // namespace

OknoObnovlenie::OknoObnovlenie(Component& c)
    : forms::Form(*c.platform.forms, "OknoObnovlenie"), c_(c) {
  SetBuiltInTexts(*this, kOknoObnovlenieTexts);

  Timer1.onTimer = [this] { Timer1_Timer(); };
  Command_Open.onClick = [this] { Command_Open_Click(); };
  Command_Close.onClick = [this] { Command_Close_Click(); };
}

void OknoObnovlenie::SubFormStart() {
  TickCount = 0;
  Timer1.SetInterval(kTickMilliseconds);
  Timer1.SetEnabled(true);
}

void OknoObnovlenie::Timer1_Timer() {
  ++TickCount;
  if (TickCount < kTicksBeforeCheck) return;
  // Stopped before the fetch, so that the check runs once per start whatever the fetch lets
  // through meanwhile.
  Timer1.SetEnabled(false);
  bool wanted = false;
  runtime::Guard([&] { wanted = c_.Window<OknoOption>().Check_ProverkaObnovlenia.Value() == 1; });
  if (wanted) SubProverkaNaSaite();
}

void OknoObnovlenie::SubProverkaNaSaite() {
  Timer1.SetEnabled(false);
  const std::string own = c_.vars.VersionNumber;
  // The version file always comes from the Russian-language site.
  const std::string received = FetchSiteText(
      c_, SiteAddress(c_.platform.siteRussian, kVersionFilePath), kVersionAnswerMaxBytes);
  const std::string answer(TrimAnswer(received));
  if (!answer.empty() && runtime::Len(answer) <= kMaxVersionLength &&
      AnnouncesNewVersion(answer, own)) {
    TXTVersia.SetCaption(answer);
    runtime::Guard([&] { Show(forms::ShowMode::Modeless); });
  }
  CancelSiteFetch(c_);
}

void OknoObnovlenie::Command_Open_Click() {
  OpenUrl(*this, StartPage(SiteOfLanguage(c_)));
  runtime::Guard([&] { Hide(); });
}

void OknoObnovlenie::Command_Close_Click() {
  runtime::Guard([&] { Hide(); });
}

int32_t OknoObnovlenie::OpenUrl(forms::Form& window, const std::string& address) {
  return ShellOpenAddress(c_, window, address);
}

}  // namespace velmora
