// FillTableTemp: the measured records into the work table, one row of text per solid.
#include "tables/work_table.h"

#include <array>
#include <string>

#include "platform/forms/runtime.h"
#include "platform/runtime/error.h"
#include "platform/runtime/number.h"
#include "tables/table_dispatch.h"
#include "ui/okno_process.h"
#include "ui/okno_zolvex.h"

namespace velmora {

namespace {

// The 22 cell texts of one record, in work-table column order (0 to 21).
std::array<std::string, 22> CellTexts(const SolidRecord& r) {
  using runtime::NumberText;
  return {r.ObjectId,
          NumberText(r.Size1),
          NumberText(r.Size2),
          NumberText(r.Size3),
          r.Layer,
          r.LayerColor,
          r.Color,
          NumberText(r.Volume),
          NumberText(r.Volume),
          "1",
          NumberText(r.PrincipalMoment1),
          NumberText(r.PrincipalMoment2),
          NumberText(r.PrincipalMoment3),
          NumberText(r.MinX),
          NumberText(r.MinY),
          NumberText(r.MinZ),
          NumberText(r.MaxX),
          NumberText(r.MaxY),
          NumberText(r.MaxZ),
          NumberText(r.CentroidX),
          NumberText(r.CentroidY),
          NumberText(r.CentroidZ)};
}

}  // namespace

void FillTableTemp(Component& c) {
  flexgrid::Grid& work = c.Window<OknoZolvex>().Tablica_Temp;
  OknoProcess& process = c.Window<OknoProcess>();
  const SolidRecordArray& records = c.vars.SolidRecords;
  c.vars.WorkTableCancelPump = -1;

  const auto count = static_cast<int32_t>(records.size());
  int32_t last = 0;
  for (int32_t i = 0; i < count; ++i) {
    // A row is added only where the table has none to write yet: the rows of an earlier run
    // are written over (every column), and the table is cut to the rows written at the end.
    runtime::Guard([&] {
      if (work.Rows() <= i + 1) work.AddItem("");
    });
    process.SubStartProcess(c.vars.MsgText0013, count, i + 1);
    if (c.vars.CancelProcess) break;
    last = i + 1;
    const std::array<std::string, 22> texts = CellTexts(records[static_cast<size_t>(i)]);
    for (size_t k = 0; k < texts.size(); ++k) {
      int32_t col = c.vars.*kTempColumns[k];
      runtime::Guard([&] { work.SetTextMatrix(i + 1, col, texts[k]); });
    }
  }
  // Exactly the rows written in this run: neither the spare rows appended above nor the rows
  // of a longer earlier run.
  runtime::Guard([&] {
    if (work.Rows() > 1) work.SetRows(last + 1);
  });

  process.SubEndProcess();
  if (c.vars.CancelProcess) {
    SetupTable(c);
    c.vars.WorkTableCancelPump = c.platform.forms->PumpCount();
  }
}

}  // namespace velmora
