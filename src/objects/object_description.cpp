/*
 * Builds the wording for objects in messages in two steps: kind and definition choose a noun in
 * singular and plural, then names are attached. A list shares one plural noun when all its objects
 * have that noun and a name; otherwise each is described in full and the descriptions are joined.
 * Object pointers are dereferenced unchecked, so none may be null.
 */
#include "objects/object_description.h"

#include "objects/construction_object.h"

namespace gyro {
namespace {

struct Word {
  std::string one;
  std::string several;
};

// Fits only nouns whose plural adds an s at the very end; "foot of perpendicular" and "angle of
// lines" change inside, so their two forms are written out.
Word Regular(const std::string& one) { return {one, one + "s"}; }

Word PointWord(Definition definition) {
  switch (definition) {
    case Definition::Midpoint: return Regular("midpoint");
    case Definition::IntersectOfLines:
    case Definition::IntersectOfCircles:
    case Definition::CircIntersectPlus:
    case Definition::CircIntersectMinus: return Regular("intersection");
    case Definition::FootOfPerp: return {"foot of perpendicular", "feet of perpendicular"};
    default: return Regular("point");
  }
}

Word LineWord(Definition definition) {
  switch (definition) {
    case Definition::CommonPerp: return Regular("common perpendicular");
    case Definition::PerpBisector: return Regular("perpendicular bisector");
    case Definition::AngBisectorPlus:
    case Definition::AngBisectorMinus: return Regular("angle bisector");
    case Definition::DropPerp:
    case Definition::PointAndPerp: return Regular("perpendicular");
    case Definition::PointAndParallel: return Regular("parallel");
    case Definition::AsymParallel1:
    case Definition::AsymParallel2: return Regular("asymptotic parallel");
    default: return Regular("line");
  }
}

// Changes only A to Z, so the result does not depend on the locale; other characters pass through.
std::string InLowerCase(std::string_view text) {
  std::string lower(text);
  for (char& c : lower) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return lower;
}

// The switch has no default: a kind without a case falls through to its lower-cased kind name, and
// to "object" where that name is empty.
Word WordOf(const ConstructionObject* object) {
  const Definition definition = object->GetDefinition();
  switch (object->GetKind()) {
    case ObjectKind::Point: return PointWord(definition);
    case ObjectKind::IdealPoint:
      if (definition == Definition::EndPoint1ofLine || definition == Definition::EndPoint2ofLine) {
        return Regular("ideal end");
      }
      return Regular("ideal point");
    case ObjectKind::Line: return LineWord(definition);
    case ObjectKind::LineSeg: return Regular("line segment");
    case ObjectKind::Circle: return Regular("circle");
    case ObjectKind::Ray: return Regular("ray");
    case ObjectKind::Angle: return Regular("angle");
    case ObjectKind::LineAngle: return {"angle of lines", "angles of lines"};
    case ObjectKind::Triangle: return Regular("triangle");
    case ObjectKind::CircleSize: return {"circle measure", "circle measures"};
    case ObjectKind::Parallelism: return {"angle of parallelism", "angles of parallelism"};
  }
  const std::string name = InLowerCase(KindName(object->GetKind()));
  return Regular(name.empty() ? "object" : name);
}

std::string WithName(const std::string& word, const std::string& name) {
  return name.empty() ? word : word + " " + name;
}

// The last separator is " and ", the earlier ones are commas: a, b, c gives "a, b and c", and two
// names give "a and b". An empty list gives an empty string.
std::string JoinedNames(const std::vector<std::string>& names) {
  std::string joined;
  for (std::size_t i = 0; i < names.size(); ++i) {
    if (i > 0) joined += i + 1 == names.size() ? " and " : ", ";
    joined += names[i];
  }
  return joined;
}

}  // namespace

std::string DescribeObject(const ConstructionObject* object) {
  return WithName(WordOf(object).one, object->GetName());
}

std::string DescribeObjects(const std::vector<const ConstructionObject*>& objects) {
  if (objects.empty()) return "nothing";
  if (objects.size() == 1) return DescribeObject(objects.front());
  // The first object sets the noun the rest are compared with. This needs a non-empty list, which
  // the early returns ensure.
  const Word word = WordOf(objects.front());
  bool oneWord = true;
  std::vector<std::string> names;
  for (const ConstructionObject* object : objects) {
    // Once false, this stays false. A single unnamed object is enough, since a shared noun would
    // leave a gap in the list of names. Comparing the singular forms groups different definitions
    // with the same noun, such as the two angle bisectors.
    oneWord = oneWord && WordOf(object).one == word.one && !object->GetName().empty();
    names.push_back(object->GetName());
  }
  if (oneWord) return word.several + " " + JoinedNames(names);
  // The bare names are dropped and replaced by full descriptions, as in "midpoint c, line ab and
  // circle d".
  names.clear();
  for (const ConstructionObject* object : objects) names.push_back(DescribeObject(object));
  return JoinedNames(names);
}

}  // namespace gyro
