// Layers of a drawing ("AcDbLayerTableRecord") and their collection.
#pragma once

#include <string>
#include <vector>

#include "platform/cad/entity.h"

namespace cad {

class Layer : public DbObject {
 public:
  virtual std::string Name() = 0;
  // Colour number 1..255 (a layer has no by-layer or by-block colour; others throw
  // kErrInvalidArgument).
  virtual int32_t Color() = 0;
  virtual void SetColor(int32_t color) = 0;
  virtual bool LayerOn() = 0;
  virtual void SetLayerOn(bool on) = 0;
  virtual bool Freeze() = 0;
  // Freezing the current layer throws kErrInvalidArgument.
  virtual void SetFreeze(bool frozen) = 0;
  virtual bool Lock() = 0;
  virtual void SetLock(bool locked) = 0;
  // Linetype name ("Continuous" unless set); an empty name throws kErrInvalidArgument.
  virtual std::string Linetype() = 0;
  virtual void SetLinetype(const std::string& linetype) = 0;
  // Line weight in hundredths of a millimetre, or -3 default (the default); others than
  // -3, 0, 5, 9, 13, 15, 18, 20, 25, 30, 35, 40, 50, 53, 60, 70, 80, 90, 100, 106, 120, 140,
  // 158, 200, 211 throw kErrInvalidArgument.
  virtual int32_t Lineweight() = 0;
  virtual void SetLineweight(int32_t lineweight) = 0;
  // Whether the layer is plotted (true unless set).
  virtual bool Plottable() = 0;
  virtual void SetPlottable(bool plottable) = 0;
  // True: the layer is frozen in every paper-space viewport made from now on (false unless
  // set). Viewports made earlier keep their own frozen layers.
  virtual bool ViewportDefault() = 0;
  virtual void SetViewportDefault(bool frozenInNewViewports) = 0;
};

// Names are compared without regard to case. Layer "0" always exists and is the first.
class Layers {
 public:
  virtual ~Layers() = default;
  virtual int32_t Count() = 0;
  // By index 0..Count-1 (kErrInvalidArgument otherwise) or by name (kErrKeyNotFound).
  virtual LayerPtr Item(int32_t index) = 0;
  virtual LayerPtr Item(const std::string& name) = 0;
  // In the drawing's order.
  virtual std::vector<LayerPtr> Items() = 0;
  // The layer of that name: the existing one, or a new one (colour 7, on, thawed, unlocked,
  // "Continuous", line weight default, plotted, not frozen in new viewports).
  // An empty name or one with the characters <>/\":;?*|,=` throws kErrInvalidArgument.
  virtual LayerPtr Add(const std::string& name) = 0;
};

}  // namespace cad
