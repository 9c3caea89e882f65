// The drawing: its spaces and entities, records and collections, the current layout, layer,
// UCS, text style and view, the system variables, the utility prompts and the view records.
#include "platform/simcad/drawing.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>

#include "platform/runtime/text.h"
#include "platform/simcad/blocks.h"
#include "platform/simcad/coordinate_bound.h"
#include "platform/simcad/entities.h"
#include "platform/simcad/errors.h"
#include "platform/simcad/world.h"

namespace simcad {
namespace {

// Returns the first match without regard to case, or null. The list keeps ownership, so the
// pointer holds good while the record stays in the list or is owned elsewhere.
template <class T>
T* ByName(const std::vector<std::shared_ptr<T>>& items, const std::string& name) {
  for (const auto& item : items) {
    if (runtime::EqualsNoCase(item->name, name)) return item.get();
  }
  return nullptr;
}

// The same search as ByName, but the result shares ownership, as needed for records handed to
// callers who may keep them after the drawing drops them.
template <class T>
std::shared_ptr<T> SharedByName(const std::vector<std::shared_ptr<T>>& items,
                                const std::string& name) {
  for (const auto& item : items) {
    if (runtime::EqualsNoCase(item->name, name)) return item;
  }
  return nullptr;
}

// The name a collection finds a record by; a layout goes by its space's layout name.
template <class Record>
const std::string& NameOf(const Record& record) {
  return record.name;
}
// For a LayoutRecord overload resolution prefers this plain function to the template, which would
// look for a name member.
const std::string& NameOf(const LayoutRecord& layout) { return layout.space->LayoutName(); }

// Names of symbol-table records may not hold these characters.
void CheckRecordName(const std::string& name, const char* what) {
  if (name.empty() || name.find_first_of("<>/\\\":;?*|,=`") != std::string::npos) {
    BadArgument(std::string(what) + " name \"" + name + "\"");
  }
}

std::vector<cad::EntityPtr> Selves(const std::vector<std::shared_ptr<EntityBase>>& items) {
  std::vector<cad::EntityPtr> out;
  for (const auto& e : items) {
    // Erased objects can still stand in a list, as in a group's members, and are left out here.
    if (!e->erased) out.push_back(e->Self());
  }
  return out;
}

}  // namespace

// The common gate of a record's members: a record that is erased or whose drawing is gone is
// refused before the session's failure check runs. The returned pointer keeps the drawing alive
// for as long as the caller holds it.
std::shared_ptr<Drawing> EnterRecord(const std::weak_ptr<Drawing>& drawing, bool erased,
                                     const char* className, const char* member) {
  auto d = drawing.lock();
  if (!d || erased) throw runtime::Error(cad::kErrObjectErased, "Object was erased");
  d->GetSession().failures.Check(className, member);
  return d;
}

// ---- Space ----

Drawing* Space::Owner() const { return drawing_.lock().get(); }

cad::ObjectId Space::ObjectID() {
  Enter("ObjectID");
  return id_;
}

std::string Space::ObjectName() {
  Enter("ObjectName");
  return "AcDbBlockTableRecord";
}

void Space::Delete() {
  Enter("Delete");
  // Refuses in every case; a layout's space goes with its layout, through Drawing::DropLayout.
  BadArgument("a layout's space cannot be deleted");
}

std::string Space::Name() {
  Enter("Name");
  return name_;
}

int32_t Space::Count() {
  Enter("Count");
  // The list may contain vacated places, which empty_ counts, so its size alone would be too high.
  return static_cast<int32_t>(entities_.size() - empty_);
}

cad::EntityPtr Space::Item(int32_t index) {
  Enter("Item");
  return AtIndex(Entities(), index)->Self();
}

std::vector<cad::EntityPtr> Space::Items() {
  Enter("Items");
  return Selves(Entities());
}

// The entity's index is noted under its address, so Drop can find it without a search. places_ and
// entities_ must be changed together.
void Space::Append(const std::shared_ptr<EntityBase>& entity) {
  places_[entity.get()] = entities_.size();
  entities_.push_back(entity);
}

// Vacates the entity's place instead of closing the gap, so the noted places of the others stay
// right. From a, b, c, d, e, dropping b leaves a gap and empty_ at 1; dropping e then shortens the
// list to four places, still with one gap, and Count gives 3.
void Space::Drop(const EntityBase& entity) {
  const auto it = places_.find(&entity);
  if (it == places_.end()) return;  // an attribute of a reference, which is not listed here
  entities_[it->second].reset();
  places_.erase(it);
  ++empty_;
  // Objects made for a moment (a section, its curves) are the last ones: their places go at once.
  while (!entities_.empty() && !entities_.back()) {
    entities_.pop_back();
    --empty_;
  }
  // The gaps are closed once there are more than 64 and they make up over half of the list, so the
  // cost is spread over many drops. 65 gaps among 129 places trigger it; among 130 they do not.
  if (empty_ > 64 && 2 * empty_ > entities_.size()) Compact();
}

// Closes the gaps and keeps the order of the entities. It is const because just the storage
// changes, not what the space contains; indexes and iterators into the list do not survive it.
void Space::Compact() const {
  if (empty_ == 0) return;
  size_t kept = 0;
  for (auto& e : entities_) {
    if (!e) continue;
    // The place is noted before the move, since the pointer is null afterwards.
    places_[e.get()] = kept;
    // Before the first gap an element is moved onto itself, which shared_ptr's move assignment
    // leaves intact.
    entities_[kept++] = std::move(e);
  }
  entities_.resize(kept);
  empty_ = 0;
}

cad::LinePtr Space::AddLine(const cad::Point3& start, const cad::Point3& end) {
  auto d = Enter("AddLine");
  // Both points are checked before the line is made, so a refused call adds nothing to the
  // drawing.
  RequireWithinMagnitude("line start", start);
  RequireWithinMagnitude("line end", end);
  auto line = std::static_pointer_cast<LineEntity>(MakeLine(start, end));
  line->layer = d->CurrentLayerName();
  d->Add(*this, line);
  return line;
}

cad::TablePtr Space::AddTable(const cad::Point3& insertion, int32_t rows, int32_t columns,
                              double rowHeight, double columnWidth) {
  auto d = Enter("AddTable");
  // The sizes are tested as not greater than zero, which also refuses a NaN; a test for less than
  // or equal to zero would let it through. A table needs at least two rows and one column.
  if (rows < 2 || columns < 1 || !(rowHeight > 0) || !(columnWidth > 0)) {
    BadArgument("table size");
  }
  RequireWithinMagnitude("table insertion point", insertion);
  RequireWithinMagnitude("table row height and column width", {rowHeight, columnWidth});
  auto table = std::make_shared<TableEntity>(insertion, rows, columns, rowHeight, columnWidth);
  table->layer = d->CurrentLayerName();
  // The table keeps the name of the text style current at this moment; making another style
  // current later does not alter it.
  for (auto& [type, style] : table->styles) style.textStyle = d->CurrentTextStyleName();
  d->Add(*this, table);
  return table;
}

// ---- Records ----

LayerRecord::LayerRecord(std::weak_ptr<Drawing> d, cad::ObjectId i, std::string n)
    : RecordImpl(std::move(d), i, "Layer", "AcDbLayerTableRecord"), name(std::move(n)) {}
// Refuses layer 0, the current layer and a layer that an entity in any layout's space still names.
// Entities refer to their layer by name, so dropping one in use would leave them naming nothing.
void LayerRecord::Delete() {
  auto d = Enter("Delete");
  if (name == "0" || runtime::EqualsNoCase(name, d->CurrentLayerName())) {
    BadArgument("layer " + name + " cannot be deleted");
  }
  for (Space* s : d->AllSpaces()) {
    for (const auto& e : s->Entities()) {
      if (runtime::EqualsNoCase(e->layer, name)) BadArgument("layer " + name + " is in use");
    }
  }
  // The layer list may hold the last owner of this record, so no member may be used after this
  // call.
  d->DropLayer(this);
}
void LayerRecord::SetColor(int32_t value) {
  Enter("Color");
  // Accepted colours run from 1 to 255, both included.
  if (value < 1 || value > 255) BadArgument("layer colour " + std::to_string(value));
  color = value;
}
void LayerRecord::SetFreeze(bool value) {
  auto d = Enter("Freeze");
  // The counterpart of the check in Drawing::SetActiveLayer, which refuses to make a frozen layer
  // current. Thawing is allowed at any time.
  if (value && runtime::EqualsNoCase(name, d->CurrentLayerName())) {
    BadArgument("the current layer cannot be frozen");
  }
  frozen = value;
}

LayoutRecord::LayoutRecord(std::weak_ptr<Drawing> d, cad::ObjectId i, std::shared_ptr<Space> s)
    : RecordImpl(std::move(d), i, "Layout", "AcDbLayout"), space(std::move(s)) {}
void LayoutRecord::Delete() {
  auto d = Enter("Delete");
  // Drawing::ActiveLayout and DropLayout count on the model layout being there to fall back to.
  if (!space->IsPaper()) BadArgument("the model layout cannot be deleted");
  d->DropLayout(this);
}
std::string LayoutRecord::Name() {
  Enter("Name");
  return space->LayoutName();
}
bool LayoutRecord::ModelType() {
  Enter("ModelType");
  return !space->IsPaper();
}

TextStyleRecord::TextStyleRecord(std::weak_ptr<Drawing> d, cad::ObjectId i, std::string n)
    : RecordImpl(std::move(d), i, "TextStyle", "AcDbTextStyleTableRecord"), name(std::move(n)) {}
void TextStyleRecord::Delete() {
  auto d = Enter("Delete");
  // The current style is kept as a name, so deleting its record would leave ActiveTextStyle with
  // nothing to find.
  if (runtime::EqualsNoCase(name, "Standard") ||
      runtime::EqualsNoCase(name, d->CurrentTextStyleName())) {
    BadArgument("text style " + name + " cannot be deleted");
  }
  d->DropTextStyle(this);
}
void TextStyleRecord::SetFont(const std::string& typeface, bool bold, bool italic, int32_t charset,
                              int32_t pitchAndFamily) {
  Enter("SetFont");
  font = cad::Font{typeface, bold, italic, charset, pitchAndFamily};
}
void TextStyleRecord::SetHeight(double value) {
  Enter("Height");
  // Zero is a valid height here, unlike in SetWidth. Written as a negated comparison, the test
  // refuses a NaN as well; infinity is caught by the magnitude check that follows.
  if (!(value >= 0)) BadArgument("text height");
  RequireWithinMagnitude("text height", {value});
  height = value;
}
void TextStyleRecord::SetWidth(double value) {
  Enter("Width");
  if (!(value > 0)) BadArgument("width factor");
  RequireWithinMagnitude("width factor", {value});
  width = value;
}
void TextStyleRecord::SetObliqueAngle(double angle) {
  Enter("ObliqueAngle");
  // The limit is 85 degrees to either side, about 1.4835 radians; the angle is given in radians. A
  // NaN fails the comparison and is refused.
  if (!(std::abs(angle) <= 85.0 * std::numbers::pi / 180.0)) BadArgument("oblique angle");
  oblique = angle;
}

UcsRecord::UcsRecord(std::weak_ptr<Drawing> d, cad::ObjectId i, std::string n)
    : RecordImpl(std::move(d), i, "Ucs", "AcDbUCSTableRecord"), name(std::move(n)) {}
void UcsRecord::Delete() {
  auto d = Enter("Delete");
  // The record that stands for the world or an unnamed UCS is not in the drawing's list, so the
  // search by name does not lead back to it and the deletion is refused.
  if (d->FindUcs(name) != this) BadArgument("the world UCS cannot be deleted");
  d->DropUcs(this);
}
cad::Matrix4 UcsRecord::GetUCSMatrix() {
  Enter("GetUCSMatrix");
  return ToCad(Matrix());
}
geom::Matrix4 UcsRecord::Matrix() const { return geom::Matrix4::Frame(origin, xAxis, yAxis, zAxis); }

GroupRecord::GroupRecord(std::weak_ptr<Drawing> d, cad::ObjectId i, std::string n)
    : RecordImpl(std::move(d), i, "Group", "AcDbGroup"), name(std::move(n)) {}
void GroupRecord::Delete() {
  auto d = Enter("Delete");
  d->DropGroup(this);
}
// Drawing::RemoveEntity flags an entity as erased without touching the groups, so erased members
// stay in the list and are filtered out at each reading. Count and Item both go through here and
// so agree on the indexes.
std::vector<std::shared_ptr<EntityBase>> GroupRecord::Members() const {
  std::vector<std::shared_ptr<EntityBase>> out;
  for (const auto& m : members) {
    if (!m->erased) out.push_back(m);
  }
  return out;
}
int32_t GroupRecord::Count() {
  Enter("Count");
  return static_cast<int32_t>(Members().size());
}
cad::EntityPtr GroupRecord::Item(int32_t index) {
  Enter("Item");
  return AtIndex(Members(), index)->Self();
}
std::vector<cad::EntityPtr> GroupRecord::Items() {
  Enter("Items");
  return Selves(members);
}
void GroupRecord::AppendItems(const std::vector<cad::EntityPtr>& objects) {
  auto d = Enter("AppendItems");
  // Works in two passes: the objects are all checked first, so one foreign or erased object leaves
  // the group unchanged.
  std::vector<std::shared_ptr<EntityBase>> add;
  for (const auto& o : objects) {
    auto e = std::dynamic_pointer_cast<EntityBase>(o);
    if (!e || e->erased || e->drawing.lock() != d) BadArgument("an object of another drawing");
    add.push_back(e);
  }
  for (const auto& e : add) {
    // Searching the growing list drops both objects already in the group and repeats within the
    // call, so an object is listed once.
    if (std::find(members.begin(), members.end(), e) == members.end()) members.push_back(e);
  }
}
void GroupRecord::RemoveItems(const std::vector<cad::EntityPtr>& objects) {
  Enter("RemoveItems");
  for (const auto& o : objects) {
    auto e = std::dynamic_pointer_cast<EntityBase>(o);
    // An object that is not a member is passed over without an error.
    std::erase(members, e);
  }
}

ViewportRecord::ViewportRecord(std::weak_ptr<Drawing> d, cad::ObjectId i)
    : RecordImpl(std::move(d), i, "Viewport", "AcDbViewportTableRecord") {}
void ViewportRecord::Delete() {
  Enter("Delete");
  BadArgument("the active viewport cannot be deleted");
}
std::string ViewportRecord::Name() {
  Enter("Name");
  return "*Active";
}
// The setters of this record change the record alone. The drawing's view takes the values over
// when the viewport is given back through Drawing::SetActiveViewport.
void ViewportRecord::SetDirection(const cad::Point3& value) {
  Enter("Direction");
  // A NaN passes this test, since it compares unequal to zero, and is refused by the magnitude
  // check below.
  if (geom::Norm(value) == 0.0) BadArgument("zero view direction");
  RequireWithinMagnitude("view direction", value);
  direction = value;
}
void ViewportRecord::SetCenter(const cad::Point3& value) {
  Enter("Center");
  RequireWithinMagnitude("view centre", value);
  center = value;
}
void ViewportRecord::SetHeight(double value) {
  Enter("Height");
  if (!(value > 0)) BadArgument("view height");
  RequireWithinMagnitude("view height", {value});
  height = value;
}

// ---- Collections ----

// What every collection of the drawing's records answers: Count, Item by index or by name, and
// Items. Each member enters as "Collection.Member", through the document for the collections
// that only a document has.
template <class I, class Record>
class Drawing::RecordTable : public I {
 public:
  using ItemPtr = decltype(std::declval<I&>().Item(int32_t{}));

