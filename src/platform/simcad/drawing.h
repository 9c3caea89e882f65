// A drawing of the stand-in CAD: the document of a program or a side database. It owns its
// spaces (model space and one paper space per layout) with their entities, the layers,
// layouts, text styles, UCSs, groups and selection sets, the system variables, the view, and
// the records of what the command line and the view were asked to do.
#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <unordered_map>
#include <vector>

#include "platform/cad/cad.h"
#include "platform/simcad/annotations.h"
#include "platform/simcad/entity_base.h"
#include "platform/simcad/session.h"

namespace simcad {

class Drawing;
class Program;
class PViewportEntity;

// Enter for the objects of a drawing that are no entities: throws kErrObjectErased when the
// object or its drawing is gone, then any failure planned for className.member.
std::shared_ptr<Drawing> EnterRecord(const std::weak_ptr<Drawing>& drawing, bool erased,
                                     const char* className, const char* member);

// The members every record of a drawing shares (layers, layouts, text styles, UCSs, groups,
// multileader styles, the viewport): its drawing, id and erased flag, the entry of each member
// as className.member, and ObjectID and ObjectName.
template <class I>
class RecordImpl : public I {
 public:
  RecordImpl(std::weak_ptr<Drawing> d, cad::ObjectId i, const char* className,
             const char* objectName)
      : drawing(std::move(d)), id(i), className_(className), objectName_(objectName) {}
  cad::ObjectId ObjectID() override { return Get("ObjectID", id); }
  std::string ObjectName() override {
    Enter("ObjectName");
    return objectName_;
  }

  std::weak_ptr<Drawing> drawing;
  cad::ObjectId id;
  bool erased = false;

 protected:
  std::shared_ptr<Drawing> Enter(const char* member) const {
    return EnterRecord(drawing, erased, className_, member);
  }
  // A member that only reads a field, and one that only stores a value into it (a number or a
  // point only within the bound that a drawing file holds).
  template <class T>
  T Get(const char* member, const T& field) const {
    Enter(member);
    return field;
  }
  template <class T, class V>
  void Set(const char* member, T& field, const V& value) {
    Enter(member);
    if constexpr (std::is_same_v<V, double>) {
      RequireWithinMagnitude(member, {value});
    } else if constexpr (std::is_same_v<V, cad::Point3>) {
      RequireWithinMagnitude(member, value);
    }
    field = value;
  }

 private:
  const char* className_;
  const char* objectName_;
};

enum class SpaceKind { kModel, kPaper, kDefinition };

// Model space, a layout's paper space or a block definition.
class Space : public cad::Block {
 public:
  Space(std::weak_ptr<Drawing> drawing, cad::ObjectId id, std::string name, std::string layout,
        SpaceKind kind);

  cad::ObjectId ObjectID() override;
  std::string ObjectName() override;
  void Delete() override;
  std::string Name() override;
  int32_t Count() override;
  cad::EntityPtr Item(int32_t index) override;
  std::vector<cad::EntityPtr> Items() override;
  cad::LinePtr AddLine(const cad::Point3& start, const cad::Point3& end) override;
  cad::TablePtr AddTable(const cad::Point3& insertion, int32_t rows, int32_t columns,
                         double rowHeight, double columnWidth) override;
  cad::Point3 Origin() override;
  bool IsLayout() override;
  cad::MTextPtr AddMText(const cad::Point3& insertion, double width, const std::string& text) override;
  cad::MLeaderPtr AddMLeader(const std::vector<double>& points, int32_t& leaderLineIndex) override;
  cad::PViewportPtr AddPViewport(const cad::Point3& center, double width, double height) override;
  cad::DimAlignedPtr AddDimAligned(const cad::Point3& extLine1Point, const cad::Point3& extLine2Point,
                                   const cad::Point3& textPosition) override;
  cad::BlockReferencePtr InsertBlock(const cad::Point3& insertion, const std::string& name,
                                     double xScale, double yScale, double zScale,
                                     double rotation) override;
  cad::AttributeDefinitionPtr AddAttribute(double height, int32_t mode, const std::string& prompt,
                                           const cad::Point3& insertion, const std::string& tag,
                                           const std::string& value) override;

