// The three user-list loaders: the chosen option's file, its section, its numbered keys.
#include "tables/user_lists.h"

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "platform/runtime/error.h"
#include "platform/runtime/text.h"
#include "settings/ini.h"
#include "settings/number_helpers.h"
#include "settings/unicode_files.h"
#include "ui/okno_zolvex.h"

namespace velmora {

namespace {

constexpr int32_t kMaxEntries = 1000;
// Ends a list when found as a value, compared without regard to case, so "fff" ends it too.
constexpr std::string_view kEndOfList = "FFF";
constexpr std::string_view kFieldSeparator = ";:;";

// Indexed by the Option_UserSolid index, so the order of the paths must follow the order of the
// options.
constexpr std::array<std::string SharedState::*, 9> kListPaths = {
    &SharedState::ListUser1Path, &SharedState::ListUser2Path, &SharedState::ListUser3Path,
    &SharedState::ListUser4Path, &SharedState::ListUser5Path, &SharedState::ListUser6Path,
    &SharedState::ListUser7Path, &SharedState::ListUser8Path, &SharedState::ListUser9Path};

// The value split at every ";:;".
std::vector<std::string> SplitFields(std::string_view value) {
  // "A;:;10;:;20" gives "A", "10" and "20". The result has at least one field, even for an empty
  // value, which is why the loaders can read f[0] unchecked.
  std::vector<std::string> fields;
  size_t start = 0;
  for (;;) {
    size_t at = value.find(kFieldSeparator, start);
    if (at == std::string_view::npos) {
      fields.emplace_back(value.substr(start));
      return fields;
    }
    fields.emplace_back(value.substr(start, at - start));
    // After a separator at the very end, start equals the length and the next round adds an empty
    // last field.
    start = at + kFieldSeparator.size();
  }
}

// Field k as a number into target; target stays 0 when the field is missing or no number.
void ReadField(Component& c, const std::vector<std::string>& fields, size_t k, double& target) {
  // A short entry is accepted: sizes it does not give keep the value the record was created with.
  if (k >= fields.size()) return;
  runtime::Guard([&] { target = StrToDouble(c, fields[k]); });
}

// The loading steps of every group: the chosen option of the group (first option `first`),
// then entries 1.. from its file; `store` puts one split value into its entry.
template <class Record, class Store>
void LoadList(Component& c, std::vector<Record>& list, int16_t first, Store store) {
  OknoZolvex& w = c.Window<OknoZolvex>();
  std::string path;
  int32_t fileNumber = 1;
  bool custom = false;
  runtime::Guard([&] { custom = w.Option_TipObject(4).Value(); });
  if (custom) {
    // The loop does not stop at a chosen option, so the last one would win. Option 4 takes
    // ListUser5Path and section "User5".
    for (int16_t i = first; i < first + 3; ++i) {
      bool chosen = false;
      runtime::Guard([&] { chosen = w.Option_UserSolid(i).Value(); });
      if (!chosen) continue;
      path = c.vars.*kListPaths[static_cast<size_t>(i)];
      fileNumber = i + 1;
    }
  }

  // Element 0 is a blank placeholder, so that entry k sits at index k. Resetting before the file
  // check means that entries of an earlier choice do not survive when no option is chosen or the
  // file does not exist.
  list.assign(1, Record{});
  if (path.empty() || !UnicodeFileExists(c, path)) return;

  // Sized for the maximum up front, so the loop can store by index; the unused tail is cut off
  // below.
  list.assign(kMaxEntries + 1, Record{});
  const std::string section = "User" + std::to_string(fileNumber);
  int32_t stored = 0;
  for (int32_t k = 1; k <= kMaxEntries; ++k) {
    // Starting from the end mark makes a failed read end the list. The mark is also the fallback
    // handed to ReadIniString, so a gap in the numbering ends it as well: with keys 1, 2 and 4,
    // only 1 and 2 are loaded.
    std::string value(kEndOfList);
    runtime::Guard([&] {
      value =
          ReadIniString(c, path, section, std::to_string(k), std::string(kEndOfList)).AsString();
    });
    if (runtime::EqualsNoCase(value, kEndOfList)) break;
    std::vector<std::string> fields = SplitFields(value);
    store(list[static_cast<size_t>(k)], fields);
    stored = k;
  }
  // Three entries leave a size of 4, and none leave 1, so the number of entries is the size minus
  // one.
  list.resize(static_cast<size_t>(stored) + 1);
}

}  // namespace

// Covers options 0 to 2. An entry reads as name, first size, second size; further fields are
// ignored.
void LoadUserSolidList(Component& c) {
  LoadList(c, c.vars.userLists.UserSolids2, 0,
           [&](UserSolid2& e, const std::vector<std::string>& f) {
             e.Name = f[0];
             ReadField(c, f, 1, e.Size1);
             ReadField(c, f, 2, e.Size2);
           });
}

// Covers options 3 to 5, with three sizes after the name. A size that is no number stays 0 without
// dropping the entry.
void LoadUserSolidListU3ser(Component& c) {
  LoadList(c, c.vars.userLists.UserSolids3, 3,
           [&](UserSolid3& e, const std::vector<std::string>& f) {
             e.Name = f[0];
             ReadField(c, f, 1, e.Size1);
             ReadField(c, f, 2, e.Size2);
             ReadField(c, f, 3, e.Size3);
           });
}

// Covers options 6 to 8, where the one number after the name is a volume.
void LoadUserSolidListObiem(Component& c) {
  LoadList(c, c.vars.userLists.UserSolidsObiem, 6,
           [&](UserSolidObiem& e, const std::vector<std::string>& f) {
             e.Name = f[0];
             ReadField(c, f, 1, e.Volume);
           });
}

}  // namespace velmora