  RecordTable(Drawing& d, const std::vector<std::shared_ptr<Record>>& items, const char* collection,
              const char* what, bool documentOnly)
      : d_(d), items_(items), collection_(collection), what_(what), documentOnly_(documentOnly) {}

  // Dropped records are removed from the list, so its size is the count and no filter for erased
  // ones is needed.
  int32_t Count() override {
    Enter("Count");
    return static_cast<int32_t>(items_.size());
  }
  ItemPtr Item(int32_t index) override {
    Enter("Item");
    return AtIndex(items_, index);
  }
  ItemPtr Item(const std::string& name) override {
    Enter("Item");
    auto record = Find(name);
    if (!record) KeyNotFound(what_ + " " + name);
    return record;
  }
  std::vector<ItemPtr> Items() override {
    Enter("Items");
    return {items_.begin(), items_.end()};
  }

 protected:
  // Joins the names as in "Layers.Add", which Drawing::EnterDatabase splits again at the dot. The
  // document-only collections go through EnterDocument, which turns a side database away.
  void Enter(const char* member) const {
    const std::string name = std::string(collection_) + "." + member;
    if (documentOnly_) {
      d_.EnterDocument(name.c_str());
    } else {
      d_.EnterDatabase(name.c_str());
    }
  }
  // The record of that name, without regard to case; null when none.
  std::shared_ptr<Record> Find(const std::string& name) const {
    for (const auto& item : items_) {
      if (runtime::EqualsNoCase(NameOf(*item), name)) return item;
    }
    return nullptr;
  }
  // For the collections that refuse a name already taken: layouts, groups and selection sets.
  // Layers and text styles hand back the existing record, and a UCS of that name is redefined.
  [[noreturn]] void Duplicate(const std::string& name) const {
    throw runtime::Error(cad::kErrDuplicateKey, "Duplicate record name: " + what_ + " " + name);
  }

