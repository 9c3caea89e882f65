// Drawing files in JSON: a strict reader that names the file and the field of every problem,
// and a writer of the same form. One table of solid kinds drives both directions.
#include "platform/simcad/drawing_file.h"

#include <cmath>
#include <cstdint>
#include <fstream>
#include <limits>
#include <map>
#include <new>
#include <numbers>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>
#include <unordered_set>

#include "platform/runtime/file_write.h"
#include "platform/runtime/text.h"
#include "platform/simcad/blocks.h"
#include "platform/simcad/coordinate_bound.h"
#include "platform/simcad/entities.h"
#include "platform/simcad/world.h"

namespace simcad {

using Json = nlohmann::ordered_json;

// The field may be empty for a problem of the whole file; its part of the message and the second
// colon are then dropped. With file a.json, field layers[2].color and problem missing the text is
// "a.json: layers[2].color: missing". The field is kept apart in field_ as well, so it can be had
// without parsing the message.
DrawingFileError::DrawingFileError(const std::filesystem::path& file, const std::string& field,
                                   const std::string& problem)
    : std::runtime_error(file.string() + ": " + (field.empty() ? "" : field + ": ") + problem),
      field_(field) {}

namespace {

// One row ties a solid kind to its word in the file. SolidKindText goes from kind to word and
// SolidKindOf from word to kind, both by taking the first row that matches.
struct SolidKindName {
  SolidSource::Kind kind;
  const char* name;
};
// The word "brep" stands in two rows, so the order matters: SolidKindOf("brep") stops at kBrep,
// and ReadSolidSource changes the kind to kBrepText when the entry carries a "text" field. With
// the rows swapped, an entry that names a file would start as kBrepText and miss that test. A new
// kind needs a row here as well as a case in each switch over the kinds.
constexpr SolidKindName kSolidKinds[] = {
    {SolidSource::Kind::kBox, "box"},         {SolidSource::Kind::kCylinder, "cylinder"},
    {SolidSource::Kind::kCone, "cone"},       {SolidSource::Kind::kSphere, "sphere"},
    {SolidSource::Kind::kExtrusion, "extrusion"}, {SolidSource::Kind::kBrep, "brep"},
    {SolidSource::Kind::kStep, "step"},       {SolidSource::Kind::kBrepText, "brep"},
};

const char* SolidKindText(SolidSource::Kind kind) {
  for (const auto& k : kSolidKinds) {
    if (k.kind == kind) return k.name;
  }
  // Reached when a kind has no row in kSolidKinds; the return after it gives the function a value
  // on that path.
  VELMORA_CHECK(false);
  return "";
}

// The writer uses these words for row types and for the keys of "rowStyles", and ReadTable looks
// the styles up by the same words. A type that is neither title nor header is written as data.
const char* RowTypeText(int32_t type) {
  switch (type) {
    case cad::kRowTitle: return "title";
    case cad::kRowHeader: return "header";
    default: return "data";
  }
}

// ---------------------------------------------------------------- reading

class Reader {
 public:
  explicit Reader(std::filesystem::path file) : file_(std::move(file)) {}

  // Problems found while reading end here and leave as an exception, so callers need no error
  // returns. The noreturn mark is what lets functions such as ContentOf and StateOf end with a
  // call to Fail instead of a return, and lets code after a null check use the pointer.
  [[noreturn]] void Fail(const std::string& field, const std::string& problem) const {
    throw DrawingFileError(file_, field, problem);
  }
  const std::filesystem::path& File() const { return file_; }

 private:
  std::filesystem::path file_;
};

// Coordinates and sizes stay below kMaxMagnitude (coordinate_bound.h).
const std::string kBeyondMagnitude = "out of range: " + geom::MagnitudeRule();

// A whole number of the file; nullopt for anything else, and for an unsigned value above the
// int64_t range, which get<int64_t>() would wrap to a negative number.
std::optional<int64_t> WholeNumber(const Json& v) {
  // The parser stores a whole number without a minus sign as unsigned and a negative one as
  // signed, so both forms are handled. A number written as 3.0 is held as floating point and gives
  // nullopt, as do texts and booleans.
  if (v.is_number_unsigned()) {
    const uint64_t u = v.get<uint64_t>();
    // The comparison comes before the cast: 9223372036854775807 passes, while 9223372036854775808
    // is one above the int64_t maximum and gives nullopt.
    if (u > static_cast<uint64_t>(std::numeric_limits<int64_t>::max())) return std::nullopt;
    return static_cast<int64_t>(u);
  }
  if (v.is_number_integer()) return v.get<int64_t>();
  return std::nullopt;
}

// A number of the file within the magnitude of coordinates and sizes.
double BoundedNumber(const Reader& reader, const Json& v, const std::string& path) {
  // The value must already be known to be a number, since get<double>() throws a library exception
  // for other types and the field name would be lost. Callers test is_number() first.
  const double d = v.get<double>();
  if (!WithinMagnitude(d)) reader.Fail(path, kBeyondMagnitude);
  return d;
}

// An object of the file whose keys are read one by one; Done() rejects the keys nobody read.
class Fields {
 public:
  // The reader and the object are held by reference, so both must outlive this Fields. The check
  // for an object happens here, before any lookup, which means an entry such as null or a list is
  // reported under its own path.
  Fields(const Reader& reader, const Json& object, std::string path)
      : reader_(reader), object_(object), path_(std::move(path)) {
    if (!object_.is_object()) reader_.Fail(path_, "expected an object");
  }

  std::string Path(const std::string& key) const { return path_.empty() ? key : path_ + "." + key; }
  // Asking whether a key exists does not count as reading it. A key tested with Has must still be
  // taken through one of the reading methods, or Done() reports it as unknown.
  bool Has(const std::string& key) const { return object_.contains(key); }
  // Marks the key as read even when it is absent, then returns null for an absent key. A key whose
  // value is JSON null is present: the pointer is not null, and the type check of the caller
  // refuses it. The pointer leads into the parsed tree, so it is valid as long as that tree is
  // unchanged.
  const Json* Get(const std::string& key) {
    read_.insert(key);
    auto it = object_.find(key);
    return it == object_.end() ? nullptr : &*it;
  }
  const Json& Require(const std::string& key) {
    const Json* v = Get(key);
    if (v == nullptr) reader_.Fail(Path(key), "missing");
    return *v;
  }

  // Without a fallback the key is required; with one, an absent key gives the fallback untouched,
  // with no check of its magnitude. A present value must be a number within the bound whichever
  // way it was asked for. String and Point choose between Get and Require in the same way.
  double Number(const std::string& key, std::optional<double> fallback = std::nullopt) {
    const Json* v = fallback ? Get(key) : &Require(key);
    if (v == nullptr) return *fallback;
    if (!v->is_number()) reader_.Fail(Path(key), "expected a number");
    return BoundedNumber(reader_, *v, Path(key));
  }
  // An optional number that `valid` accepts; `expected` says which numbers it takes.
  template <class Valid>
  double NumberWhere(const std::string& key, double fallback, Valid valid, const char* expected) {
    // The fallback passes through `valid` too, so a default taken from a style record has to
    // satisfy the same rule as a number from the file.
    const double d = Number(key, fallback);
    if (!valid(d)) reader_.Fail(Path(key), std::string("expected ") + expected);
    return d;
  }
  double Positive(const std::string& key) {
    const double d = Number(key);
    // Written as !(d > 0) instead of d <= 0 so that a NaN fails as well, because comparisons with
    // NaN are false.
    if (!(d > 0) || !std::isfinite(d)) reader_.Fail(Path(key), "expected a positive number");
    return d;
  }
  int32_t Integer(const std::string& key, int32_t fallback, int32_t lo, int32_t hi) {
    const Json* v = Get(key);
    // The fallback is returned before the range check and may lie outside lo to hi.
    // ReadSolidSource relies on this: its index falls back to -1 though the file may give 0 or
    // more, so -1 can only mean that the key was absent.
    if (v == nullptr) return fallback;
    const std::optional<int64_t> n = WholeNumber(*v);
    // The range is tested on the 64-bit value, before the cast to 32 bits. A value of 4294967297
    // is refused here, while casting first would turn it into 1.
    if (!n || *n < lo || *n > hi) {
      reader_.Fail(Path(key), "expected a whole number from " + std::to_string(lo) + " to " +
                                  std::to_string(hi));
    }
    return static_cast<int32_t>(*n);
  }
  bool Bool(const std::string& key, bool fallback) {
    const Json* v = Get(key);
    if (v == nullptr) return fallback;
    if (!v->is_boolean()) reader_.Fail(Path(key), "expected true or false");
    return v->get<bool>();
  }
  std::string String(const std::string& key, std::optional<std::string> fallback = std::nullopt) {
    const Json* v = fallback ? Get(key) : &Require(key);
    if (v == nullptr) return *fallback;
    if (!v->is_string()) reader_.Fail(Path(key), "expected a text");
    return v->get<std::string>();
  }
  geom::Vec3 Point(const std::string& key, std::optional<geom::Vec3> fallback = std::nullopt) {
    const Json* v = fallback ? Get(key) : &Require(key);
    if (v == nullptr) return *fallback;
    return PointOf(*v, Path(key));
  }
  geom::Vec3 PointOf(const Json& v, const std::string& path) const {
    // The order of the tests matters: the element lookups are valid only once the value is known
    // to be a list of exactly 3.
    if (!v.is_array() || v.size() != 3 || !v[0].is_number() || !v[1].is_number() || !v[2].is_number()) {
      reader_.Fail(path, "expected 3 numbers");
    }
    return {BoundedNumber(reader_, v[0], path), BoundedNumber(reader_, v[1], path),
            BoundedNumber(reader_, v[2], path)};
  }
  const Json& Array(const std::string& key) {
    const Json& v = Require(key);
    if (!v.is_array()) reader_.Fail(Path(key), "expected a list");
    return v;
  }
  // An absent key gives null and an empty list gives a pointer to it, so callers can tell the two
  // apart. For "layouts" the difference is visible: no key makes one default layout, an empty list
  // makes none.
  const Json* OptionalArray(const std::string& key) {
    const Json* v = Get(key);
    if (v != nullptr && !v->is_array()) reader_.Fail(Path(key), "expected a list");
    return v;
  }

  // Call it after the last read of the object, since a key that is read later would be reported as
  // unknown. The keys are walked in file order, so the first unknown one in the file is the one
  // named. This is how a misspelled optional field becomes an error instead of silently taking its
  // default.
  void Done() const {
    for (auto it = object_.begin(); it != object_.end(); ++it) {
      if (!read_.count(it.key())) reader_.Fail(Path(it.key()), "unknown field");
    }
  }
  const Reader& GetReader() const { return reader_; }

 private:
  const Reader& reader_;
  const Json& object_;
  std::string path_;
  std::set<std::string> read_;
};

// Builds the path of a list element, counted from 0: Indexed("layers", 2) gives "layers[2]".
// FileChecker writes its slots in the same form, so both passes name fields alike.
std::string Indexed(const std::string& path, size_t i) { return path + "[" + std::to_string(i) + "]"; }

// Names of one table (layers, text styles, UCSs) may appear once each, compared without regard
// to case; a second entry would silently replace the first.
class UniqueNames {
 public:
  // `what` is kept as a pointer, so it must outlive the object; the callers pass string literals.
  // It is the noun used in the messages, as in: layer "Walls" twice.
  UniqueNames(const Reader& reader, const char* what) : reader_(reader), what_(what) {}
  void Add(const std::string& name, const std::string& path) {
    if (name.empty()) reader_.Fail(path, std::string("empty ") + what_ + " name");
    // Each name is compared with all earlier ones, since the match ignores case: "Walls" after
    // "WALLS" is refused. The cost grows with the square of the table's length.
    for (const auto& seen : seen_) {
      if (runtime::EqualsNoCase(seen, name)) reader_.Fail(path, std::string(what_) + " \"" + name + "\" twice");
    }
    seen_.push_back(name);
  }

