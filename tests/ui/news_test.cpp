// The news check against a news file served from 127.0.0.1: which answers come up, the text as
// shown, what "Read" remembers in News.ini and the site that the language chooses.
#include <gtest/gtest.h>

#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

#include "platform/forms/runtime.h"
#include "platform/win/services.h"
#include "settings/unicode_files.h"
#include "ui/okno_news.h"
#include "ui/site_server.h"
#include "ui/web_sites.h"

namespace velmora::testing {
namespace {

const std::string kNewsPath = "/news/news.txt";
const std::string kBom = "\xEF\xBB\xBF";

bool ShownModal(const SitesWorld& s) {
  const auto& shows = s.world.forms.AbandonedModalShows();
  return std::find(shows.begin(), shows.end(), "Okno_News") != shows.end();
}

struct NewsCase {
  const char* name;
  std::string body;
  bool shown;
  bool served = true;  // false: the site has no news file (its 404 page)
};
void PrintTo(const NewsCase& k, std::ostream* os) { *os << k.name; }

class NewsAnswer : public ::testing::TestWithParam<NewsCase> {};

TEST_P(NewsAnswer, IsShownModalOnlyWhenItIsNewsAndTheTimerStops) {
  const NewsCase& k = GetParam();
  SitesWorld s;
  if (k.served) s.ru.Serve(kNewsPath, k.body);
  s.world.Start();
  auto& window = s.world.component.Window<Okno_News>();
  s.world.forms.AdvanceClock(4999);
  EXPECT_EQ(s.ru.Hits(kNewsPath), 0);
  s.world.forms.AdvanceClock(1);

  EXPECT_EQ(s.ru.Hits(kNewsPath), 1);
  // Nobody acts on the window in this test, so a modal show ends abandoned, still shown.
  EXPECT_EQ(ShownModal(s), k.shown);
  EXPECT_EQ(window.Visible(), k.shown);
  if (k.shown) {
    EXPECT_EQ(window.Text_News.Text(), k.body);
    EXPECT_EQ(window.Check_AplyNews.Value(), 0);
  }
  EXPECT_FALSE(window.Timer1.Enabled());
  s.AdvanceSeconds(30);
  EXPECT_EQ(s.ru.Hits(kNewsPath), 1) << "once per start";
}

INSTANTIATE_TEST_SUITE_P(
    Answers, NewsAnswer,
    ::testing::Values(NewsCase{"FirstNews", "Новая версия 1.4\r\nПодробности на сайте.", true},
                      NewsCase{"HtmlPage", "<!DOCTYPE html><html><body>News</body></html>", false},
                      NewsCase{"DoctypeInAnyCaseAnywhere", "News of the week\r\n<!doctype", false},
                      NewsCase{"Empty", "", false}, NewsCase{"NoNewsFile", "", false, false},
                      NewsCase{"AtTheSizeBound", std::string(kNewsMaxBytes, 'n'), true},
                      NewsCase{"OverTheSizeBound", std::string(kNewsMaxBytes + 1, 'n'), false}),
    [](const ::testing::TestParamInfo<NewsCase>& p) { return p.param.name; });

TEST(NewsText, Utf8BecomesTheShownTextUnchanged) {
  SitesWorld s;
  const std::string news = kBom + "Новости: версия 1.4\r\nЖурнал изменений — на сайте";
  s.ru.Serve(kNewsPath, news);
  s.world.Start();
  auto& window = s.world.component.Window<Okno_News>();
  s.AdvanceSeconds(5);
  ASSERT_TRUE(ShownModal(s));
  // The byte-order mark stays, as U+FEFF, the first character of the text.
  EXPECT_EQ(window.Text_News.Text(), news);

  const auto bytes = [](const std::string& text) {
    return std::vector<uint8_t>(text.begin(), text.end());
  };
  EXPECT_EQ(window.Utf8ToUnicode({}), "");
  EXPECT_EQ(window.Utf8ToUnicode(bytes("caf\xE9 ok")), "caf\xEF\xBF\xBD ok")
      << "a byte that is not UTF-8 becomes U+FFFD";
}

// Ok with "Read" ticked remembers the text fetched, even after the user edited the box; the
// next start does not show that text again, but shows a changed text of the same length.
TEST(NewsRead, IsRememberedAsFetchedAndNotShownAgain) {
  SitesWorld s;
  const std::string first = kBom + "Новости: версия 1.4";
  const std::string changed = kBom + "Новости: версия 1.5";
  s.ru.Serve(kNewsPath, first);
  s.world.Start();
  auto& window = s.world.component.Window<Okno_News>();
  s.world.forms.Post([&] {
    EXPECT_TRUE(window.Text_News.Type("Мои заметки. "));
    EXPECT_TRUE(window.Check_AplyNews.Click());
    EXPECT_TRUE(window.Command_Ok.Click());
  });
  s.AdvanceSeconds(5);
  EXPECT_FALSE(ShownModal(s)) << "the user ended the modal show";
  EXPECT_FALSE(window.Visible());
  EXPECT_EQ(UnicodeReadTextFile(s.world.component, window.NewsIniPath()), first);
  EXPECT_EQ(window.NewsIniPath(), (s.world.appData / "Korvane" / "News.ini").string());

  // Next start, same news: not shown.
  s.world.dll.ZbxStop();
  s.world.Start();
  s.AdvanceSeconds(5);
  EXPECT_EQ(s.ru.Hits(kNewsPath), 2);
  EXPECT_FALSE(ShownModal(s));
  EXPECT_FALSE(window.Visible());

  // Next start, news changed to a text of the same length: shown.
  s.ru.Serve(kNewsPath, changed);
  s.world.dll.ZbxStop();
  s.world.Start();
  s.AdvanceSeconds(5);
  EXPECT_EQ(s.ru.Hits(kNewsPath), 3);
  EXPECT_TRUE(ShownModal(s));
  EXPECT_EQ(window.Text_News.Text(), changed);
}

struct WayOutCase {
  const char* name;
  void (*leave)(Okno_News& window);
  bool opensSite;
};
void PrintTo(const WayOutCase& k, std::ostream* os) { *os << k.name; }

class NewsWayOut : public ::testing::TestWithParam<WayOutCase> {};

TEST_P(NewsWayOut, HidesTheWindowAndRemembersNothing) {
  const WayOutCase& k = GetParam();
  SitesWorld s;
  s.ru.Serve(kNewsPath, "Новости");
  s.world.Start();
  auto& window = s.world.component.Window<Okno_News>();
  s.world.forms.Post([&] { k.leave(window); });
  s.AdvanceSeconds(5);
  EXPECT_FALSE(ShownModal(s));
  EXPECT_TRUE(window.IsLoaded());
  EXPECT_FALSE(window.Visible());
  EXPECT_FALSE(std::filesystem::exists(window.NewsIniPath()));
  const std::vector<win::ShellExecuteCall> opened{{"open", s.ru.Base() + "/", "", "", 5}};
  EXPECT_EQ(s.world.win.ShellExecutes(),
            k.opensSite ? opened : std::vector<win::ShellExecuteCall>{});
}

INSTANTIATE_TEST_SUITE_P(
    WaysOut, NewsWayOut,
    ::testing::Values(WayOutCase{"OkWithoutTheTick",
                                 [](Okno_News& w) { EXPECT_TRUE(w.Command_Ok.Click()); }, false},
                      WayOutCase{"TitleBarClose", [](Okno_News& w) { EXPECT_FALSE(w.UserClose()); },
                                 false},
                      WayOutCase{"OpenSiteWithTheTick",
                                 [](Okno_News& w) {
                                   EXPECT_TRUE(w.Check_AplyNews.Click());
                                   EXPECT_TRUE(w.Command_Open.Click());
                                 },
                                 true}),
    [](const ::testing::TestParamInfo<WayOutCase>& p) { return p.param.name; });

struct LanguageCase {
  const char* name;
  std::string langPrograma;
  bool russian;
};
void PrintTo(const LanguageCase& k, std::ostream* os) { *os << k.name; }

class NewsLanguage : public ::testing::TestWithParam<LanguageCase> {};

TEST_P(NewsLanguage, ChoosesTheSiteOfTheNewsAndOfOpen) {
  const LanguageCase& k = GetParam();
  SitesWorld s;
  s.ru.Serve(kNewsPath, "Новости сайта");
  s.intl.Serve(kNewsPath, "News of the site");
  s.world.Start("Velmora test", k.langPrograma);
  auto& window = s.world.component.Window<Okno_News>();
  s.world.forms.Post([&] { EXPECT_TRUE(window.Command_Open.Click()); });
  s.AdvanceSeconds(5);

  EXPECT_EQ(s.ru.Hits(kNewsPath), k.russian ? 1 : 0);
  EXPECT_EQ(s.intl.Hits(kNewsPath), k.russian ? 0 : 1);
  EXPECT_EQ(window.Text_News.Text(), k.russian ? "Новости сайта" : "News of the site");
  const std::string site = k.russian ? s.ru.Base() : s.intl.Base();
  const std::vector<win::ShellExecuteCall> opened{{"open", site + "/", "", "", 5}};
  EXPECT_EQ(s.world.win.ShellExecutes(), opened);
}

INSTANTIATE_TEST_SUITE_P(
    Languages, NewsLanguage,
    ::testing::Values(LanguageCase{"Rus", "Rus", true}, LanguageCase{"Lower", "rus", true},
                      LanguageCase{"Mixed", "RuS", true}, LanguageCase{"Eng", "Eng", false},
                      LanguageCase{"Empty", "", false}),
    [](const ::testing::TestParamInfo<LanguageCase>& p) { return p.param.name; });

}  // namespace
}  // namespace velmora::testing
