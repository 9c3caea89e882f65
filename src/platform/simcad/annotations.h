// The annotation entities of the stand-in CAD: multiline texts, aligned dimensions,
// multileaders and paper-space viewports, and the view a paper-space viewport shows.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "platform/cad/dimension.h"
#include "platform/cad/mleader.h"
#include "platform/cad/mtext.h"
#include "platform/cad/pviewport.h"
#include "platform/simcad/entity_base.h"

namespace simcad {

// A view's display coordinates (DCS): origin at the target, Z along the view direction, X and
// Y by the arbitrary-axis rule, turned clockwise about Z by the twist.
struct ViewFrame {
  geom::Vec3 direction{0, 0, 1};
  geom::Vec3 target{};
  double twist = 0;

  // The unit X, Y and Z axes of the DCS in WCS.
  std::array<geom::Vec3, 3> Axes() const;
  // WCS -> DCS and back; a displacement ignores the origin.
  geom::Vec3 ToDcs(const geom::Vec3& p, bool displacement) const;
  geom::Vec3 FromDcs(const geom::Vec3& p, bool displacement) const;
};

class MTextEntity : public EntityImpl<cad::MText> {
 public:
  MTextEntity(const geom::Vec3& insertion, double width, std::string text, double height,
              std::string style);

  const char* ClassName() const override { return "MText"; }
  const char* DxfName() const override { return "MTEXT"; }
  const char* AcDbName() const override { return "AcDbMText"; }
  // The text's box: from the insertion point right by the width (or the longest line at 0.6
  // of the height a character) and down by the lines at 5/3 of the height apart.
  std::optional<geom::Box3> Bounds() const override;
  void ApplyMotion(const geom::Matrix4& motion) override;
  std::shared_ptr<EntityBase> Clone() const override;

  std::string TextString() override { return Get("TextString", text); }
  void SetTextString(const std::string& value) override { Set("TextString", text, value); }
  cad::Point3 InsertionPoint() override { return Get("InsertionPoint", insertion); }
  void SetInsertionPoint(const cad::Point3& value) override;
  double Width() override { return Get("Width", width); }
  void SetWidth(double value) override;
  double Height() override { return Get("Height", height); }
  void SetHeight(double value) override;
  std::string StyleName() override { return Get("StyleName", style); }

  geom::Vec3 insertion{};
  double width = 0;
  std::string text;
  double height = 2.5;
  std::string style = "Standard";
};

class DimAlignedEntity : public EntityImpl<cad::DimAligned> {
 public:
  DimAlignedEntity(const geom::Vec3& p1, const geom::Vec3& p2, const geom::Vec3& textPosition,
                   std::string style);

  const char* ClassName() const override { return "DimAligned"; }
  const char* DxfName() const override { return "DIMENSION"; }
  const char* AcDbName() const override { return "AcDbAlignedDimension"; }
  // The extension-line origins and the two ends of the dimension line.
  std::optional<geom::Box3> Bounds() const override;
  void ApplyMotion(const geom::Matrix4& motion) override;
  std::shared_ptr<EntityBase> Clone() const override;

  cad::Point3 ExtLine1Point() override { return Get("ExtLine1Point", p1); }
  cad::Point3 ExtLine2Point() override { return Get("ExtLine2Point", p2); }
  cad::Point3 TextPosition() override { return Get("TextPosition", textPosition); }
  double Measurement() override;
  std::string StyleName() override { return Get("StyleName", style); }

  geom::Vec3 p1{};
  geom::Vec3 p2{};
  geom::Vec3 textPosition{};
  std::string style = "Standard";
};

class MLeaderEntity : public EntityImpl<cad::MLeader> {
 public:
  MLeaderEntity() = default;

  const char* ClassName() const override { return "MLeader"; }
  const char* DxfName() const override { return "MULTILEADER"; }
  const char* AcDbName() const override { return "AcDbMLeader"; }
  // The vertices of every leader line and, beyond each landing along the dogleg, a square of
  // the text height (the content's place).
  std::optional<geom::Box3> Bounds() const override;
  void ApplyMotion(const geom::Matrix4& motion) override;
  std::shared_ptr<EntityBase> Clone() const override;