 private:
  const Reader& reader_;
  const char* what_;
  std::vector<std::string> seen_;
};

// Takes the owner's Fields, not the value, so that "placement" is marked as read there and the
// owner's Done() accepts it. An absent placement gives a default Placement. Rotations are kept in
// file order.
Placement ReadPlacement(Fields& owner) {
  Placement p;
  const Json* v = owner.Get("placement");
  if (v == nullptr) return p;
  Fields f(owner.GetReader(), *v, owner.Path("placement"));
  if (const Json* rotate = f.OptionalArray("rotate")) {
    for (size_t i = 0; i < rotate->size(); ++i) {
      const Json& r = (*rotate)[i];
      const std::string path = Indexed(f.Path("rotate"), i);
      if (!r.is_array() || r.size() != 4 || !r[0].is_number() || !r[1].is_number() ||
          !r[2].is_number() || !r[3].is_number()) {
        f.GetReader().Fail(path, "expected [ax, ay, az, degrees]");
      }
      const std::array<double, 4> q{BoundedNumber(f.GetReader(), r[0], path), BoundedNumber(f.GetReader(), r[1], path),
                                    BoundedNumber(f.GetReader(), r[2], path), BoundedNumber(f.GetReader(), r[3], path)};
      // A rotation needs an axis direction, so [0, 0, 0, 90] is refused. The axis need not have
      // length 1 to be accepted here.
      if (q[0] == 0 && q[1] == 0 && q[2] == 0) f.GetReader().Fail(path, "the axis is zero");
      p.rotate.push_back(q);
    }
  }
  p.translate = f.Point("translate", geom::Vec3{});
  f.Done();
  return p;
}

// Two vertices are enough because an edge may be an arc: two arcs between the same two points
// already enclose an area. A vertex without a third number gets bulge 0, a straight edge, and
// ProfileJson writes that bulge back by leaving it out.
geom::Profile ReadProfile(const Reader& reader, const Json& v, const std::string& path) {
  if (!v.is_array() || v.size() < 2) reader.Fail(path, "expected a list of at least 2 vertices");
  geom::Profile profile;
  for (size_t i = 0; i < v.size(); ++i) {
    const Json& p = v[i];
    const bool ok = p.is_array() && (p.size() == 2 || p.size() == 3) && p[0].is_number() &&
                    p[1].is_number() && (p.size() == 2 || p[2].is_number());
    if (!ok) reader.Fail(Indexed(path, i), "expected [x, y] or [x, y, bulge]");
    const std::string vertexPath = Indexed(path, i);
    profile.push_back({BoundedNumber(reader, p[0], vertexPath), BoundedNumber(reader, p[1], vertexPath),
                       p.size() == 3 ? BoundedNumber(reader, p[2], vertexPath) : 0.0});
  }
  // An arc stands off its chord by |bulge| * chord / 2 (about that far for arcs of more than a
  // half turn too), which must stay within the bound as well.
  for (size_t i = 0; i < profile.size(); ++i) {
    // This is a second loop because each edge needs its end vertex, and the last edge runs back to
    // vertex 0 through the modulo. With vertices (0,0) and (10,0) and a bulge of 1 on the first,
    // the arc stands 1 * 10 / 2 = 5 off its chord. A profile can fail here though each of its
    // coordinates is within the bound.
    const geom::ProfileVertex& a = profile[i];
    const geom::ProfileVertex& b = profile[(i + 1) % profile.size()];
    if (!WithinMagnitude(std::abs(a.bulge) * std::hypot(b.x - a.x, b.y - a.y) / 2)) {
      reader.Fail(Indexed(path, i), kBeyondMagnitude);
    }
  }
  return profile;
}

// The shape fields of a solid entry (its "type" already read).
SolidSource ReadSolidSource(Fields& f, SolidSource::Kind kind) {
  SolidSource s;
  s.kind = kind;
  switch (kind) {
    case SolidSource::Kind::kBox: {
      s.size = f.Point("size");
      for (double d : s.size) {
        if (!(d > 0) || !std::isfinite(d)) f.GetReader().Fail(f.Path("size"), "expected 3 positive numbers");
      }
      break;
    }
    case SolidSource::Kind::kCylinder:
    case SolidSource::Kind::kCone:
      s.radius = f.Positive("radius");
      s.height = f.Positive("height");
      break;
    case SolidSource::Kind::kSphere: s.radius = f.Positive("radius"); break;
    case SolidSource::Kind::kExtrusion: {
      s.profile = ReadProfile(f.GetReader(), f.Require("profile"), f.Path("profile"));
      if (const Json* holes = f.OptionalArray("holes")) {
        for (size_t i = 0; i < holes->size(); ++i) {
          s.holes.push_back(ReadProfile(f.GetReader(), (*holes)[i], Indexed(f.Path("holes"), i)));
        }
      }
      s.height = f.Positive("height");
      break;
    }
    case SolidSource::Kind::kBrep:
    case SolidSource::Kind::kStep:
    case SolidSource::Kind::kBrepText: {
      // The kind arrives as kBrep for both forms, and the "text" field decides. An entry with both
      // "text" and "file" takes the text, leaves "file" unread and is then refused by Done() as
      // having an unknown field.
      if (kind == SolidSource::Kind::kBrep && f.Has("text")) {
        s.kind = SolidSource::Kind::kBrepText;
        s.text = f.String("text");
        // This break leaves the switch, not just the if, so the file and index are skipped but the
        // placement below is still read.
        break;
      }
      const std::filesystem::path relative = f.String("file");
      // A relative file name counts from the folder of the drawing, not from the working
      // directory; an absolute one replaces that folder, as the path operator / does. For
      // drawings/a.json, "../parts/b.step" becomes "drawings/../parts/b.step" and is normalized to
      // "parts/b.step". RelativePath turns this back when writing.
      s.file = (f.GetReader().File().parent_path() / relative).lexically_normal().string();
      // A value of -1 stands for no index given and makes BuildSolids take each solid in the file.
      // It cannot be written in the file, where the range starts at 0.
      s.index = f.Integer("index", -1, 0, 1 << 30);
      break;
    }
  }
  s.placement = ReadPlacement(f);
  return s;
}

// The solids a source makes (a file without "index" makes one per solid in it), placed.
std::vector<std::pair<geom::Solid, SolidSource>> BuildSolids(const Reader& reader,
                                                             const SolidSource& source,
                                                             const std::string& path) {
  // Not marked noreturn, but it does not come back, because Reader::Fail throws. The code after
  // each call counts on that when it takes the value of a result.
  auto fail = [&](const std::string& field, geom::Status status, const std::string& message) {
    reader.Fail(field, std::string(geom::StatusText(status)) + (message.empty() ? "" : ": " + message));
  };
  std::vector<std::pair<geom::Solid, SolidSource>> out;
  // Solids are built at the origin form of their shape and moved here, in one place for all kinds.
  // The source travels with the placed shape, so the writer can put the shape down again from its
  // fields and not from its geometry.
  auto add = [&](const geom::Solid& base, SolidSource s) {
    auto placed = base.Transformed(s.placement.Matrix());
    if (!placed) fail(path + ".placement", placed.GetStatus(), placed.Message());
    out.emplace_back(std::move(placed).Value(), std::move(s));
  };
  auto single = [&](geom::Result<geom::Solid> made, const std::string& field) {
    if (!made) fail(field, made.GetStatus(), made.Message());
    add(made.Value(), source);
  };
  switch (source.kind) {
    case SolidSource::Kind::kBox: single(geom::Solid::Box(source.size), path + ".size"); break;
    case SolidSource::Kind::kCylinder:
      single(geom::Solid::Cylinder(source.radius, source.height), path);
      break;
    case SolidSource::Kind::kCone: single(geom::Solid::Cone(source.radius, source.height), path); break;
    case SolidSource::Kind::kSphere: single(geom::Solid::Sphere(source.radius), path); break;
    case SolidSource::Kind::kExtrusion:
      single(geom::Solid::Extrusion(source.profile, source.holes, source.height), path + ".profile");
      break;
    case SolidSource::Kind::kBrepText: single(geom::Solid::FromBrepText(source.text), path + ".text"); break;
    case SolidSource::Kind::kBrep:
    case SolidSource::Kind::kStep: {
      auto solids = source.kind == SolidSource::Kind::kBrep ? geom::Solid::ReadBrep(source.file)
                                                            : geom::Solid::ReadStep(source.file);
      if (!solids) fail(path + ".file", solids.GetStatus(), solids.Message());
      const auto& all = solids.Value();
      // The upper bound can be checked only now that the file has been read. With 3 solids in the
      // file, indexes 0 to 2 are accepted and 3 is reported under "index".
      if (source.index >= 0) {
        if (source.index >= static_cast<int>(all.size())) {
          reader.Fail(path + ".index", "the file holds " + std::to_string(all.size()) + " solids");
        }
        add(all[static_cast<size_t>(source.index)], source);
      } else {
        for (size_t k = 0; k < all.size(); ++k) {
          // Each solid gets its own copy of the source with its own index. A file of 3 solids read
          // without an index yields sources with 0, 1 and 2; they are later written as three
          // separate entries, each naming one solid instead of the whole file again.
          SolidSource s = source;
          s.index = static_cast<int>(k);
          add(all[k], s);
        }
      }
      break;
    }
  }
  return out;
}

// A result of nullopt means the word is not a solid type. ReadEntity then goes on to its other
// types, while a region's inner solid is refused.
std::optional<SolidSource::Kind> SolidKindOf(const std::string& type) {
  for (const auto& k : kSolidKinds) {
    if (type == k.name) return k.kind;
  }
  return std::nullopt;
}

void ReadCommon(Fields& f, Drawing& drawing, EntityBase& e) {
  e.layer = f.String("layer", std::string("0"));
  // The layer must exist already, including "0" when the field is left out, so the layers have to
  // be in the drawing before any entity is read.
  if (drawing.FindLayer(e.layer) == nullptr) f.GetReader().Fail(f.Path("layer"), "no layer \"" + e.layer + "\" in layers");
  // The record's own spelling replaces the one in the file, so the entity and the layer table
  // agree exactly. Text styles, blocks and multileader styles are treated the same way below.
  e.layer = drawing.FindLayer(e.layer)->name;
  e.color = f.Integer("color", cad::kColorByLayer, 0, 256);
  e.visible = f.Bool("visible", true);
}

// Starts from the defaults of RowStyle and changes what the file gives; just the text height
// default comes from the caller. The two grid lists are whole or absent: 6 entries replace the
// defaults, any other count is an error.
TableEntity::RowStyle ReadRowStyle(Fields& f, const Drawing& drawing, double defaultHeight) {
  TableEntity::RowStyle s;
  s.textStyle = f.String("textStyle", s.textStyle);
  // The lookup runs on the default style name too, so a row style without "textStyle" still needs
  // that style in the drawing.
  const TextStyleRecord* style = drawing.FindTextStyle(s.textStyle);
  if (style == nullptr) f.GetReader().Fail(f.Path("textStyle"), "no text style \"" + s.textStyle + "\" in textStyles");
  s.textStyle = style->name;
  s.textHeight = f.NumberWhere("textHeight", defaultHeight, [](double h) { return h > 0; }, "a positive number");
  if (const Json* w = f.OptionalArray("gridLineWeights")) {
    if (w->size() != 6) f.GetReader().Fail(f.Path("gridLineWeights"), "expected 6 whole numbers");
    for (size_t k = 0; k < 6; ++k) {
      const std::optional<int64_t> weight = WholeNumber((*w)[k]);
      if (!weight || *weight < -3 || *weight > 211) {
        f.GetReader().Fail(Indexed(f.Path("gridLineWeights"), k), "expected a whole number from -3 to 211");
      }
      s.gridWeight[k] = static_cast<int32_t>(*weight);
    }
  }
  if (const Json* v = f.OptionalArray("gridVisible")) {
    if (v->size() != 6) f.GetReader().Fail(f.Path("gridVisible"), "expected 6 booleans");
    for (size_t k = 0; k < 6; ++k) {
      if (!(*v)[k].is_boolean()) f.GetReader().Fail(Indexed(f.Path("gridVisible"), k), "expected true or false");
      s.gridVisible[k] = (*v)[k].get<bool>();
    }
  }
  f.Done();
  return s;
}

std::shared_ptr<TableEntity> ReadTable(Fields& f, const Drawing& drawing) {
  const Reader& reader = f.GetReader();
  // The table starts with no rows and no columns, and both lists are filled below. The column
  // widths come first because each row's cell count is checked against them.
  auto t = std::make_shared<TableEntity>(f.Point("insertion"), 0, 0, 0, 0);
  t->xDirection = f.Point("xDirection", geom::Vec3{1, 0, 0});
  t->yDirection = f.Point("yDirection", geom::Vec3{0, 1, 0});
  const Json& widths = f.Array("columnWidths");
  for (size_t c = 0; c < widths.size(); ++c) {
    // The number test has to come first, as get<double>() throws on other types. The sign is
    // tested here and the magnitude on the next line, so a width of 0 and an oversized one give
    // different messages.
    if (!widths[c].is_number() || !(widths[c].get<double>() > 0)) reader.Fail(Indexed(f.Path("columnWidths"), c), "expected a positive number");
    t->columnWidths.push_back(BoundedNumber(reader, widths[c], Indexed(f.Path("columnWidths"), c)));
  }
  if (t->columnWidths.empty()) reader.Fail(f.Path("columnWidths"), "a table has at least one column");
  const Json& rows = f.Array("rows");
  if (rows.empty()) reader.Fail(f.Path("rows"), "a table has at least one row");
  for (size_t r = 0; r < rows.size(); ++r) {
    Fields rf(reader, rows[r], Indexed(f.Path("rows"), r));
    TableEntity::Row row;
    const std::string type = rf.String("type");
    if (type == "title") row.type = cad::kRowTitle;
    else if (type == "header") row.type = cad::kRowHeader;
    else if (type == "data") row.type = cad::kRowData;
    else reader.Fail(rf.Path("type"), "expected \"title\", \"header\" or \"data\"");
    row.height = rf.Positive("height");
    const Json& cells = rf.Array("cells");
    // Keeps the table rectangular: every row holds exactly as many cells as there are column
    // widths. With 3 widths, a row of 2 cells is refused, not padded.
    if (cells.size() != t->columnWidths.size()) reader.Fail(rf.Path("cells"), "expected one cell per column");
    for (size_t c = 0; c < cells.size(); ++c) {
      Fields cf(reader, cells[c], Indexed(rf.Path("cells"), c));
      TableEntity::Cell cell;
      cell.text = cf.String("text", std::string());
      cell.alignment = cf.Integer("alignment", 1, 1, 9);
      cf.Done();
      row.cells.push_back(cell);
    }
    rf.Done();
    t->rows.push_back(std::move(row));
  }
  auto notNegative = [](double m) { return m >= 0; };
  // The margins fall back to what the new table already holds, so their defaults are set in one
  // place, the table itself. Zero is allowed here, unlike for heights and widths.
  t->horzMargin = f.NumberWhere("horzCellMargin", t->horzMargin, notNegative, "a number of 0 or more");
  t->vertMargin = f.NumberWhere("vertCellMargin", t->vertMargin, notNegative, "a number of 0 or more");
  if (const Json* styles = f.Get("rowStyles")) {
    Fields sf(reader, *styles, f.Path("rowStyles"));
    // A row type missing from "rowStyles" keeps the style the table was made with. A type that is
    // present gets a fresh style from ReadRowStyle, where the table's own text height for that
    // type serves as the default.
    for (int32_t type : {cad::kRowTitle, cad::kRowHeader, cad::kRowData}) {
      if (const Json* s = sf.Get(RowTypeText(type))) {
        Fields one(reader, *s, sf.Path(RowTypeText(type)));
        t->styles[type] = ReadRowStyle(one, drawing, t->styles.at(type).textHeight);
      }
    }
    sf.Done();
  }
  t->regenerateSuppressed = f.Bool("regenerateSuppressed", false);
  return t;
}

// Reads one entity entry into `space`; returns the entities it made (a file solid can make
// several).
const char* ContentText(int32_t type) {
  // Any type other than block and MText is written as "none". ContentOf maps the same three words
  // back, so a new content type needs a change in both.
  switch (type) {
    case cad::kContentBlock: return "block";
    case cad::kContentMText: return "mtext";
    default: return "none";
  }
}

// The fallback is turned into its word first and then goes through the same comparisons as a word
// from the file, so the default and the explicit form cannot differ.
int32_t ContentOf(Fields& f, const std::string& key, int32_t fallback) {
  const std::string text = f.String(key, std::string(ContentText(fallback)));
  if (text == "block") return cad::kContentBlock;
  if (text == "mtext") return cad::kContentMText;
  if (text == "none") return cad::kContentNone;
  f.GetReader().Fail(f.Path(key), "expected \"mtext\", \"block\" or \"none\"");
}

std::string BlockNameOf(Fields& f, const Drawing& drawing, const std::string& key, std::string fallback) {
  const std::string name = f.String(key, std::move(fallback));
  // An empty name is returned without a lookup and means no block. A caller that needs a block,
  // such as the insert branch of ReadEntity, must refuse the empty result itself.
  if (name.empty()) return name;
  const Space* def = drawing.FindBlockDefinition(name);
  if (def == nullptr) f.GetReader().Fail(f.Path(key), "no block \"" + name + "\" in blocks");
  return def->BlockName();
}

// Attribute values by tag: {"TAG": "value", ...}.
std::map<std::string, std::string> AttributeValuesOf(Fields& f, const std::string& key) {
  std::map<std::string, std::string> out;
  const Json* v = f.Get(key);
  if (v == nullptr) return out;
  if (!v->is_object()) f.GetReader().Fail(f.Path(key), "expected an object of tags and texts");
  for (auto it = v->begin(); it != v->end(); ++it) {
    if (!it.value().is_string()) f.GetReader().Fail(f.Path(key) + "." + it.key(), "expected a text");
    // Tags are stored in upper case because DefinitionTags returns them so, and ReadEntity looks
    // them up so; "Room" in the file thus matches a definition tagged "ROOM".
    out[runtime::UCase(it.key())] = it.value().get<std::string>();
  }
  return out;
}

// The tags (upper case) of a block definition's attribute definitions, constant ones if asked.
std::set<std::string> DefinitionTags(const Drawing& drawing, const std::string& block, bool constant) {
  std::set<std::string> tags;
  // An empty or unknown block name yields an empty set, so the callers' tag checks then refuse any
  // attribute value.
  if (const Space* def = drawing.FindBlockDefinition(block)) {
    for (const auto& e : def->Entities()) {
      const auto* a = dynamic_cast<const AttributeDefinitionEntity*>(e.get());
      // Comparing the mode bit with `constant` lets one function serve both questions: false
      // collects the tags whose value can vary, true those that are fixed by the definition.
      if (a != nullptr && ((a->mode & cad::kAttributeConstant) != 0) == constant) tags.insert(runtime::UCase(a->tag));
    }
  }
  return tags;
}

// The style record supplies the defaults for content, block and text height, so it is looked up
// first. Fields given in the entry override it one by one.
std::shared_ptr<MLeaderEntity> ReadMLeader(Fields& f, const Drawing& drawing) {
  const Reader& reader = f.GetReader();
  auto m = std::make_shared<MLeaderEntity>();
  const std::string styleName = f.String("style", std::string("Standard"));
  const MLeaderStyleRecord* style = drawing.FindMLeaderStyle(styleName);
  if (style == nullptr) reader.Fail(f.Path("style"), "no multileader style \"" + styleName + "\"");
  m->style = style->name;
  const Json& lines = f.Array("lines");
  if (lines.empty()) reader.Fail(f.Path("lines"), "expected at least one leader line");
  for (size_t i = 0; i < lines.size(); ++i) {
    const std::string lp = Indexed(f.Path("lines"), i);
    if (!lines[i].is_array() || lines[i].size() < 2) reader.Fail(lp, "expected a list of at least 2 points");
    std::vector<geom::Vec3> line;
    for (size_t k = 0; k < lines[i].size(); ++k) line.push_back(f.PointOf(lines[i][k], Indexed(lp, k)));
    m->lines.push_back(std::move(line));
  }
  // Keeps one dogleg direction per leader line. The list is first filled with the X direction and
  // then overwritten, and a "doglegs" list of another length is refused.
  m->doglegs.assign(m->lines.size(), geom::Vec3{1, 0, 0});
  if (const Json* doglegs = f.OptionalArray("doglegs")) {
    if (doglegs->size() != m->lines.size()) reader.Fail(f.Path("doglegs"), "expected one direction per line");
    for (size_t i = 0; i < doglegs->size(); ++i) {
      m->doglegs[i] = f.PointOf((*doglegs)[i], Indexed(f.Path("doglegs"), i));
      if (!(geom::Norm(m->doglegs[i]) > 0)) reader.Fail(Indexed(f.Path("doglegs"), i), "a zero direction");
    }
  }
  m->contentType = ContentOf(f, "content", style->contentType);
  m->text = f.String("text", std::string());
  // An entry with a text and block content is refused, not trimmed. EntityJson keeps to the same
  // rule by writing "text" for MText content alone.
  if (!m->text.empty() && m->contentType != cad::kContentMText) {
    reader.Fail(f.Path("text"), "only MText content has a text");
  }
  m->block = BlockNameOf(f, drawing, "block", style->block);
  m->textHeight = f.NumberWhere("textHeight", style->textHeight, [](double h) { return h > 0; }, "a positive number");
  m->attributeValues = AttributeValuesOf(f, "attributes");
  const auto tags = DefinitionTags(drawing, m->block, false);
  const auto constants = DefinitionTags(drawing, m->block, true);
  // Tags of constant definitions are accepted here, whereas an insert accepts the variable ones
  // alone. The keys are already in upper case, so the message shows the tag that way and not as
  // the file spelled it.
  for (const auto& [tag, value] : m->attributeValues) {
    if (!tags.count(tag) && !constants.count(tag)) {
      reader.Fail(f.Path("attributes") + "." + tag, "no attribute definition of that tag in the block");
    }
  }
  return m;
}

std::shared_ptr<PViewportEntity> ReadViewport(Fields& f, const Drawing& drawing) {
  const Reader& reader = f.GetReader();
  auto v = std::make_shared<PViewportEntity>(f.Point("center"), f.Positive("width"), f.Positive("height"));
  v->view.direction = f.Point("direction", geom::Vec3{0, 0, 1});
  if (!(geom::Norm(v->view.direction) > 0)) reader.Fail(f.Path("direction"), "a zero direction");
  v->view.target = f.Point("target", geom::Vec3{});
  // The file holds degrees and the view holds radians: 90 becomes about 1.5708. EntityJson
  // multiplies by 180 and divides by pi to write degrees again, and the rotation of an insert is
  // converted in the same way.
  v->view.twist = f.Number("twist", 0.0) * std::numbers::pi / 180.0;
  v->scale = f.NumberWhere("scale", 1.0, [](double d) { return d > 0 && std::isfinite(d); }, "a positive number");
  v->standardScale = f.Integer("standardScale", cad::kVpCustomScale, 0, 18);
  if (const Json* c = f.OptionalArray("viewCenter")) {
    if (c->size() != 2 || !(*c)[0].is_number() || !(*c)[1].is_number()) {
      reader.Fail(f.Path("viewCenter"), "expected 2 numbers");
    }
    v->viewCenter = {BoundedNumber(reader, (*c)[0], f.Path("viewCenter")),
                     BoundedNumber(reader, (*c)[1], f.Path("viewCenter"))};
  }
  v->locked = f.Bool("locked", false);
  v->on = f.Bool("on", true);
  // Names are resolved through the layer table and stored in the record's spelling. An unknown
  // layer is an error, so the list does not hold names without a layer.
  if (const Json* frozen = f.OptionalArray("frozenLayers")) {
    for (size_t i = 0; i < frozen->size(); ++i) {
      const std::string lp = Indexed(f.Path("frozenLayers"), i);
      if (!(*frozen)[i].is_string()) reader.Fail(lp, "expected a layer name");
      const LayerRecord* l = drawing.FindLayer((*frozen)[i].get<std::string>());
      if (l == nullptr) reader.Fail(lp, "no layer \"" + (*frozen)[i].get<std::string>() + "\" in layers");
      v->frozenLayers.push_back(l->name);
    }
  }
  return v;
}

// The type word picks a branch that builds the entities, and a shared loop then reads the common
// fields and adds them to the space. One Fields serves the branch and the loop, so Done() has to
// come after both. The order in `made` is the order in the space.
std::vector<std::shared_ptr<EntityBase>> ReadEntity(const Reader& reader, const Json& v,
                                                    const std::string& path, Drawing& drawing,
                                                    Space& space) {
  Fields f(reader, v, path);
  const std::string type = f.String("type");
  std::vector<std::shared_ptr<EntityBase>> made;
  std::map<std::string, std::string> pendingAttributes;
  if (auto kind = SolidKindOf(type)) {
    const SolidSource source = ReadSolidSource(f, *kind);
    // The shape and its source are moved out of the temporary list, which the loop keeps alive
    // until it ends. One entry can produce several entities at this point.
    for (auto& [shape, s] : BuildSolids(reader, source, path)) {
      made.push_back(std::make_shared<SolidEntity>(std::move(shape), std::move(s)));
    }
  } else if (type == "region") {
    // The solid of a region is a nested object with its own Fields, closed by its own Done(). It
    // takes shape fields and a placement but no layer or color; those belong to the region.
    Fields sf(reader, f.Require("solid"), f.Path("solid"));
    const std::string solidType = sf.String("type");
    const auto solidKind = SolidKindOf(solidType);
    if (!solidKind) reader.Fail(sf.Path("type"), "expected a solid type");
    const SolidSource source = ReadSolidSource(sf, *solidKind);
    sf.Done();
    auto solids = BuildSolids(reader, source, f.Path("solid"));
    if (solids.size() != 1) reader.Fail(f.Path("solid"), "a region is cut from one solid");
    const Json& plane = f.Array("plane");
    if (plane.size() != 3) reader.Fail(f.Path("plane"), "expected 3 points");
    RegionSource rs;
    // Takes the source that BuildSolids returned and not the one just read, because it names the
    // exact solid: a file holding a single solid, given without an index, is stored with index 0.
    rs.solid = solids[0].second;
    for (size_t k = 0; k < 3; ++k) rs.plane[k] = f.PointOf(plane[k], Indexed(f.Path("plane"), k));
    // The cut is made through the solid after its own placement, so the 3 plane points are in the
    // coordinates of the placed solid.
    auto section = solids[0].first.Section(rs.plane[0], rs.plane[1], rs.plane[2]);
    if (!section) reader.Fail(f.Path("plane"), geom::StatusText(section.GetStatus()));
    auto region = std::make_shared<RegionEntity>(std::move(section).Value(), rs);
    // This placement belongs to the region and is applied after the cut as a motion, leaving the
    // source untouched. The writer reads it back from Motion() as the region's "placement", apart
    // from the placement of the inner solid.
    const Placement motion = ReadPlacement(f);
    if (!motion.Empty()) region->ApplyMotion(motion.Matrix());
    made.push_back(region);
  } else if (type == "line") {
    made.push_back(MakeLine(f.Point("start"), f.Point("end")));
  } else if (type == "arc" || type == "circle" || type == "ellipse" || type == "spline") {
    const geom::CurveKind curveKind = type == "arc" ? geom::CurveKind::kArc
                                 : type == "circle" ? geom::CurveKind::kCircle
                                 : type == "ellipse" ? geom::CurveKind::kEllipse
                                                     : geom::CurveKind::kSpline;
    const double length = f.Positive("length");
    // These four kinds share one form, a length and two ends. The writer uses the same three
    // fields for them, so a kind added here must be added to its list of casts as well.
    made.push_back(MakeCurve(curveKind, length, f.Point("start"), f.Point("end")));
  } else if (type == "table") {
    made.push_back(ReadTable(f, drawing));
  } else if (type == "mtext") {
    const std::string style = f.String("style", std::string("Standard"));
    const TextStyleRecord* s = drawing.FindTextStyle(style);
    if (s == nullptr) reader.Fail(f.Path("style"), "no text style \"" + style + "\"");
    made.push_back(std::make_shared<MTextEntity>(
        f.Point("insertion"), f.NumberWhere("width", 0.0, [](double w) { return w >= 0; }, "a number of 0 or more"),
        f.String("text", std::string()), f.NumberWhere("height", 2.5, [](double h) { return h > 0; }, "a positive number"),
        s->name));
  } else if (type == "dimaligned") {
    const geom::Vec3 p1 = f.Point("extLine1Point"), p2 = f.Point("extLine2Point");
    // The two extension points must differ, as their difference gives the direction the dimension
    // is aligned to.
    if (!(geom::Norm(geom::Subtract(p2, p1)) > 0)) reader.Fail(f.Path("extLine2Point"), "equal to extLine1Point");
    made.push_back(std::make_shared<DimAlignedEntity>(p1, p2, f.Point("textPosition"),
                                                      f.String("style", std::string("Standard"))));
  } else if (type == "mleader") {
    made.push_back(ReadMLeader(f, drawing));
  } else if (type == "viewport") {
    if (!space.IsPaper()) reader.Fail(f.Path("type"), "viewports belong to a paper layout");
    made.push_back(ReadViewport(f, drawing));
  } else if (type == "attdef") {
    const std::string tag = f.String("tag");
    if (tag.empty() || tag.find(' ') != std::string::npos) reader.Fail(f.Path("tag"), "expected a tag without spaces");
    made.push_back(std::make_shared<AttributeDefinitionEntity>(
        f.NumberWhere("height", 2.5, [](double h) { return h > 0; }, "a positive number"),
        f.Integer("mode", 0, 0, 15), f.String("prompt", std::string()), f.Point("insertion", geom::Vec3{}), tag,
        f.String("value", std::string())));
  } else if (type == "insert") {
    const std::string name = BlockNameOf(f, drawing, "block", "");
    // A missing key and an empty text arrive alike, because the fallback is the empty text, and
    // both are reported as missing.
    if (name.empty()) reader.Fail(f.Path("block"), "missing");
    // Comparing addresses catches a block that inserts itself directly. A loop through other
    // blocks cannot be seen from one entry and is left to CheckBlockCycles, once the blocks are
    // filled.
    if (&space == drawing.FindBlockDefinition(name)) reader.Fail(f.Path("block"), "a block cannot hold itself");
    const geom::Vec3 scale = f.Point("scale", geom::Vec3{1, 1, 1});
    if (scale[0] == 0 || scale[1] == 0 || scale[2] == 0) reader.Fail(f.Path("scale"), "a zero scale factor");
    auto ref = std::make_shared<BlockReferenceEntity>(name, f.Point("insertion"), scale,
                                                      f.Number("rotation", 0.0) * std::numbers::pi / 180.0);
    ref->rows = f.Integer("rows", 1, 1, 32767);
    ref->columns = f.Integer("columns", 1, 1, 32767);
    // The values wait here because the attributes do not exist yet; MakeAttributes creates them in
    // the loop below, after the reference has been added to its space.
    pendingAttributes = AttributeValuesOf(f, "attributes");
    const auto tags = DefinitionTags(drawing, name, false);
    for (const auto& [tag, value] : pendingAttributes) {
      // A value for a constant attribute is refused too, since the set holds the tags of variable
      // attributes alone.
      if (!tags.count(tag)) reader.Fail(f.Path("attributes") + "." + tag, "no attribute definition of that tag in the block");
    }
    made.push_back(ref);
  } else {
    reader.Fail(f.Path("type"), "unknown entity type \"" + type + "\"");
  }
  for (auto& e : made) {
    // Each made entity reads the common fields; Fields remembers them as read after the first.
    ReadCommon(f, drawing, *e);
    drawing.AddEntity(space, e, nullptr);
    if (auto* ref = dynamic_cast<BlockReferenceEntity*>(e.get())) {
      // Attributes are created from the definition first and then take the values given in the
      // file. A tag the file does not mention keeps the value MakeAttributes left in it.
      MakeAttributes(drawing, space, *ref);
      for (auto& a : ref->attributes) {
        auto it = pendingAttributes.find(runtime::UCase(a->tag));
        if (it != pendingAttributes.end()) a->value = it->second;
      }
    }
  }
  // Each type reads just its own keys, so a field that belongs to another type, such as "radius"
  // on a line, is refused here.
  f.Done();
  return made;
}

void ReadEntities(const Reader& reader, const Json& list, const std::string& path, Drawing& drawing,
                  Space& space, std::vector<std::vector<std::shared_ptr<EntityBase>>>* byIndex) {
  if (!list.is_array()) reader.Fail(path, "expected a list");
  for (size_t i = 0; i < list.size(); ++i) {
    auto made = ReadEntity(reader, list[i], Indexed(path, i), drawing, space);
    // One list is stored per entry, whatever number of entities it made, so the position in
    // `byIndex` equals the position in the file. If entry 2 makes three solids, they share slot 2
    // and the next entry is still 3. Groups and active viewports depend on this. Blocks pass null,
    // as nothing refers to their entries by index.
    if (byIndex) byIndex->push_back(std::move(made));
  }
}

ProgramState StateOf(const Reader& reader, const std::string& text, const std::string& path,
                     bool& withDrawing) {
  // "no drawing" is not a state of its own but a running program with the flag cleared, which is
  // why one word sets two values. StateText joins them again when writing.
  withDrawing = true;
  if (text == "running") return ProgramState::kRunning;
  if (text == "not running") return ProgramState::kNotRunning;
  if (text == "fails to start") return ProgramState::kFailsToStart;
  if (text == "no drawing") {
    withDrawing = false;
    return ProgramState::kRunning;
  }
  reader.Fail(path, "expected \"running\", \"not running\", \"fails to start\" or \"no drawing\"");
}

}  // namespace

namespace {

// Lists and objects nest at most this deep in a drawing file; the deepest the format needs is
// under ten. The first pass refuses a deeper file before anything walks its tree.
constexpr size_t kMaxJsonNesting = 100;

// A first pass over the file, without building it, that refuses what the parser would take in
// silence (a key twice in one object: only one value would be kept) and names the field of any
// problem it meets. The tree is built afterwards by the plain parser, which is linear in the
// file; its callback form is not (each object's end walks its parent list).
class FileChecker {
 public:
  explicit FileChecker(const Reader& reader) : reader_(reader) {}

