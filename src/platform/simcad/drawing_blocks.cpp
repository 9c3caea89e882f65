// The drawing's blocks (spaces and block definitions) and what they make: texts, leaders,
// viewports, dimensions, block references and attribute definitions; the multileader styles
// and their dictionary; paper space and model space inside a paper-space viewport; the new
// members of layers.
#include <algorithm>
#include <cmath>
#include <exception>

#include "platform/runtime/text.h"
#include "platform/simcad/blocks.h"
#include "platform/simcad/coordinate_bound.h"
#include "platform/simcad/drawing.h"
#include "platform/simcad/errors.h"
#include "platform/simcad/world.h"

namespace simcad {
namespace {

[[noreturn]] void Failed(const std::string& what) { throw runtime::Error(runtime::kErrFail, what); }

std::string TextVariable(const Drawing& d, const char* name, const char* fallback) {
  auto it = d.variables.find(name);
  if (it != d.variables.end() && it->second.Type() == runtime::VarType::String) {
    return it->second.AsString();
  }
  return fallback;
}

}  // namespace

// ---- Space: the new members ----

Space::Space(std::weak_ptr<Drawing> drawing, cad::ObjectId id, std::string name, std::string layout,
             SpaceKind kind)
    : drawing_(std::move(drawing)), id_(id), name_(std::move(name)), layout_(std::move(layout)), kind_(kind) {}

cad::Point3 Space::Origin() {
  Enter("Origin");
  return origin;
}

bool Space::IsLayout() {
  Enter("IsLayout");
  return kind_ != SpaceKind::kDefinition;
}

cad::MTextPtr Space::AddMText(const cad::Point3& insertion, double width, const std::string& text) {
  auto d = Enter("AddMText");
  if (!(width >= 0)) BadArgument("MText width");
  RequireWithinMagnitude("MText insertion point", insertion);
  RequireWithinMagnitude("MText width", {width});
  double height = 0;
  if (const TextStyleRecord* s = d->FindTextStyle(d->CurrentTextStyleName())) height = s->height;
  if (!(height > 0)) {
    height = 2.5;
    auto it = d->variables.find("TEXTSIZE");
    if (it != d->variables.end()) {
      const runtime::VarType t = it->second.Type();
      if ((t == runtime::VarType::Double || t == runtime::VarType::Integer || t == runtime::VarType::Long) &&
          it->second.AsDouble() > 0) {
        height = it->second.AsDouble();
      }
    }
  }
  auto m = std::make_shared<MTextEntity>(insertion, width, text, height, d->CurrentTextStyleName());
  m->layer = d->CurrentLayerName();
  return d->Add(*this, m);
}

cad::MLeaderPtr Space::AddMLeader(const std::vector<double>& points, int32_t& leaderLineIndex) {
  auto d = Enter("AddMLeader");
  if (points.size() < 6 || points.size() % 3 != 0) BadArgument("leader points");
  for (const double p : points) RequireWithinMagnitude("leader point", {p});
  auto m = std::make_shared<MLeaderEntity>();
  std::vector<geom::Vec3> line;
  for (size_t i = 0; i < points.size(); i += 3) line.push_back({points[i], points[i + 1], points[i + 2]});
  m->lines.push_back(std::move(line));
  m->doglegs.push_back({1, 0, 0});
  const std::string styleName = TextVariable(*d, "CMLEADERSTYLE", "Standard");
  const MLeaderStyleRecord* style = d->FindMLeaderStyle(styleName);
  if (style == nullptr) style = d->FindMLeaderStyle("Standard");
  m->style = style->name;
  m->contentType = style->contentType;
  m->block = style->block;
  m->textHeight = style->textHeight;
  m->layer = d->CurrentLayerName();
  d->Add(*this, m);
  leaderLineIndex = 0;
  return m;
}

cad::PViewportPtr Space::AddPViewport(const cad::Point3& center, double width, double height) {
  auto d = Enter("AddPViewport");
  if (kind_ != SpaceKind::kPaper) {
    throw runtime::Error(cad::kErrNotSupported, "Object doesn't support this property or method");
  }
  if (!(width > 0) || !(height > 0)) BadArgument("viewport size");
  RequireWithinMagnitude("viewport centre", center);
  RequireWithinMagnitude("viewport size", {width, height});
  auto v = std::make_shared<PViewportEntity>(center, width, height);
  for (const auto& l : d->LayerList()) {
    if (l->viewportDefault) v->frozenLayers.push_back(l->name);
  }
  v->layer = d->CurrentLayerName();
  return d->Add(*this, v);
}

cad::DimAlignedPtr Space::AddDimAligned(const cad::Point3& p1, const cad::Point3& p2,
                                        const cad::Point3& textPosition) {
  auto d = Enter("AddDimAligned");
  if (!(geom::Norm(geom::Subtract(p2, p1)) > 0)) BadArgument("equal extension-line origins");
  for (const cad::Point3& p : {p1, p2, textPosition}) RequireWithinMagnitude("dimension point", p);
  auto dim = std::make_shared<DimAlignedEntity>(p1, p2, textPosition,
                                                TextVariable(*d, "DIMSTYLE", "Standard"));
  dim->layer = d->CurrentLayerName();
  return d->Add(*this, dim);
}

namespace {

// Whether `outer` holds a reference to `inner`, directly or through other blocks.
bool HoldsBlock(const Drawing& d, const Space& outer, const Space& inner) {
  std::vector<const Space*> pending{&outer};
  std::vector<const Space*> seen{&outer};
  while (!pending.empty()) {
    const Space* space = pending.back();
    pending.pop_back();
    for (const auto& e : space->Entities()) {
      const auto* ref = dynamic_cast<const BlockReferenceEntity*>(e.get());
      const Space* def = ref != nullptr ? d.FindBlockDefinition(ref->name) : nullptr;
      if (def == nullptr || std::find(seen.begin(), seen.end(), def) != seen.end()) continue;
      if (def == &inner) return true;
      seen.push_back(def);
      pending.push_back(def);
    }
  }
  return false;
}

}  // namespace

cad::BlockReferencePtr Space::InsertBlock(const cad::Point3& insertion, const std::string& name,
                                          double xScale, double yScale, double zScale,
                                          double rotation) {
  auto d = Enter("InsertBlock");
  Space* def = d->FindBlockDefinition(name);
  if (def == nullptr) KeyNotFound("block " + name);
  if (def == this) BadArgument("a block cannot hold a reference to itself");
  // Nor through another block: its extents would have no end.
  if (IsDefinition() && HoldsBlock(*d, *def, *this)) {
    BadArgument("a block cannot hold a reference to itself through block " + def->BlockName());
  }
  if (xScale == 0 || yScale == 0 || zScale == 0 || !std::isfinite(xScale * yScale * zScale) ||
      !std::isfinite(rotation)) {
    BadArgument("block scale or rotation");
  }
  RequireWithinMagnitude("block insertion point", insertion);
  RequireWithinMagnitude("block scale", {xScale, yScale, zScale});
  auto ref = std::make_shared<BlockReferenceEntity>(def->BlockName(), insertion,
                                                    geom::Vec3{xScale, yScale, zScale}, rotation);
  ref->layer = d->CurrentLayerName();
  d->Add(*this, ref);
  MakeAttributes(*d, *this, *ref);
  return ref;
}

cad::AttributeDefinitionPtr Space::AddAttribute(double height, int32_t mode, const std::string& prompt,
                                                const cad::Point3& insertion, const std::string& tag,
                                                const std::string& value) {
  auto d = Enter("AddAttribute");
  if (tag.empty() || tag.find(' ') != std::string::npos) BadArgument("attribute tag \"" + tag + "\"");
  if (!(height > 0)) BadArgument("attribute height");
  RequireWithinMagnitude("attribute height", {height});
  RequireWithinMagnitude("attribute insertion point", insertion);
  if (mode < 0 || mode > 15) BadArgument("attribute mode " + std::to_string(mode));
  auto a = std::make_shared<AttributeDefinitionEntity>(height, mode, prompt, insertion, tag, value);
  a->layer = d->CurrentLayerName();
  return d->Add(*this, a);
}

// ---- Layers: the new members ----

void LayerRecord::SetLinetype(const std::string& value) {
  Enter("Linetype");
  if (value.empty()) BadArgument("empty linetype name");
  linetype = value;
}
void LayerRecord::SetLineweight(int32_t value) {
  Enter("Lineweight");
  static constexpr int32_t kWeights[] = {-3, 0,  5,  9,  13, 15,  18,  20,  25,  30,  35,  40, 50,
                                         53, 60, 70, 80, 90, 100, 106, 120, 140, 158, 200, 211};
  if (std::find(std::begin(kWeights), std::end(kWeights), value) == std::end(kWeights)) {
    BadArgument("line weight " + std::to_string(value));
  }
  lineweight = value;
}

// ---- Multileader styles ----

MLeaderStyleRecord::MLeaderStyleRecord(std::weak_ptr<Drawing> d, cad::ObjectId i, std::string n)
    : RecordImpl(std::move(d), i, "MLeaderStyle", "AcDbMLeaderStyle"), name(std::move(n)) {}
void MLeaderStyleRecord::Delete() {
  Enter("Delete");
  BadArgument("a multileader style cannot be deleted here");
}

// ---- Collections ----

class Drawing::BlockTable : public cad::Blocks {
 public:
  explicit BlockTable(Drawing& d) : d_(d) {}
  int32_t Count() override {
    d_.EnterDatabase("Blocks.Count");
    return static_cast<int32_t>(All().size());
  }
  cad::BlockPtr Item(int32_t index) override {
    d_.EnterDatabase("Blocks.Item");
    return AtIndex(All(), index);
  }
  cad::BlockPtr Item(const std::string& name) override {
    d_.EnterDatabase("Blocks.Item");
    auto b = d_.FindBlock(name);
    if (!b) KeyNotFound("block " + name);
    return b;
  }
  std::vector<cad::BlockPtr> Items() override {
    d_.EnterDatabase("Blocks.Items");
    const auto all = All();
    return {all.begin(), all.end()};
  }
  cad::BlockPtr Add(const cad::Point3& origin, const std::string& name) override {
    d_.EnterDatabase("Blocks.Add");
    if (name.empty() || name.find_first_of("<>/\\\":;?*|,=`") != std::string::npos) {
      BadArgument("block name \"" + name + "\"");
    }
    if (auto b = d_.FindBlock(name)) return b;
    RequireWithinMagnitude("block origin", origin);
    d_.AddBlockDefinition(name, origin);
    return d_.blockDefs_.back();
  }

