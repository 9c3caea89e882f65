// The user-list loaders: which file and section, where a list ends, how fields are read.
#include <gtest/gtest.h>

#include <string>

#include "platform/runtime/number.h"
#include "tables/table_world.h"
#include "tables/user_lists.h"

namespace velmora::testing {
namespace {

// Writes small list files, loads them through the loader of the chosen custom kind and checks the
// resulting arrays. Option n reads User<n+1>.ini and the section of the same number, so a test has
// to write the file and choose the matching option before it calls the loader. Entries start at
// index 1, which makes UpperBound the number of entries and 0 an empty list.
std::string Section(int n, const std::string& lines) {
  return "[User" + std::to_string(n) + "]\r\n" + lines;
}

TEST(UserLists, ReadsTheChosenOptionsFileUpToTheFirstGapOrFFF) {
  struct Case {
    const char* name;
    std::string file;
    int32_t entries;
  };
  // Reading stops at the first missing key, so 5 after the gap at 4 is not reached, and without
  // key 1 the list is empty. The end mark matches in lower case too and is not counted. A key with
  // an empty value is present and does not end the list.
  const Case cases[] = {
      {"GapEndsTheList", Section(1, "1=a;:;1;:;2\r\n2=b;:;1;:;2\r\n3=c;:;1;:;2\r\n5=e;:;1;:;2\r\n"),
       3},
      {"LowerCaseFffEndsTheList", Section(1, "1=a\r\n2=b\r\n3=c\r\n4=fff\r\n5=e\r\n"), 3},
      {"NoKeyOne", Section(1, "2=b;:;1;:;2\r\n"), 0},
      {"OtherSectionOnly", "[User5]\r\n1=a;:;1;:;2\r\n", 0},
      {"EmptyValueIsAnEntry", Section(1, "1=\r\n2=b\r\n"), 2},
  };
  for (const Case& k : cases) {
    // A fresh world for each case keeps one case's file and list from reaching the next.
    TableWorld t;
    t.WriteList(1, k.file);
    t.ChooseKind(PartKind::User, 0);
    LoadUserSolidList(t.c);
    EXPECT_EQ(UpperBound(t.c.vars.userLists.UserSolids2), k.entries) << k.name;
  }
}

TEST(UserLists, AThousandEntriesAtMost) {
  TableWorld t;
  std::string lines;
  // One line more than the limit; entry 1001 must be dropped without disturbing entry 1000.
  for (int k = 1; k <= 1001; ++k) lines += std::to_string(k) + "=p" + std::to_string(k) + "\r\n";
  t.WriteList(9, Section(9, lines));
  t.ChooseKind(PartKind::Obiem, 8);
  LoadUserSolidListObiem(t.c);
  const auto& list = t.c.vars.userLists.UserSolidsObiem;
  ASSERT_EQ(UpperBound(list), 1000);
  EXPECT_EQ(list[1000].Name, "p1000");
}

TEST(UserLists, FieldsSplitAtTheTripleSeparatorAndReadEitherDecimalSeparator) {
  runtime::ScopedDecimalSeparator comma(',');
  TableWorld t;
  t.WriteList(5, Section(5,
                         "1=Швеллер 10П;:;57,5;:;57.5;:;;:;ignored\r\n"
                         "2=a;b:c ;:;x;:;2;:;3\r\n"
                         "3=Уголок 50x5;:;1e2;:;0,25;:;7\r\n"));
  t.ChooseKind(PartKind::U3ser, 4);
  LoadUserSolidListU3ser(t.c);
  const auto& list = t.c.vars.userLists.UserSolids3;
  ASSERT_EQ(UpperBound(list), 3);
  // Index 0 is an unused blank slot.
  EXPECT_EQ(list[0].Name, "");
  EXPECT_EQ(list[1].Name, "Швеллер 10П");
  EXPECT_EQ(list[1].Size1, 57.5);
  EXPECT_EQ(list[1].Size2, 57.5);
  EXPECT_EQ(list[1].Size3, 0);  // an empty field
  EXPECT_EQ(list[2].Name, "a;b:c ");
  EXPECT_EQ(list[2].Size1, 0);  // no number
  EXPECT_EQ(list[2].Size3, 3);
  EXPECT_EQ(list[3].Name, "Уголок 50x5");
  // Exponent notation is accepted: 1e2 reads as 100.
  EXPECT_EQ(list[3].Size1, 100);
  EXPECT_EQ(list[3].Size2, 0.25);
}

TEST(UserLists, EmptyWithoutFileOrWithoutTheCustomKind) {
  TableWorld t;
  t.ChooseKind(PartKind::User, 1);
  t.WriteList(1, Section(1, "1=a;:;1;:;2\r\n"));
  LoadUserSolidList(t.c);  // option 1 reads User2.ini, which is missing
  EXPECT_EQ(UpperBound(t.c.vars.userLists.UserSolids2), 0);
  t.ChooseKind(PartKind::User, 0);
  LoadUserSolidList(t.c);
  EXPECT_EQ(UpperBound(t.c.vars.userLists.UserSolids2), 1);
  // The list holds one entry at this point, so the 0 below shows that loading without a custom
  // kind clears the old list.
  t.ChooseKind(PartKind::Vse);
  LoadUserSolidList(t.c);
  EXPECT_EQ(UpperBound(t.c.vars.userLists.UserSolids2), 0);
  // Option 4 belongs to the three-size group: the two-size loader finds no option of its own.
  t.ChooseKind(PartKind::U3ser, 4);
  LoadUserSolidList(t.c);
  EXPECT_EQ(UpperBound(t.c.vars.userLists.UserSolids2), 0);
}

}  // namespace
}  // namespace velmora::testing