  // The parser calls these methods as it meets each value. Returning true lets it go on; none of
  // them returns false, because problems leave through Reader::Fail. Scalars differ in nothing
  // that matters here, so they share Value().
  bool null() { return Value(); }
  bool boolean(bool) { return Value(); }
  bool number_integer(Json::number_integer_t) { return Value(); }
  bool number_unsigned(Json::number_unsigned_t) { return Value(); }
  bool number_float(Json::number_float_t, const Json::string_t&) { return Value(); }
  bool string(Json::string_t&) { return Value(); }
  bool binary(Json::binary_t&) { return Value(); }
  bool start_object(std::size_t) { return Start(false); }
  bool start_array(std::size_t) { return Start(true); }
  bool end_object() { return End(); }
  bool end_array() { return End(); }
  // The parser reports a key only inside an object, so a frame exists. The key is made pending
  // before the duplicate test, so that the message names the repeated key and not merely its
  // object. Spelling is compared exactly, including case.
  bool key(Json::string_t& key) {
    Frame& top = frames_.back();
    top.key = key;
    top.keyPending = true;
    if (!top.keys.insert(key).second) reader_.Fail(PendingPath(), "the key appears twice");
    return true;
  }
  // A number too large for a double, such as 1e999, is reported by the parser as out_of_range and
  // gets the path of its field. Other errors are syntax errors and keep the parser's own text,
  // with no field. Both branches throw, hence no return value.
  bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception& e) {
    if (dynamic_cast<const Json::out_of_range*>(&e) != nullptr) reader_.Fail(PendingPath(), "a number out of range");
    reader_.Fail("", std::string("not valid JSON: ") + e.what());
  }