 private:
  std::vector<std::shared_ptr<Space>> All() const {
    std::vector<std::shared_ptr<Space>> out;
    for (const auto& l : d_.layouts_) out.push_back(l->space);
    out.insert(out.end(), d_.blockDefs_.begin(), d_.blockDefs_.end());
    return out;
  }
  Drawing& d_;
};

class Drawing::MLeaderStyleDictionary : public cad::Dictionary {
 public:
  MLeaderStyleDictionary(Drawing& d, cad::ObjectId id) : d_(d), id_(id) {}
  cad::ObjectId ObjectID() override {
    d_.EnterDatabase("Dictionary.ObjectID");
    return id_;
  }
  std::string ObjectName() override {
    d_.EnterDatabase("Dictionary.ObjectName");
    return "AcDbDictionary";
  }
  void Delete() override {
    d_.EnterDatabase("Dictionary.Delete");
    BadArgument("the dictionary ACAD_MLEADERSTYLE cannot be deleted");
  }
  std::string Name() override {
    d_.EnterDatabase("Dictionary.Name");
    return "ACAD_MLEADERSTYLE";
  }
  int32_t Count() override {
    d_.EnterDatabase("Dictionary.Count");
    return static_cast<int32_t>(d_.mleaderStyles_.size());
  }
  std::shared_ptr<cad::DbObject> Item(int32_t index) override {
    d_.EnterDatabase("Dictionary.Item");
    return AtIndex(d_.mleaderStyles_, index);
  }
  std::shared_ptr<cad::DbObject> Item(const std::string& key) override {
    d_.EnterDatabase("Dictionary.Item");
    for (const auto& s : d_.mleaderStyles_) {
      if (runtime::EqualsNoCase(s->name, key)) return s;
    }
    KeyNotFound("dictionary entry " + key);
  }
  std::vector<std::shared_ptr<cad::DbObject>> Items() override {
    d_.EnterDatabase("Dictionary.Items");
    return {d_.mleaderStyles_.begin(), d_.mleaderStyles_.end()};
  }

