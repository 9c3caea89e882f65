// ItemList: the ordered list of texts and the chosen position that list boxes and combo boxes
// share. Items go where AddItem puts them (never sorted); counts and positions are 16-bit, so
// a list holds at most 32,767 items. Errors are the runtime's: 5 for a bad insert or removal,
// 381 for reading or writing outside the list.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace forms {

class ItemList {
 public:
  static constexpr int32_t kMaxItems = 32767;

  void Clear();
  // Inserts at index (0..Count) or appends; a chosen item at or after it moves down with it.
  void Add(std::string text, std::optional<int16_t> index);
  // Removes one item; the choice goes when its item goes, and moves up past a removed one.
  void Remove(int16_t index);
  const std::string& Item(int16_t index) const;
  void SetItem(int16_t index, std::string text);
  int16_t Count() const { return static_cast<int16_t>(items_.size()); }

  // The chosen position, -1 for none; the caller checks the range.
  int16_t Chosen() const { return chosen_; }
  void SetChosen(int16_t index) { chosen_ = index; }

 private:
  std::vector<std::string> items_;
  int16_t chosen_ = -1;
};

}  // namespace forms