  Drawing& d_;

 private:
  // A reference to the drawing's own list, so records added or dropped later show at once. The
  // drawing owns both the list and this table; the constructor just binds the reference and reads
  // nothing through it.
  const std::vector<std::shared_ptr<Record>>& items_;
  const char* collection_;
  std::string what_;
  bool documentOnly_;
};

class Drawing::LayerTable : public RecordTable<cad::Layers, LayerRecord> {
 public:
  explicit LayerTable(Drawing& d) : RecordTable(d, d.layers_, "Layers", "layer", false) {}
  cad::LayerPtr Add(const std::string& name) override {
    Enter("Add");
    CheckRecordName(name, "layer");
    // AddLayer returns the existing layer when the name is taken in any case: adding "WALLS" where
    // "Walls" exists gives back "Walls" with its properties. The lookup after it fetches the
    // shared pointer to the same record.
    d_.AddLayer(name);
    return SharedByName(d_.layers_, name);
  }
};

class Drawing::LayoutTable : public RecordTable<cad::Layouts, LayoutRecord> {
 public:
  explicit LayoutTable(Drawing& d) : RecordTable(d, d.layouts_, "Layouts", "layout", false) {}
  cad::LayoutPtr Add(const std::string& name) override {
    Enter("Add");
    CheckRecordName(name, "layout");
    if (d_.FindLayout(name) != nullptr) Duplicate(name);
    // The mark is set here and not in Drawing::AddLayout, so the layouts that Drawing::Create
    // makes keep the default.
    d_.AddLayout(name).awaitingFirstActivation = true;
    // With a taken name refused above, AddLayout has appended, so the last entry is the new
    // layout.
    return d_.layouts_.back();
  }
};

class Drawing::TextStyleTable : public RecordTable<cad::TextStyles, TextStyleRecord> {
 public:
  explicit TextStyleTable(Drawing& d)
      : RecordTable(d, d.styles_, "TextStyles", "text style", false) {}
  cad::TextStylePtr Add(const std::string& name) override {
    Enter("Add");
    CheckRecordName(name, "text style");
    d_.AddTextStyle(name);
    return SharedByName(d_.styles_, name);
  }
};

class Drawing::UcsTable : public RecordTable<cad::UserCoordinateSystems, UcsRecord> {
 public:
  explicit UcsTable(Drawing& d) : RecordTable(d, d.ucss_, "UserCoordinateSystems", "UCS", true) {}
  cad::UcsPtr Add(const cad::Point3& origin, const cad::Point3& xAxisPoint,
                  const cad::Point3& yAxisPoint, const std::string& name) override {
    Enter("Add");
    CheckRecordName(name, "UCS");
    // The arguments are points on the axes, while PutUcs wants directions: origin (1,1,0) and X
    // point (3,1,0) give (2,0,0). An existing UCS of this name gets the new axes.
    d_.PutUcs(name, origin, geom::Subtract(xAxisPoint, origin), geom::Subtract(yAxisPoint, origin));
    return SharedByName(d_.ucss_, name);
  }
};

class Drawing::GroupTable : public RecordTable<cad::Groups, GroupRecord> {
 public:
  explicit GroupTable(Drawing& d) : RecordTable(d, d.groups_, "Groups", "group", true) {}
  cad::GroupPtr Add(const std::string& name) override {
    Enter("Add");
    CheckRecordName(name, "group");
    // Needed for the last line as well: AddGroup returns an existing group without appending, and
    // the last entry could then be a different one.
    if (d_.FindGroup(name) != nullptr) Duplicate(name);
    d_.AddGroup(name);
    return d_.groups_.back();
  }
};

class Drawing::SelectionSetTable : public RecordTable<cad::SelectionSets, SelectionSetObject> {
 public:
  explicit SelectionSetTable(Drawing& d)
      : RecordTable(d, d.selectionSets_, "SelectionSets", "selection set", true) {}
  cad::SelectionSetPtr Add(const std::string& name) override {
    Enter("Add");
    // Unlike the other collections, this one puts no limit on the characters of the name; it must
    // just not be empty or taken.
    if (name.empty()) BadArgument("empty selection-set name");
    if (ByName(d_.selectionSets_, name) != nullptr) Duplicate(name);
    auto set = std::make_shared<SelectionSetObject>(d_.weak_from_this(), name);
    // The set joins its collection alone and is not entered in objects_, so ObjectIdToObject does
    // not find it.
    d_.selectionSets_.push_back(set);
    return set;
  }
};

class Drawing::UtilityObject : public cad::Utility {
 public:
  explicit UtilityObject(Drawing& d) : d_(d) {}