 private:
  Drawing& d_;
  cad::ObjectId id_;
};

class Drawing::DictionaryTable : public cad::Dictionaries {
 public:
  explicit DictionaryTable(Drawing& d) : d_(d) {}
  int32_t Count() override {
    d_.EnterDatabase("Dictionaries.Count");
    return 1;
  }
  cad::DictionaryPtr Item(int32_t index) override {
    d_.EnterDatabase("Dictionaries.Item");
    if (index != 0) BadArgument("index " + std::to_string(index));
    return d_.mleaderStyleDictionary_;
  }
  cad::DictionaryPtr Item(const std::string& name) override {
    d_.EnterDatabase("Dictionaries.Item");
    if (!runtime::EqualsNoCase(name, "ACAD_MLEADERSTYLE")) KeyNotFound("dictionary " + name);
    return d_.mleaderStyleDictionary_;
  }
  std::vector<cad::DictionaryPtr> Items() override {
    d_.EnterDatabase("Dictionaries.Items");
    return {d_.mleaderStyleDictionary_};
  }

 private:
  Drawing& d_;
};

void Drawing::MakeBlockTables() {
  blockTable_ = std::make_shared<BlockTable>(*this);
  dictionaryTable_ = std::make_shared<DictionaryTable>(*this);
  mleaderStyleDictionary_ = std::make_shared<MLeaderStyleDictionary>(*this, session_->NewId());
  objects_[session_->nextId - 8] = mleaderStyleDictionary_;
  AddMLeaderStyle("Standard");
}

cad::Blocks& Drawing::Blocks() {
  EnterDatabase("Blocks");
  return *blockTable_;
}

cad::Dictionaries& Drawing::Dictionaries() {
  EnterDatabase("Dictionaries");
  return *dictionaryTable_;
}

Space* Drawing::FindBlockDefinition(const std::string& name) const {
  for (const auto& b : blockDefs_) {
    if (runtime::EqualsNoCase(b->BlockName(), name)) return b.get();
  }
  return nullptr;
}

Space& Drawing::AddBlockDefinition(const std::string& name, const geom::Vec3& origin) {
  if (Space* b = FindBlockDefinition(name)) return *b;
  auto b = std::make_shared<Space>(weak_from_this(), session_->NewId(), name, "", SpaceKind::kDefinition);
  b->origin = origin;
  objects_[b->id_] = b;
  blockDefs_.push_back(b);
  return *b;
}

std::shared_ptr<Space> Drawing::FindBlock(const std::string& name) const {
  for (const auto& l : layouts_) {
    if (runtime::EqualsNoCase(l->space->BlockName(), name)) return l->space;
  }
  for (const auto& b : blockDefs_) {
    if (runtime::EqualsNoCase(b->BlockName(), name)) return b;
  }
  return nullptr;
}

MLeaderStyleRecord* Drawing::FindMLeaderStyle(const std::string& name) const {
  for (const auto& s : mleaderStyles_) {
    if (runtime::EqualsNoCase(s->name, name)) return s.get();
  }
  return nullptr;
}

MLeaderStyleRecord& Drawing::AddMLeaderStyle(const std::string& name) {
  if (MLeaderStyleRecord* s = FindMLeaderStyle(name)) return *s;
  auto s = std::make_shared<MLeaderStyleRecord>(weak_from_this(), session_->NewId(), name);
  objects_[s->id] = s;
  mleaderStyles_.push_back(s);
  return *s;
}

void Drawing::AddSubEntity(Space& space, const std::shared_ptr<EntityBase>& entity,
                           const cad::EntityPtr& asEntity) {
  entity->id = session_->NewId();
  entity->drawing = weak_from_this();
  entity->space = &space;
  entity->self = asEntity;
  if (FindLayer(entity->layer) == nullptr) AddLayer(entity->layer);
  objects_[entity->id] = asEntity;
  entities_[entity->id] = entity;
}

// ---- Paper space and the viewports ----

LayoutRecord* Drawing::ActiveLayoutRecord() const { return FindLayout(activeLayout_); }

Space* Drawing::ActiveLayoutSpace() const {
  LayoutRecord* l = ActiveLayoutRecord();
  return l != nullptr ? l->space.get() : modelSpace_.get();
}

PViewportEntity* Drawing::ViewportInUse() const {
  LayoutRecord* l = ActiveLayoutRecord();
  if (l == nullptr || !l->space->IsPaper() || !l->mspace) return nullptr;
  auto v = l->activeViewport.lock();
  return v && !v->erased ? v.get() : nullptr;
}

Space* Drawing::CurrentSpace() const {
  if (ViewportInUse() != nullptr) return modelSpace_.get();
  return ActiveLayoutSpace();
}

ViewFrame Drawing::CurrentView() const {
  if (const PViewportEntity* v = ViewportInUse()) return v->view;
  ViewFrame frame;
  if (!ActiveLayoutSpace()->IsPaper()) frame.direction = viewDirection;
  return frame;
}

bool Drawing::LayoutCreateViewportPreference() const {
  auto p = program_.lock();
  return !p || p->LayoutCreateViewport();
}

namespace {

// Tells the session's observer, once a switch of the space or viewport is done, where the user
// works now.
class SpaceNotice {
 public:
  SpaceNotice(const Drawing& drawing, const Session& session)
      : drawing_(drawing), session_(session), exceptions_(std::uncaught_exceptions()) {}
  SpaceNotice(const SpaceNotice&) = delete;
  SpaceNotice& operator=(const SpaceNotice&) = delete;
  ~SpaceNotice() {
    if (session_.observer == nullptr || std::uncaught_exceptions() != exceptions_) return;
    try {
      session_.observer->SpaceSet(drawing_);
    } catch (...) {
      // A destructor must not throw: the observer misses this one notice.
    }
  }

