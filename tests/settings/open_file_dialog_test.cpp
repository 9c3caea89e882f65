// The open-file dialog call: what the dialog is given, how its buffer is cut, and which chosen
// files SelectExcelFile accepts.
#include <gtest/gtest.h>

#include "host/component.h"
#include "platform/win/services.h"
#include "settings/open_file_dialog.h"

namespace {

// Drives the open-file dialog call through a simulated Windows service. A test queues the user's
// answer first, calls SelectExcelFile or GetOpenFileNameUni, and then reads from OpenFileDialogs()
// what the dialog was given. Both the queue and that record live in the fixture's services_, which
// the component reaches through its platform pointer. LeftToDelimiter, the text cutter, is tested
// apart with a component that has no services.
template <class Case>
std::string CaseName(const testing::TestParamInfo<Case>& info) {
  return info.param.name;
}

// The platform keeps a plain pointer, so the services must outlive the component built from it.
velmora::Platform PlatformWith(win::Services& services) {
  velmora::Platform platform;
  platform.win = &services;
  return platform;
}

using runtime::Variant;

class OpenFileDialogTest : public testing::Test {
 protected:
  win::Services services_;
  // Declared after services_ because its initializer takes that member's address; the reverse
  // destruction order also ends the component first.
  velmora::Component c_{PlatformWith(services_)};
};

TEST_F(OpenFileDialogTest, SelectExcelFileAsksForOneWorkbookInListForm) {
  services_.QueueOpenFileChoice("/home/u/Книга учёта.xlsx");
  EXPECT_EQ(velmora::SelectExcelFile(c_), "/home/u/Книга учёта.xlsx");
  ASSERT_EQ(services_.OpenFileDialogs().size(), 1u);
  const win::OpenFileName& given = services_.OpenFileDialogs()[0];
  EXPECT_EQ(given.structSize, 88u);
  // The length is given because a literal alone would end at its first NUL: 18 characters, a NUL,
  // 6 characters and two NULs make 27.
  EXPECT_EQ(given.filter, std::string("Excel Files(*.xls)\0*.xls*\0\0", 27));
  EXPECT_EQ(given.filterIndex, 1);
  EXPECT_EQ(given.maxFile, 65535);
  // The buffer goes in filled with NULs over its whole length, the same 65535 that maxFile
  // announces.
  EXPECT_EQ(given.file, std::string(65535, '\0'));
  EXPECT_EQ(given.flags, win::kOfnExplorer);
  EXPECT_EQ(given.initialFolder, "");
  EXPECT_EQ(given.title, "");
}

struct ChoiceCase {
  const char* name;
  const char* chosen;  // nullptr: the user cancels
  // An empty result stands for a cancel as well as for a refused name, so a caller cannot tell the
  // two apart.
  const char* result;
};

class SelectExcelFileTest : public OpenFileDialogTest, public testing::WithParamInterface<ChoiceCase> {};

TEST_P(SelectExcelFileTest, AcceptsOnlyExcelFileNames) {
  if (GetParam().chosen) {
    services_.QueueOpenFileChoice(GetParam().chosen);
  } else {
    services_.QueueOpenFileCancel();
  }
  EXPECT_EQ(velmora::SelectExcelFile(c_), GetParam().result);
}

// The extension is compared without regard to case, but the path comes back as chosen: "/d/a.Xlsb"
// stays "/d/a.Xlsb". "/d/a.xls.bak" is refused because its extension is ".bak", although ".xls"
// occurs in it.
INSTANTIATE_TEST_SUITE_P(
    Choices, SelectExcelFileTest,
    testing::Values(ChoiceCase{"Cancel", nullptr, ""},
                    ChoiceCase{"Xls", "/d/a.xls", "/d/a.xls"},
                    ChoiceCase{"Xlsx", "/d/a.xlsx", "/d/a.xlsx"},
                    ChoiceCase{"UpperXlsm", "/d/A.XLSM", "/d/A.XLSM"},
                    ChoiceCase{"Xlsb", "/d/a.Xlsb", "/d/a.Xlsb"},
                    ChoiceCase{"NameIsTheExtensionAlone", "/d/.xlsx", "/d/.xlsx"},
                    ChoiceCase{"TypedNameWithoutExtension", "/d/report", ""},
                    ChoiceCase{"OtherExtension", "/d/a.csv", ""},
                    // ".xls" inside the path but not as the file's extension.
                    ChoiceCase{"XlsInsideName", "/d/a.xls.bak", ""},
                    ChoiceCase{"XlsInFolderName", "/d/old.xls/notes.txt", ""},
                    ChoiceCase{"XlsxLookalike", "/d/a.xlsxx", ""}),
    CaseName<ChoiceCase>);

TEST_F(OpenFileDialogTest, SingleFormReturnsThePathWithItsNul) {
  const std::string path = "/" + std::string(199, 'p');  // 200 characters
  services_.QueueOpenFileChoice(path);
  std::string filter = "Text(*.txt)|*.txt|";
  const Variant r = velmora::GetOpenFileNameUni(c_, filter, 2, "/start", "Choose", false);
  // The single form keeps the terminating NUL: 200 characters chosen give a text of 201.
  EXPECT_EQ(r, Variant(path + std::string(1, '\0')));
  // Both bars become NULs and one more is appended, so the 18 characters passed in grow to 19. The
  // caller's own string is changed.
  EXPECT_EQ(filter, std::string("Text(*.txt)\0*.txt\0\0", 19));  // prepared in place
  const win::OpenFileName& given = services_.OpenFileDialogs()[0];
  EXPECT_EQ(given.maxFile, 255);
  EXPECT_EQ(given.flags, 0u);
  EXPECT_EQ(given.filterIndex, 2);
  EXPECT_EQ(given.initialFolder, "/start");
  EXPECT_EQ(given.title, "Choose");
}

TEST_F(OpenFileDialogTest, SingleFormTakesPathsUpTo254Characters) {
  services_.QueueOpenFileChoice(std::string(254, 'p'));
  // One character too many: the 255-place buffer needs its last place for the NUL, so 254 is the
  // longest path, and a longer one gives the same empty text as a cancel.
  services_.QueueOpenFileChoice(std::string(255, 'p'));
  std::string filter;
  EXPECT_EQ(velmora::GetOpenFileNameUni(c_, filter, 1, "", "", false).AsString(),
            std::string(254, 'p') + std::string(1, '\0'));
  // The call prepares the filter in place, so it is emptied again to give the second call the same
  // input.
  filter.clear();
  EXPECT_EQ(velmora::GetOpenFileNameUni(c_, filter, 1, "", "", false), Variant(""));
}

TEST_F(OpenFileDialogTest, EmptyFilterOffersAllFiles) {
  std::string filter;
  EXPECT_EQ(velmora::GetOpenFileNameUni(c_, filter, 1, "", "", false), Variant(""));  // cancel
  EXPECT_EQ(services_.OpenFileDialogs()[0].filter, std::string("All Files(*.*)\0*.*\0", 19));
}

TEST_F(OpenFileDialogTest, ListFormSplitsTheBufferAtNuls) {
  services_.QueueOpenFileChoice("/d/Лист.xls");
  std::string filter = "Excel Files(*.xls)|*.xls*|";
  const Variant r = velmora::GetOpenFileNameUni(c_, filter, 1, "", "", true);
  // The path ends at the first NUL and what follows is cut to one empty element, so a single
  // choice still gives an array of two.
  EXPECT_EQ(r, Variant::Array({"/d/Лист.xls", ""}));
}

TEST(LeftToDelimiterTest, CutsAfterTheDelimitersFirstCharacter) {
  velmora::Component c{velmora::Platform{}};
  // The whole delimiter is searched without regard to case, and the text is kept through the first
  // character of the match. "x" matches at index 3 of "abcXdef", leaving four characters; a double
  // NUL at index 3 leaves "a", NUL, "b", NUL. An absent delimiter gives an empty text, not the
  // whole one. The Cyrillic case shows that a character is kept whole, not cut to its first byte.
  const std::tuple<std::string, std::string, std::string> cases[] = {
      {"abcXdef", "x", "abcX"},
      {"abc", "z", ""},
      {std::string("a\0b\0\0c", 6), std::string("\0\0", 2), std::string("a\0b\0", 4)},
      {"ПриветМир", "мир", "ПриветМ"}};
  for (const auto& [text, delimiter, expected] : cases) {
    EXPECT_EQ(velmora::LeftToDelimiter(c, text, delimiter), expected) << text;
  }
}

}  // namespace