  Drawing* Owner() const;  // null when the drawing is gone
  // The layout's name; "" for a block definition.
  const std::string& LayoutName() const { return layout_; }
  const std::string& BlockName() const { return name_; }
  SpaceKind Kind() const { return kind_; }
  bool IsPaper() const { return kind_ == SpaceKind::kPaper; }
  bool IsDefinition() const { return kind_ == SpaceKind::kDefinition; }
  geom::Vec3 origin{};
  // A block definition's effective name when it is an anonymous form of a dynamic block.
  std::string effectiveName;
  // The entities, not erased, in the order added.
  const std::vector<std::shared_ptr<EntityBase>>& Entities() const {
    Compact();
    return entities_;
  }

 private:
  friend class Drawing;
  std::shared_ptr<Drawing> Enter(const char* member) const {
    return EnterRecord(drawing_, false, "Block", member);
  }
  void Append(const std::shared_ptr<EntityBase>& entity);
  // Takes an entity out in constant time (amortised): its place is left empty until the list is
  // next read whole, or until the empty places are half the list.
  void Drop(const EntityBase& entity);
  void Compact() const;
  std::weak_ptr<Drawing> drawing_;
  cad::ObjectId id_;
  std::string name_;
  std::string layout_;
  SpaceKind kind_;
  // The entities in the order added; an erased one leaves a null here until the next Compact.
  mutable std::vector<std::shared_ptr<EntityBase>> entities_;
  mutable std::unordered_map<const EntityBase*, size_t> places_;  // each entity's index in entities_
  mutable size_t empty_ = 0;                                        // nulls in entities_
};

class LayerRecord : public RecordImpl<cad::Layer> {
 public:
  LayerRecord(std::weak_ptr<Drawing> drawing, cad::ObjectId id, std::string name);
  void Delete() override;
  std::string Name() override { return Get("Name", name); }
  int32_t Color() override { return Get("Color", color); }
  void SetColor(int32_t color) override;
  bool LayerOn() override { return Get("LayerOn", on); }
  void SetLayerOn(bool value) override { Set("LayerOn", on, value); }
  bool Freeze() override { return Get("Freeze", frozen); }
  void SetFreeze(bool frozen) override;
  bool Lock() override { return Get("Lock", locked); }
  void SetLock(bool value) override { Set("Lock", locked, value); }
  std::string Linetype() override { return Get("Linetype", linetype); }
  void SetLinetype(const std::string& value) override;
  int32_t Lineweight() override { return Get("Lineweight", lineweight); }
  void SetLineweight(int32_t value) override;
  bool Plottable() override { return Get("Plottable", plottable); }
  void SetPlottable(bool value) override { Set("Plottable", plottable, value); }
  bool ViewportDefault() override { return Get("ViewportDefault", viewportDefault); }
  void SetViewportDefault(bool value) override { Set("ViewportDefault", viewportDefault, value); }

  std::string name;
  int32_t color = 7;
  bool on = true;
  bool frozen = false;
  bool locked = false;
  std::string linetype = "Continuous";
  int32_t lineweight = -3;
  bool plottable = true;
  bool viewportDefault = false;
};

class LayoutRecord : public RecordImpl<cad::Layout> {
 public:
  LayoutRecord(std::weak_ptr<Drawing> drawing, cad::ObjectId id, std::shared_ptr<Space> space);
  void Delete() override;
  std::string Name() override;
  bool ModelType() override;
  cad::BlockPtr Block() override { return Get("Block", space); }

  std::shared_ptr<Space> space;
  // A paper layout's state: inside its active viewport (MSpace) or not, that viewport, and
  // whether it still waits for its first activation (when it may get a viewport of its own).
  bool mspace = false;
  std::weak_ptr<PViewportEntity> activeViewport;
  bool awaitingFirstActivation = false;
  // The centre of the sheet's view (paper space's VIEWCTR).
  geom::Vec3 paperViewCenter{};
};

class MLeaderStyleRecord : public RecordImpl<cad::MLeaderStyle> {
 public:
  MLeaderStyleRecord(std::weak_ptr<Drawing> drawing, cad::ObjectId id, std::string name);
  void Delete() override;
  std::string Name() override { return Get("Name", name); }
  int32_t ContentType() override { return Get("ContentType", contentType); }
  std::string Block() override { return Get("Block", block); }
  double TextHeight() override { return Get("TextHeight", textHeight); }

