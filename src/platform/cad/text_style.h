// Text styles ("AcDbTextStyleTableRecord") and their collection.
#pragma once

#include <string>
#include <vector>

#include "platform/cad/entity.h"

namespace cad {

// The font of a text style, as SetFont takes it and GetFont gives it.
struct Font {
  std::string typeface;
  bool bold = false;
  bool italic = false;
  int32_t charset = 0;
  int32_t pitchAndFamily = 0;
  bool operator==(const Font&) const = default;
};

class TextStyle : public DbObject {
 public:
  virtual std::string Name() = 0;
  virtual Font GetFont() = 0;
  virtual void SetFont(const std::string& typeface, bool bold, bool italic, int32_t charset,
                       int32_t pitchAndFamily) = 0;
  // Fixed text height, drawing units; 0 = not fixed. Negative throws kErrInvalidArgument.
  virtual double Height() = 0;
  virtual void SetHeight(double height) = 0;
  // Width factor; not positive throws kErrInvalidArgument.
  virtual double Width() = 0;
  virtual void SetWidth(double width) = 0;
  // Obliquing angle in radians, within +-85 degrees (kErrInvalidArgument otherwise).
  virtual double ObliqueAngle() = 0;
  virtual void SetObliqueAngle(double angle) = 0;
};

// Names are compared without regard to case. "Standard" always exists.
class TextStyles {
 public:
  virtual ~TextStyles() = default;
  virtual int32_t Count() = 0;
  virtual TextStylePtr Item(int32_t index) = 0;
  virtual TextStylePtr Item(const std::string& name) = 0;
  virtual std::vector<TextStylePtr> Items() = 0;
  // The style of that name: the existing one, or a new one (font "txt", height 0, width 1,
  // oblique 0).
  virtual TextStylePtr Add(const std::string& name) = 0;
};

}  // namespace cad
