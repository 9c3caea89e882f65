// The update check against a version file served from 127.0.0.1: when the window comes up, the
// countdown, the settings switch, the site chosen and the bounds of the fetch.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "platform/forms/runtime.h"
#include "platform/inet/transfer.h"
#include "platform/win/services.h"
#include "ui/okno_obnovlenie.h"
#include "ui/okno_option.h"
#include "ui/site_server.h"
#include "ui/web_sites.h"

namespace velmora::testing {
namespace {

const std::string kVersionPath = "/korvane/download/version.txt";

struct AnswerCase {
  const char* name;
  std::string answer;
  int status = 200;
  bool shown = false;
  std::string shownText = {};
};
void PrintTo(const AnswerCase& k, std::ostream* os) { *os << k.name; }

class VersionAnswer : public ::testing::TestWithParam<AnswerCase> {};

TEST_P(VersionAnswer, IsAnnouncedOnlyWhenNewerAndTheTimerStops) {
  const AnswerCase& k = GetParam();
  SitesWorld s;
  s.ru.Serve(kVersionPath, k.answer, k.status);
  s.world.Start("Velmora test", "Rus");
  auto& window = s.world.component.Window<OknoObnovlenie>();
  s.AdvanceSeconds(10);

  EXPECT_EQ(s.ru.Hits(kVersionPath), 1);
  EXPECT_EQ(window.Visible(), k.shown);
  EXPECT_FALSE(window.IsShownModal()) << "shown modeless";
  if (k.shown) {
    EXPECT_EQ(window.TXTVersia.Caption(), k.shownText);
  }
  EXPECT_FALSE(window.Timer1.Enabled());
}

INSTANTIATE_TEST_SUITE_P(
    Answers, VersionAnswer,
    ::testing::Values(AnswerCase{"Newer", "1.4", 200, true, "1.4"},
                      AnswerCase{"NewerWithALineBreak", " 1.4\r\n", 200, true, "1.4"},
                      AnswerCase{"NewerByNumberNotByText", "1.10", 200, true, "1.10"},
                      AnswerCase{"NewMajor", "2", 200, true, "2"},
                      AnswerCase{"Same", "1.3", 200, false},
                      AnswerCase{"SameWithALineBreak", "1.3\r\n", 200, false},
                      AnswerCase{"SameWithBlanksAndTabs", "\t1.3 \n", 200, false},
                      AnswerCase{"SameWithATrailingZeroPart", "1.3.0", 200, false},
                      AnswerCase{"Older", "1.2", 200, false},
                      AnswerCase{"OlderWithMoreParts", "1.2.9", 200, false},
                      AnswerCase{"Empty", "", 200, false},
                      AnswerCase{"OnlyALineBreak", "\r\n", 200, false},
                      AnswerCase{"SameAfterAByteOrderMark", "\xEF\xBB\xBF" "1.3\r\n", 200, false},
                      AnswerCase{"NewerAfterAByteOrderMark", "\xEF\xBB\xBF" "1.4", 200, true, "1.4"},
                      AnswerCase{"OnlyAByteOrderMark", "\xEF\xBB\xBF" "\r\n", 200, false},
                      // Not a dotted number: any text other than the own version counts, as before.
                      AnswerCase{"TenCharactersOfText", "1.4-beta.2", 200, true, "1.4-beta.2"},
                      AnswerCase{"ElevenCharacters", "1.4-beta.22", 200, false},
                      AnswerCase{"ErrorStatusWithAShortBody", "1.9", 404, false},
                      AnswerCase{"ServerError", "1.4", 500, false},
                      // Over the size bound of a version answer (its first characters would pass).
                      AnswerCase{"OversizedAnswer",
                                 "1.4" + std::string(kVersionAnswerMaxBytes, '\n'), 200, false}),
    [](const ::testing::TestParamInfo<AnswerCase>& p) { return p.param.name; });

TEST(UpdateCheck, TextualVersionsCompareWithoutRegardToCase) {
  SitesWorld s;
  s.ru.Serve(kVersionPath, "1.3B");
  s.world.Start();
  s.world.component.vars.VersionNumber = "1.3b";  // read when the check runs
  s.AdvanceSeconds(10);
  EXPECT_EQ(s.ru.Hits(kVersionPath), 1);
  EXPECT_FALSE(s.world.component.Window<OknoObnovlenie>().Visible());
}

TEST(UpdateCheck, RunsOnceAtTheTenthSecond) {
  SitesWorld s;
  s.ru.Serve(kVersionPath, "1.4");
  s.world.Start();
  auto& window = s.world.component.Window<OknoObnovlenie>();
  s.world.forms.AdvanceClock(9999);
  EXPECT_EQ(s.ru.Hits(kVersionPath), 0);
  EXPECT_EQ(window.TickCount, 9);
  s.world.forms.AdvanceClock(1);
  EXPECT_EQ(s.ru.Hits(kVersionPath), 1);
  EXPECT_TRUE(window.Visible());

  // Closed, the window stays closed: no second check comes in this start.
  EXPECT_TRUE(window.Command_Close.Click());
  EXPECT_FALSE(window.Visible());
  s.AdvanceSeconds(60);
  EXPECT_EQ(s.ru.Hits(kVersionPath), 1);
  EXPECT_FALSE(window.Visible());
}

TEST(UpdateCheck, SwitchedOffInTheSettingsFetchesNothing) {
  SitesWorld s;
  s.ru.Serve(kVersionPath, "1.4");
  s.world.Start();
  // The switch is read when the check is due, not at start-up.
  s.world.component.Window<OknoOption>().Check_ProverkaObnovlenia.SetValue(0);
  auto& window = s.world.component.Window<OknoObnovlenie>();
  s.AdvanceSeconds(10);
  EXPECT_EQ(s.ru.Hits(kVersionPath), 0);
  EXPECT_FALSE(window.Visible());
  EXPECT_FALSE(window.Timer1.Enabled());
}

TEST(UpdateCheck, AServerThatNeverAnswersShowsNothingAfterTheTimeOut) {
  SitesWorld s;
  SilentListener silent;
  s.world.component.platform.siteRussian = silent.Base();
  s.world.Start();
  auto& window = s.world.component.Window<OknoObnovlenie>();
  s.AdvanceSeconds(10);
  EXPECT_FALSE(window.Visible());
  EXPECT_FALSE(window.Timer1.Enabled());
}

// Forwards to the real transfer control and notes the time-out and the size bound that each
// fetch ran with.
class NotingTransfer : public inet::Transfer {
 public:
  explicit NotingTransfer(inet::Transfer& real) : real_(real) {}
  std::string OpenURL(const std::string& url) override {
    Note();
    return real_.OpenURL(url);
  }
  std::vector<uint8_t> OpenURLBytes(const std::string& url) override {
    Note();
    return real_.OpenURLBytes(url);
  }
  void Cancel() override { real_.Cancel(); }
  std::chrono::milliseconds Timeout() const override { return real_.Timeout(); }
  void SetTimeout(std::chrono::milliseconds timeout) override { real_.SetTimeout(timeout); }
  std::size_t MaxResponseBytes() const override { return real_.MaxResponseBytes(); }
  void SetMaxResponseBytes(std::size_t bytes) override { real_.SetMaxResponseBytes(bytes); }

