// The leader list files, the result-table number lookup and the return to the program window.
#include "leaders/leader_lists.h"

#include "leaders/okno_leader.h"
#include "platform/forms/runtime.h"
#include "platform/runtime/error.h"
#include "platform/runtime/text.h"
#include "platform/win/services.h"
#include "settings/list_file.h"
#include "settings/unicode_files.h"
#include "ui/okno_zolvex.h"

namespace velmora {

namespace {

// An error icon with a lone OK button; unlike the boxes of the placement run, this one is not
// system-modal.
constexpr int32_t kBoxCritical = 16;

// The text split at every occurrence of `separator` (compared without regard to case). An
// empty text gives no pieces and an empty separator the whole text, as the runtime's Split.
std::vector<std::string> SplitNoCase(const std::string& text, std::string_view separator) {
  std::vector<std::string> pieces;
  if (text.empty()) return pieces;
  if (separator.empty()) {
    pieces.push_back(text);
    return pieces;
  }
  const int32_t sepLen = runtime::Len(separator);
  // Positions count from 1. For "12:345" and ":", the separator is found at 3, Mid takes 2
  // characters from 1, and the next search starts at 4.
  int32_t start = 1;
  for (;;) {
    const int32_t at = runtime::InStr(start, text, separator, true);
    if (at == 0) break;
    pieces.push_back(runtime::Mid(text, start, at - start));
    start = at + sepLen;
  }
  // What follows the last separator is a piece too, even when empty, so "12:" gives "12" and "".
  pieces.push_back(runtime::Mid(text, start));
  return pieces;
}

// Fields 0 and 1 are taken without a size check, so each line must hold at least two; that is why
// the callers pass 2 to the list reader. The lines come by value so their strings can be moved
// out.
std::vector<std::pair<std::string, std::string>> LeaderEntries(
    std::vector<std::vector<std::string>> lines) {
  std::vector<std::pair<std::string, std::string>> entries;
  entries.reserve(lines.size());
  for (std::vector<std::string>& fields : lines) {
    entries.emplace_back(std::move(fields[0]), std::move(fields[1]));
  }
  return entries;
}

// The common loader: resets the list, reports a missing file, parses the rest.
template <class Record, class Fill>
bool LoadList(Component& c, const std::string& path, std::vector<Record>& list, Fill fill) {
  const std::string separator = c.Window<OknoLeader>().Text_Razdelitel.Text();
  // Reset before the file is looked for, so entries of an earlier load never outlive a missing
  // file. The one blank entry is harmless: the searches skip entries whose search text is empty.
  list.assign(1, Record{});
  if (!UnicodeFileExists(c, path)) {
    runtime::Guard([&] {
      c.platform.win->MessageBox(c.vars.MsgText0030 + " - " + path, kBoxCritical,
                                 c.vars.NameProgram);
    });
    return false;
  }
  const auto lines = LeaderEntries(ReadListFile(path, separator, 2));
  list.assign(lines.size(), Record{});
  for (size_t i = 0; i < lines.size(); ++i) fill(list[i], lines[i]);
  // A file without lines ends up like a missing one, with one blank entry, but the result is still
  // true.
  if (list.empty()) list.assign(1, Record{});
  return true;
}

}  // namespace

std::vector<std::pair<std::string, std::string>> ParseLeaderList(std::string_view bytes,
                                                                 std::string_view separator) {
  return LeaderEntries(ParseListFile(bytes, separator, 2));
}

bool LoadListLeaderAtribut(Component& c) {
  return LoadList(c, c.vars.ListLeaderAtributPath,
                  c.Window<OknoLeader>().state.LeaderAtributList,
                  [](AtributZamenaRec& r, const auto& line) {
                    // The first field is searched for in the object's tag list, the second becomes
                    // the attribute's text.
                    r.FindValueAtribute = line.first;
                    r.NewValue = line.second;
                  });
}

bool LoadListLeaderNameBlock(Component& c) {
  return LoadList(c, c.vars.ListLeaderNameBlockPath,
                  c.Window<OknoLeader>().state.LeaderNameBlockList,
                  [](LeaderNameBlockRecord& r, const auto& line) {
                    // File order is priority, because FindInNameList returns the first key found
                    // inside the name: with "Bolt" listed above "Bolt M8", a block "Bolt M8x20"
                    // gets the text of "Bolt".
                    r.Key = line.first;
                    r.Value = line.second;
                  });
}

std::string FindNumberInTablica(Component& c, const std::string& ObjectId) {
  const flexgrid::Grid& table = c.Window<OknoZolvex>().Tablica;
  const int32_t rows = table.Rows();
  for (int32_t r = 1; r < rows; ++r) {
    const int32_t lastCol = table.Cols() - 1;
    if (lastCol < 0) break;
    // Whole ids are compared, not substrings: looking for "12" does not hit a cell "112:345". An
    // empty cell gives no pieces, so it cannot match even an empty id.
    for (const std::string& id : SplitNoCase(table.TextMatrix(r, lastCol), ":")) {
      if (runtime::EqualsNoCase(id, ObjectId)) return table.TextMatrix(r, 0);
    }
  }
  // The caller uses this as the leader's text, so an object missing from the table gets an empty
  // number rather than an error.
  return {};
}

void ActivateProgramWindow(Component& c) {
  forms::Runtime& ui = *c.platform.forms;
  // Window messages already waiting are handled before the switch, and those it causes before the
  // caller goes on, for instance to the question about a missing style. Only the switch is
  // guarded, so the second round runs even when it fails.
  for (int i = 0; i < 4; ++i) ui.DoEvents();
  runtime::Guard([&] { ui.BringToFront(c.vars.NameProgram); });
  for (int i = 0; i < 4; ++i) ui.DoEvents();
}

}  // namespace velmora
