// Okno_News: the news window's design, its countdown, the news check and its buttons.
#include "ui/okno_news.h"

#include <filesystem>
#include <string_view>

#include "host/window_close.h"
#include "platform/runtime/error.h"
#include "platform/runtime/text.h"
#include "settings/unicode_files.h"
#include "ui/web_sites.h"
#include "ui/window_texts.h"

namespace velmora {

namespace {

constexpr int32_t kTickMilliseconds = 1000;
constexpr int32_t kTicksBeforeCheck = 5;
// What a server sends instead of the news file when the file is missing.
constexpr std::string_view kHtmlPageMark = "<!DOCTYPE";

}  // namespace

Okno_News::Okno_News(Component& c) : forms::Form(*c.platform.forms, "Okno_News"), c_(c) {
  SetBuiltInTexts(*this, kOknoNewsTexts);
  Text_News.SetMultiLine(true);
  // Ok has no language key.
  Command_Ok.SetCaption("Ok");

  Timer1.onTimer = [this] { Timer1_Timer(); };
  Command_Ok.onClick = [this] { Command_Ok_Click(); };
  Command_Open.onClick = [this] { Command_Open_Click(); };
}

void Okno_News::SubFormStart() {
  TickCount = 0;
  Timer1.SetInterval(kTickMilliseconds);
  Timer1.SetEnabled(true);
}

void Okno_News::Timer1_Timer() {
  ++TickCount;
  if (TickCount >= kTicksBeforeCheck) CheckNews();
}

void Okno_News::CheckNews() {
  // Stopped before the fetch and the modal show, so that the check runs once per start.
  Timer1.SetEnabled(false);
  const std::string text = Utf8ToUnicode(
      FetchSiteBytes(c_, SiteAddress(SiteOfLanguage(c_), kNewsFilePath), kNewsMaxBytes));
  if (runtime::InStr(1, text, kHtmlPageMark, true) == 0 && !text.empty()) {
    const std::string path = NewsIniPath();
    const std::string stored = path.empty() ? std::string() : UnicodeReadTextFile(c_, path);
    Text_News.SetText(text);
    if (stored != text) {
      fetchedNews_ = text;
      runtime::Guard([&] { Check_AplyNews.SetValue(0); });
      // Returns when the window is hidden again.
      runtime::Guard([&] { Show(forms::ShowMode::Modal); });
    }
  }
  CancelSiteFetch(c_);
}

std::string Okno_News::Utf8ToUnicode(const std::vector<uint8_t>& Bytes) {
  if (Bytes.empty()) return {};
  const std::string_view utf8(reinterpret_cast<const char*>(Bytes.data()), Bytes.size());
  return runtime::Utf16ToUtf8(runtime::Utf8ToUtf16(utf8));
}

void Okno_News::Command_Ok_Click() {
  runtime::Guard([&] { Hide(); });
  const std::string path = NewsIniPath();
  if (Check_AplyNews.Value() == 1 && !fetchedNews_.empty() && !path.empty()) {
    UnicodeWriteTextFile(c_, path, fetchedNews_);
  }
}

void Okno_News::Command_Open_Click() {
  ShellOpenAddress(c_, *this, StartPage(SiteOfLanguage(c_)));
  runtime::Guard([&] { Hide(); });
}

void Okno_News::Form_QueryUnload(int16_t& Cancel, int16_t UnloadMode) {
  HideInsteadOfClosing(c_, *this, Cancel, UnloadMode);
}

std::string Okno_News::NewsIniPath() const {
  if (c_.vars.SettingsFolder.empty()) return {};
  return (std::filesystem::path(c_.vars.SettingsFolder) / "News.ini").string();
}

}  // namespace velmora