  std::string name;
  int32_t contentType = cad::kContentMText;
  std::string block;
  double textHeight = 4;
};

class TextStyleRecord : public RecordImpl<cad::TextStyle> {
 public:
  TextStyleRecord(std::weak_ptr<Drawing> drawing, cad::ObjectId id, std::string name);
  void Delete() override;
  std::string Name() override { return Get("Name", name); }
  cad::Font GetFont() override { return Get("GetFont", font); }
  void SetFont(const std::string& typeface, bool bold, bool italic, int32_t charset,
               int32_t pitchAndFamily) override;
  double Height() override { return Get("Height", height); }
  void SetHeight(double value) override;
  double Width() override { return Get("Width", width); }
  void SetWidth(double value) override;
  double ObliqueAngle() override { return Get("ObliqueAngle", oblique); }
  void SetObliqueAngle(double angle) override;

  std::string name;
  cad::Font font;
  double height = 0;
  double width = 1;
  double oblique = 0;
};

class UcsRecord : public RecordImpl<cad::Ucs> {
 public:
  UcsRecord(std::weak_ptr<Drawing> drawing, cad::ObjectId id, std::string name);
  void Delete() override;
  std::string Name() override { return Get("Name", name); }
  cad::Point3 Origin() override { return Get("Origin", origin); }
  void SetOrigin(const cad::Point3& value) override { Set("Origin", origin, value); }
  cad::Point3 XVector() override { return Get("XVector", xAxis); }
  cad::Point3 YVector() override { return Get("YVector", yAxis); }
  cad::Matrix4 GetUCSMatrix() override;

  geom::Matrix4 Matrix() const;  // UCS -> WCS

  std::string name;
  geom::Vec3 origin{};
  geom::Vec3 xAxis{1, 0, 0};
  geom::Vec3 yAxis{0, 1, 0};
  geom::Vec3 zAxis{0, 0, 1};
};

class GroupRecord : public RecordImpl<cad::Group> {
 public:
  GroupRecord(std::weak_ptr<Drawing> drawing, cad::ObjectId id, std::string name);
  void Delete() override;
  std::string Name() override { return Get("Name", name); }
  int32_t Count() override;
  cad::EntityPtr Item(int32_t index) override;
  std::vector<cad::EntityPtr> Items() override;
  void AppendItems(const std::vector<cad::EntityPtr>& objects) override;
  void RemoveItems(const std::vector<cad::EntityPtr>& objects) override;

  std::vector<std::shared_ptr<EntityBase>> Members() const;  // not erased

  std::string name;
  std::vector<std::shared_ptr<EntityBase>> members;
};

class ViewportRecord : public RecordImpl<cad::Viewport> {
 public:
  ViewportRecord(std::weak_ptr<Drawing> drawing, cad::ObjectId id);
  void Delete() override;
  std::string Name() override;
  cad::Point3 Direction() override { return Get("Direction", direction); }
  void SetDirection(const cad::Point3& value) override;
  cad::Point3 Center() override { return Get("Center", center); }
  void SetCenter(const cad::Point3& value) override;
  double Height() override { return Get("Height", height); }
  void SetHeight(double value) override;

  // Pending values; the drawing's view takes them when the viewport is made active again.
  geom::Vec3 direction{0, 0, 1};
  geom::Vec3 center{};
  double height = 100;
};

class SelectionSetObject : public cad::SelectionSet {
 public:
  SelectionSetObject(std::weak_ptr<Drawing> drawing, std::string name);
  std::string Name() override;
  int32_t Count() override;
  cad::EntityPtr Item(int32_t index) override;
  std::vector<cad::EntityPtr> Items() override;
  void Select(int32_t mode, const std::optional<cad::Point3>& p1,
              const std::optional<cad::Point3>& p2, const cad::Filter& filter) override;
  void SelectOnScreen(const cad::Filter& filter) override;
  void AddItems(const std::vector<cad::EntityPtr>& objects) override;
  void Clear() override;
  void Delete() override;

  std::weak_ptr<Drawing> drawing;
  std::string name;
  std::vector<std::shared_ptr<EntityBase>> members;
  bool erased = false;

 private:
  std::shared_ptr<Drawing> Enter(const char* member) const {
    return EnterRecord(drawing, erased, "SelectionSet", member);
  }
  std::vector<std::shared_ptr<EntityBase>> Live() const;
  void AddMember(const std::shared_ptr<EntityBase>& entity);
};

// What the command line was given: one record per command, in order.
struct CommandRecord {
  enum class Status {
    kDone,        // carried out
    kUnknown,     // not a command of the stand-in; the rest of the send went with it
    kIncomplete,  // the send ended before the command had all its answers; nothing done
    kFailed,      // an answer the command could not use (an unknown group, ...); nothing done
  };
  std::string command;               // as sent, e.g. "_HideObjects"
  std::vector<std::string> answers;  // the answers that followed it
  Status status = Status::kDone;
};

// What the view was asked to do: "Regen" {which}, "ZoomWindow" {x1, y1, z1, x2, y2, z2},
// "ZoomExtents" {}, "Highlight" {id, on}, "LayoutCreateViewport" {0 or 1} (a preference
// set), "PViewport.Update" {id}, "MLeader.Update" {id}.
struct ViewEvent {
  std::string what;
  std::vector<double> values;
};

// The view events of a drawing, in order. Each one added is told to the session's observer.
class ViewEventLog : public std::vector<ViewEvent> {
 public:
  ViewEventLog(const Session& session, const Drawing& drawing)
      : session_(session), drawing_(drawing) {}
  void push_back(ViewEvent event);