 private:
  struct Frame {
    bool array = false;
    std::string parentSlot;   // where it sits in its parent: "[3]" or a key, "" for the root
    size_t next = 0;          // lists: the index of the next element
    std::string key;          // objects: the last key read
    bool keyPending = false;  // objects: its value not yet read
    // Each object has its own set, so the same key may appear in different objects. Lists leave it
    // empty.
    std::unordered_set<std::string> keys;
  };

  bool Start(bool array) {
    // The test runs before the new frame is pushed: with 100 frames open, the list or object that
    // would be level 101 is refused, and the path names where it starts.
    if (frames_.size() == kMaxJsonNesting) {
      reader_.Fail(PendingPath(), "lists and objects nested more than " + std::to_string(kMaxJsonNesting) + " levels deep");
    }
    Frame frame;
    frame.array = array;
    if (!frames_.empty()) {
      // The slot must be taken before Advance(). For the second element of a list, next is 1 and
      // the slot is "[1]"; Advance() then sets next to 2 for the element after it.
      frame.parentSlot = Slot(frames_.back());
      Advance();
    }
    frames_.push_back(std::move(frame));
    return true;
  }
  bool End() {
    frames_.pop_back();
    return true;
  }
  bool Value() {
    // A file that is just a number or a text has no frame around it, so there is nothing to
    // advance.
    if (!frames_.empty()) Advance();
    return true;
  }
  void Advance() {
    Frame& top = frames_.back();
    if (top.array) ++top.next;
    else top.keyPending = false;
  }

