// A drawing database (the side database the CAD program gives through GetInterfaceObject) and
// the document, a database open in the CAD program with its user interface.
#pragma once

#include <string>
#include <vector>

#include "platform/cad/entity.h"
#include "platform/runtime/variant.h"

namespace cad {

class Database {
 public:
  virtual ~Database() = default;
  virtual BlockPtr ModelSpace() = 0;
  // The paper space of the active paper layout (of the last one active when "Model" is).
  virtual BlockPtr PaperSpace() = 0;
  virtual cad::Layers& Layers() = 0;
  virtual cad::Layouts& Layouts() = 0;
  virtual cad::TextStyles& TextStyles() = 0;
  // Blocks(name): model space, the paper spaces and the block definitions.
  virtual cad::Blocks& Blocks() = 0;
  // Dictionaries(name): "ACAD_MLEADERSTYLE".
  virtual cad::Dictionaries& Dictionaries() = 0;
  // Deep copies of the objects into `owner` (a space of this or another database; null = each
  // object's own space), in the given order; returns the copies. Layers the copies use are
  // added to the target database. Objects of different spaces, or a null object, throw
  // kErrInvalidArgument and copy nothing.
  virtual std::vector<EntityPtr> CopyObjects(const std::vector<EntityPtr>& objects,
                                             const BlockPtr& owner) = 0;
  // The object with that id in this database; an id that names none throws
  // runtime::kErrUnknownObject. See ObjectIdFromNumber for ids that come as numbers.
  virtual std::shared_ptr<DbObject> ObjectIdToObject(ObjectId id) = 0;
  // The drawing's file name ("Drawing1.dwg" for a new one).
  virtual std::string Name() = 0;
};

class Document : public Database {
 public:
  virtual ApplicationPtr Application() = 0;
  virtual LayoutPtr ActiveLayout() = 0;
  // Makes the layout current (TILEMODE follows: 1 for "Model", 0 otherwise).
  virtual void SetActiveLayout(const LayoutPtr& layout) = 0;
  virtual LayerPtr ActiveLayer() = 0;
  // A frozen layer throws kErrInvalidArgument.
  virtual void SetActiveLayer(const LayerPtr& layer) = 0;
  virtual cad::SelectionSets& SelectionSets() = 0;
  virtual cad::Utility& Utility() = 0;
  virtual cad::UserCoordinateSystems& UserCoordinateSystems() = 0;
  // The current UCS; the world UCS (a Ucs named "") when no named one is current.
  virtual UcsPtr ActiveUCS() = 0;
  // Makes the UCS current; UCSNAME then gives its name. A UCS deleted or of another document
  // throws kErrInvalidArgument.
  virtual void SetActiveUCS(const UcsPtr& ucs) = 0;
  // The model layout's current viewport; see Viewport for when its changes take effect. The
  // paper-space viewports are ActivePViewport's.
  virtual ViewportPtr ActiveViewport() = 0;
  virtual void SetActiveViewport(const ViewportPtr& viewport) = 0;
  virtual cad::Groups& Groups() = 0;
  // In a paper layout: true while the user works inside the active paper-space viewport
  // (model space), false in paper space. Setting true needs an active viewport that is on
  // (kErrFail otherwise); in the model layout MSpace is true and setting it throws kErrFail.
  virtual bool MSpace() = 0;
  virtual void SetMSpace(bool inModelSpace) = 0;
  // The active paper-space viewport of the active paper layout; none (or the model layout
  // active) throws kErrFail. Setting it takes a viewport of the active layout that is on:
  // another layout's or a deleted one throws kErrInvalidArgument, one that is off kErrFail.
  virtual PViewportPtr ActivePViewport() = 0;
  virtual void SetActivePViewport(const PViewportPtr& viewport) = 0;
  // kPaperSpace (0) or kModelSpace (1). Setting kPaperSpace in the model layout makes the last
  // active paper layout (the first one when none was) active, in paper space; setting
  // kModelSpace in a paper layout is SetMSpace(true), in the model layout nothing. Other
  // values throw kErrInvalidArgument.
  virtual int32_t ActiveSpace() = 0;
  virtual void SetActiveSpace(int32_t space) = 0;
  virtual TextStylePtr ActiveTextStyle() = 0;
  virtual void SetActiveTextStyle(const TextStylePtr& style) = 0;
  // A system variable, by name without regard to case: "TILEMODE" (Integer 1 in the model
  // layout, 0 in a paper layout), "VIEWDIR" (array of three Doubles), "VIEWCTR" (three
  // Doubles), "UCSNAME" (String: the current UCS's name, "" for the world UCS), "CTAB"
  // (String: the active layout's name), "ACADVER" (String), "CLAYER", "TEXTSTYLE", and any
  // other a drawing file or SetVariable gave. In a paper layout VIEWDIR and VIEWCTR are those
  // of the active paper-space viewport while MSpace is true (VIEWCTR: the view's centre in the
  // current UCS), else of paper space (VIEWDIR (0, 0, 1), VIEWCTR the sheet's view centre). An unknown name throws kErrInvalidArgument.
  virtual runtime::Variant GetVariable(const std::string& name) = 0;
  // Sets a variable. The derived ones (TILEMODE, VIEWDIR, UCSNAME, CTAB, ACADVER, CLAYER)
  // throw kErrInvalidArgument; use the members they follow.
  virtual void SetVariable(const std::string& name, const runtime::Variant& value) = 0;
  // Runs the text at the command line: answers separated by CR (character 13). The commands
  // "_HideObjects", "_IsolateObjects" (each with "_g" and a group name, ended by an empty
  // answer) and "_UnIsolateObjects" act on the objects' display; "_UCS" with "_view" makes
  // the current UCS an unnamed one (UCSNAME "") whose X and Y axes are those of the current
  // view's display coordinates, its origin kept; every send is recorded in order; an unknown
  // command is recorded as unknown, its answers ignored.
  virtual void SendCommand(const std::string& text) = 0;
  // Regenerates the drawing: kRegenActiveViewport or kRegenAllViewports.
  virtual void Regen(int32_t which) = 0;
};

}  // namespace cad
