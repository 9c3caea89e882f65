// The fills around their kind's merge: the merge runs only with Check_SummStroki, after the
// sort, and the numbering after it skips the subtotal rows.
#include <gtest/gtest.h>

#include <string>

#include "tables/table_world.h"

namespace velmora::testing {
namespace {

using C = ResultTableColumns;

TEST(FillWithMerge, BoxRowsMergeAndAreNumberedWithoutGaps) {
  TableWorld t;
  // Sorting by size puts b (1) first, d (5) second and the two 10 x 20 x 30 boxes next to each
  // other, though b separates them in load order.
  t.main.Option_Sort(0).SetValue(true);
  t.main.Check_SummStroki.SetValue(1);
  t.LoadWorkTable({BoxRecord("a", 10, 20, 30), BoxRecord("b", 1, 1, 1), BoxRecord("c", 10, 20, 30),
                   BoxRecord("d", 5, 5, 5)});
  t.Refill();
  EXPECT_EQ(t.ColumnTexts(&C::VseColNomer), (std::vector<std::string>{"1", "2", "3"}));
  EXPECT_EQ(t.ColumnTexts(&C::VseColKolvo), (std::vector<std::string>{"1", "1", "2"}));
  // The merged row keeps both ids, joined by a colon in sorted order.
  EXPECT_EQ(t.Cell(3, &C::VseColIDobject), "a:c");
}

TEST(FillWithMerge, CylinderSubtotalRowsGetNoNumber) {
  TableWorld t;
  t.ChooseKind(PartKind::Cylindr);
  t.main.Check_AddNomer.SetValue(1);
  t.main.Check_SummStroki.SetValue(1);
  t.main.Check_SummItogo.SetValue(1);
  // Only a and d are equal, so four records leave three part rows over two diameters, 20 and 40.
  t.LoadWorkTable({CylinderRecord("a", 40, 300), CylinderRecord("b", 20, 100),
                   CylinderRecord("c", 40, 500), CylinderRecord("d", 40, 300)});
  t.Refill();
  int32_t next = 1;
  int32_t subtotals = 0;
  for (int32_t r = 1; r < t.table.Rows(); ++r) {
    // An empty id is what tells a subtotal row from a part row here.
    if (t.Cell(r, &C::CylindrColIDobject).empty()) {
      ++subtotals;
      EXPECT_NE(t.Cell(r, &C::CylindrColNomer), std::to_string(next)) << "row " << r;
    } else {
      // The expected number advances on part rows alone, so a subtotal that used one up would fail
      // the next part row.
      EXPECT_EQ(t.Cell(r, &C::CylindrColNomer), std::to_string(next++)) << "row " << r;
    }
  }
  EXPECT_EQ(next - 1, 3);   // 20 x 100, 40 x 300 (two pieces), 40 x 500
  EXPECT_GE(subtotals, 2);  // one per diameter at least
}

TEST(FillWithMerge, SubtotalsNeedTheMergeToo) {
  TableWorld t;
  t.WriteList(1, "[User1]\r\n1=T;:;57;:;57\r\n");
  t.ChooseKind(PartKind::User, 0);
  t.main.Check_SummStroki.SetValue(0);
  t.main.Check_SummItogo.SetValue(1);
  // The parts are identical, so a merge would have joined them as one row; separate ids a and b
  // show that it did not run.
  t.LoadWorkTable({BoxRecord("a", 57, 57, 1000), BoxRecord("b", 57, 57, 1000)});
  t.Refill();
  EXPECT_EQ(t.ColumnTexts(&C::UserColIDobject), (std::vector<std::string>{"a", "b"}));
  EXPECT_EQ(t.ColumnTexts(&C::UserColNomer), (std::vector<std::string>{"1", "2"}));
}

}  // namespace
}  // namespace velmora::testing
