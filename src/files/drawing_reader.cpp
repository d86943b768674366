#include "files/drawing_reader.h"

#include <optional>
#include <string>
#include <vector>

#include "display/conversions.h"
#include "display/ideal_point_direction.h"
#include "display/polar_point.h"
#include "files/drawing_file_layout.h"
#include "files/name_line.h"
#include "files/object_name_index.h"
#include "files/parent_line.h"
#include "hypmath/hyperbolic_measures.h"
#include "objects/circle_object.h"
#include "objects/ideal_point_object.h"
#include "objects/line_object.h"
#include "objects/line_seg_object.h"
#include "objects/measurement_object.h"
#include "objects/object_drawing.h"
#include "objects/point_object.h"
#include "objects/redraw.h"
#include "objects/ray_object.h"

namespace gyro {
namespace {

std::string ValueFrom(const std::string& line, std::size_t start) {
  return line.size() > start ? line.substr(start) : std::string();
}

std::optional<ObjectKind> KindFromName(const std::string& name) {
  for (std::size_t i = 1; i < KindNames.size(); ++i) {
    if (!KindNames[i].empty() && KindNames[i] == name) return static_cast<ObjectKind>(i);
  }
  return std::nullopt;
}

std::optional<Definition> DefinitionFromName(const std::string& name) {
  for (std::size_t i = 0; i < DefinitionNames.size(); ++i) {
    if (DefinitionNames[i] == name) return static_cast<Definition>(i);
  }
  for (std::size_t i = 0; i < MeasurementDefinitionNames.size(); ++i) {
    if (MeasurementDefinitionNames[i] == name) {
      return static_cast<Definition>(kFirstMeasurementDefinition + i);
    }
  }
  return std::nullopt;
}

// The objects built from the blocks read so far, in file order; none for a skipped block.
using ObjectsInFileOrder = std::vector<ConstructionObject*>;

// One block as read, before anything is built.
struct Block {
  std::optional<ObjectKind> kind;
  ObjectName name;
  std::optional<Definition> definition;
  ObjectList parents{};
  bool parentsFound = true;
  Real radius = Real(0);
  Real theta = Real(0);
};

class BlockReader {
 public:
  BlockReader(LineReader& lines, const ObjectNameIndex& index, const ObjectsInFileOrder& built)
      : lines_(lines), index_(index), built_(built) {}

  Block Read() {
    Block block;
    lines_.ReadLine();  // the hyphens
    block.kind = KindFromName(Value());
    block.name = NameFromValue(Value());
    block.definition = DefinitionFromName(Value());
    lines_.ReadLine();  // the colour: every object is loaded in its kind's default colour
    lines_.ReadLine();  // "PARENTS:"
    ReadParents(block);
    ReadGeometry(block);
    return block;
  }

 private:
  std::string Value() { return ValueFrom(lines_.ReadLine(), kLabelWidth); }
  // A number cut short after its point, as a file that ends early leaves it, is read as the
  // number it is: "2." is 2.
  Real Number() {
    std::string value = Value();
    if (value.size() > 1 && value.back() == '.' && value[value.size() - 2] >= '0' &&
        value[value.size() - 2] <= '9') {
      value.pop_back();
    }
    return TextToReal(value);
  }
  ConstructionObject* Parent() {
    const ParentReference reference = ParentFromLine(lines_.ReadLine());
    if (reference.place == 0) return FindObjectByName(index_, reference.name);
    // Only an object read before the child, and one of that name: a place that an edit of
    // the file has moved finds no parent rather than another one.
    if (reference.place > built_.size()) return nullptr;
    ConstructionObject* placed = built_[reference.place - 1];
    return placed != nullptr && NameFits(reference, placed->GetName()) ? placed : nullptr;
  }

