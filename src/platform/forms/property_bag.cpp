// PropertyBag: stored design values by key.
#include "platform/forms/property_bag.h"

namespace forms {

runtime::Variant PropertyBag::ReadProperty(std::string_view key,
                                           runtime::Variant defaultValue) const {
  // The map compares with std::less<>, so the key is looked up as a string_view without building a
  // std::string.
  auto it = values_.find(key);
  return it == values_.end() ? defaultValue : it->second;
}

void PropertyBag::WriteProperty(std::string_view key, runtime::Variant value,
                                runtime::Variant defaultValue) {
  auto it = values_.find(key);
  // The old entry has to go: with 5 stored and a default of 0, writing 0 without the erase would
  // leave later reads returning 5.
  if (value == defaultValue) {
    if (it != values_.end()) values_.erase(it);
    return;
  }
  values_.insert_or_assign(std::string(key), std::move(value));
}

Font PropertyBag::ReadFont(std::string_view key, const Font& defaultValue) const {
  auto it = fonts_.find(key);
  return it == fonts_.end() ? defaultValue : it->second;
}

void PropertyBag::WriteFont(std::string_view key, const Font& value, const Font& defaultValue) {
  auto it = fonts_.find(key);
  if (value == defaultValue) {
    if (it != fonts_.end()) fonts_.erase(it);
    return;
  }
  fonts_.insert_or_assign(std::string(key), value);
}

// Values and fonts are in separate maps, so either one is enough. A key last written with its
// default counts as absent.
bool PropertyBag::Has(std::string_view key) const {
  return values_.count(key) != 0 || fonts_.count(key) != 0;
}

}  // namespace forms