  // The base point is accepted but has no effect on the answer, which comes from the session's
  // scripted user.
  cad::Point3 GetPoint(const std::optional<cad::Point3>&, const std::string& prompt) override {
    d_.EnterDocument("Utility.GetPoint");
    return TakePoint("GetPoint", prompt);
  }
  cad::Point3 GetCorner(const cad::Point3&, const std::string& prompt) override {
    d_.EnterDocument("Utility.GetCorner");
    return TakePoint("GetCorner", prompt);
  }
  cad::EntityPick GetEntity(const std::string& prompt) override {
    d_.EnterDocument("Utility.GetEntity");
    // The script answers with an object id and a point. An id that finds nothing, an object
    // outside the active space and an answer of another kind each raise an error of their own.
    const UserAnswer a = d_.session_->user.Next("GetEntity", prompt);
    switch (a.kind) {
      case UserAnswer::Kind::kEntity: {
        auto e = d_.FindEntity(a.ids.at(0));
        if (!e) {
          throw runtime::Error(runtime::kErrFail, "The scripted pick names no object of the drawing: " +
                                                      std::to_string(a.ids.at(0)));
        }
        // The user picks only in the space being worked in: model space in the model layout
        // or inside a viewport, else the active layout's sheet. Anything else is no pick.
        if (e->space != d_.CurrentSpace()) {
          throw runtime::Error(runtime::kErrFail, "Nothing picked: object " + std::to_string(a.ids.at(0)) +
                                                      " is not in the active space");
        }
        return cad::EntityPick{e->Self(), a.point};
      }
      // Fail does not return, so this case does not run on into the next.
      case UserAnswer::Kind::kError: Fail(a.error);
      case UserAnswer::Kind::kPoint:
      case UserAnswer::Kind::kPick: break;
    }
    Misfit("GetEntity");
  }
  // Measures the direction from p1 to p2 against the X axis of the current UCS, counted up from 0
  // towards a full turn. What the points differ by along the UCS Z axis is ignored.
  double AngleFromXAxis(const cad::Point3& p1, const cad::Point3& p2) override {
    d_.EnterDocument("Utility.AngleFromXAxis");
    const geom::Matrix4 ucs = d_.CurrentUcsMatrix();
    const geom::Vec3 v = geom::Subtract(p2, p1);
    const double x = geom::Dot(v, {ucs(0, 0), ucs(1, 0), ucs(2, 0)});
    const double y = geom::Dot(v, {ucs(0, 1), ucs(1, 1), ucs(2, 1)});
    // Points that coincide in the UCS plane give 0. Without this line a negative zero in x could
    // make atan2 return pi.
    if (x == 0.0 && y == 0.0) return 0.0;
    double angle = std::atan2(y, x);
    // atan2 gives negative angles below the X axis: in the world UCS a direction of (0,-1,0) gives
    // -pi/2, which becomes 3*pi/2.
    if (angle < 0) angle += 2 * std::numbers::pi;
    return angle;
  }
  cad::Point3 TranslateCoordinates(const cad::Point3& point, int32_t from, int32_t to,
                                   bool displacement) override {
    d_.EnterDocument("Utility.TranslateCoordinates");
    auto known = [](int32_t code) { return code >= cad::kCoordWorld && code <= cad::kCoordPaperDisplay; };
    if (!known(from) || !known(to)) BadArgument("coordinate system code");
    // Equal codes return the point before the paper-space tests, so translating paper to paper is
    // accepted in the model layout too.
    if (from == to) return point;
    const bool paperLayout = d_.ActiveLayoutSpace()->IsPaper();
    const bool sheetInvolved = from == cad::kCoordPaperDisplay || to == cad::kCoordPaperDisplay;
    // Paper-space coordinates pair with display coordinates alone and need a paper layout. They go
    // straight through the viewport in use and not by way of the world system.
    if (sheetInvolved) {
      if (!paperLayout) BadArgument("paper-space coordinates in the model layout");
      if (from != cad::kCoordDisplay && to != cad::kCoordDisplay) {
        BadArgument("paper-space coordinates translate only to and from display coordinates");
      }
      const PViewportEntity* v = d_.ViewportInUse();
      if (v == nullptr) return point;  // in paper space the DCS is the sheet's
      return from == cad::kCoordPaperDisplay ? v->SheetToDcs(point, displacement)
                                             : v->DcsToSheet(point, displacement);
    }
    // Through the world system.
    const geom::Matrix4 ucs = d_.CurrentUcsMatrix();
    const ViewFrame view = d_.CurrentView();
    geom::Vec3 world = point;
    // A displacement is turned by the axes alone; a point is also shifted by the UCS origin.
    if (from == cad::kCoordUcs) world = displacement ? ucs.ApplyToVector(point) : ucs.ApplyToPoint(point);
    if (from == cad::kCoordDisplay) world = view.FromDcs(point, displacement);
    if (to == cad::kCoordWorld) return world;
    if (to == cad::kCoordDisplay) return view.ToDcs(world, displacement);
    // What is left is the UCS as target. Its axes are perpendicular unit vectors, so dot products
    // undo the matrix without an inverse. With origin (10,0,0), X axis (0,1,0) and Y axis
    // (-1,0,0), the world point (10,5,0) becomes (0,5,0) and then (5,0,0).
    const geom::Vec3 v = displacement ? world : geom::Subtract(world, {ucs(0, 3), ucs(1, 3), ucs(2, 3)});
    return {geom::Dot(v, {ucs(0, 0), ucs(1, 0), ucs(2, 0)}), geom::Dot(v, {ucs(0, 1), ucs(1, 1), ucs(2, 1)}),
            geom::Dot(v, {ucs(0, 2), ucs(1, 2), ucs(2, 2)})};
  }
  void Prompt(const std::string& message) override {
    d_.EnterDocument("Utility.Prompt");
    d_.session_->user.Record("Prompt", message);
  }

 private:
  [[noreturn]] static void Fail(int32_t number) {
    // Cancelling by the user has a text of its own; other scripted error numbers share the general
    // one.
    throw runtime::Error(number, number == runtime::kErrUserCancelled ? "User input is a keyword or cancelled"
                                                                      : "Automation error");
  }
  [[noreturn]] static void Misfit(const char* call) {
    throw runtime::Error(runtime::kErrFail,
                         std::string("The scripted answer does not fit the prompt ") + call);
  }
  // Serves GetPoint and GetCorner alike: a point is returned, a scripted error is raised, and a
  // pick or an entity counts as an answer that does not fit.
  cad::Point3 TakePoint(const char* call, const std::string& prompt) {
    const UserAnswer a = d_.session_->user.Next(call, prompt);
    switch (a.kind) {
      case UserAnswer::Kind::kPoint: return a.point;
      case UserAnswer::Kind::kError: Fail(a.error);
      case UserAnswer::Kind::kPick:
      case UserAnswer::Kind::kEntity: break;
    }
    Misfit(call);
  }