  // The slot of the element the frame reads next: its index, or its pending key.
  static std::string Slot(const Frame& frame) {
    if (frame.array) return "[" + std::to_string(frame.next) + "]";
    // Between two members no key is pending; the empty slot then makes the path stop at the object
    // itself.
    return frame.keyPending ? frame.key : "";
  }

  // The field the parser is in: the element it reads, else the innermost object or list.
  // Built only when asked, so that deep nesting costs no more than its depth.
  std::string PendingPath() const {
    // Joins the slots from the root inward, with a dot before keys but not before indexes. For the
    // "layer" value of the second model entry the slots are "", "model", "[1]" and the pending
    // "layer", which gives "model[1].layer". It is the same form that Fields::Path and Indexed
    // produce.
    std::string path;
    auto append = [&](const std::string& slot) {
      if (slot.empty()) return;
      if (!path.empty() && slot.front() != '[') path += '.';
      path += slot;
    };
    for (const Frame& frame : frames_) append(frame.parentSlot);
    if (!frames_.empty()) append(Slot(frames_.back()));
    return path;
  }

  const Reader& reader_;
  std::vector<Frame> frames_;
};

Json ParseDrawingFile(const Reader& reader) {
  std::error_code ignored;
  // Tested before opening because on some systems a folder opens as a stream and fails later with
  // a less helpful message. The error_code form does not throw; a path that does not exist passes
  // this test and fails at the open.
  if (std::filesystem::is_directory(reader.File(), ignored)) reader.Fail("", "a folder, not a drawing file");
  std::ifstream in(reader.File(), std::ios::binary);
  if (!in) reader.Fail("", "cannot open the file");
  std::ostringstream bytes;
  bytes << in.rdbuf();
  if (!in && !in.eof()) reader.Fail("", "cannot read the file");
  // Texts reach the drawing as valid UTF-8: an ill-formed sequence becomes U+FFFD here, once.
  const std::string text = runtime::ToValidUtf8(bytes.str());
  FileChecker checker(reader);
  try {
    // Both passes read the same repaired text. A DrawingFileError thrown by the checker is not a
    // Json::exception, so it passes the catch below with its field name intact. The result of
    // sax_parse can be ignored because the checker either returns true or throws.
    Json::sax_parse(text, &checker);
    return Json::parse(text);
  } catch (const Json::exception& e) {
    // The first pass has met every problem the parser can; this keeps a missed one a file error.
    reader.Fail("", std::string("not valid JSON: ") + e.what());
  }
}

// Refuses a block that holds itself through other blocks (A holds B, B holds A): its extents
// would have no end. Refuses blocks nested deeper than kMaxBlockNesting too: every walk through
// a block's contents (extents, exploding, drawing) goes one level deeper per block. `contents` are the block definitions in file order with their entries.
constexpr size_t kMaxBlockNesting = 1000;

void CheckBlockCycles(const Reader& reader, const Drawing& drawing,
                      const std::vector<std::pair<Space*, const Json*>>& contents) {
  std::map<const Space*, size_t> indexOf;
  // Positions in `contents` equal those in the file's "blocks" list, so they serve both as graph
  // nodes and as the index shown in messages.
  for (size_t i = 0; i < contents.size(); ++i) indexOf[contents[i].first] = i;
  struct Edge {
    size_t to;
    size_t entry;
  };
  std::vector<std::vector<Edge>> edges(contents.size());
  for (size_t i = 0; i < contents.size(); ++i) {
    if (contents[i].second == nullptr) continue;
    const Json& entries = *contents[i].second;
    for (size_t k = 0; k < entries.size(); ++k) {
      const Json& e = entries[k];
      if (e.value("type", std::string()) != "insert") continue;
      // at("block") counts on an entry that ReadEntities has already accepted, so this check must
      // run after the blocks are filled. It also finds the definition by the same lookup that the
      // insert used.
      const Space* def = drawing.FindBlockDefinition(e.at("block").get<std::string>());
      // The entry number is kept with the target so that an error can name the exact insert.
      // Several inserts of one block give several edges, which costs time but does not change the
      // result.
      if (def != nullptr && indexOf.count(def)) edges[i].push_back({indexOf.at(def), k});
    }
  }
  // Depth-first, without recursion: 0 not seen, 1 on the current path, 2 done. `height` is how
  // many levels of blocks a done block holds, itself included.
  std::vector<int> state(contents.size(), 0);
  std::vector<size_t> height(contents.size(), 0);
  for (size_t start = 0; start < contents.size(); ++start) {
    if (state[start] != 0) continue;
    std::vector<std::pair<size_t, size_t>> stack{{start, 0}};  // block, next edge
    state[start] = 1;
    while (!stack.empty()) {
      // Both names are references into the top of the stack. They must not be used after the push
      // below, which can move the stack's storage; the loop comes round and takes them afresh.
      auto& [node, next] = stack.back();
      if (next == edges[node].size()) {
        // Every block this one holds is done: its nesting is one more than theirs.
        size_t below = 0;
        // A block that holds no others gets height 1. If A holds B and B holds C, the heights are
        // C 1, B 2 and A 3. Children are finished before their parent gets here, so their heights
        // are final.
        for (const Edge& e : edges[node]) below = std::max(below, height[e.to]);
        height[node] = below + 1;
        if (height[node] > kMaxBlockNesting) {
          reader.Fail(Indexed("blocks", node), "blocks nested more than " + std::to_string(kMaxBlockNesting) +
                                                   " levels deep");
        }
        state[node] = 2;
        stack.pop_back();
        continue;
      }
      const Edge edge = edges[node][next++];
      // Meeting a block that is still on the current path closes a loop. A block in state 2 is no
      // problem: two blocks may both hold a third.
      if (state[edge.to] == 1) {
        std::string chain;
        bool on = false;
        for (const auto& [b, unused] : stack) {
          // The chain starts at the block that closes the loop, not at the bottom of the stack.
          // With A, B, C on the stack and C holding B, the message reads "B" holds "C" holds "B",
          // and A is left out.
          on = on || b == edge.to;
          if (on) chain += "\"" + contents[b].first->BlockName() + "\" holds ";
        }
        reader.Fail(Indexed(Indexed("blocks", node) + ".entities", edge.entry) + ".block",
                    "a block cannot hold itself: " + chain + "\"" + contents[edge.to].first->BlockName() + "\"");
      }
      if (state[edge.to] == 0) {
        state[edge.to] = 1;
        stack.push_back({edge.to, 0});
      }
    }
  }
}

// The order of the sections follows what they look up: layouts before the drawing is created,
// layers and text styles before entities, blocks before multileader styles, the model before
// groups. The order of keys in the file has no influence, as each section is fetched by name. Any
// problem leaves as an exception, so a drawing is returned only after the whole root was read.
LoadedDrawing ReadDrawing(const Reader& reader, const Json& root, const std::shared_ptr<Session>& session,
                          std::weak_ptr<Program> program) {
  const std::filesystem::path& path = reader.File();
  Fields f(reader, root, "");
  // Just the value 1 is accepted and a missing version counts as 1. The result is not needed; the
  // call checks the field and marks it as read.
  f.Integer("version", 1, 1, 1);

  LoadedDrawing loaded;
  // The setup exists even when the file has no "cad" section; it then keeps the defaults of
  // ProgramSetup, which also fill in for a missing program or version.
  loaded.setup = std::make_unique<ProgramSetup>();
  if (const Json* c = f.Get("cad")) {
    Fields cf(reader, *c, "cad");
    ProgramSetup& s = *loaded.setup;
    s.progId = cf.String("program", s.progId);
    s.version = cf.String("version", s.version);
    s.caption = cf.String("caption", std::string());
    s.state = StateOf(reader, cf.String("state", std::string("running")), "cad.state", s.withDrawing);
    if (const Json* ids = cf.OptionalArray("dbxProgIds")) {
      for (size_t i = 0; i < ids->size(); ++i) {
        if (!(*ids)[i].is_string()) reader.Fail(Indexed("cad.dbxProgIds", i), "expected a text");
        s.dbxProgIds.push_back((*ids)[i].get<std::string>());
      }
    }
    cf.Done();
  }

  // Paper layouts first: the drawing is made with them.
  std::vector<std::string> paperNames;
  std::vector<const Json*> paperContents;
  struct PaperState {
    bool mspace = false;
    std::optional<int32_t> activeViewport;  // index into the layout's paper list
    geom::Vec3 viewCenter{};
  };
  std::vector<PaperState> paperStates;
  if (const Json* layouts = f.OptionalArray("layouts")) {
    for (size_t i = 0; i < layouts->size(); ++i) {
      const Json& l = (*layouts)[i];
      const std::string lp = Indexed("layouts", i);
      if (l.is_string()) {
        paperNames.push_back(l.get<std::string>());
        paperContents.push_back(nullptr);
        paperStates.emplace_back();
      } else {
        Fields lf(reader, l, lp);
        paperNames.push_back(lf.String("name"));
        paperContents.push_back(lf.OptionalArray("paper"));
        PaperState state;
        state.mspace = lf.Bool("mspace", false);
        // Tested with Has() so that a missing index stays distinct from index 0, which is a valid
        // choice.
        if (lf.Has("activeViewport")) state.activeViewport = lf.Integer("activeViewport", 0, 0, INT32_MAX);
        state.viewCenter = lf.Point("viewCenter", geom::Vec3{});
        paperStates.push_back(state);
        lf.Done();
      }
      const std::string& name = paperNames.back();
      // "Model" is refused in any case, since that name belongs to model space. The loop after it
      // compares the new name with the earlier ones alone, by stopping before the last.
      if (name.empty() || runtime::EqualsNoCase(name, "Model")) reader.Fail(lp, "not a paper layout name");
      for (size_t k = 0; k + 1 < paperNames.size(); ++k) {
        if (runtime::EqualsNoCase(paperNames[k], name)) reader.Fail(lp, "layout \"" + name + "\" twice");
      }
    }
  } else {
    paperNames = {"Layout1"};
    paperContents = {nullptr};
    paperStates.emplace_back();
  }
  auto drawing = Drawing::Create(session, std::move(program), path.filename().string(), false, paperNames);
  drawing->SetPath(path);
  loaded.drawing = drawing;

  if (const Json* layers = f.OptionalArray("layers")) {
    UniqueNames names(reader, "layer");
    for (size_t i = 0; i < layers->size(); ++i) {
      Fields lf(reader, (*layers)[i], Indexed("layers", i));
      const std::string name = lf.String("name");
      names.Add(name, lf.Path("name"));
      LayerRecord& l = drawing->AddLayer(name);
      // A layer takes 1 to 255, a narrower range than an entity's color, which may also be 0 or
      // 256.
      l.color = lf.Integer("color", 7, 1, 255);
      l.on = lf.Bool("on", true);
      l.frozen = lf.Bool("frozen", false);
      l.locked = lf.Bool("locked", false);
      l.linetype = lf.String("linetype", std::string("Continuous"));
      if (l.linetype.empty()) reader.Fail(lf.Path("linetype"), "expected a linetype name");
      l.lineweight = lf.Integer("lineweight", -3, -3, 211);
      l.plottable = lf.Bool("plottable", true);
      l.viewportDefault = lf.Bool("viewportDefault", false);
      lf.Done();
    }
  }
  if (const Json* styles = f.OptionalArray("textStyles")) {
    UniqueNames names(reader, "text style");
    for (size_t i = 0; i < styles->size(); ++i) {
      Fields sf(reader, (*styles)[i], Indexed("textStyles", i));
      const std::string name = sf.String("name");
      names.Add(name, sf.Path("name"));
      TextStyleRecord& s = drawing->AddTextStyle(name);
      if (const Json* font = sf.Get("font")) {
        Fields ff(reader, *font, sf.Path("font"));
        s.font.typeface = ff.String("typeface", std::string());
        s.font.bold = ff.Bool("bold", false);
        s.font.italic = ff.Bool("italic", false);
        s.font.charset = ff.Integer("charset", 0, 0, 255);
        s.font.pitchAndFamily = ff.Integer("pitchAndFamily", 0, 0, 255);
        ff.Done();
      }
      // The ranges the text style's own setters accept.
      s.height = sf.NumberWhere("height", 0.0, [](double h) { return h >= 0; }, "a number of 0 or more");
      s.width = sf.NumberWhere("width", 1.0, [](double w) { return w > 0; }, "a positive number");
      // This angle is in radians in the file, unlike the twist of a viewport and the rotation of
      // an insert, which are in degrees. The limit of 85 degrees is about 1.4835 radians, so a
      // value of 10 meant as degrees is refused.
      s.oblique = sf.NumberWhere("obliqueAngle", 0.0, [](double a) { return std::abs(a) <= 85.0 * std::numbers::pi / 180.0; },
                                 "an angle of at most 85 degrees either way, in radians");
      sf.Done();
    }
  }
  if (const Json* ucss = f.OptionalArray("ucss")) {
    UniqueNames names(reader, "UCS");
    for (size_t i = 0; i < ucss->size(); ++i) {
      Fields uf(reader, (*ucss)[i], Indexed("ucss", i));
      const std::string name = uf.String("name");
      names.Add(name, uf.Path("name"));
      const geom::Vec3 origin = uf.Point("origin", geom::Vec3{});
      const geom::Vec3 x = uf.Point("xAxis", geom::Vec3{1, 0, 0});
      const geom::Vec3 y = uf.Point("yAxis", geom::Vec3{0, 1, 0});
      try {
        // The drawing itself decides whether the axes are usable; its error is caught here and
        // given the file and field. It is reported under "yAxis" though either axis may be the
        // cause.
        drawing->PutUcs(name, origin, x, y);
      } catch (const runtime::Error&) {
        reader.Fail(uf.Path("yAxis"), "the axes span no plane");
      }
      uf.Done();
    }
  }

  // Block definitions: every name first, so that references may name any of them.
  if (const Json* blocks = f.OptionalArray("blocks")) {
    std::vector<std::pair<Space*, const Json*>> contents;
    for (size_t i = 0; i < blocks->size(); ++i) {
      Fields bf(reader, (*blocks)[i], Indexed("blocks", i));
      const std::string name = bf.String("name");
      // "*U12" and the like name the anonymous forms of dynamic blocks.
      const std::string rest = name.size() > 1 && name.front() == '*' ? name.substr(1) : name;
      if (rest.empty() || rest.find_first_of("<>/\\\":;?*|,=`") != std::string::npos) {
        reader.Fail(bf.Path("name"), "not a block name");
      }
      if (drawing->FindBlock(name) != nullptr) reader.Fail(bf.Path("name"), "block \"" + name + "\" twice");
      Space& def = drawing->AddBlockDefinition(name, bf.Point("origin", geom::Vec3{}));
      def.effectiveName = bf.String("effectiveName", std::string());
      // The pointer to the definition is used again after further blocks have been added, so
      // AddBlockDefinition has to keep earlier definitions at their addresses. The entity list is
      // marked as read now, which lets Done() pass, and its content is checked in the next loop.
      contents.emplace_back(&def, bf.OptionalArray("entities"));
      bf.Done();
    }
    for (size_t i = 0; i < contents.size(); ++i) {
      if (contents[i].second == nullptr) continue;
      ReadEntities(reader, *contents[i].second, Indexed("blocks", i) + ".entities", *drawing, *contents[i].first,
                   nullptr);
    }
    // Runs when the blocks are filled, and before anything in the model or on paper can insert
    // one, so no reference to an endless block is made there.
    CheckBlockCycles(reader, *drawing, contents);
  }
  if (const Json* styles = f.OptionalArray("mleaderStyles")) {
    UniqueNames names(reader, "multileader style");
    for (size_t i = 0; i < styles->size(); ++i) {
      Fields sf(reader, (*styles)[i], Indexed("mleaderStyles", i));
      const std::string name = sf.String("name");
      names.Add(name, sf.Path("name"));
      MLeaderStyleRecord& style = drawing->AddMLeaderStyle(name);
      style.contentType = ContentOf(sf, "content", cad::kContentMText);
      // The block is resolved at once, which is why these styles are read after the block
      // definitions. Without a "block" field the style has none.
      style.block = BlockNameOf(sf, *drawing, "block", std::string());
      style.textHeight = sf.NumberWhere("textHeight", 4.0, [](double h) { return h > 0; }, "a positive number");
      sf.Done();
    }
  }

  std::vector<std::vector<std::shared_ptr<EntityBase>>> modelByIndex;
  if (const Json* model = f.Get("model")) {
    // The section is fetched without a type check, because ReadEntities refuses anything but a
    // list itself.
    ReadEntities(reader, *model, "model", *drawing, drawing->Model(), &modelByIndex);
  }
  for (size_t i = 0; i < paperNames.size(); ++i) {
    LayoutRecord& layout = *drawing->FindLayout(paperNames[i]);
    const PaperState& state = paperStates[i];
    std::vector<std::vector<std::shared_ptr<EntityBase>>> paperByIndex;
    if (paperContents[i] != nullptr) {
      ReadEntities(reader, *paperContents[i], Indexed("layouts", i) + ".paper", *drawing, *layout.space,
                   &paperByIndex);
    }
    layout.paperViewCenter = state.viewCenter;
    const std::string lp = Indexed("layouts", i);
    if (state.activeViewport) {
      const auto k = static_cast<size_t>(*state.activeViewport);
      // The index counts entries of "paper". The bound is tested before the lookup, and the cast
      // gives null for an entry that is not a viewport; each of these cases ends in the same
      // message.
      auto v = k < paperByIndex.size() && paperByIndex[k].size() == 1
                   ? std::dynamic_pointer_cast<PViewportEntity>(paperByIndex[k][0])
                   : nullptr;
      if (!v) reader.Fail(lp + ".activeViewport", "expected the index of a viewport of paper");
      layout.activeViewport = v;
    }
    if (state.mspace) {
      // Works on the viewport set just above, so the order of the two blocks matters. A viewport
      // that exists but is off does not do either.
      auto v = layout.activeViewport.lock();
      if (!v || !v->on) reader.Fail(lp + ".mspace", "model space needs an active viewport that is on");
      layout.mspace = true;
    }
  }
  if (const Json* groups = f.OptionalArray("groups")) {
    for (size_t i = 0; i < groups->size(); ++i) {
      Fields gf(reader, (*groups)[i], Indexed("groups", i));
      const std::string name = gf.String("name");
      if (drawing->FindGroup(name) != nullptr) reader.Fail(gf.Path("name"), "group \"" + name + "\" twice");
      GroupRecord& g = drawing->AddGroup(name);
      if (const Json* members = gf.OptionalArray("members")) {
        for (size_t k = 0; k < members->size(); ++k) {
          const std::optional<int64_t> m = WholeNumber((*members)[k]);
          // The sign is tested before the cast to unsigned, where a negative number would become a
          // huge one. An index equal to the number of entries is already out of range.
          if (!m || *m < 0 || static_cast<uint64_t>(*m) >= modelByIndex.size()) {
            reader.Fail(Indexed(gf.Path("members"), k), "expected the index of an entry of model");
          }
          // A member is an entry of the file, not an entity: if entry 2 is a file solid that made
          // three solids, the member 2 adds all three to the group.
          for (const auto& e : modelByIndex[static_cast<size_t>(*m)]) g.members.push_back(e);
        }
      }
      gf.Done();
    }
  }

  const std::string currentLayer = f.String("currentLayer", std::string("0"));
  if (drawing->FindLayer(currentLayer) == nullptr) reader.Fail("currentLayer", "no such layer");
  drawing->SetCurrentLayerName(drawing->FindLayer(currentLayer)->name);
  const std::string currentStyle = f.String("currentTextStyle", std::string("Standard"));
  if (drawing->FindTextStyle(currentStyle) == nullptr) reader.Fail("currentTextStyle", "no such text style");
  drawing->SetCurrentTextStyleName(drawing->FindTextStyle(currentStyle)->name);
  const std::string activeLayout = f.String("activeLayout", std::string("Model"));
  if (drawing->FindLayout(activeLayout) == nullptr) reader.Fail("activeLayout", "no such layout");
  drawing->SetActiveLayoutName(activeLayout);
  const std::string ucs = f.String("currentUcs", std::string());
  // A known name becomes the active UCS. An unknown one is an error, unless it is empty or starts
  // with a star, in which case the name alone is set and no UCS is activated.
  if (UcsRecord* u = drawing->FindUcs(ucs)) {
    drawing->SetActiveUCS(drawing->UserCoordinateSystems().Item(u->name));
  } else if (!ucs.empty() && ucs.front() != '*') {
    reader.Fail("currentUcs", "no UCS \"" + ucs + "\" in ucss");
  } else {
    drawing->SetUcsName(ucs);
  }
  if (const Json* view = f.Get("view")) {
    Fields vf(reader, *view, "view");
    drawing->viewDirection = vf.Point("direction", geom::Vec3{0, 0, 1});
    if (geom::Norm(drawing->viewDirection) == 0.0) reader.Fail("view.direction", "a zero direction");
    drawing->viewCenter = vf.Point("center", geom::Vec3{});
    // Within "view" the height is required, while direction and center have defaults. Without the
    // section the drawing keeps the view it was created with.
    drawing->viewHeight = vf.Positive("height");
    vf.Done();
  }
  // The active viewport record holds its own copy of the view. It is brought in line whether or
  // not the file had a "view" section, so the two start out equal.
  auto* vp = dynamic_cast<ViewportRecord*>(drawing->ActiveViewport().get());
  vp->direction = drawing->viewDirection;
  vp->center = drawing->viewCenter;
  vp->height = drawing->viewHeight;
  if (const Json* vars = f.Get("variables")) {
    if (!vars->is_object()) reader.Fail("variables", "expected an object");
    for (auto it = vars->begin(); it != vars->end(); ++it) {
      const std::string field = "variables." + it.key();
      const Json& v = it.value();
      runtime::Variant value;
      // A whole number takes the smallest type that holds it: 32767 becomes a 16-bit value, 32768
      // a 32-bit one, and 3000000000 falls through to a double. The order of the tests decides
      // this, as each of these is also a number. True and false match no branch and are refused.
      const std::optional<int64_t> whole = WholeNumber(v);
      if (v.is_string()) value = runtime::Variant(v.get<std::string>());
      else if (whole && *whole >= -32768 && *whole <= 32767) value = runtime::Variant(static_cast<int16_t>(*whole));
      else if (whole && *whole >= INT32_MIN && *whole <= INT32_MAX) value = runtime::Variant(static_cast<int32_t>(*whole));
      else if (v.is_number()) value = runtime::Variant(v.get<double>());
      else if (v.is_array() && v.size() == 3) value = runtime::Variant::Doubles([&] {
        geom::Vec3 p = f.PointOf(v, field);
        return std::vector<double>{p[0], p[1], p[2]};
      }());
      else reader.Fail(field, "expected a text, a number or 3 numbers");
      try {
        // The drawing refuses names whose value it works out from other data. Its error is turned
        // into one that names the variable in the file.
        drawing->SetVariable(it.key(), value);
      } catch (const runtime::Error&) {
        reader.Fail(field, "a variable the drawing derives; set it through its own field");
      }
    }
  }
  f.Done();
  return loaded;
}

}  // namespace

