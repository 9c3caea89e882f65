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
#include <StepData_StepModel.hxx>
#include <StepShape_ManifoldSolidBrep.hxx>
#include <TopExp_Explorer.hxx>
#include <TransferBRep.hxx>
#include <Transfer_TransientProcess.hxx>
#include <XSControl_TransferReader.hxx>
#include <XSControl_WorkSession.hxx>

#include <cmath>
#include <istream>
#include <locale>
#include <sstream>
#include <streambuf>

#include "platform/simcad/geom/shape_impl.h"
#include "platform/simcad/geom/step_text_check.h"

namespace simcad::geom {
namespace {

// The text as a stream for the kernel, without a copy.
class TextBuffer : public std::streambuf {
 public:
  explicit TextBuffer(std::string_view text) {
    char* begin = const_cast<char*>(text.data());  // read only: the get area is never written
    setg(begin, begin, begin + text.size());
  }
};

// A message of the kernel in printable ASCII, cut short.
std::string KernelMessage(const char* message) {
  std::string out;
  for (const char* c = message; c != nullptr && *c != '\0' && out.size() < 200; ++c) {
    out += (*c >= 0x20 && *c < 0x7f) ? *c : '?';
  }
  return out;
}

// The first fail the kernel's parser recorded: on an entity, or on the file as a whole.
std::optional<std::string> ReadFault(const StepData_StepModel& model, std::string_view text) {
  for (Standard_Integer i = 1; i <= model.NbEntities(); ++i) {
    const Handle(Interface_Check)& check = model.Check(i, true);
    if (check.IsNull() || !check->HasFailed()) continue;
    const auto entity = static_cast<uint32_t>(model.IdentLabel(model.Value(i)));
    return StepEntityFault(text, entity, "the geometry kernel cannot read it: " + KernelMessage(check->CFail(1)));
  }
  const Handle(Interface_Check)& global = model.GlobalCheck(true);
  if (!global.IsNull() && global->HasFailed()) {
    return "the geometry kernel cannot read the file: " + KernelMessage(global->CFail(1));
  }
  return std::nullopt;
}

// A length unit that takes the file's numbers to kMaxStepNumber mm or beyond (a unit of
// kilometres or one defined as 1e10 metres), as the kernel works the unit out.
std::optional<std::string> UnitFault(const StepData_StepModel& model, std::string_view text, double largest) {
  for (Standard_Integer i = 1; i <= model.NbEntities(); ++i) {
    const auto unit = Handle(StepBasic_NamedUnit)::DownCast(model.Value(i));
    if (unit.IsNull()) continue;
    STEPConstruct_UnitContext context;
    if (context.ComputeFactors(unit) != 0 || !context.LengthDone()) continue;
    const double millimetres = context.LengthFactor();
    if (std::isfinite(millimetres) && largest * millimetres < kMaxStepNumber) continue;
    std::ostringstream what;
    what.imbue(std::locale::classic());
    what << "a length unit of " << millimetres << " mm, which takes the file's largest number (" << largest
         << ") to 1e11 mm or beyond";
    return StepEntityFault(text, static_cast<uint32_t>(model.IdentLabel(unit)), what.str());
  }
  return std::nullopt;
}

// A solid of the file that the kernel did not make a solid of.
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
    return StepEntityFault(text, number, shape.IsNull() ? "the geometry kernel cannot make the solid"
                                                        : "a shell of the solid is not closed");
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
  reader.TransferRoots();
  if (const auto fault = SolidFault(reader, text)) return {Status::kUnsoundSolid, name + ": " + *fault};
  return reader.OneShape();
}

}  // namespace simcad::geom