  void ReadParents(Block& block) {
    ListInit(block.parents);
    const ParentLines count =
        block.definition ? ParentLinesOf(*block.definition) : ParentLines::SkipOne;
    if (count == ParentLines::SkipOne) {
      lines_.ReadLine();
      return;
    }
    const int wanted = count == ParentLines::OneParent   ? 1
                       : count == ParentLines::TwoParents ? 2
                                                          : 3;
    ConstructionObject* parents[3] = {nullptr, nullptr, nullptr};
    block.parentsFound = true;
    for (int k = 0; k < wanted; ++k) {
      parents[k] = Parent();
      block.parentsFound = block.parentsFound && parents[k] != nullptr;
    }
    if (!block.parentsFound) return;
    // The first parent ends at the head.
    for (int k = wanted - 1; k >= 0; --k) ListAdd(parents[k], block.parents);
  }

  void ReadGeometry(Block& block) {
    if (!block.kind) return;
    switch (*block.kind) {
      case ObjectKind::Point:
        block.radius = Number();
        block.theta = Number();
        break;
      case ObjectKind::IdealPoint:
        block.theta = Number();
        break;
      case ObjectKind::Circle:
        block.radius = Number();
        break;
      default:
        break;  // the other kinds follow from their parents alone
    }
  }

  LineReader& lines_;
  const ObjectNameIndex& index_;
  const ObjectsInFileOrder& built_;
};

ConstructionObject* Construct(ObjectContext& context, Block& block, const std::string& name) {
  const Definition definition = *block.definition;
  switch (*block.kind) {
    case ObjectKind::Point:
      // As typed polar coordinates are: a hand-written huge radius still gives a point
      // inside the disk, and a huge angle one in the right direction.
      return new PointObject(context, block.parents,
                             PointStrictlyInside(block.radius, block.theta), definition,
                             name);
    case ObjectKind::IdealPoint:
      return new IdealPointObject(context, block.parents, IdealPointAtAngle(block.theta),
                                  definition, name);
    case ObjectKind::Line:
      return new LineObject(context, block.parents, definition, name);
    case ObjectKind::LineSeg:
      return new LineSegObject(context, block.parents, definition, name);
    case ObjectKind::Circle:
      return new CircleObject(context, block.parents, definition, block.radius, name);
    case ObjectKind::Ray:
      return new RayObject(context, block.parents, definition, name);
    default:
      return new MeasurementObject(context, *block.kind, block.parents, definition, name);
  }
}

ConstructionObject* Build(ObjectContext& context, Block& block) {
  ConstructionObject* object = Construct(context, block, block.name.name);
  // The constructors give an empty name the parents' names.
  if (block.name.keptEmpty && !object->GetName().empty()) object->SetName("");
  return object;
}

}  // namespace

DrawingReadCounts ReadDrawing(LineReader& lines, ObjectContext& context, ObjectList& objectList,
                              NamePool& namePool) {
  DrawingReadCounts counts;
  ObjectNameIndex index(objectList);
  ObjectsInFileOrder built;
  lines.ReadLine();
  lines.ReadLine();
  while (!lines.AtEnd()) {
    BlockReader reader(lines, index, built);
    Block block = reader.Read();
    // A block that the end of the file or a failed read cut short has lost lines.
    const bool complete = !lines.ReadPastEnd() && lines.Error() == 0;
    // A measurement is only what its own definition makes of its parents, and the figure's
    // kinds take none of the measurements' definitions.
    const bool fits =
        !block.kind || !block.definition ||
        (IsMeasurement(*block.kind)
             ? block.definition == MeasurementDefinition(*block.kind)
             : static_cast<std::size_t>(*block.definition) < DefinitionNames.size());
    if (!block.kind || !block.definition || !block.parentsFound || !complete || !fits) {
      ListClear(block.parents);
      ++counts.skipped;
      built.push_back(nullptr);
      continue;
    }
    ConstructionObject* object = Build(context, block);
    Show(object);
    ListAdd(object, objectList);
    index.Add(object);
    built.push_back(object);
    NamePoolReserve(namePool, object->GetName());
    ++counts.built;
  }
  // Each object was drawn over the older ones, points included.
  RestoreMarks(context);
  return counts;
}

}  // namespace gyro
