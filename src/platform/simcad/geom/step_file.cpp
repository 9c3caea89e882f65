// The kernel's reading of a STEP text that passed the text check. The kernel's parser reads what
// it can and keeps going: an entity whose parameters are not of the kinds its type takes (a
// direction where a point belongs, too few parameters) is kept with an empty field and a fail
// recorded, and its transfer then follows the empty field. A file whose length unit takes its
// numbers far out crashes the kernel's shape repair as numbers beyond a double do. And a solid
// whose shell is not closed comes out a free shell, which would leave it out without a word.
#include <Interface_Check.hxx>
#include <STEPConstruct_UnitContext.hxx>
#include <STEPControl_Reader.hxx>
#include <StepBasic_NamedUnit.hxx>
#include <StepBasic_ProductDefinition.hxx>
#include <StepBasic_ProductDefinitionRelationship.hxx>
#include <StepData_StepModel.hxx>
#include <StepGeom_CartesianPoint.hxx>
#include <StepGeom_Curve.hxx>
#include <StepGeom_Pcurve.hxx>
#include <StepRepr_DefinitionalRepresentation.hxx>
#include <StepRepr_ProductDefinitionShape.hxx>
#include <StepRepr_PropertyDefinition.hxx>
#include <StepRepr_PropertyDefinitionRepresentation.hxx>
#include <StepRepr_Representation.hxx>
#include <StepRepr_RepresentationRelationship.hxx>
#include <StepRepr_ShapeRepresentationRelationship.hxx>
#include <StepShape_ContextDependentShapeRepresentation.hxx>
#include <StepShape_ManifoldSolidBrep.hxx>
#include <StepShape_VertexPoint.hxx>
#include <TopExp_Explorer.hxx>
#include <TransferBRep.hxx>
#include <Transfer_TransientProcess.hxx>
#include <XSControl_TransferReader.hxx>
#include <XSControl_WorkSession.hxx>

#include <algorithm>
#include <cmath>
#include <istream>
#include <locale>
#include <sstream>
#include <streambuf>
#include <vector>

#include "platform/simcad/geom/chain_walk.h"
#include "platform/simcad/geom/magnitude.h"
#include "platform/simcad/geom/shape_impl.h"
#include "platform/simcad/geom/step_text_check.h"