// The one way in for reading. Problems with the file leave as DrawingFileError, which passes both
// catches untouched; they turn library and memory exceptions into that same type. The Reader lives
// through the whole call, as each Fields and the checker hold references to it.
LoadedDrawing ReadDrawingFile(const std::filesystem::path& path,
                              const std::shared_ptr<Session>& session,
                              std::weak_ptr<Program> program) {
  const Reader reader(path);
  try {
    const Json root = ParseDrawingFile(reader);
    try {
      return ReadDrawing(reader, root, session, std::move(program));
    } catch (const Json::exception& e) {
      // Every value is checked before it is taken; this only keeps a missed check from ending
      // the program.
      reader.Fail("", std::string("unexpected value: ") + e.what());
    }
  } catch (const std::bad_alloc&) {
    reader.Fail("", "the file is too large for the memory");
  }
}

// ---------------------------------------------------------------- writing

namespace {

Json PointJson(const geom::Vec3& p) { return Json::array({p[0], p[1], p[2]}); }

// Parts that match the defaults of ReadPlacement are left out: no rotations and a zero translation
// give an empty object, which reads back as the same placement.
Json PlacementJson(const Placement& p) {
  Json j = Json::object();
  if (!p.rotate.empty()) {
    Json r = Json::array();
    for (const auto& q : p.rotate) r.push_back(Json::array({q[0], q[1], q[2], q[3]}));
    j["rotate"] = r;
  }
  if (p.translate != geom::Vec3{}) j["translate"] = PointJson(p.translate);
  return j;
}

Json ProfileJson(const geom::Profile& profile) {
  Json j = Json::array();
  for (const auto& v : profile) {
    // An edge with bulge 0 is straight and is written as two numbers, which ReadProfile fills up
    // to bulge 0 again.
    if (v.bulge == 0) j.push_back(Json::array({v.x, v.y}));
    else j.push_back(Json::array({v.x, v.y, v.bulge}));
  }
  return j;
}

std::string RelativePath(const std::string& file, const std::filesystem::path& drawingFile) {
  const std::filesystem::path abs = std::filesystem::absolute(file);
  const std::filesystem::path rel = abs.lexically_relative(std::filesystem::absolute(drawingFile).parent_path());
  // For a drawing in /work/d and a solid file /work/parts/b.step the result is "../parts/b.step".
  // When no relative form exists, as between two Windows drives, the result is empty and the
  // absolute path is written instead. Forward slashes are used in both cases.
  return rel.empty() ? abs.generic_string() : rel.generic_string();
}

// A solid's entry: its type and shape fields, and the placement that puts it where it is now.
void WriteSolidSource(Json& j, const SolidSource& s, bool moved, const geom::Matrix4& motion,
                      const std::filesystem::path& file) {
  // Both boundary kinds are written as "brep"; the "text" or "file" field that follows tells them
  // apart when read.
  j["type"] = SolidKindText(s.kind);
  switch (s.kind) {
    case SolidSource::Kind::kBox: j["size"] = PointJson(s.size); break;
    case SolidSource::Kind::kCylinder:
    case SolidSource::Kind::kCone:
      j["radius"] = s.radius;
      j["height"] = s.height;
      break;
    case SolidSource::Kind::kSphere: j["radius"] = s.radius; break;
    case SolidSource::Kind::kExtrusion: {
      j["profile"] = ProfileJson(s.profile);
      if (!s.holes.empty()) {
        Json holes = Json::array();
        for (const auto& h : s.holes) holes.push_back(ProfileJson(h));
        j["holes"] = holes;
      }
      j["height"] = s.height;
      break;
    }
    case SolidSource::Kind::kBrep:
    case SolidSource::Kind::kStep:
      j["file"] = RelativePath(s.file, file);
      // An index of -1 is left out, because the reader takes 0 or more and understands a missing
      // index as each solid in the file.
      if (s.index >= 0) j["index"] = s.index;
      break;
    case SolidSource::Kind::kBrepText: j["text"] = s.text; break;
  }
  // The original placement acts first and the later motion second, so their product places the
  // base shape where it is now in one step. A solid that was not moved keeps its placement as it
  // was given, which avoids rounding from the way through a matrix.
  const Placement placement = moved ? Placement::FromMatrix(motion * s.placement.Matrix()) : s.placement;
  if (!placement.Empty()) j["placement"] = PlacementJson(placement);
}

Json RowStyleJson(const TableEntity::RowStyle& s) {
  Json j = Json::object();
  j["textStyle"] = s.textStyle;
  j["textHeight"] = s.textHeight;
  // The full list of weights is written, default or not, since the reader takes exactly 6 or none.
  // The same holds for the visibility flags.
  j["gridLineWeights"] = Json(std::vector<int32_t>(s.gridWeight.begin(), s.gridWeight.end()));
  j["gridVisible"] = Json(std::vector<bool>(s.gridVisible.begin(), s.gridVisible.end()));
  return j;
}

// Each branch writes the type and its own fields, and the layer, color and visibility are added at
// the end for all. Some branches assign a whole new object to `j`, so a common field set before
// the chain would be lost. Field names and defaults must match the branch of ReadEntity for the
// same type.
Json EntityJson(const EntityBase& e, const std::filesystem::path& file) {
  Json j = Json::object();
  if (const auto* s = dynamic_cast<const SolidEntity*>(&e)) {
    WriteSolidSource(j, s->Source(), s->Moved(), s->Motion(), file);
  } else if (const auto* r = dynamic_cast<const RegionEntity*>(&e)) {
    j["type"] = "region";
    Json solid = Json::object();
    const RegionSource& rs = r->Source();
    // The region's source carries the motion of its solid as a matrix alone, so whether it moved
    // is found by comparing with the identity. An unmoved solid then keeps its placement exactly
    // as read.
    const bool solidMoved = rs.solidMotion.m != geom::Matrix4::Identity().m;
    WriteSolidSource(solid, rs.solid, solidMoved, rs.solidMotion, file);
    j["solid"] = solid;
    j["plane"] = Json::array({PointJson(rs.plane[0]), PointJson(rs.plane[1]), PointJson(rs.plane[2])});
    // The inner solid's placement and the region's own are written separately: the first acts
    // before the cut, the second after it.
    if (r->Moved()) j["placement"] = PlacementJson(Placement::FromMatrix(r->Motion()));
  } else if (const auto* t = dynamic_cast<const TableEntity*>(&e)) {
    j["type"] = "table";
    j["insertion"] = PointJson(t->insertion);
    j["xDirection"] = PointJson(t->xDirection);
    j["yDirection"] = PointJson(t->yDirection);
    j["columnWidths"] = Json(t->columnWidths);
    Json rows = Json::array();
    for (const auto& row : t->rows) {
      Json rj = Json::object();
      rj["type"] = RowTypeText(row.type);
      rj["height"] = row.height;
      Json cells = Json::array();
      for (const auto& c : row.cells) cells.push_back(Json{{"text", c.text}, {"alignment", c.alignment}});
      rj["cells"] = cells;
      rows.push_back(rj);
    }
    j["rows"] = rows;
    j["horzCellMargin"] = t->horzMargin;
    j["vertCellMargin"] = t->vertMargin;
    Json styles = Json::object();
    for (int32_t type : {cad::kRowTitle, cad::kRowHeader, cad::kRowData}) {
      styles[RowTypeText(type)] = RowStyleJson(t->styles.at(type));
    }
    j["rowStyles"] = styles;
    j["regenerateSuppressed"] = t->regenerateSuppressed;
  } else if (const auto* m = dynamic_cast<const MTextEntity*>(&e)) {
    // The JSON library turns a braced list into an object when each element is a pair that begins
    // with a text, and into a list otherwise. Every field added here must keep that pair form.
    j = Json{{"type", "mtext"}, {"insertion", PointJson(m->insertion)}, {"width", m->width}, {"text", m->text},
             {"height", m->height}, {"style", m->style}};
  } else if (const auto* d = dynamic_cast<const DimAlignedEntity*>(&e)) {
    j = Json{{"type", "dimaligned"}, {"extLine1Point", PointJson(d->p1)}, {"extLine2Point", PointJson(d->p2)},
             {"textPosition", PointJson(d->textPosition)}, {"style", d->style}};
  } else if (const auto* ml = dynamic_cast<const MLeaderEntity*>(&e)) {
    Json lines = Json::array();
    for (const auto& line : ml->lines) {
      Json points = Json::array();
      for (const auto& p : line) points.push_back(PointJson(p));
      lines.push_back(points);
    }
    Json doglegs = Json::array();
    for (const auto& dir : ml->doglegs) doglegs.push_back(PointJson(dir));
    // The block is written even when it is empty. Left out, it would be replaced on reading by the
    // block of the style, and a leader without a block could gain one.
    j = Json{{"type", "mleader"}, {"style", ml->style}, {"lines", lines}, {"doglegs", doglegs},
             {"content", ContentText(ml->contentType)}, {"block", ml->block}, {"textHeight", ml->textHeight},
             {"attributes", Json(ml->attributeValues)}};
    if (ml->contentType == cad::kContentMText) j["text"] = ml->text;
  } else if (const auto* v = dynamic_cast<const PViewportEntity*>(&e)) {
    j = Json{{"type", "viewport"}, {"center", PointJson(v->center)}, {"width", v->width}, {"height", v->height},
             {"direction", PointJson(v->view.direction)}, {"target", PointJson(v->view.target)},
             {"twist", v->view.twist * 180.0 / std::numbers::pi}, {"scale", v->scale},
             {"standardScale", v->standardScale}, {"viewCenter", Json::array({v->viewCenter[0], v->viewCenter[1]})},
             {"locked", v->locked}, {"on", v->on}, {"frozenLayers", Json(v->frozenLayers)}};
  } else if (const auto* ad = dynamic_cast<const AttributeDefinitionEntity*>(&e)) {
    j = Json{{"type", "attdef"}, {"tag", ad->tag}, {"value", ad->value}, {"prompt", ad->prompt},
             {"insertion", PointJson(ad->insertion)}, {"height", ad->height}, {"mode", ad->mode}};
  } else if (const auto* ref = dynamic_cast<const BlockReferenceEntity*>(&e)) {
    Json attributes = Json::object();
    for (const auto& a : ref->attributes) attributes[a->tag] = a->value;
    j = Json{{"type", "insert"}, {"block", ref->name}, {"insertion", PointJson(ref->insertion)},
             {"scale", PointJson(ref->scale)}, {"rotation", ref->rotation * 180.0 / std::numbers::pi},
             {"attributes", attributes}};
    // Rows and columns are written only when they differ from 1, the default that ReadEntity uses
    // for a missing count.
    if (ref->rows != 1) j["rows"] = ref->rows;
    if (ref->columns != 1) j["columns"] = ref->columns;
  } else {
    // A curve: lines keep their ends; the other kinds their length as well.
    const std::string name = e.DxfName();
    // The lower-case DXF name has to equal the type word that ReadEntity compares with, such as
    // "line" or "arc".
    j["type"] = runtime::LCase(name);
    auto write = [&](const auto& c) {
      // A line must go without a length: ReadEntity does not read that key for a line, so Done()
      // would refuse the file as having an unknown field.
      if (name != "LINE") j["length"] = c.CurveLength();
      j["start"] = PointJson(c.Start());
      j["end"] = PointJson(c.End());
    };
    if (const auto* l = dynamic_cast<const LineEntity*>(&e)) write(*l);
    else if (const auto* a = dynamic_cast<const ArcEntity*>(&e)) write(*a);
    else if (const auto* c = dynamic_cast<const CircleEntity*>(&e)) write(*c);
    else if (const auto* el = dynamic_cast<const EllipseEntity*>(&e)) write(*el);
    else if (const auto* sp = dynamic_cast<const SplineEntity*>(&e)) write(*sp);
    else VELMORA_CHECK(false);
  }
  j["layer"] = e.layer;
  j["color"] = e.color;
  // Written just for hidden entities, since a missing "visible" reads as true.
  if (!e.visible) j["visible"] = false;
  return j;
}

Json EntitiesJson(const Space& space, const std::filesystem::path& file) {
  Json list = Json::array();
  // Writes exactly one entry per entity, in the order of the space, so an entity's position equals
  // its entry index in the new file. WriteDrawingFile counts on this for active viewports and
  // group members.
  for (const auto& e : space.Entities()) list.push_back(EntityJson(*e, file));
  return list;
}

// The reverse of StateOf: the drawing flag shows in the text for a running program alone, so the
// other two states read back with the flag set.
const char* StateText(const ProgramSetup& s) {
  switch (s.state) {
    case ProgramState::kRunning: return s.withDrawing ? "running" : "no drawing";
    case ProgramState::kNotRunning: return "not running";
    case ProgramState::kFailsToStart: return "fails to start";
  }
  return "running";
}

}  // namespace