 private:
  const Drawing& drawing_;
  const Session& session_;
  int exceptions_;
};

}  // namespace

void Drawing::FirstActivation(LayoutRecord& layout) {
  if (!layout.awaitingFirstActivation) return;
  layout.awaitingFirstActivation = false;
  if (!LayoutCreateViewportPreference()) return;
  // The viewport a new layout gets: on a sheet of 297 x 210, inside its margins.
  auto v = std::make_shared<PViewportEntity>(geom::Vec3{148.5, 105, 0}, 277, 190);
  v->on = true;
  v->layer = currentLayer_;
  Add(*layout.space, v);
}

bool Drawing::MSpace() {
  EnterDocument("MSpace");
  LayoutRecord* l = ActiveLayoutRecord();
  return l == nullptr || !l->space->IsPaper() || l->mspace;
}

void Drawing::SetMSpace(bool inModelSpace) {
  EnterDocument("MSpace");
  const SpaceNotice notice(*this, *session_);
  LayoutRecord* l = ActiveLayoutRecord();
  if (l == nullptr || !l->space->IsPaper()) Failed("MSpace cannot be set in the model layout");
  if (!inModelSpace) {
    l->mspace = false;
    return;
  }
  auto v = l->activeViewport.lock();
  if (!v || v->erased) {
    // As the program does: the first viewport that is on becomes the active one.
    for (const auto& e : l->space->Entities()) {
      auto candidate = std::dynamic_pointer_cast<PViewportEntity>(e);
      if (candidate && candidate->on) {
        v = candidate;
        break;
      }
    }
  }
  if (!v || !v->on) Failed("no paper-space viewport is on");
  l->activeViewport = v;
  l->mspace = true;
}

cad::PViewportPtr Drawing::ActivePViewport() {
  EnterDocument("ActivePViewport");
  LayoutRecord* l = ActiveLayoutRecord();
  if (l == nullptr || !l->space->IsPaper()) Failed("the model layout has no paper-space viewport");
  auto v = l->activeViewport.lock();
  if (!v || v->erased) Failed("no active paper-space viewport");
  return v;
}

void Drawing::SetActivePViewport(const cad::PViewportPtr& viewport) {
  EnterDocument("ActivePViewport");
  const SpaceNotice notice(*this, *session_);
  auto v = std::dynamic_pointer_cast<PViewportEntity>(viewport);
  LayoutRecord* l = ActiveLayoutRecord();
  if (!v || v->erased || v->drawing.lock().get() != this || l == nullptr || v->space != l->space.get()) {
    BadArgument("a viewport of another layout");
  }
  if (!v->on) Failed("the viewport is off");
  l->activeViewport = v;
}

int32_t Drawing::ActiveSpace() {
  EnterDocument("ActiveSpace");
  LayoutRecord* l = ActiveLayoutRecord();
  return l == nullptr || !l->space->IsPaper() || l->mspace ? cad::kModelSpace : cad::kPaperSpace;
}

void Drawing::SetActiveSpace(int32_t value) {
  EnterDocument("ActiveSpace");
  const SpaceNotice notice(*this, *session_);
  LayoutRecord* l = ActiveLayoutRecord();
  const bool model = l == nullptr || !l->space->IsPaper();
  switch (value) {
    case cad::kPaperSpace: {
      if (!model) {
        l->mspace = false;
        return;
      }
      std::string name = lastPaperLayout_;
      if (FindLayout(name) == nullptr) {
        name.clear();
        for (const auto& candidate : layouts_) {
          if (candidate->space->IsPaper()) {
            name = candidate->space->LayoutName();
            break;
          }
        }
      }
      if (name.empty()) Failed("the drawing has no paper layout");
      SetActiveLayoutName(name);
      ActiveLayoutRecord()->mspace = false;
      return;
    }
    case cad::kModelSpace:
      if (model) return;
      SetMSpace(true);
      return;
    default: BadArgument("active space " + std::to_string(value));
  }
}

void Drawing::SetUnnamedUcs(const geom::Matrix4& ucsToWcs) {
  activeUcs_.reset();
  ucsName_.clear();
  unnamedUcs_ = ucsToWcs;
}

}  // namespace simcad
