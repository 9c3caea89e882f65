// The work table: its set-up, FillTableTemp's rows and cut, progress and cancel.
#include <gtest/gtest.h>

#include "platform/runtime/number.h"
#include "tables/table_world.h"
#include "tables/work_table.h"

namespace velmora::testing {
namespace {

// Checks how measured records become rows of the work table, and what a later run, an empty record
// or a cancel leaves behind. LoadWorkTable fills the work table one row per record, with row 0 as
// header; only Refill or FillTable carries those rows on to the result table. A row with an empty
// id counts as no solid, which is also the state after start-up. Progress and cancel are observed
// through callbacks registered for numbered message pumps before the load begins.
TEST(WorkTable, AfterStartUpItHoldsNoSolidAndFillTableChangesNothing) {
  TableWorld t;
  const flexgrid::Grid& work = t.main.Tablica_Temp;
  EXPECT_EQ(work.Cols(), 22);
  EXPECT_EQ(work.Rows(), 2);
  EXPECT_EQ(work.TextMatrix(1, 0), "");
  EXPECT_TRUE(t.IsEmptyLayout());
  FillTable(t.c);
  EXPECT_TRUE(t.IsEmptyLayout());
  EXPECT_EQ(t.process.TXT_KolVoVsego.Caption(), "0");  // no progress was shown
}

TEST(WorkTable, EveryFieldInItsColumnAsNumberText) {
  // Set before the component starts, so that its start-up already sees the comma.
  runtime::ScopedDecimalSeparator comma(',');
  TableWorld t;
  // Fractions, a negative corner and a very small coordinate exercise the number texts. The upper
  // y bound is 2 + 40 = 42, and the z centroid 0.0001 + 300.25 / 2.
  SolidRecord r = BoxRecord("2A1", 12.5, 40, 300.25, {-1.5, 2, 0.0001});
  r.Layer = "Стойки";
  r.LayerColor = "1";
  r.Color = "256";
  t.LoadWorkTable({r});
  const flexgrid::Grid& work = t.main.Tablica_Temp;
  const SharedState& v = t.c.vars;
  ASSERT_EQ(work.Rows(), 2);
  EXPECT_EQ(work.TextMatrix(1, v.TempColObjectId), "2A1");
  EXPECT_EQ(work.TextMatrix(1, v.TempColSize1), "12,5");
  EXPECT_EQ(work.TextMatrix(1, v.TempColSize3), "300,25");
  EXPECT_EQ(work.TextMatrix(1, v.TempColLayer), "Стойки");
  EXPECT_EQ(work.TextMatrix(1, v.TempColLayerColor), "1");
  EXPECT_EQ(work.TextMatrix(1, v.TempColColor), "256");
  // 12.5 * 40 * 300.25 = 150125
  EXPECT_EQ(work.TextMatrix(1, v.TempColVolume), "150125");
  EXPECT_EQ(work.TextMatrix(1, v.TempColVolumeMass), "150125");
  EXPECT_EQ(work.TextMatrix(1, v.TempColCount), "1");
  // The expected text is formatted from the record itself, so rounding in the moment's formula
  // cannot make the two differ.
  EXPECT_EQ(work.TextMatrix(1, v.TempColMoment3), runtime::NumberText(r.PrincipalMoment3));
  EXPECT_EQ(work.TextMatrix(1, v.TempColMinX), "-1,5");
  // Small values are expected as plain decimals with their leading zero, not in exponent form.
  EXPECT_EQ(work.TextMatrix(1, v.TempColMinZ), "0,0001");
  EXPECT_EQ(work.TextMatrix(1, v.TempColMaxY), "42");
  EXPECT_EQ(work.TextMatrix(1, v.TempColCentrMassZ), runtime::NumberText(0.0001 + 150.125));
}

TEST(WorkTable, ARunCutsTheRowsOfALongerRunBefore) {
  TableWorld t;
  // The row count follows the latest run: 4 for three solids, 2 for one, then 3 for two. Without
  // the cut, solids of the first run would stay below the new row.
  t.LoadWorkTable({BoxRecord("1", 1, 2, 3), BoxRecord("2", 4, 5, 6), BoxRecord("3", 7, 8, 9)});
  EXPECT_EQ(t.main.Tablica_Temp.Rows(), 4);
  t.LoadWorkTable({BoxRecord("9", 10, 20, 30)});
  const flexgrid::Grid& work = t.main.Tablica_Temp;
  ASSERT_EQ(work.Rows(), 2);
  EXPECT_EQ(work.TextMatrix(1, 0), "9");
  EXPECT_EQ(work.TextMatrix(1, 1), "10");
  EXPECT_EQ(work.TextMatrix(1, 18), "30");
  t.LoadWorkTable({BoxRecord("a", 1, 1, 1), BoxRecord("b", 2, 2, 2)});
  EXPECT_EQ(work.Rows(), 3);
  EXPECT_EQ(work.TextMatrix(2, 0), "b");
}

TEST(WorkTable, AnEmptySelectionGivesARowWithoutIdThatEveryReaderSkips) {
  TableWorld t;
  // A default record still produces a row, with volume 0 and count 1. Only the blank id marks it
  // as no solid, so code that reads the work table has to test the id, not the row count.
  t.LoadWorkTable({SolidRecord{}});
  const flexgrid::Grid& work = t.main.Tablica_Temp;
  ASSERT_EQ(work.Rows(), 2);
  EXPECT_EQ(work.TextMatrix(1, 0), "");
  EXPECT_EQ(work.TextMatrix(1, 4), "");
  EXPECT_EQ(work.TextMatrix(1, 7), "0");
  EXPECT_EQ(work.TextMatrix(1, 9), "1");
  // The row is skipped, so the result table stays blank instead of listing a solid of size zero.
  t.Refill();
  EXPECT_TRUE(t.IsEmptyLayout());
}

TEST(WorkTable, ProgressCountsEveryRecord) {
  TableWorld t;
  std::vector<SolidRecord> records;
  for (int i = 0; i < 10; ++i) records.push_back(BoxRecord(std::to_string(i), 1, 2, 3));
  std::vector<std::string> done;
  // One callback per expected pump notes both captions. The first reads 1/10, so the count is
  // raised before the pump, and a record without its own pump would leave a gap in the list.
  for (int64_t pump = 1; pump <= 10; ++pump) {
    t.w.forms.AtPump(pump, [&] {
      done.push_back(t.process.TXT_KolVoObrabotano.Caption() + "/" +
                     t.process.TXT_KolVoVsego.Caption());
    });
  }
  t.LoadWorkTable(records);
  EXPECT_EQ(done, (std::vector<std::string>{"1/10", "2/10", "3/10", "4/10", "5/10", "6/10", "7/10",
                                            "8/10", "9/10", "10/10"}));
  EXPECT_EQ(t.process.Caption(), t.c.vars.MsgText0013);
  EXPECT_FALSE(t.process.Visible());
}

// Cancel pressed while record k (from 0) is reported: rows 1..k hold records 0..k-1.
TEST(WorkTable, CancelKeepsTheRecordsBeforeItAndEmptiesTheResultTable) {
  for (int k : {0, 2}) {
    TableWorld t;
    t.LoadWorkTable({BoxRecord("old", 1, 2, 3)});
    // Brings the old solid into the result table, so that the empty layout checked at the end must
    // come from the cancel.
    t.Refill();
    ASSERT_EQ(t.Cell(1, &ResultTableColumns::VseColIDobject), "old");
    // Records count from 0 and pumps from 1, hence k + 1.
    t.w.forms.AtPump(k + 1, [&] { t.process.Command_Cancel.Click(); });
    t.LoadWorkTable({BoxRecord("r0", 1, 2, 3), BoxRecord("r1", 1, 2, 3), BoxRecord("r2", 1, 2, 3),
                     BoxRecord("r3", 1, 2, 3)});
    const flexgrid::Grid& work = t.main.Tablica_Temp;
    // The cancelled record is not written. For k = 0 only the header remains; for k = 2 there are
    // three rows, the header, r0 and r1.
    EXPECT_EQ(work.Rows(), k + 1) << k;
    if (k == 2) {
      EXPECT_EQ(work.TextMatrix(2, 0), "r1");
    }
    EXPECT_TRUE(t.IsEmptyLayout()) << k;
    EXPECT_FALSE(t.process.Visible());
  }
}

}  // namespace
}  // namespace velmora::testing