namespace simcad::geom {
namespace {

// How deep assemblies may nest (an assembly of an assembly ...): the kernel's transfer goes
// down them recursively, and ran out of stack at some 4,500 levels. Real ones have a few dozen.
constexpr uint32_t kMaxAssemblyDepth = 100;

// The text as a stream for the kernel, without a copy.
class TextBuffer : public std::streambuf {
 public:
  explicit TextBuffer(std::string_view text) {
    char* begin = const_cast<char*>(text.data());  // read only: the get area is never written
    setg(begin, begin, begin + text.size());
  }
};

// The first fail the kernel's parser recorded on an entity. Those it records on the header (a
// field of the file's name left empty as "$") are let be: the header holds no geometry.
std::optional<std::string> ReadFault(const StepData_StepModel& model, std::string_view text) {
  for (Standard_Integer i = 1; i <= model.NbEntities(); ++i) {
    const Handle(Interface_Check)& check = model.Check(i, true);
    if (check.IsNull() || !check->HasFailed()) continue;
    const auto entity = static_cast<uint32_t>(model.IdentLabel(model.Value(i)));
    return StepEntityFault(text, entity, "the geometry kernel cannot read it: " + KernelMessage(check->CFail(1)));
  }
  return std::nullopt;
}

// A length unit that takes the file's numbers to kMaxMagnitude mm or beyond (a unit of
// kilometres or one defined as 1e10 metres), as the kernel works the unit out.
std::optional<std::string> UnitFault(const StepData_StepModel& model, std::string_view text, double largest) {
  for (Standard_Integer i = 1; i <= model.NbEntities(); ++i) {
    const auto unit = Handle(StepBasic_NamedUnit)::DownCast(model.Value(i));
    if (unit.IsNull()) continue;
    STEPConstruct_UnitContext context;
    if (context.ComputeFactors(unit) != 0 || !context.LengthDone()) continue;
    const double millimetres = context.LengthFactor();
    if (std::isfinite(millimetres) && largest * millimetres < kMaxMagnitude) continue;
    std::ostringstream what;
    what.imbue(std::locale::classic());
    what << "a length unit of " << millimetres << " mm, which takes the file's largest number (" << largest
         << ") to " << kMaxMagnitudeText << " mm or beyond";
    return StepEntityFault(text, static_cast<uint32_t>(model.IdentLabel(unit)), what.str());
  }
  return std::nullopt;
}

// The product definitions whose shape each representation is, by the representation's place in
// the model.
std::vector<std::vector<Standard_Integer>> ShapeOwners(const StepData_StepModel& model) {
  std::vector<std::vector<Standard_Integer>> owners(static_cast<size_t>(model.NbEntities()) + 1);
  for (Standard_Integer i = 1; i <= model.NbEntities(); ++i) {
    const auto assignment = Handle(StepRepr_PropertyDefinitionRepresentation)::DownCast(model.Value(i));
    if (assignment.IsNull()) continue;
    const Handle(StepRepr_PropertyDefinition) property = assignment->Definition().PropertyDefinition();
    if (property.IsNull()) continue;
    const Standard_Integer product = model.Number(property->Definition().ProductDefinition());
    const Standard_Integer representation = model.Number(assignment->UsedRepresentation());
    if (product > 0 && representation > 0) owners[static_cast<size_t>(representation)].push_back(product);
  }
  return owners;
}

// An assembly nested deeper than kMaxAssemblyDepth, or one that holds itself, along the ways
// the kernel's transfer goes down from a product, recursively: to the parts its usages name,
// and to the products whose shapes the placements of those usages name (it finds a part's
// shape through its representation; a placement whose two shapes are both the assembly's own
// sent it round for ever). Walked without recursion.
std::optional<std::string> AssemblyFault(const StepData_StepModel& model, std::string_view text) {
  const Standard_Integer n = model.NbEntities();
  const auto label = [&](Standard_Integer entity) { return static_cast<uint32_t>(model.IdentLabel(model.Value(entity))); };
  std::vector<std::vector<Standard_Integer>> parts(static_cast<size_t>(n) + 1);
  for (Standard_Integer i = 1; i <= n; ++i) {
    const auto usage = Handle(StepBasic_ProductDefinitionRelationship)::DownCast(model.Value(i));
    if (usage.IsNull()) continue;
    const Standard_Integer whole = model.Number(usage->RelatingProductDefinition());
    const Standard_Integer part = model.Number(usage->RelatedProductDefinition());
    if (whole > 0 && part > 0) parts[static_cast<size_t>(whole)].push_back(part);
  }
  const auto owners = ShapeOwners(model);
  for (Standard_Integer i = 1; i <= n; ++i) {
    const auto placement = Handle(StepShape_ContextDependentShapeRepresentation)::DownCast(model.Value(i));
    if (placement.IsNull() || placement->RepresentedProductRelation().IsNull() || placement->RepresentationRelation().IsNull()) {
      continue;
    }
    const Handle(StepBasic_ProductDefinitionRelationship) usage =
        placement->RepresentedProductRelation()->Definition().ProductDefinitionRelationship();
    if (usage.IsNull()) continue;
    const Standard_Integer whole = model.Number(usage->RelatingProductDefinition());
    if (whole <= 0) continue;
    const Handle(StepRepr_RepresentationRelationship) relation = placement->RepresentationRelation();
    bool part = false;
    for (const Handle(StepRepr_Representation)& shape : {relation->Rep1(), relation->Rep2()}) {
      const Standard_Integer r = model.Number(shape);
      if (r <= 0) continue;
      const auto& of = owners[static_cast<size_t>(r)];
      if (std::find(of.begin(), of.end(), whole) != of.end()) continue;  // the assembly's own shape
      part = true;
      parts[static_cast<size_t>(whole)].insert(parts[static_cast<size_t>(whole)].end(), of.begin(), of.end());
    }
    if (!part) return StepEntityFault(text, label(i), "a placement of a part whose two shapes are both the assembly's own");
  }
  const auto fault =
      FirstChainFault(parts.size(), [&](size_t product) -> const std::vector<Standard_Integer>& { return parts[product]; },
                      kMaxAssemblyDepth);
  if (!fault) return std::nullopt;
  const auto product = static_cast<Standard_Integer>(fault->node);
  if (!fault->cycle) {
    return StepEntityFault(text, label(product), "assemblies nested more than " + std::to_string(kMaxAssemblyDepth) + " deep");
  }
  return StepEntityFault(text, label(product),
                         fault->next == fault->node
                             ? "an assembly that holds itself"
                             : "an assembly that holds #" + std::to_string(label(static_cast<Standard_Integer>(fault->next))) +
                                   ", which holds it");
}

// Entities of a kind the schema allows where the kernel takes a narrower one on trust: a
// parametric curve whose representation holds a point first, where the kernel reads a curve;
// a vertex on a point of the plane (a point of a curve's parameters), where it reads a point
// in space.
std::optional<std::string> KindFault(const StepData_StepModel& model, std::string_view text) {
  for (Standard_Integer i = 1; i <= model.NbEntities(); ++i) {
    if (const auto vertex = Handle(StepShape_VertexPoint)::DownCast(model.Value(i)); !vertex.IsNull()) {
      const auto point = Handle(StepGeom_CartesianPoint)::DownCast(vertex->VertexGeometry());
      if (point.IsNull() || point->NbCoordinates() == 3) continue;
      return StepEntityFault(text, static_cast<uint32_t>(model.IdentLabel(vertex)),
                             "a vertex on a point of " + std::to_string(point->NbCoordinates()) + " coordinates, not 3");
    }
    const auto pcurve = Handle(StepGeom_Pcurve)::DownCast(model.Value(i));
    if (pcurve.IsNull()) continue;
    const Handle(StepRepr_DefinitionalRepresentation) curve = pcurve->ReferenceToCurve();
    if (!curve.IsNull() && curve->NbItems() > 0 && !curve->ItemsValue(1).IsNull() &&
        curve->ItemsValue(1)->IsKind(STANDARD_TYPE(StepGeom_Curve))) {
      continue;
    }
    return StepEntityFault(text, static_cast<uint32_t>(model.IdentLabel(pcurve)),
                           "a curve on a surface whose representation holds no curve first");
  }
  return std::nullopt;
}

// A solid of the file that the kernel did not make a solid of: a free shell where the solid's
// shell is not closed, nothing where it could build none of its faces.
std::optional<std::string> SolidFault(const STEPControl_Reader& reader, std::string_view text) {
  const Handle(StepData_StepModel) model = reader.StepModel();
  const Handle(Transfer_TransientProcess) process = reader.WS()->TransferReader()->TransientProcess();
  if (process.IsNull()) return std::nullopt;
  for (Standard_Integer i = 1; i <= model->NbEntities(); ++i) {
    const Handle(Standard_Transient)& entity = model->Value(i);
    if (!entity->IsKind(STANDARD_TYPE(StepShape_ManifoldSolidBrep)) || !process->IsBound(entity)) continue;
    const TopoDS_Shape shape = TransferBRep::ShapeResult(process, entity);
    if (TopExp_Explorer(shape, TopAbs_SOLID).More()) continue;
    const auto number = static_cast<uint32_t>(model->IdentLabel(entity));
    const bool faces = TopExp_Explorer(shape, TopAbs_FACE).More();
    return StepEntityFault(text, number, faces ? "a shell of the solid is not closed" : "the geometry kernel cannot make the solid");
  }
  return std::nullopt;
}

}  // namespace

Result<TopoDS_Shape> ShapeOfStepText(std::string_view text, const StepTextFacts& facts, const std::string& name) {
  TextBuffer buffer(text);
  std::istream in(&buffer);
  STEPControl_Reader reader;
  if (reader.ReadStream(name.c_str(), in) != IFSelect_RetDone) {
    return {Status::kReadFailed, name + ": the geometry kernel cannot read it"};
  }
  const Handle(StepData_StepModel) model = reader.StepModel();
  if (const auto fault = ReadFault(*model, text)) return {Status::kReadFailed, name + ": " + *fault};
  if (const auto fault = UnitFault(*model, text, facts.largestNumber)) return {Status::kReadFailed, name + ": " + *fault};
  if (const auto fault = KindFault(*model, text)) return {Status::kReadFailed, name + ": " + *fault};
  if (const auto fault = AssemblyFault(*model, text)) return {Status::kReadFailed, name + ": " + *fault};
  reader.TransferRoots();
  if (const auto fault = SolidFault(reader, text)) return {Status::kUnsoundSolid, name + ": " + *fault};
  return reader.OneShape();
}

}  // namespace simcad::geom