 private:
  const Session& session_;
  const Drawing& drawing_;
};

class Drawing : public cad::Document, public std::enable_shared_from_this<Drawing> {
 public:
  // A new drawing with layer "0", text style "Standard", the layout "Model" and one paper
  // layout "Layout1" unless `paperLayouts` names others. A side database has no program and
  // answers none of the document's members.
  static std::shared_ptr<Drawing> Create(std::shared_ptr<Session> session,
                                         std::weak_ptr<Program> program, std::string name,
                                         bool sideDatabase,
                                         const std::vector<std::string>& paperLayouts = {"Layout1"});
  Drawing(std::shared_ptr<Session> session, std::weak_ptr<Program> program, std::string name,
          bool sideDatabase);
  ~Drawing() override;

  // cad::Database
  cad::BlockPtr ModelSpace() override;
  cad::BlockPtr PaperSpace() override;
  cad::Layers& Layers() override;
  cad::Layouts& Layouts() override;
  cad::TextStyles& TextStyles() override;
  cad::Blocks& Blocks() override;
  cad::Dictionaries& Dictionaries() override;
  std::vector<cad::EntityPtr> CopyObjects(const std::vector<cad::EntityPtr>& objects,
                                          const cad::BlockPtr& owner) override;
  std::shared_ptr<cad::DbObject> ObjectIdToObject(cad::ObjectId id) override;
  std::string Name() override;
  // cad::Document
  cad::ApplicationPtr Application() override;
  cad::LayoutPtr ActiveLayout() override;
  void SetActiveLayout(const cad::LayoutPtr& layout) override;
  cad::LayerPtr ActiveLayer() override;
  void SetActiveLayer(const cad::LayerPtr& layer) override;
  cad::SelectionSets& SelectionSets() override;
  cad::Utility& Utility() override;
  cad::UserCoordinateSystems& UserCoordinateSystems() override;
  cad::UcsPtr ActiveUCS() override;
  void SetActiveUCS(const cad::UcsPtr& ucs) override;
  cad::ViewportPtr ActiveViewport() override;
  void SetActiveViewport(const cad::ViewportPtr& viewport) override;
  cad::Groups& Groups() override;
  bool MSpace() override;
  void SetMSpace(bool inModelSpace) override;
  cad::PViewportPtr ActivePViewport() override;
  void SetActivePViewport(const cad::PViewportPtr& viewport) override;
  int32_t ActiveSpace() override;
  void SetActiveSpace(int32_t space) override;
  cad::TextStylePtr ActiveTextStyle() override;
  void SetActiveTextStyle(const cad::TextStylePtr& style) override;
  runtime::Variant GetVariable(const std::string& name) override;
  void SetVariable(const std::string& name, const runtime::Variant& value) override;
  void SendCommand(const std::string& text) override;
  void Regen(int32_t which) override;

  // ---- The stand-in's own side, for tests, the host and the drawing files ----
  Session& GetSession() { return *session_; }
  bool IsSideDatabase() const { return sideDatabase_; }
  std::shared_ptr<Program> GetProgram() const { return program_.lock(); }
  void AttachProgram(std::weak_ptr<Program> program) { program_ = std::move(program); }

  // Adds an entity to a space of this drawing: gives it an id and registers it.
  void AddEntity(Space& space, const std::shared_ptr<EntityBase>& entity,
                 const cad::EntityPtr& asEntity);
  template <class T>
  std::shared_ptr<T> Add(Space& space, std::shared_ptr<T> entity) {
    AddEntity(space, entity, entity);
    return entity;
  }
  void RemoveEntity(EntityBase& entity);
  // The entity with that id, or null.
  std::shared_ptr<EntityBase> FindEntity(cad::ObjectId id) const;
  // Is the entity drawn (visible, not hidden by a command, its layer on and thawed)?
  bool IsDisplayed(cad::ObjectId id) const;

