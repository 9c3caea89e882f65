// The leader list files as the run reads them (the byte-order mark dropped only when it is one,
// CR LF lines, a separator matched without regard to case), their loaders and list buttons, and the
// result-table number lookup.
#include "leaders/leader_lists.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include "leaders/okno_leader.h"
#include "platform/runtime/text.h"
#include "platform/win/services.h"
#include "support/test_world.h"
#include "ui/okno_zolvex.h"

namespace velmora {
namespace {

using testing::TestWorld;
using Entries = std::vector<std::pair<std::string, std::string>>;

// The bytes of a UTF-16LE file: the byte-order mark (unless told not to) and the text.
std::string Utf16Bytes(const std::string& text, bool withMark = true) {
  std::u16string units = runtime::Utf8ToUtf16(text);
  // The mark goes in as an ordinary first unit, so the loop below writes it low byte first, as FF
  // FE.
  if (withMark) units.insert(units.begin(), u'\xFEFF');
  std::string bytes;
  // Low byte first whatever the machine's own byte order: "P" (0x0050) becomes 50 00 and "П"
  // (0x041F) becomes 1F 04.
  for (char16_t u : units) {
    bytes.push_back(static_cast<char>(u & 0xFF));
    bytes.push_back(static_cast<char>(u >> 8));
  }
  return bytes;
}

void WriteBytes(const std::string& path, const std::string& bytes) {
  // An output stream does not create folders; without this the write would fail silently and the
  // loader would report a missing file.
  std::filesystem::create_directories(std::filesystem::path(path).parent_path());
  // Binary mode keeps CR LF as given. The temporary stream closes at the end of the statement, so
  // the file is complete before a loader reads it.
  std::ofstream(path, std::ios::binary) << bytes;
}

// The name becomes part of the test's name, so it must be unique and made of letters and digits.
struct ParseCase {
  const char* name;
  const char* text;
  const char* separator;
  Entries expected;
};

class ParseLeaderListCases : public ::testing::TestWithParam<ParseCase> {};

TEST_P(ParseLeaderListCases, GiveTheFirstTwoFieldsOfEveryLine) {
  const ParseCase& p = GetParam();
  EXPECT_EQ(ParseLeaderList(Utf16Bytes(p.text), p.separator), p.expected);
}

// Lines are split at CR LF first, then each at the separator. "a;b\r\n" is therefore two lines,
// the second empty, and gives two entries, whereas a file of nothing but the mark gives none.
// "aXbxc" split at "x" has the fields a, b and c, of which c is dropped.
INSTANTIATE_TEST_SUITE_P(
    Lines, ParseLeaderListCases,
    ::testing::Values(
        ParseCase{"TagAndText", "POS;Позиция\r\nNUM;Номер", ";",
                  {{"POS", "Позиция"}, {"NUM", "Номер"}}},
        ParseCase{"SeparatorMissingLeavesTheLineInField1", "POS;Позиция", "|",
                  {{"POS;Позиция", ""}}},
        ParseCase{"AThirdFieldIsDropped", "a;b;c", ";", {{"a", "b"}}},
        ParseCase{"AClosingCrLfAddsAnEmptyEntry", "a;b\r\n", ";", {{"a", "b"}, {"", ""}}},
        ParseCase{"ALetterSeparatorMatchesEitherCase", "aXbxc", "x", {{"a", "b"}}},
        ParseCase{"AnEmptySeparatorLeavesLinesWhole", "a;b", "", {{"a;b", ""}}},
        ParseCase{"ALoneLfOrCrEndsNoLine", "a;b\nc\rd", ";", {{"a", "b\nc\rd"}}},
        ParseCase{"AnEmptyLineGivesAnEmptyEntry", "a;b\r\n\r\nc;d", ";",
                  {{"a", "b"}, {"", ""}, {"c", "d"}}},
        ParseCase{"AMarkAloneGivesNoEntry", "", ";", {}}),
    [](const ::testing::TestParamInfo<ParseCase>& param) { return param.param.name; });

TEST(ParseLeaderList, KeepsTheFirstCharacterWithoutAMarkAndDropsALoneLastByte) {
  // With no mark the first unit is real text: dropping it blindly would turn "POS" into "OS".
  EXPECT_EQ(ParseLeaderList(Utf16Bytes("POS;a", false), ";"), (Entries{{"POS", "a"}}));
  std::string odd = Utf16Bytes("ab;c");
  // The mark and four units make 10 bytes; the eleventh is half a unit and must not reach the last
  // field.
  odd.push_back('\x41');
  EXPECT_EQ(ParseLeaderList(odd, ";"), (Entries{{"ab", "c"}}));
}

TEST(ParseLeaderList, FillsOnlyTheFirst1001LinesAndOneEmptyEntryForTheRest) {
  std::string text;
  // The line break goes before each line but the first, so the text has exactly 1500 lines and no
  // empty one at the end.
  for (int i = 0; i < 1500; ++i) text += (i ? "\r\n" : "") + std::to_string(i) + ";v";
  const Entries entries = ParseLeaderList(Utf16Bytes(text), ";");
  ASSERT_EQ(entries.size(), 1002u);
  EXPECT_EQ(entries[1000], (std::pair<std::string, std::string>{"1000", "v"}));
  EXPECT_EQ(entries[1001], (std::pair<std::string, std::string>{}));
}

TEST(LoadListLeaderAtribut, FillsTagAndTextWithTheWindowsSeparator) {
  TestWorld w;
  w.Start();
  // With "=" as the separator, the ";" in the first line is plain text and must stay in the value.
  w.component.Window<OknoLeader>().Text_Razdelitel.SetText("=");
  WriteBytes(w.component.vars.ListLeaderAtributPath, Utf16Bytes("POS=Поз;1\r\nNUM"));
  ASSERT_TRUE(LoadListLeaderAtribut(w.component));
  const auto& list = w.component.Window<OknoLeader>().state.LeaderAtributList;
  ASSERT_EQ(list.size(), 2u);
  // The file's second field goes to the record's third member; the middle one stays empty.
  EXPECT_EQ(list[0], (AtributZamenaRec{"POS", "", "Поз;1"}));
  EXPECT_EQ(list[1], (AtributZamenaRec{"NUM", "", ""}));
  EXPECT_TRUE(w.Boxes().empty());
}

TEST(LoadListLeaderNameBlock, AMissingFileIsReportedAndLeavesOneClearedEntry) {
  TestWorld w;
  w.Start();
  auto& list = w.component.Window<OknoLeader>().state.LeaderNameBlockList;
  // Old entries are put in first, to show that a failed load does not keep them.
  list = {{"old", "entry"}, {"x", "y"}};
  EXPECT_FALSE(LoadListLeaderNameBlock(w.component));
  // The inner braces are one default record, so the expected list has one entry and is not empty.
  EXPECT_EQ(list, (std::vector<LeaderNameBlockRecord>{{}}));
  ASSERT_EQ(w.Boxes().size(), 1u);
  EXPECT_EQ(w.Boxes()[0].text,
            w.component.vars.MsgText0030 + " - " + w.component.vars.ListLeaderNameBlockPath);
  EXPECT_EQ(w.Boxes()[0].buttons, 16);
  EXPECT_EQ(w.Boxes()[0].title, "Velmora test");
}

TEST(LeaderListButtons, OpenTheFileOrSayWhyNot) {
  TestWorld w;
  w.Start();
  OknoLeader& leader = w.component.Window<OknoLeader>();
  const SharedState& v = w.component.vars;

  // Missing: the message names the path; nothing is opened.
  leader.Command_ListNameBlock.onClick();
  ASSERT_EQ(w.Boxes().size(), 1u);
  EXPECT_EQ(w.Boxes()[0], (win::MessageBoxCall{v.MsgText0030 + " - " + v.ListLeaderNameBlockPath,
                                                16, v.NameProgram}));
  EXPECT_TRUE(w.win.ShellExecutes().empty());

  // Present: handed to the shell from the component's folder.
  WriteBytes(v.ListLeaderAtributPath, Utf16Bytes("a;b"));
  leader.Command_ListAtribut.onClick();
  ASSERT_EQ(w.win.ShellExecutes().size(), 1u);
  EXPECT_EQ(w.win.ShellExecutes()[0],
            (win::ShellExecuteCall{"open", v.ListLeaderAtributPath, "",
                                   w.componentFolder.string(), 1}));
  // Still the one box from the missing file: a successful opening adds no message.
  EXPECT_EQ(w.Boxes().size(), 1u);

  // Present but no program for its type: the message alone.
  w.win.SetShellExecuteResult(win::kShellNoAssociation);
  leader.Command_ListAtribut.onClick();
  ASSERT_EQ(w.Boxes().size(), 2u);
  // Unlike the missing file's message, this one carries no path.
  EXPECT_EQ(w.Boxes()[1], (win::MessageBoxCall{v.MsgText0030, 16, v.NameProgram}));
}

TEST(FindNumberInTablica, TakesTheFirstRowHoldingTheIdAndNeverTheHeader) {
  TestWorld w;
  w.Start();
  flexgrid::Grid& table = w.component.Window<OknoZolvex>().Tablica;
  table.SetRows(3);
  const int32_t last = table.Cols() - 1;
  // The number is read from column 0 and the ids from the last column, so the two must differ for
  // the table to mean anything.
  ASSERT_GT(last, 0);
  table.SetTextMatrix(0, 0, "№");
  // An id in the header row: a search that began at row 0 would find it and return "№".
  table.SetTextMatrix(0, last, "77");
  table.SetTextMatrix(1, 0, "1");
  table.SetTextMatrix(1, last, "11:22");
  table.SetTextMatrix(2, 0, "2");
  table.SetTextMatrix(2, last, "22");
  // Row 1 holds "22" as the second id of "11:22" and row 2 holds it alone; the earlier row wins,
  // so the answer is "1".
  EXPECT_EQ(FindNumberInTablica(w.component, "22"), "1");
  EXPECT_EQ(FindNumberInTablica(w.component, "11"), "1");
  // "2" occurs inside "22" but is no whole id between colons, so nothing is found.
  EXPECT_EQ(FindNumberInTablica(w.component, "2"), "");
  EXPECT_EQ(FindNumberInTablica(w.component, "77"), "");
}

}  // namespace
}  // namespace velmora
