// Selection sets: selecting all, by window or crossing rectangle (plan extents), or by the
// scripted user's picks, through a filter.
#include <algorithm>

#include "platform/simcad/drawing.h"
#include "platform/simcad/errors.h"
#include "platform/simcad/selection_filter.h"

namespace simcad {
// Keeps a selection as an ordered list of shared entities without duplicates, which Select,
// SelectOnScreen and AddItems extend through AddMember. They add to what is already there; Clear
// and Delete empty the list. Erased entities stay in the list, but Count, Item and Items read it
// through Live, which skips them. Both selecting calls parse the filter before they look at an
// entity or prompt the user, so a malformed filter leaves the set as it was.
SelectionSetObject::SelectionSetObject(std::weak_ptr<Drawing> d, std::string n)
    : drawing(std::move(d)), name(std::move(n)) {}

// Built anew at each call, so positions shift when a member is erased: of A, B and C with B
// erased, Count gives 2 and Item(1) gives C.
std::vector<std::shared_ptr<EntityBase>> SelectionSetObject::Live() const {
  std::vector<std::shared_ptr<EntityBase>> out;
  for (const auto& m : members) {
    if (!m->erased) out.push_back(m);
  }
  return out;
}

// Compares pointers, not contents, and an entity selected again keeps its first position. The
// search is linear in the size of the set.
void SelectionSetObject::AddMember(const std::shared_ptr<EntityBase>& entity) {
  if (std::find(members.begin(), members.end(), entity) == members.end()) members.push_back(entity);
}

std::string SelectionSetObject::Name() {
  Enter("Name");
  return name;
}

int32_t SelectionSetObject::Count() {
  Enter("Count");
  return static_cast<int32_t>(Live().size());
}

cad::EntityPtr SelectionSetObject::Item(int32_t index) {
  Enter("Item");
  const auto live = Live();
  if (index < 0 || index >= static_cast<int32_t>(live.size())) {
    BadArgument("index " + std::to_string(index));
  }
  return live[static_cast<size_t>(index)]->Self();
}

std::vector<cad::EntityPtr> SelectionSetObject::Items() {
  Enter("Items");
  std::vector<cad::EntityPtr> out;
  for (const auto& m : Live()) out.push_back(m->Self());
  return out;
}

void SelectionSetObject::Select(int32_t mode, const std::optional<cad::Point3>& p1,
                                const std::optional<cad::Point3>& p2, const cad::Filter& filter) {
  auto d = Enter("Select");
  const SelectionFilter test(filter);
  switch (mode) {
    case cad::kSelectAll:
      // Goes through every space and ignores display state and viewport freezing, unlike the
      // window modes below.
      for (Space* s : d->AllSpaces()) {
        for (const auto& e : s->Entities()) {
          if (test.Matches(*e)) AddMember(e);
        }
      }
      return;
    case cad::kSelectWindow:
    case cad::kSelectCrossing: {
      if (!p1 || !p2) BadArgument("the window modes take two points");
      // The rectangle and the extents are compared as the current view shows them.
      const ViewFrame view = d->CurrentView();
      const geom::Vec3 a = view.ToDcs(*p1, false), b = view.ToDcs(*p2, false);
      // The two points may be any opposite corners: (5, 1) and (2, 7) in view coordinates give x
      // from 2 to 5 and y from 1 to 7.
      const double x0 = std::min(a[0], b[0]), x1 = std::max(a[0], b[0]);
      const double y0 = std::min(a[1], b[1]), y1 = std::max(a[1], b[1]);
      const PViewportEntity* viewport = d->ViewportInUse();
      for (const auto& e : d->CurrentSpace()->Entities()) {
        if (!e->Displayed() || !test.Matches(*e)) continue;
        if (viewport != nullptr && viewport->Freezes(e->layer)) continue;
        const auto box = e->Bounds();
        // An entity without extents is taken by neither mode.
        if (!box) continue;
        double lo[2] = {0, 0}, hi[2] = {0, 0};
        // All eight corners are projected, since in a turned view any of them may be the
        // outermost. The first one seeds lo and hi, so their initial zeros do not widen the range.
        const std::array<geom::Vec3, 8> corners = geom::Corners(*box);
        for (size_t corner = 0; corner < corners.size(); ++corner) {
          const geom::Vec3 p = view.ToDcs(corners[corner], false);
          for (int k = 0; k < 2; ++k) {
            lo[k] = corner == 0 ? p[k] : std::min(lo[k], p[k]);
            hi[k] = corner == 0 ? p[k] : std::max(hi[k], p[k]);
          }
        }
        // Edges count as inside, and depth along the view is ignored. With x from 0 to 10, an
        // entity spanning 8 to 12 at a fitting height is not inside but does meet the rectangle.
        const bool inside = lo[0] >= x0 && hi[0] <= x1 && lo[1] >= y0 && hi[1] <= y1;
        // This tests the box, not the shape, so a diagonal line is also taken by a rectangle that
        // overlaps just an empty corner of its box.
        const bool meets = lo[0] <= x1 && hi[0] >= x0 && lo[1] <= y1 && hi[1] >= y0;
        if (mode == cad::kSelectWindow ? inside : meets) AddMember(e);
      }
      return;
    }
    default: BadArgument("selection mode " + std::to_string(mode));
  }
}

void SelectionSetObject::SelectOnScreen(const cad::Filter& filter) {
  auto d = Enter("SelectOnScreen");
  const SelectionFilter test(filter);
  // Uses up one queued answer, even if its kind then turns out not to fit.
  const UserAnswer a = d->GetSession().user.Next("SelectOnScreen", "Select objects: ");
  switch (a.kind) {
    case UserAnswer::Kind::kPick:
      for (cad::ObjectId id : a.ids) {
        auto e = d->FindEntity(id);
        if (!e) {
          throw runtime::Error(runtime::kErrFail,
                               "The scripted pick names no object of the drawing: " + std::to_string(id));
        }
        // Only what is drawn in the active layout can be picked; the filter rejects the rest.
        const PViewportEntity* viewport = d->ViewportInUse();
        if (e->space == d->CurrentSpace() && e->Displayed() && test.Matches(*e) &&
            (viewport == nullptr || !viewport->Freezes(e->layer))) {
          AddMember(e);
        }
      }
      return;
    case UserAnswer::Kind::kError:
      throw runtime::Error(a.error, a.error == runtime::kErrUserCancelled ? "User cancelled"
                                                                          : "Automation error");
    case UserAnswer::Kind::kPoint:
    case UserAnswer::Kind::kEntity: break;
  }
  throw runtime::Error(runtime::kErrFail, "The scripted answer does not fit the prompt SelectOnScreen");
}

void SelectionSetObject::AddItems(const std::vector<cad::EntityPtr>& objects) {
  auto d = Enter("AddItems");
  std::vector<std::shared_ptr<EntityBase>> add;
  // Everything is checked before anything is added, so one bad object leaves the set unchanged. A
  // null pointer fails the cast and is refused too.
  for (const auto& o : objects) {
    auto e = std::dynamic_pointer_cast<EntityBase>(o);
    if (!e || e->erased || e->drawing.lock() != d) BadArgument("an object of another drawing");
    add.push_back(e);
  }
  for (const auto& e : add) AddMember(e);
}

void SelectionSetObject::Clear() {
  Enter("Clear");
  members.clear();
}

void SelectionSetObject::Delete() {
  auto d = Enter("Delete");
  erased = true;
  // Releases the entities now, so a caller still holding the deleted set does not keep them alive.
  members.clear();
  d->DropSelectionSet(this);
}

}  // namespace simcad
