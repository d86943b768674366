#include "files/drawing_writer.h"

#include <string>
#include <unordered_map>
#include <vector>

#include "display/conversions.h"
#include "files/drawing_file_layout.h"
#include "files/name_line.h"
#include "files/parent_line.h"
#include "hypmath/hyperbolic_measures.h"
#include "objects/circle_object.h"
#include "objects/construction_object.h"
#include "objects/geometry_queries.h"

namespace gyro {
namespace {

void AddLine(std::string& text, std::string_view line) {
  text += line;
  text += kLineEnd;
}

std::string NumberText(Real value) { return RealToText(value, 0, kDrawingDecimals); }

// An angle just below 360 rounds to 360.000; written as 0.000, so angles stay in [0, 360).
std::string AngleText(Real degrees) {
  std::string text = NumberText(degrees);
  return text == "360.000" ? "0.000" : text;
}

// An undefined position has no polar coordinates; 0 reads back as a number and is not used
// on reading, since only free points use their coordinates and theirs are always defined.
void AddPolarLines(std::string& text, const ConstructionObject* object, bool withRadius) {
  const ExtComplex position = Position(object);
  const bool defined = IsFinite(position);
  if (withRadius) {
    AddLine(text, LabelledLine(kRadiusLabel, NumberText(defined ? PolarRadius(position) : Real(0))));
  }
  AddLine(text, LabelledLine(kThetaLabel, AngleText(defined ? PolarTheta(position) : Real(0))));
}

// A fixed-radius circle rebuilds itself from this line, so it writes its stored factor;
// other circles write their computed radius, or 0 when there is none.
void AddRadiusLine(std::string& text, const ConstructionObject* object) {
  Real factor = RadiusFactor(object);
  if (object->GetDefinition() == Definition::FixedRadius) {
    factor = static_cast<const CircleObject*>(object)->StoredRadiusFactor();
  }
  const Real radius = factor > Real(0) ? Ln(factor) : Real(0);
  AddLine(text, LabelledLine(kRadiusLabel, NumberText(radius)));
}

// What the reader will know when it comes to a block: the place in the file of every object
// written before it, and for each name the newest of them. Objects already in a drawing that
// the file is loaded into are older than all of these, so they never win.
class WrittenObjects {
 public:
  void Add(const ConstructionObject* object) {
    place_[object] = ++count_;
    newest_[object->GetName()] = object;
  }
  // A parent that its name alone would not find is written with its place.
  std::string ParentLineOf(const ConstructionObject* parent) const {
    if (parent == nullptr) return ParentLine("");
    const auto newest = newest_.find(parent->GetName());
    const auto place = place_.find(parent);
    const bool foundByName = newest != newest_.end() && newest->second == parent;
    if (foundByName || place == place_.end()) return ParentLine(parent->GetName());
    return ParentLine(parent->GetName(), place->second);
  }

 private:
  std::size_t count_ = 0;
  std::unordered_map<const ConstructionObject*, std::size_t> place_;
  std::unordered_map<std::string, const ConstructionObject*> newest_;
};

void AddParentLines(std::string& text, const ConstructionObject* object,
                    const WrittenObjects& written) {
  AddLine(text, kParentsLine);
  ObjectList parents = object->GetParents();
  if (ListIsEmpty(parents)) {
    AddLine(text, kNoParentsLine);
    return;
  }
  for (; !ListAtEnd(parents); ListNext(parents)) {
    AddLine(text, written.ParentLineOf(ListCurrent(parents)));
  }
}

void AddBlock(std::string& text, const ConstructionObject* object,
              const WrittenObjects& written) {
  AddLine(text, kBlockSeparator);
  AddLine(text, LabelledLine(kTypeLabel, KindName(object->GetKind())));
  AddLine(text, LabelledLine(kNameLabel, NameValue(object)));
  AddLine(text, LabelledLine(kDefinitionLabel, DefinitionName(object->GetDefinition())));
  AddLine(text, LabelledLine(kColourLabel, ColourName(object->GetColour())));
  AddParentLines(text, object, written);
  switch (object->GetKind()) {
    case ObjectKind::Point:
      AddPolarLines(text, object, true);
      break;
    case ObjectKind::IdealPoint:
      AddPolarLines(text, object, false);
      break;
    case ObjectKind::Circle:
      AddRadiusLine(text, object);
      break;
    default:
      break;  // lines, segments, rays and measurements follow from their parents alone
  }
}

}  // namespace

std::string DrawingText(const ObjectList& objectList) {
  std::string text;
  AddLine(text, kDrawingHeader1);
  AddLine(text, kDrawingHeader2);
  // The list is newest first and singly linked: stepping back from its last node would
  // walk it again for every object, so the objects are collected first.
  std::vector<const ConstructionObject*> newestFirst;
  ObjectList walk = objectList;
  for (ListReset(walk); !ListAtEnd(walk); ListNext(walk)) newestFirst.push_back(ListCurrent(walk));
  WrittenObjects written;
  // Measurements come last: nothing is built on them, and a reader that does not know
  // them (one that takes the two parent lines of a known definition, or one line for
  // another, and skips a kind it does not know) then has every other block in its place;
  // what it makes of the measurements' lines after them builds nothing, since none of them
  // carries a kind it knows.
  for (const bool measurements : {false, true}) {
    for (auto object = newestFirst.rbegin(); object != newestFirst.rend(); ++object) {
      if (*object != nullptr && IsMeasurement((*object)->GetKind()) == measurements) {
        AddBlock(text, *object, written);
        written.Add(*object);
      }
    }
  }
  return text;
}

}  // namespace gyro