  std::vector<std::chrono::milliseconds> timeouts;
  std::vector<std::size_t> bounds;

 private:
  void Note() {
    timeouts.push_back(real_.Timeout());
    bounds.push_back(real_.MaxResponseBytes());
  }
  inet::Transfer& real_;
};

TEST(SiteFetches, RunWithAShortTimeOutAndASizeBoundAndLeaveTheControlAsItWas) {
  SitesWorld s;
  s.transfer.SetTimeout(std::chrono::minutes(2));
  NotingTransfer noting(s.transfer);
  s.world.component.platform.inet = &noting;
  s.ru.Serve(kVersionPath, "1.4");
  s.ru.Serve("/news/news.txt", "Новости");
  s.world.Start();
  s.AdvanceSeconds(10);  // the news at 5 s, the version at 10 s

  ASSERT_EQ(noting.timeouts.size(), 2u);
  for (const auto timeout : noting.timeouts) EXPECT_EQ(timeout, kSiteFetchTimeout);
  EXPECT_EQ(noting.bounds, (std::vector<std::size_t>{kNewsMaxBytes, kVersionAnswerMaxBytes}));
  EXPECT_EQ(s.transfer.Timeout(), std::chrono::minutes(2));
  EXPECT_EQ(s.transfer.MaxResponseBytes(), std::size_t{1} << 20);
}

TEST(UpdateCheck, WithoutATransferControlShowsNothing) {
  SitesWorld s;
  s.world.component.platform.inet = nullptr;
  s.world.Start();
  s.AdvanceSeconds(10);
  EXPECT_FALSE(s.world.component.Window<OknoObnovlenie>().Visible());
}

struct LanguageCase {
  const char* name;
  std::string langPrograma;
  bool russian;
};
void PrintTo(const LanguageCase& k, std::ostream* os) { *os << k.name; }

class UpdateWindowLanguage : public ::testing::TestWithParam<LanguageCase> {};

// The version file always comes from the Russian-language site; Open goes to the site of the
// language and hides the window.
TEST_P(UpdateWindowLanguage, OpenGoesToTheSiteOfTheLanguage) {
  const LanguageCase& k = GetParam();
  SitesWorld s;
  s.ru.Serve(kVersionPath, "1.4");
  s.intl.Serve(kVersionPath, "1.5");
  s.world.Start("Velmora test", k.langPrograma);
  auto& window = s.world.component.Window<OknoObnovlenie>();
  s.AdvanceSeconds(10);
  EXPECT_EQ(s.ru.Hits(kVersionPath), 1);
  EXPECT_EQ(s.intl.Hits(kVersionPath), 0);
  ASSERT_TRUE(window.Visible());
  EXPECT_EQ(window.TXTVersia.Caption(), "1.4");

  EXPECT_TRUE(window.Command_Open.Click());
  const std::string site = k.russian ? s.ru.Base() : s.intl.Base();
  const std::vector<win::ShellExecuteCall> expected{{"open", site + "/", "", "", 5}};
  EXPECT_EQ(s.world.win.ShellExecutes(), expected);
  EXPECT_FALSE(window.Visible());
}

INSTANTIATE_TEST_SUITE_P(
    Languages, UpdateWindowLanguage,
    ::testing::Values(LanguageCase{"Rus", "Rus", true}, LanguageCase{"Upper", "RUS", true},
                      LanguageCase{"Mixed", "rUs", true}, LanguageCase{"Eng", "Eng", false},
                      LanguageCase{"Empty", "", false},
                      LanguageCase{"LongerWord", "Russian", false}),
    [](const ::testing::TestParamInfo<LanguageCase>& p) { return p.param.name; });

}  // namespace
}  // namespace velmora::testing