// Without a setup the "cad" section is left out, and reading such a file gives the default setup.
// The sections may be written in any order, as the reader fetches them by name. The path is needed
// beyond the writing itself: names of solid files are made relative to it.
void WriteDrawingFile(Drawing& drawing, const std::filesystem::path& path, const ProgramSetup* setup) {
  Json root = Json::object();
  root["version"] = 1;
  if (setup != nullptr) {
    Json c = Json::object();
    c["program"] = setup->progId;
    c["version"] = setup->version;
    if (!setup->caption.empty()) c["caption"] = setup->caption;
    c["state"] = StateText(*setup);
    c["dbxProgIds"] = Json(setup->dbxProgIds);
    root["cad"] = c;
  }
  Json layers = Json::array();
  for (const auto& l : drawing.LayerList()) {
    layers.push_back(Json{{"name", l->name}, {"color", l->color}, {"on", l->on}, {"frozen", l->frozen},
                          {"locked", l->locked}, {"linetype", l->linetype}, {"lineweight", l->lineweight},
                          {"plottable", l->plottable}, {"viewportDefault", l->viewportDefault}});
  }
  root["layers"] = layers;
  root["currentLayer"] = drawing.CurrentLayerName();
  Json styles = Json::array();
  for (const auto& s : drawing.TextStyleList()) {
    Json font{{"typeface", s->font.typeface}, {"bold", s->font.bold}, {"italic", s->font.italic},
              {"charset", s->font.charset}, {"pitchAndFamily", s->font.pitchAndFamily}};
    styles.push_back(Json{{"name", s->name}, {"font", font}, {"height", s->height}, {"width", s->width},
                          {"obliqueAngle", s->oblique}});
  }
  root["textStyles"] = styles;
  root["currentTextStyle"] = drawing.CurrentTextStyleName();
  Json layouts = Json::array();
  std::string activeLayout = "Model";
  for (const auto& l : drawing.LayoutList()) {
    // Model space is in the layout list too, but it has its own "model" section, and the reader
    // refuses a layout of that name.
    if (!l->space->IsPaper()) continue;
    const auto& paper = l->space->Entities();
    auto active = l->activeViewport.lock();
    const auto at = std::find(paper.begin(), paper.end(), active);
    // A layout with no entities, no model space switch and a zero view center holds nothing but
    // its name, so it is written as a plain text. The reader gives that form the same defaults.
    const bool plain = paper.empty() && !l->mspace && l->paperViewCenter == geom::Vec3{};
    if (plain) {
      layouts.push_back(l->space->LayoutName());
      continue;
    }
    Json lj{{"name", l->space->LayoutName()}, {"paper", EntitiesJson(*l->space, path)},
            {"viewCenter", PointJson(l->paperViewCenter)}};
    // An active viewport that is gone or not on this sheet writes neither field. The two go
    // together because the reader refuses "mspace" without an active viewport.
    if (active && at != paper.end()) {
      // The distance from the start is also the entry index, since EntitiesJson writes one entry
      // per entity in this same order.
      lj["activeViewport"] = at - paper.begin();
      lj["mspace"] = l->mspace;
    }
    layouts.push_back(lj);
  }
  root["layouts"] = layouts;
  root["activeLayout"] = drawing.ActiveLayoutSpace()->LayoutName();
  Json ucss = Json::array();
  for (const auto& u : drawing.UcsList()) {
    ucss.push_back(Json{{"name", u->name}, {"origin", PointJson(u->origin)}, {"xAxis", PointJson(u->xAxis)},
                        {"yAxis", PointJson(u->yAxis)}});
  }
  root["ucss"] = ucss;
  root["currentUcs"] = drawing.UcsName();
  root["view"] = Json{{"direction", PointJson(drawing.viewDirection)}, {"center", PointJson(drawing.viewCenter)},
                      {"height", drawing.viewHeight}};
  Json vars = Json::object();
  std::vector<std::string> names;
  for (const auto& [name, value] : drawing.variables) names.push_back(name);
  // Sorting fixes the order of the names, so the same variables give the same text whatever order
  // the container yields.
  std::sort(names.begin(), names.end());
  for (const auto& name : names) {
    const runtime::Variant& v = drawing.variables.at(name);
    switch (v.Type()) {
      case runtime::VarType::String: vars[name] = v.AsString(); break;
      case runtime::VarType::Integer:
      case runtime::VarType::Long: vars[name] = v.AsLong(); break;
      case runtime::VarType::Double: vars[name] = v.AsDouble(); break;
      // The reader takes no booleans for variables, so true is written as -1 and false as 0; they
      // come back as whole numbers.
      case runtime::VarType::Boolean: vars[name] = v.AsBool() ? -1 : 0; break;
      case runtime::VarType::Array: vars[name] = Json(v.AsDoubles()); break;
      case runtime::VarType::Empty:
      case runtime::VarType::Object: break;  // not representable; never stored by the reader
    }
  }
  root["variables"] = vars;
  Json blocks = Json::array();
  for (const auto& b : drawing.BlockDefinitions()) {
    Json bj{{"name", b->BlockName()}, {"origin", PointJson(b->origin)}, {"entities", EntitiesJson(*b, path)}};
    // Left out when empty, which is what the reader assumes for a missing name.
    if (!b->effectiveName.empty()) bj["effectiveName"] = b->effectiveName;
    blocks.push_back(bj);
  }
  root["blocks"] = blocks;
  Json mleaderStyles = Json::array();
  for (const auto& st : drawing.MLeaderStyleList()) {
    mleaderStyles.push_back(Json{{"name", st->name}, {"content", ContentText(st->contentType)},
                                 {"block", st->block}, {"textHeight", st->textHeight}});
  }
  root["mleaderStyles"] = mleaderStyles;
  Json model = EntitiesJson(drawing.Model(), path);
  root["model"] = model;
  Json groups = Json::array();
  const auto& entities = drawing.Model().Entities();
  for (const auto& g : drawing.GroupList()) {
    Json members = Json::array();
    for (const auto& m : g->Members()) {
      auto it = std::find(entities.begin(), entities.end(), m);
      // Members are written as positions in the model, and one that is no longer there is dropped.
      // If entry 2 of the read file made three solids, they are now entries 2, 3 and 4 and the
      // group lists each of them, so it keeps the same entities though the numbers differ.
      if (it != entities.end()) members.push_back(it - entities.begin());
    }
    groups.push_back(Json{{"name", g->name}, {"members", members}});
  }
  root["groups"] = groups;

  // Texts are valid UTF-8 where they were read; a text that is not still saves, each
  // ill-formed byte as U+FFFD. The file is replaced only once the whole text is written.
  const std::string text = root.dump(2, ' ', false, Json::error_handler_t::replace) + '\n';
  runtime::TemporaryFileBeside file(path);
  // Commit() is tried only after the text was written in full, so a failed write does not reach
  // the file at `path`. Either failure is reported with the reason the temporary file gives and no
  // field, as it concerns the file as a whole.
  if (!file.Write(text) || !file.Commit()) throw DrawingFileError(path, "", file.Reason());
}

void Drawing::Save(const std::filesystem::path& path) {
  auto program = GetProgram();
  // A drawing whose program is gone is saved without the "cad" section. The shared pointer held in
  // `program` keeps the setup alive while it is being written.
  WriteDrawingFile(*this, path, program ? &program->Setup() : nullptr);
  // The path changes after the write, which throws on failure; a failed save therefore leaves the
  // drawing with its old path.
  SetPath(path);
}

}  // namespace simcad