  // Registers an attribute of a block reference: an id, the drawing, the reference's space.
  void AddSubEntity(Space& space, const std::shared_ptr<EntityBase>& entity,
                    const cad::EntityPtr& asEntity);

  Space& Model() { return *modelSpace_; }
  // The spaces: model space first, then each paper layout's (no block definitions).
  std::vector<Space*> AllSpaces() const;
  // The active layout's space.
  Space* ActiveLayoutSpace() const;
  // Where the user works: model space in the model layout or inside a paper-space viewport
  // (MSpace), else the active layout's paper space.
  Space* CurrentSpace() const;
  // The active layout's record.
  LayoutRecord* ActiveLayoutRecord() const;
  // The active paper-space viewport while MSpace is true in a paper layout, else null.
  PViewportEntity* ViewportInUse() const;
  // The display coordinates of the current view (paper space: the sheet, WCS-aligned).
  ViewFrame CurrentView() const;

  // Block definitions, in order, and by name (without regard to case; null when none).
  const std::vector<std::shared_ptr<Space>>& BlockDefinitions() const { return blockDefs_; }
  Space* FindBlockDefinition(const std::string& name) const;
  Space& AddBlockDefinition(const std::string& name, const geom::Vec3& origin);  // existing or new
  // Model space, a paper space or a definition by block name.
  std::shared_ptr<Space> FindBlock(const std::string& name) const;
  // Multileader styles ("Standard" first).
  MLeaderStyleRecord* FindMLeaderStyle(const std::string& name) const;
  MLeaderStyleRecord& AddMLeaderStyle(const std::string& name);  // existing or new
  const std::vector<std::shared_ptr<MLeaderStyleRecord>>& MLeaderStyleList() const {
    return mleaderStyles_;
  }
  // The program's LayoutCreateViewport preference (true without a program).
  bool LayoutCreateViewportPreference() const;

  // Records. The layer of that name (without regard to case), or null.
  LayerRecord* FindLayer(const std::string& name) const;
  LayerRecord& AddLayer(const std::string& name);  // existing or new
  const std::vector<std::shared_ptr<LayerRecord>>& LayerList() const { return layers_; }
  TextStyleRecord* FindTextStyle(const std::string& name) const;
  TextStyleRecord& AddTextStyle(const std::string& name);
  const std::vector<std::shared_ptr<TextStyleRecord>>& TextStyleList() const { return styles_; }
  LayoutRecord* FindLayout(const std::string& name) const;
  LayoutRecord& AddLayout(const std::string& name);
  const std::vector<std::shared_ptr<LayoutRecord>>& LayoutList() const { return layouts_; }
  UcsRecord* FindUcs(const std::string& name) const;
  UcsRecord& PutUcs(const std::string& name, const geom::Vec3& origin, const geom::Vec3& xAxis,
                    const geom::Vec3& yAxis);  // throws kErrInvalidArgument for no plane
  const std::vector<std::shared_ptr<UcsRecord>>& UcsList() const { return ucss_; }
  GroupRecord* FindGroup(const std::string& name) const;
  GroupRecord& AddGroup(const std::string& name);
  const std::vector<std::shared_ptr<GroupRecord>>& GroupList() const { return groups_; }
  void EraseRecord(cad::ObjectId id);  // drops the id of a deleted record
  void DropSelectionSet(const SelectionSetObject* set);
  void DropGroup(const GroupRecord* group);
  void DropUcs(const UcsRecord* ucs);
  void DropLayer(const LayerRecord* layer);
  void DropTextStyle(const TextStyleRecord* style);
  void DropLayout(const LayoutRecord* layout);

  // The current UCS's name as UCSNAME gives it, its record (null for the world UCS or an
  // unnamed one such as "*TOP*") and its matrix.
  const std::string& UcsName() const { return ucsName_; }
  void SetUcsName(const std::string& name);  // the current UCS becomes an unnamed one
  // Makes the current UCS an unnamed one with these axes (the UCS view command).
  void SetUnnamedUcs(const geom::Matrix4& ucsToWcs);
  geom::Matrix4 CurrentUcsMatrix() const;
  const std::string& CurrentLayerName() const { return currentLayer_; }
  void SetCurrentLayerName(const std::string& name) { currentLayer_ = name; }
  const std::string& CurrentTextStyleName() const { return currentTextStyle_; }
  void SetCurrentTextStyleName(const std::string& name) { currentTextStyle_ = name; }
  void SetActiveLayoutName(const std::string& name);  // kErrKeyNotFound when absent