  int32_t ContentType() override { return Get("ContentType", contentType); }
  void SetContentType(int32_t type) override;
  std::string TextString() override;
  void SetTextString(const std::string& value) override;
  std::string ContentBlockName() override { return Get("ContentBlockName", block); }
  void SetContentBlockName(const std::string& name) override;
  std::string GetBlockAttributeValue(cad::ObjectId attributeDefinitionId) override;
  void SetBlockAttributeValue(cad::ObjectId attributeDefinitionId, const std::string& value) override;
  std::string StyleName() override { return Get("StyleName", style); }
  void SetStyleName(const std::string& name) override;
  int32_t LeaderLineCount() override;
  std::vector<cad::Point3> GetLeaderLineVertices(int32_t leaderLineIndex) override;
  cad::Point3 GetDoglegDirection(int32_t leaderIndex) override;
  void SetDoglegDirection(int32_t leaderIndex, const cad::Point3& direction) override;
  void Update() override;

  std::vector<std::vector<geom::Vec3>> lines;  // one cluster per line
  std::vector<geom::Vec3> doglegs;             // per line
  int32_t contentType = cad::kContentMText;
  std::string text;
  std::string block;
  // Attribute values by the tag of the content block's attribute definition (upper case), so
  // that they survive saving; a tag without a value shows the definition's default text.
  std::map<std::string, std::string> attributeValues;
  std::string style = "Standard";
  double textHeight = 4;
  int updates = 0;
};

class PViewportEntity : public EntityImpl<cad::PViewport> {
 public:
  PViewportEntity(const geom::Vec3& center, double width, double height);

  const char* ClassName() const override { return "PViewport"; }
  const char* DxfName() const override { return "VIEWPORT"; }
  const char* AcDbName() const override { return "AcDbViewport"; }
  // The rectangle on the sheet.
  std::optional<geom::Box3> Bounds() const override;
  void ApplyMotion(const geom::Matrix4& motion) override;
  std::shared_ptr<EntityBase> Clone() const override;

  cad::Point3 Center() override { return Get("Center", center); }
  void SetCenter(const cad::Point3& value) override;
  double Width() override { return Get("Width", width); }
  void SetWidth(double value) override;
  double Height() override { return Get("Height", height); }
  void SetHeight(double value) override;
  cad::Point3 Direction() override { return Get("Direction", view.direction); }
  void SetDirection(const cad::Point3& value) override;
  cad::Point3 Target() override { return Get("Target", view.target); }
  void SetTarget(const cad::Point3& value) override { Set("Target", view.target, value); }
  double TwistAngle() override { return Get("TwistAngle", view.twist); }
  void SetTwistAngle(double value) override;
  double CustomScale() override { return Get("CustomScale", scale); }
  void SetCustomScale(double value) override;
  int32_t StandardScale() override { return Get("StandardScale", standardScale); }
  void SetStandardScale(int32_t value) override;
  bool DisplayLocked() override { return Get("DisplayLocked", locked); }
  void SetDisplayLocked(bool value) override { Set("DisplayLocked", locked, value); }
  void Display(bool value) override { Set("Display", on, value); }
  bool ViewportOn() override { return Get("ViewportOn", on); }
  void Update() override;

  // Sheet <-> DCS of the view: sheet = center + scale * (dcs - viewCenter).
  geom::Vec3 SheetToDcs(const geom::Vec3& p, bool displacement) const;
  geom::Vec3 DcsToSheet(const geom::Vec3& p, bool displacement) const;
  // Is the layer frozen in this viewport (without regard to case)?
  bool Freezes(const std::string& layer) const;

  geom::Vec3 center{};
  double width = 0;
  double height = 0;
  ViewFrame view;
  // The view's centre in its DCS (x, y), relative to the target.
  std::array<double, 2> viewCenter{0, 0};
  double scale = 1;
  int32_t standardScale = cad::kVpCustomScale;
  bool locked = false;
  bool on = false;
  std::vector<std::string> frozenLayers;
  int updates = 0;
};

// The ratio (paper : model) of a standard-scale preset 2..18, or 0 for another number.
double StandardScaleRatio(int32_t scale);

}  // namespace simcad
