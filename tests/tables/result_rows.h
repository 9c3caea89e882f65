// Helpers of the merge and export tests: lay a kind's result table out, write its data rows
// cell by cell through the kind's column indices, and run the kind's merge.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "tables/layouts.h"
#include "tables/merge.h"
#include "tables/table_dispatch.h"
#include "tables/table_world.h"

namespace velmora::testing {

using Col = int32_t ResultTableColumns::*;
using Cells = std::vector<std::pair<Col, std::string>>;

inline void LayOut(Component& c, PartKind kind) {
  switch (kind) {
    case PartKind::Vse:
      SetupTableVse(c);
      break;
    case PartKind::Cylindr:
      SetupTableCylindr(c);
      break;
    case PartKind::List:
      SetupTableList(c);
      break;
    case PartKind::Kvadrat:
      SetupTableKvadrat(c);
      break;
    case PartKind::User:
      SetupTableUser(c);
      break;
    case PartKind::U3ser:
      SetupTableU3ser(c);
      break;
    case PartKind::Obiem:
      SetupTableObiem(c);
      break;
  }
}

inline void MergeRows(Component& c, PartKind kind) {
  switch (kind) {
    case PartKind::Vse:
      SummaVse(c);
      break;
    case PartKind::Cylindr:
      SummaCylindr(c);
      break;
    case PartKind::List:
      SummaList(c);
      break;
    case PartKind::Kvadrat:
      SummaKvadrat(c);
      break;
    case PartKind::User:
      SummaUser(c);
      break;
    case PartKind::U3ser:
      SummaU3ser(c);
      break;
    case PartKind::Obiem:
      SummaObiem(c);
      break;
  }
}

// Replaces the data rows by `rows` (row 1 on); cells not named stay empty.
inline void WriteRows(TableWorld& tw, const std::vector<Cells>& rows) {
  tw.table.SetRows(static_cast<int32_t>(rows.size()) + 1);
  for (size_t r = 0; r < rows.size(); ++r) {
    for (int32_t col = 0; col < tw.table.Cols(); ++col) {
      tw.table.SetTextMatrix(static_cast<int32_t>(r) + 1, col, "");
    }
    for (const auto& [column, text] : rows[r]) {
      tw.table.SetTextMatrix(static_cast<int32_t>(r) + 1, tw.c.vars.columns.*column, text);
    }
  }
}

// Every cell of the grid, row by row.
inline std::vector<std::vector<std::string>> GridTexts(const flexgrid::Grid& grid) {
  std::vector<std::vector<std::string>> out;
  for (int32_t r = 0; r < grid.Rows(); ++r) {
    out.emplace_back();
    for (int32_t col = 0; col < grid.Cols(); ++col) out.back().push_back(grid.TextMatrix(r, col));
  }
  return out;
}

}  // namespace velmora::testing