  // The view of the model layout (what VIEWDIR and VIEWCTR report).
  geom::Vec3 viewDirection{0, 0, 1};
  geom::Vec3 viewCenter{};
  double viewHeight = 100;
  // System variables that the stand-in stores without deriving them, by upper-case name.
  std::unordered_map<std::string, runtime::Variant> variables;

  // Every text given to SendCommand, and the commands read from them.
  const std::vector<std::string>& Sent() const { return sent_; }
  const std::vector<CommandRecord>& Commands() const { return commands_; }
  ViewEventLog& Events() { return events_; }
  const ViewEventLog& Events() const { return events_; }

  // The drawing file this drawing was read from or last saved to (empty for a new one).
  const std::filesystem::path& Path() const { return path_; }
  void SetPath(std::filesystem::path path) { path_ = std::move(path); }
  // Writes the drawing file (docs/drawing-format.md); throws DrawingFileError.
  void Save(const std::filesystem::path& path);

 private:
  friend class SelectionSetObject;
  template <class I, class Record>
  class RecordTable;
  class LayerTable;
  class LayoutTable;
  class TextStyleTable;
  class UcsTable;
  class GroupTable;
  class SelectionSetTable;
  class UtilityObject;
  class BlockTable;
  class DictionaryTable;
  class MLeaderStyleDictionary;

  void EnterDocument(const char* member) const;  // side databases throw kErrNotSupported
  void EnterDatabase(const char* member) const;
  void RunCommand(const std::string& command, const std::vector<std::string>& answers,
                  CommandRecord::Status& status);
  std::vector<std::shared_ptr<EntityBase>> GroupMembersFromAnswers(
      const std::vector<std::string>& answers, bool& ok);

  std::shared_ptr<Session> session_;
  std::weak_ptr<Program> program_;
  std::string name_;
  bool sideDatabase_;
  std::filesystem::path path_;

  std::shared_ptr<Space> modelSpace_;
  std::vector<std::shared_ptr<LayerRecord>> layers_;
  std::vector<std::shared_ptr<LayoutRecord>> layouts_;
  std::vector<std::shared_ptr<TextStyleRecord>> styles_;
  std::vector<std::shared_ptr<UcsRecord>> ucss_;
  std::vector<std::shared_ptr<GroupRecord>> groups_;
  std::vector<std::shared_ptr<SelectionSetObject>> selectionSets_;
  std::shared_ptr<ViewportRecord> viewport_;
  std::unordered_map<cad::ObjectId, std::weak_ptr<cad::DbObject>> objects_;
  std::unordered_map<cad::ObjectId, std::weak_ptr<EntityBase>> entities_;

  std::string activeLayout_ = "Model";
  std::string lastPaperLayout_;
  std::string currentLayer_ = "0";
  std::string currentTextStyle_ = "Standard";
  std::string ucsName_;
  std::shared_ptr<UcsRecord> activeUcs_;
  std::shared_ptr<UcsRecord> worldUcs_;  // what ActiveUCS gives when no named UCS is current
  std::optional<geom::Matrix4> unnamedUcs_;  // an unnamed current UCS with its own axes
  std::vector<std::shared_ptr<Space>> blockDefs_;
  std::vector<std::shared_ptr<MLeaderStyleRecord>> mleaderStyles_;
  // Made by MakeBlockTables (shared_ptr: the classes are complete only there).
  std::shared_ptr<BlockTable> blockTable_;
  std::shared_ptr<DictionaryTable> dictionaryTable_;
  std::shared_ptr<MLeaderStyleDictionary> mleaderStyleDictionary_;
  void MakeBlockTables();
  // Switches to a paper layout for the first time: it may get a viewport of its own.
  void FirstActivation(LayoutRecord& layout);
  int paperSpaceCount_ = 0;

  std::unique_ptr<LayerTable> layerTable_;
  std::unique_ptr<LayoutTable> layoutTable_;
  std::unique_ptr<TextStyleTable> textStyleTable_;
  std::unique_ptr<UcsTable> ucsTable_;
  std::unique_ptr<GroupTable> groupTable_;
  std::unique_ptr<SelectionSetTable> selectionSetTable_;
  std::unique_ptr<UtilityObject> utility_;

  std::vector<std::string> sent_;
  std::vector<CommandRecord> commands_;
  ViewEventLog events_;
};

}  // namespace simcad
