// OknoLeaderExcelExportImport: the multileader export and import dialog. While the component
// runs, closing it only hides it.
#pragma once

#include <cstdint>

#include "host/component.h"
#include "platform/forms/form.h"

namespace velmora {

class OknoLeaderExcelExportImport : public forms::Form {
 public:
  explicit OknoLeaderExcelExportImport(Component& c);

  void Form_QueryUnload(int16_t& Cancel, int16_t UnloadMode) override;

 private:
  Component& c_;
};

}  // namespace velmora
