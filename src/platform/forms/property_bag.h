// PropertyBag: the stored design properties of one user control in its window, by key, as the
// control's read and write handlers see them.
#pragma once

#include <map>
#include <string>
#include <string_view>

#include "platform/forms/font.h"
#include "platform/runtime/variant.h"

namespace forms {

class PropertyBag {
 public:
  // The stored value, or defaultValue when the key was never written.
  runtime::Variant ReadProperty(std::string_view key, runtime::Variant defaultValue) const;
  // Stores the value. As in the runtime, a value equal to its default is not stored (a later
  // read gives the default anyway).
  void WriteProperty(std::string_view key, runtime::Variant value,
                     runtime::Variant defaultValue);
  Font ReadFont(std::string_view key, const Font& defaultValue) const;
  void WriteFont(std::string_view key, const Font& value, const Font& defaultValue);

  bool Has(std::string_view key) const;
  bool Empty() const { return values_.empty() && fonts_.empty(); }

 private:
  std::map<std::string, runtime::Variant, std::less<>> values_;
  std::map<std::string, Font, std::less<>> fonts_;
};

}  // namespace forms
