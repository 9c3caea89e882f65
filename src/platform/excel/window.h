// A workbook window of Excel: its visibility and closing.
#pragma once

#include "platform/excel/types.h"
#include "platform/runtime/variant.h"

namespace excel {

// Every member may throw runtime::Error; after the window is closed every member throws
// kErrDisconnected.
class Window : public runtime::Object {
 public:
  virtual bool Visible() = 0;
  virtual void SetVisible(bool visible) = 0;
  // Closes the window and its workbook without saving it.
  virtual void Close() = 0;
};

}  // namespace excel