  Drawing& d_;
};

// ---- Drawing ----

Drawing::Drawing(std::shared_ptr<Session> session, std::weak_ptr<Program> program, std::string name,
                 bool sideDatabase)
    : session_(std::move(session)),
      program_(std::move(program)),
      name_(std::move(name)),
      sideDatabase_(sideDatabase),
      layerTable_(std::make_unique<LayerTable>(*this)),
      layoutTable_(std::make_unique<LayoutTable>(*this)),
      textStyleTable_(std::make_unique<TextStyleTable>(*this)),
      ucsTable_(std::make_unique<UcsTable>(*this)),
      groupTable_(std::make_unique<GroupTable>(*this)),
      selectionSetTable_(std::make_unique<SelectionSetTable>(*this)),
      utility_(std::make_unique<UtilityObject>(*this)),
      events_(*session_, *this) {}

// Stores the event first and then shows the observer the stored one. This hides the vector's own
// push_back, which is not virtual, so an event added through a reference to the base class would
// not be reported.
void ViewEventLog::push_back(ViewEvent event) {
  std::vector<ViewEvent>::push_back(std::move(event));
  if (session_.observer != nullptr) session_.observer->ViewEventRecorded(drawing_, back());
}

// Defined in this source file, where the nested table classes are complete, as deleting them
// through unique_ptr members requires.
Drawing::~Drawing() = default;

std::shared_ptr<Drawing> Drawing::Create(std::shared_ptr<Session> session,
                                         std::weak_ptr<Program> program, std::string name,
                                         bool sideDatabase,
                                         const std::vector<std::string>& paperLayouts) {
  // The setup happens here and not in the constructor because the records take weak_from_this,
  // which is empty until a shared_ptr owns the drawing.
  auto d = std::make_shared<Drawing>(std::move(session), std::move(program), std::move(name),
                                     sideDatabase);
  // The model layout must come first: the next line takes the front layout's space as model space,
  // and AllSpaces then lists it first.
  d->AddLayout("Model");
  d->modelSpace_ = d->layouts_.front()->space;
  for (const auto& p : paperLayouts) d->AddLayout(p);
  d->AddLayer("0");
  d->AddTextStyle("Standard");
  d->viewport_ = std::make_shared<ViewportRecord>(d, d->session_->NewId());
  d->objects_[d->viewport_->id] = d->viewport_;
  // Entered neither in objects_ nor in the UCS list, so it is found by no id or name; ActiveUCS
  // hands it out when no named UCS is active.
  d->worldUcs_ = std::make_shared<UcsRecord>(d, d->session_->NewId(), "");
  d->MakeBlockTables();
  return d;
}

// Works out which class and member to give the session's failure check. "Layers.Add" becomes class
// Layers and member Add; a name without a dot, such as "ModelSpace", counts as a member of
// Database or Document according to the kind of drawing.
void Drawing::EnterDatabase(const char* member) const {
  const std::string_view m(member);
  const size_t dot = m.find('.');
  if (dot == std::string_view::npos) {
    session_->failures.Check(sideDatabase_ ? "Database" : "Document", m);
  } else {
    session_->failures.Check(m.substr(0, dot), m.substr(dot + 1));
  }
}

void Drawing::EnterDocument(const char* member) const {
  // A side database is turned away before the failure check, so a document member called on one is
  // not looked up there.
  if (sideDatabase_) {
    throw runtime::Error(cad::kErrNotSupported, "Object doesn't support this property or method");
  }
  EnterDatabase(member);
}

cad::BlockPtr Drawing::ModelSpace() {
  EnterDatabase("ModelSpace");
  return modelSpace_;
}

cad::BlockPtr Drawing::PaperSpace() {
  EnterDatabase("PaperSpace");
  // Prefers the active layout when it is a sheet, then the sheet that was active last, then the
  // first paper layout in the list. The last step covers a drawing in which no sheet has been
  // active or the last one was deleted.
  const std::string& name = activeLayout_ != "Model" ? activeLayout_ : lastPaperLayout_;
  if (LayoutRecord* l = FindLayout(name); l != nullptr && l->space->IsPaper()) return l->space;
  for (const auto& l : layouts_) {
    if (l->space->IsPaper()) return l->space;
  }
  throw runtime::Error(runtime::kErrFail, "The drawing has no paper layout");
}

cad::Layers& Drawing::Layers() {
  EnterDatabase("Layers");
  return *layerTable_;
}
cad::Layouts& Drawing::Layouts() {
  EnterDatabase("Layouts");
  return *layoutTable_;
}
cad::TextStyles& Drawing::TextStyles() {
  EnterDatabase("TextStyles");
  return *textStyleTable_;
}
cad::SelectionSets& Drawing::SelectionSets() {
  EnterDocument("SelectionSets");
  return *selectionSetTable_;
}
cad::Utility& Drawing::Utility() {
  EnterDocument("Utility");
  return *utility_;
}
cad::UserCoordinateSystems& Drawing::UserCoordinateSystems() {
  EnterDocument("UserCoordinateSystems");
  return *ucsTable_;
}
cad::Groups& Drawing::Groups() {
  EnterDocument("Groups");
  return *groupTable_;
}

std::string Drawing::Name() {
  EnterDatabase("Name");
  return name_;
}

std::vector<cad::EntityPtr> Drawing::CopyObjects(const std::vector<cad::EntityPtr>& objects,
                                                 const cad::BlockPtr& owner) {
  EnterDatabase("CopyObjects");
  // Checks the whole list before copying, so one unfit object means that nothing is copied. The
  // objects must be live, belong to this drawing and share one space.
  std::vector<std::shared_ptr<EntityBase>> sources;
  Space* from = nullptr;
  for (const auto& o : objects) {
    auto e = std::dynamic_pointer_cast<EntityBase>(o);
    if (!e || e->erased || e->drawing.lock().get() != this) {
      BadArgument("CopyObjects takes objects of this drawing");
    }
    if (from != nullptr && e->space != from) BadArgument("CopyObjects takes objects of one space");
    from = e->space;
    sources.push_back(e);
  }
  Space* target = from;
  if (owner) {
    // The owner may be a space of another drawing; without an owner the copies go into the space
    // of their sources.
    target = dynamic_cast<Space*>(owner.get());
    if (target == nullptr || target->Owner() == nullptr) BadArgument("the owner is no space");
  }
  std::vector<cad::EntityPtr> copies;
  // Reached with neither objects nor owner, when there is no space to copy into.
  if (target == nullptr) return copies;
  Drawing& to = *target->Owner();
  for (const auto& e : sources) {
    // A layer missing from the target drawing is made there with the colour and states of the
    // source layer. One that exists under the same name keeps its own, so copies take on the look
    // it has there.
    if (to.FindLayer(e->layer) == nullptr) {
      const LayerRecord* l = FindLayer(e->layer);
      LayerRecord& added = to.AddLayer(e->layer);
      if (l != nullptr) {
        added.color = l->color;
        added.on = l->on;
        added.frozen = l->frozen;
        added.locked = l->locked;
      }
    }
    auto copy = e->Clone();
    e->CopyPropertiesTo(*copy);
    // The null third argument leaves it to AddEntity to find the copy's own interface pointer.
    to.AddEntity(*target, copy, nullptr);
    copies.push_back(copy->Self());
  }
  return copies;
}

std::shared_ptr<cad::DbObject> Drawing::ObjectIdToObject(cad::ObjectId id) {
  EnterDatabase("ObjectIdToObject");
  auto it = objects_.find(id);
  if (it != objects_.end()) {
    // The table holds weak pointers, so an id whose object no longer exists is reported as
    // unknown, just like one that is not listed.
    if (auto o = it->second.lock()) return o;
  }
  throw runtime::Error(runtime::kErrUnknownObject, "Unknown object id " + std::to_string(id));
}

cad::ApplicationPtr Drawing::Application() {
  EnterDocument("Application");
  auto p = program_.lock();
  if (!p) throw runtime::Error(runtime::kErrFail, "The program is gone");
  return p;
}

cad::LayoutPtr Drawing::ActiveLayout() {
  EnterDocument("ActiveLayout");
  for (const auto& l : layouts_) {
    // An exact comparison is enough, because SetActiveLayoutName stores the layout's own spelling.
    if (l->space->LayoutName() == activeLayout_) return l;
  }
  VELMORA_CHECK(false);
  return nullptr;
}

void Drawing::SetActiveLayout(const cad::LayoutPtr& layout) {
  EnterDocument("ActiveLayout");
  auto l = std::dynamic_pointer_cast<LayoutRecord>(layout);
  if (!l || l->erased || l->drawing.lock().get() != this) BadArgument("a layout of another drawing");
  SetActiveLayoutName(l->space->LayoutName());
  // The observer is told after the switch, so it sees the new layout as active.
  // SetActiveLayoutName by itself tells it nothing.
  if (session_->observer != nullptr) session_->observer->SpaceSet(*this);
}

void Drawing::SetActiveLayoutName(const std::string& name) {
  LayoutRecord* l = FindLayout(name);
  if (l == nullptr) KeyNotFound("layout " + name);
  // Takes the layout's own spelling and not the caller's: "layout1" finds "Layout1" and stores
  // "Layout1". The tests against activeLayout_ elsewhere, such as the one for "Model", regard
  // case.
  activeLayout_ = l->space->LayoutName();
  if (l->space->IsPaper()) {
    // Remembered so that PaperSpace still leads to this sheet after a return to the model layout.
    lastPaperLayout_ = activeLayout_;
    FirstActivation(*l);
  }
}

cad::LayerPtr Drawing::ActiveLayer() {
  EnterDocument("ActiveLayer");
  return SharedByName(layers_, currentLayer_);
}

void Drawing::SetActiveLayer(const cad::LayerPtr& layer) {
  EnterDocument("ActiveLayer");
  auto l = std::dynamic_pointer_cast<LayerRecord>(layer);
  if (!l || l->erased || l->drawing.lock().get() != this) BadArgument("a layer of another drawing");
  if (l->frozen) BadArgument("a frozen layer cannot be current");
  // The current layer is kept by name, so ActiveLayer has to find the record again at each
  // reading.
  currentLayer_ = l->name;
}

cad::UcsPtr Drawing::ActiveUCS() {
  EnterDocument("ActiveUCS");
  if (activeUcs_) return activeUcs_;
  // With no named UCS active, one shared record is filled in from the current state at each
  // reading. A pointer obtained earlier is the same object and changes with it.
  worldUcs_->name = ucsName_;
  const geom::Matrix4 m = CurrentUcsMatrix();
  // The matrix holds the axes in columns 0 to 2 and the origin in column 3.
  worldUcs_->origin = {m(0, 3), m(1, 3), m(2, 3)};
  worldUcs_->xAxis = {m(0, 0), m(1, 0), m(2, 0)};
  worldUcs_->yAxis = {m(0, 1), m(1, 1), m(2, 1)};
  worldUcs_->zAxis = {m(0, 2), m(1, 2), m(2, 2)};
  return worldUcs_;
}

void Drawing::SetActiveUCS(const cad::UcsPtr& ucs) {
  EnterDocument("ActiveUCS");
  auto u = std::dynamic_pointer_cast<UcsRecord>(ucs);
  if (!u || u->erased || u->drawing.lock().get() != this) BadArgument("a UCS of another drawing");
  // ActiveUCS gives out the same record for the world and for an unnamed UCS. Handing it straight
  // back must not reset an unnamed one to the world, so nothing is changed here.
  if (u == worldUcs_ && unnamedUcs_) return;  // the current unnamed UCS given back
  unnamedUcs_.reset();
  if (u == worldUcs_) {
    activeUcs_.reset();
    ucsName_ = u->name;
    return;
  }
  activeUcs_ = u;
  ucsName_ = u->name;
}

// Sets the name alone, with no record behind it, so CurrentUcsMatrix gives the identity
// afterwards. DropUcs uses this to return to the world UCS.
void Drawing::SetUcsName(const std::string& name) {
  activeUcs_.reset();
  unnamedUcs_.reset();
  ucsName_ = name;
}

// A named UCS comes first, then an unnamed one, and otherwise the identity stands for the world
// UCS. The setters clear the one they replace, so that a stale one does not win here.
geom::Matrix4 Drawing::CurrentUcsMatrix() const {
  if (activeUcs_) return activeUcs_->Matrix();
  return unnamedUcs_ ? *unnamedUcs_ : geom::Matrix4::Identity();
}

cad::ViewportPtr Drawing::ActiveViewport() {
  EnterDocument("ActiveViewport");
  return viewport_;
}

void Drawing::SetActiveViewport(const cad::ViewportPtr& viewport) {
  EnterDocument("ActiveViewport");
  // The drawing has a single viewport record, and nothing else is accepted, not even null.
  if (viewport != viewport_) BadArgument("a viewport of another drawing");
  // This is the point where changes made to the record reach the view; until then the drawing
  // keeps its former direction, centre and height.
  viewDirection = viewport_->direction;
  viewCenter = viewport_->center;
  viewHeight = viewport_->height;
  if (session_->observer != nullptr) session_->observer->ViewSet(*this);
}

cad::TextStylePtr Drawing::ActiveTextStyle() {
  EnterDocument("ActiveTextStyle");
  return SharedByName(styles_, currentTextStyle_);
}

void Drawing::SetActiveTextStyle(const cad::TextStylePtr& style) {
  EnterDocument("ActiveTextStyle");
  auto s = std::dynamic_pointer_cast<TextStyleRecord>(style);
  if (!s || s->erased || s->drawing.lock().get() != this) {
    BadArgument("a text style of another drawing");
  }
  currentTextStyle_ = s->name;
}

namespace {

// The derived system variables: their values follow the drawing's state.
const char* const kDerivedVariables[] = {"TILEMODE", "VIEWDIR", "VIEWCTR", "UCSNAME", "CTAB",
                                          "ACADVER",  "CLAYER",  "TEXTSTYLE", "DWGNAME"};

// A WCS vector (or point, with the origin subtracted) in the coordinates of the UCS.
geom::Vec3 InUcs(const geom::Matrix4& ucs, const geom::Vec3& v) {
  // Dot products with the UCS axes, which are the matrix columns. The origin is not subtracted
  // here, so for a point the caller must do that first.
  return {geom::Dot(v, {ucs(0, 0), ucs(1, 0), ucs(2, 0)}), geom::Dot(v, {ucs(0, 1), ucs(1, 1), ucs(2, 1)}),
          geom::Dot(v, {ucs(0, 2), ucs(1, 2), ucs(2, 2)})};
}

}  // namespace

runtime::Variant Drawing::GetVariable(const std::string& name) {
  EnterDocument("GetVariable");
  // Names are compared in upper case, and stored variables are kept under upper-case keys, so
  // "ctab" and "CTAB" mean the same one.
  const std::string key = runtime::UCase(name);
  const bool model = activeLayout_ == "Model";
  const geom::Matrix4 ucs = CurrentUcsMatrix();
  const PViewportEntity* inViewport = ViewportInUse();
  if (key == "TILEMODE") return runtime::Variant(static_cast<int16_t>(model ? 1 : 0));
  if (key == "VIEWDIR") {
    // The model layout uses the drawing's own view and an entered viewport uses that viewport's; a
    // sheet is seen straight from above, as (0,0,1).
    const geom::Vec3 d = model        ? InUcs(ucs, viewDirection)
                         : inViewport ? InUcs(ucs, inViewport->view.direction)
                                      : geom::Vec3{0, 0, 1};
    return runtime::Variant::Doubles({d[0], d[1], d[2]});
  }
  if (key == "VIEWCTR") {
    geom::Vec3 c;
    if (model || inViewport) {
      // A viewport's centre is in its display coordinates and must pass through the world before
      // it can be given in the UCS; the drawing's centre is used as a world point directly.
      const geom::Vec3 centre =
          inViewport ? inViewport->view.FromDcs({inViewport->viewCenter[0], inViewport->viewCenter[1], 0}, false)
                     : viewCenter;
      c = InUcs(ucs, geom::Subtract(centre, {ucs(0, 3), ucs(1, 3), ucs(2, 3)}));
    } else {
      // On the sheet itself the layout's stored centre is returned as it is, without the UCS
      // conversion, and zero when there is no layout record.
      const LayoutRecord* l = ActiveLayoutRecord();
      c = l != nullptr ? l->paperViewCenter : geom::Vec3{};
    }
    return runtime::Variant::Doubles({c[0], c[1], c[2]});
  }
  if (key == "UCSNAME") return runtime::Variant(ucsName_);
  if (key == "CTAB") return runtime::Variant(activeLayout_);
  if (key == "ACADVER") {
    auto p = program_.lock();
    return runtime::Variant(p ? p->Setup().version : std::string());
  }
  if (key == "CLAYER") return runtime::Variant(currentLayer_);
  if (key == "TEXTSTYLE") return runtime::Variant(currentTextStyle_);
  if (key == "DWGNAME") return runtime::Variant(name_);
  // Derived variables have been answered by now. What remains must have been stored before; an
  // unknown name is an error and not an empty value.
  auto it = variables.find(key);
  if (it == variables.end()) BadArgument("no system variable " + name);
  return it->second;
}

void Drawing::SetVariable(const std::string& name, const runtime::Variant& value) {
  EnterDocument("SetVariable");
  const std::string key = runtime::UCase(name);
  // The list must match the names that GetVariable derives. A derived name missing from it could
  // be set here, but the stored value would not be read back.
  for (const char* derived : kDerivedVariables) {
    if (key == derived) BadArgument("system variable " + name + " is read-only here");
  }
  // Creates the variable when it is not there yet, without a check of its name or type.
  variables[key] = value;
}

void Drawing::Regen(int32_t which) {
  EnterDocument("Regen");
  if (which != cad::kRegenActiveViewport && which != cad::kRegenAllViewports) {
    BadArgument("regen " + std::to_string(which));
  }
  // The highlights go in every layout's space for both codes; the code makes a difference just in
  // the recorded event.
  for (Space* s : AllSpaces()) {
    for (const auto& e : s->Entities()) e->highlighted = false;
  }
  events_.push_back(ViewEvent{"Regen", {static_cast<double>(which)}});
}

// ---- The stand-in's side ----

void Drawing::AddEntity(Space& space, const std::shared_ptr<EntityBase>& entity,
                        const cad::EntityPtr& asEntity) {
  // Fills in id, drawing, space and self before the entity is listed, so that whatever finds it
  // through the space or an id sees a complete object.
  VELMORA_CHECK(space.Owner() == this);
  // Callers may pass the interface pointer when they have it; otherwise it is obtained from the
  // entity, which must then implement cad::Entity.
  cad::EntityPtr self = asEntity ? asEntity : std::dynamic_pointer_cast<cad::Entity>(entity);
  VELMORA_CHECK(self != nullptr);
  entity->id = session_->NewId();
  entity->drawing = weak_from_this();
  entity->space = &space;
  entity->self = self;
  // Keeps the rule that the layer an entity names exists when the entity is added;
  // LayerRecord::Delete guards it from the other side.
  if (FindLayer(entity->layer) == nullptr) AddLayer(entity->layer);
  space.Append(entity);
  // The id leads to the interface pointer in objects_ and to the implementation in entities_. Both
  // entries are removed together in RemoveEntity.
  objects_[entity->id] = self;
  entities_[entity->id] = entity;
  // A copied block reference brings its attributes, which need ids of their own.
  if (auto* ref = dynamic_cast<BlockReferenceEntity*>(entity.get())) {
    for (const auto& a : ref->attributes) {
      // Attributes already in this drawing keep their ids; registering them again would give them
      // a second one.
      if (a->drawing.lock().get() != this) AddSubEntity(space, a, a);
    }
  }
}

void Drawing::RemoveEntity(EntityBase& entity) {
  // The attributes are not in the space's list, so they are flagged and taken out of the id tables
  // here, without a call to Drop.
  if (auto* ref = dynamic_cast<BlockReferenceEntity*>(&entity)) {
    for (const auto& a : ref->attributes) {
      a->erased = true;
      objects_.erase(a->id);
      entities_.erase(a->id);
    }
  }
  // The flag tells holders of a pointer that the entity is gone; groups, which keep theirs, filter
  // by it.
  entity.erased = true;
  // The caller must own a pointer to the entity: Drop gives up the space's own, and the id is
  // still read below.
  if (entity.space != nullptr) entity.space->Drop(entity);
  objects_.erase(entity.id);
  entities_.erase(entity.id);
}

std::shared_ptr<EntityBase> Drawing::FindEntity(cad::ObjectId id) const {
  auto it = entities_.find(id);
  if (it == entities_.end()) return nullptr;
  // Null both for an unknown id and for an entity that no longer exists.
  return it->second.lock();
}

bool Drawing::IsDisplayed(cad::ObjectId id) const {
  auto e = FindEntity(id);
  return e && e->Displayed();
}

// One space per layout, in the order of the layout list.
std::vector<Space*> Drawing::AllSpaces() const {
  std::vector<Space*> out;
  for (const auto& l : layouts_) out.push_back(l->space.get());
  return out;
}

LayerRecord* Drawing::FindLayer(const std::string& name) const { return ByName(layers_, name); }

LayerRecord& Drawing::AddLayer(const std::string& name) {
  // Returns an existing layer unchanged, so callers can use this to make sure a layer exists.
  // Records are held by shared_ptr, so the returned reference is not disturbed when the list
  // grows.
  if (LayerRecord* l = FindLayer(name)) return *l;
  auto l = std::make_shared<LayerRecord>(weak_from_this(), session_->NewId(), name);
  objects_[l->id] = l;
  layers_.push_back(l);
  return *l;
}

TextStyleRecord* Drawing::FindTextStyle(const std::string& name) const { return ByName(styles_, name); }

TextStyleRecord& Drawing::AddTextStyle(const std::string& name) {
  if (TextStyleRecord* s = FindTextStyle(name)) return *s;
  auto s = std::make_shared<TextStyleRecord>(weak_from_this(), session_->NewId(), name);
  s->font.typeface = "";
  objects_[s->id] = s;
  styles_.push_back(s);
  return *s;
}

LayoutRecord* Drawing::FindLayout(const std::string& name) const {
  for (const auto& l : layouts_) {
    if (runtime::EqualsNoCase(l->space->LayoutName(), name)) return l.get();
  }
  return nullptr;
}

LayoutRecord& Drawing::AddLayout(const std::string& name) {
  if (LayoutRecord* l = FindLayout(name)) return *l;
  const bool model = name == "Model";
  std::string blockName = model ? "*Model_Space" : "*Paper_Space";
  // The first sheet gets the bare name and later ones are numbered from 0: "*Paper_Space",
  // "*Paper_Space0", "*Paper_Space1". The third call raises the count from 2 to 3 and appends 3 -
  // 2 = 1. DropLayout does not lower the count, so a deleted sheet's name is not given out again.
  if (!model && paperSpaceCount_++ > 0) blockName += std::to_string(paperSpaceCount_ - 2);
  auto space = std::make_shared<Space>(weak_from_this(), session_->NewId(), blockName, name,
                                       model ? SpaceKind::kModel : SpaceKind::kPaper);
  objects_[space->id_] = space;
  auto l = std::make_shared<LayoutRecord>(weak_from_this(), session_->NewId(), space);
  objects_[l->id] = l;
  layouts_.push_back(l);
  return *l;
}

UcsRecord* Drawing::FindUcs(const std::string& name) const { return ByName(ucss_, name); }

// Makes perpendicular unit axes from two directions: X is kept, the part of Y along X is removed,
// and Z is their cross product. Directions (2,0,0) and (1,3,0) give X (1,0,0), a remainder of
// (0,3,0), Y (0,1,0) and Z (0,0,1).
UcsRecord& Drawing::PutUcs(const std::string& name, const geom::Vec3& origin,
                           const geom::Vec3& xDirection, const geom::Vec3& yDirection) {
  const double xLength = geom::Norm(xDirection);
  if (xLength == 0.0) BadArgument("the UCS X axis point equals the origin");
  const geom::Vec3 x = geom::Scale(xDirection, 1.0 / xLength);
  const geom::Vec3 yRest = geom::Subtract(yDirection, geom::Scale(x, geom::Dot(yDirection, x)));
  const double yLength = geom::Norm(yRest);
  // The remainder of Y is compared with Y's own length, since rounding grows with it: at a length
  // of 1000 a remainder up to 1e-9 counts as parallel. For lengths below 1 the limit stays at
  // 1e-12.
  if (yLength <= 1e-12 * std::max(1.0, geom::Norm(yDirection))) {
    BadArgument("the UCS points span no plane");
  }
  const geom::Vec3 y = geom::Scale(yRest, 1.0 / yLength);
  // The list is searched after the checks, so refused axes leave an existing UCS as it was. An
  // existing record is changed in place, so if it is the active UCS the current matrix follows.
  UcsRecord* u = FindUcs(name);
  if (u == nullptr) {
    auto added = std::make_shared<UcsRecord>(weak_from_this(), session_->NewId(), name);
    objects_[added->id] = added;
    ucss_.push_back(added);
    u = added.get();
  }
  u->origin = origin;
  u->xAxis = x;
  u->yAxis = y;
  u->zAxis = geom::Cross(x, y);
  return *u;
}

GroupRecord* Drawing::FindGroup(const std::string& name) const { return ByName(groups_, name); }

GroupRecord& Drawing::AddGroup(const std::string& name) {
  if (GroupRecord* g = FindGroup(name)) return *g;
  auto g = std::make_shared<GroupRecord>(weak_from_this(), session_->NewId(), name);
  objects_[g->id] = g;
  groups_.push_back(g);
  return *g;
}

void Drawing::EraseRecord(cad::ObjectId id) { objects_.erase(id); }

// A selection set has no entry in the id table, so taking it out of the list is all that is done
// here.
void Drawing::DropSelectionSet(const SelectionSetObject* set) {
  std::erase_if(selectionSets_, [&](const auto& s) { return s.get() == set; });
}

void Drawing::DropGroup(const GroupRecord* group) {
  for (auto& g : groups_) {
    if (g.get() == group) {
      // Code that still holds the group finds it marked, and EnterRecord refuses a record marked
      // in this way. The entities of the group are not touched.
      g->erased = true;
      EraseRecord(g->id);
    }
  }
  // Removed after the loop, because erasing inside it would upset the iteration. The pointer is
  // just compared here, not followed.
  std::erase_if(groups_, [&](const auto& g) { return g.get() == group; });
}

void Drawing::DropUcs(const UcsRecord* ucs) {
  // An active UCS is given up first, so the drawing goes back to the world UCS with an empty name.
  if (activeUcs_.get() == ucs) SetUcsName("");
  for (auto& u : ucss_) {
    if (u.get() == ucs) {
      u->erased = true;
      EraseRecord(u->id);
    }
  }
  std::erase_if(ucss_, [&](const auto& u) { return u.get() == ucs; });
}

// Needs no replacement for a current layer, because LayerRecord::Delete has refused that case;
// another caller must check it first. The same goes for DropTextStyle.
void Drawing::DropLayer(const LayerRecord* layer) {
  for (auto& l : layers_) {
    if (l.get() == layer) {
      l->erased = true;
      EraseRecord(l->id);
    }
  }
  std::erase_if(layers_, [&](const auto& l) { return l.get() == layer; });
}

void Drawing::DropTextStyle(const TextStyleRecord* style) {
  for (auto& s : styles_) {
    if (s.get() == style) {
      s->erased = true;
      EraseRecord(s->id);
    }
  }
  std::erase_if(styles_, [&](const auto& s) { return s.get() == style; });
}

void Drawing::DropLayout(const LayoutRecord* layout) {
  // Copied, because the layout and its space may be destroyed by the erase below, while the name
  // is still needed after it.
  const std::string name = layout->space->LayoutName();
  // Runs over a copy of the list: RemoveEntity vacates and shortens the original while the loop is
  // under way. The copy also keeps each entity alive until RemoveEntity has finished with it.
  for (const auto& e : std::vector(layout->space->Entities())) RemoveEntity(*e);
  for (auto& l : layouts_) {
    if (l.get() == layout) {
      l->erased = true;
      EraseRecord(l->id);
      // The space has an id of its own beside the layout's, so both entries must go.
      EraseRecord(l->space->id_);
    }
  }
  std::erase_if(layouts_, [&](const auto& l) { return l.get() == layout; });
  // The active name must lead to an existing layout, and the model layout cannot be deleted. With
  // the last sheet's name cleared, PaperSpace falls back to the first paper layout.
  if (runtime::EqualsNoCase(activeLayout_, name)) activeLayout_ = "Model";
  if (runtime::EqualsNoCase(lastPaperLayout_, name)) lastPaperLayout_.clear();
}

}  // namespace simcad
