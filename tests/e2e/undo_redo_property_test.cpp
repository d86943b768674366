// Undo and redo through the whole program: seeded random sequences of operations from every
// group (creations, renamings, deletions, "Entire Screen", drags, every transformation, loads),
// then every step undone and every step redone with the keys. After each key the figure must
// be the one recorded when that state was first reached (kinds, definitions, parents and
// children, names, colours, bit-identical stored geometry, list order, name pool), and the
// disk must show what a fresh screen shows for the same figure.
#include <filesystem>
#include <fstream>
#include <random>

#include "files/drawing_writer.h"
#include "figure_run.h"
#include "objects/ideal_point_object.h"
#include "objects/measurement_object.h"
#include "objects/ray_object.h"
#include "objects/stored_geometry.h"
#include "shell/object_check.h"
#include "../files/drawing_files.h"

namespace gyro {
namespace {

// Parents and children are held as positions in the object list, not as pointers, so two records
// taken at different times can be compared even when the objects sit at other addresses. IndexIn
// gives the positions.
struct ObjectRecord {
  ObjectKind kind;
  Definition definition;
  std::vector<int> parents;   // indices in the object list
  std::vector<int> children;  // likewise, in the children list's order
  std::string name;
  Colour colour;
  std::optional<StoredGeometry> geometry;
};

// One state of the figure, copied out in full, so that it stays as it was while the program goes
// on changing the live objects.
struct FigureRecord {
  std::vector<ObjectRecord> objects;  // newest first
  std::array<bool, 52> pool{};
  // It can also be -2, when the shell holds a pointer to an object that is not in the list;
  // ExpectState reports that.
  int remembered = -1;  // index of the remembered point, or -1
};

// Walking moves the list's current position, and the argument is const, so the walk goes over a
// copy. The order of the list is kept.
std::vector<ConstructionObject*> ListOf(const ObjectList& list) {
  std::vector<ConstructionObject*> items;
  ObjectList walk = list;
  for (ListReset(walk); !ListAtEnd(walk); ListNext(walk)) items.push_back(ListCurrent(walk));
  return items;
}

// Compares addresses only and never looks into the object, so a pointer that has gone stale is
// harmless here. A miss gives -2 because -1 already stands for "no remembered point" in
// FigureRecord.
int IndexIn(const std::vector<ConstructionObject*>& objects, const ConstructionObject* object) {
  const auto it = std::find(objects.begin(), objects.end(), object);
  return it == objects.end() ? -2 : static_cast<int>(it - objects.begin());
}

// All the indices refer to one snapshot of the list taken at the start, so index 0 is the newest
// object throughout the record.
FigureRecord Record(const Shell& shell) {
  FigureRecord record;
  const std::vector<ConstructionObject*> objects = ListOf(shell.objectList);
  for (const ConstructionObject* object : objects) {
    // The highlight follows the pointer, not the figure's history.
    ObjectRecord o{object->GetKind(), object->GetDefinition(), {}, {}, object->GetName(),
                   RestingColour(object), StoredGeometryOf(object)};
    for (ConstructionObject* parent : ListOf(object->GetParents())) {
      o.parents.push_back(IndexIn(objects, parent));
    }
    for (ConstructionObject* child : ListOf(object->GetChildren())) {
      o.children.push_back(IndexIn(objects, child));
    }
    record.objects.push_back(o);
  }
  record.pool = shell.namePool.used;
  // No remembered point gives -1, while one missing from the list gives -2, so the two cases stay
  // apart.
  record.remembered = shell.rememberedPoint == nullptr ? -1 : IndexIn(objects, shell.rememberedPoint);
  return record;
}

// The first difference, or nothing; the remembered point is compared by the caller.
std::string Difference(const FigureRecord& want, const FigureRecord& got) {
  // The sizes come first, since the loop below indexes both records with the one counter.
  if (want.objects.size() != got.objects.size()) {
    return std::to_string(got.objects.size()) + " objects, not " + std::to_string(want.objects.size());
  }
  if (want.pool != got.pool) return "the name pool differs";
  for (std::size_t i = 0; i < want.objects.size(); ++i) {
    const ObjectRecord& w = want.objects[i];
    const ObjectRecord& g = got.objects[i];
    const std::string at = "object " + std::to_string(i) + " (" + w.name + "): ";
    if (w.kind != g.kind || w.definition != g.definition) return at + "kind or definition";
    if (w.name != g.name) return at + "named " + g.name;
    if (w.colour != g.colour) return at + "colour";
    if (w.parents != g.parents) return at + "parents";
    if (w.children != g.children) return at + "children";
    // Both must have geometry or both lack it; only after that test is it right to dereference the
    // two optionals.
    if (w.geometry.has_value() != g.geometry.has_value() ||
        (w.geometry && !SameStoredGeometry(*w.geometry, *g.geometry))) {
      return at + "stored geometry";
    }
  }
  return "";
}

// A copy of the figure on a fresh working screen, drawn as a loaded figure is: its pixels
// inside the disk.
class FreshDrawing {
 public:
  // The copy has a backend, platform and shell of its own, so drawing it leaves the screen under
  // test alone. The working screen has to be up before the objects are shown on it.
  explicit FreshDrawing(const Shell& original) : platform_(backend_), shell_(platform_) {
    StartGraphics(platform_);
    MousePresent(shell_.display);
    ShowWorkingScreen(shell_);
    std::vector<ConstructionObject*> objects = ListOf(original.objectList);
    std::vector<ConstructionObject*> copies(objects.size(), nullptr);
    // The list is newest first, so the loop runs from its end: with three objects i is 2, 1, 0. An
    // object's parents are older than it and are therefore copied already when its turn comes.
    // Copies keep the index of their originals, which lets IndexIn on the originals find the
    // copied parent; each parent must be in the list for this.
    for (std::size_t i = objects.size(); i-- > 0;) {
      std::vector<ConstructionObject*> parents;
      for (ConstructionObject* parent : ListOf(objects[i]->GetParents())) {
        parents.push_back(copies[IndexIn(objects, parent)]);
      }
      copies[i] = Copy(objects[i], ParentList(parents));
      ListAdd(copies[i], shell_.objectList);
    }
    ShowAllObjects(shell_.objectContext, shell_.objectList);
  }
  const Framebuffer& screen() const { return platform_.framebuffer; }

 private:
  // Builds an object of the same kind, definition and name over the copied parents. The zero
  // places and the zero radius are only placeholders for the constructors; the stored geometry of
  // the original replaces them at the end. Kinds without a case of their own are all taken as
  // measurements, so a new kind that is not one needs its own case.
  ConstructionObject* Copy(const ConstructionObject* object, ObjectList parents) {
    ObjectContext& context = shell_.objectContext;
    const Definition d = object->GetDefinition();
    const std::string& name = object->GetName();
    ConstructionObject* copy = nullptr;
    switch (object->GetKind()) {
      case ObjectKind::Point:
        copy = new PointObject(context, parents, ComplexZero<Real>(), d, name);
        break;
      case ObjectKind::IdealPoint:
        copy = new IdealPointObject(context, parents, ComplexZero<Real>(), d, name);
        break;
      case ObjectKind::Line: copy = new LineObject(context, parents, d, name); break;
      case ObjectKind::LineSeg: copy = new LineSegObject(context, parents, d, name); break;
      case ObjectKind::Circle: copy = new CircleObject(context, parents, d, Real(0), name); break;
      case ObjectKind::Ray: copy = new RayObject(context, parents, d, name); break;
      default: copy = new MeasurementObject(context, object->GetKind(), parents, d, name); break;
    }
    // An object without stored geometry keeps what its constructor made of the parents.
    if (const auto geometry = StoredGeometryOf(object)) RestoreStoredGeometry(copy, *geometry);
    return copy;
  }

  // The order of these three matters: the platform is constructed on the backend and the shell on
  // the platform, and members are constructed in the order they are declared.
  ScriptedBackend backend_{std::string_view("wait 1")};
  Platform platform_;
  Shell shell_;
};

// Two points and the segment between them, with the parents before the object that names them. The
// first point is called a, a name that a point made by a click can have too.
constexpr const char* kLoadedDrawing =
    "Spacing and capitalization must be preserved when data are\r\nentered manually.\r\n"
    "------------------------------------------\r\nTYPE:          Point\r\n"
    "NAME:          a\r\nDEFINITION:    Coordinate\r\nCOLOR:         Yellow\r\nPARENTS:\r\n"
    "               NONE\r\nRADIUS:        0.600\r\nTHETA:         200.000\r\n"
    "------------------------------------------\r\nTYPE:          Point\r\n"
    "NAME:          LOADED\r\nDEFINITION:    Coordinate\r\nCOLOR:         Yellow\r\nPARENTS:\r\n"
    "               NONE\r\nRADIUS:        0.900\r\nTHETA:         290.000\r\n"
    "------------------------------------------\r\nTYPE:          LineSeg\r\n"
    "NAME:          aLOADED\r\nDEFINITION:    TwoPoints\r\nCOLOR:         White\r\nPARENTS:\r\n"
    "               NAME: a\r\n               NAME: LOADED\r\n";

// The script grows while it runs. Continue records the state and appends one operation at a time;
// after the last, AppendUndoAndRedo appends the keys with an ExpectState after each. States are
// identified by the number of steps done in the history, which is what ties a record to the undo
// or redo that must bring it back.
class UndoRedoPropertyTest : public FigureRunTest, public ::testing::WithParamInterface<unsigned> {
 protected:
  static constexpr int kLineSegments = 4;
  static constexpr int kCircles = 5;
  static constexpr int kRays = 6;
  static constexpr int kFiles = 9;
  static constexpr int kOperations = 40;
  // Must equal the number of cases in Operation, numbered from 0: the deck and the random draws
  // both stop at this bound, so a case beyond it would not be chosen.
  static constexpr int kOperationKinds = 21;

  std::string Stretch(Complex from, Complex to) const {
    return "click " + At(from) + "\nwait 20\nmove " + At(to) + "\nwait 20\nclick " + At(to) +
           "\nwait 50\n";
  }
  // A place between 0.1 and reach from the centre, in any direction. The default reach of 0.75
  // lies under the 0.85 that PickPlace accepts, so a new point starts out pickable.
  Complex RandomPlace(long double reach = 0.75L) {
    std::uniform_real_distribution<long double> r(0.1L, reach), t(0, 6.283L);
    return std::polar(r(random_), t(random_));
  }
  template <class T>
  T* Any(const std::vector<T*>& items) {
    // The items must not be empty, as size() - 1 would wrap round; the callers test for that
    // first.
    return items[std::uniform_int_distribution<std::size_t>(0, items.size() - 1)(random_)];
  }
  // Objects of the kind, for picks: points with a place well inside the disk, lines and
  // segments through two such points (picked halfway between them), nothing else.
  std::vector<ConstructionObject*> Pickable(ObjectKind kind, bool childless = false) const {
    std::vector<ConstructionObject*> found;
    for (ConstructionObject* object : Objects()) {
      if (object->GetKind() != kind) continue;
      // Childless objects are those on which nothing else is built; the deletions ask for them.
      if (childless && !ListIsEmpty(object->GetChildren())) continue;
      if (PickPlace(object)) found.push_back(object);
    }
    return found;
  }
  // Where a click picks the object, or nothing when it is no good for picking. A line needs two
  // parents that are ordinary points, each within 0.85 of the centre, so one through an ideal
  // point is turned down.
  static std::optional<Complex> PickPlace(const ConstructionObject* object) {
    const auto inside = [](const ConstructionObject* o) -> std::optional<Complex> {
      // The position may be infinite, so it is tested before it is turned into a plain complex
      // number.
      const ExtComplex z = Position(o);
      if (o->GetKind() != ObjectKind::Point || !IsFinite(z)) return std::nullopt;
      const Complex c = AsComplex(z);
      if (std::abs(c) > 0.85L) return std::nullopt;
      return c;
    };
    if (object->GetKind() == ObjectKind::Point) return inside(object);
    if (object->GetDefinition() != Definition::TwoPoints) return std::nullopt;
    const auto p = inside(object->FirstParent()), q = inside(object->SecondParent());
    // With the parents closer than 0.05, the halfway place would be almost on top of both points.
    if (!p || !q || std::abs(*p - *q) < 0.05L) return std::nullopt;
    return Along(*p, *q, 0.5L);
  }
  // Only for objects that came from Pickable, which has made sure that PickPlace gives a place.
  std::string Pick(const ConstructionObject* object) const { return Click(At(*PickPlace(object))); }
  // Two different objects, whose pick places are apart so that the second pick is not the
  // first again.
  std::string PickTwo(const std::vector<ConstructionObject*>& items) {
    ConstructionObject* first = Any(items);
    std::vector<ConstructionObject*> others;
    for (ConstructionObject* item : items) {
      if (std::abs(*PickPlace(item) - *PickPlace(first)) > 0.1L) others.push_back(item);
    }
    // The same object is clicked twice when no other is far enough away. Should that add no step
    // to the history, Continue simply keeps the record it has for that count.
    if (others.empty()) return Pick(first) + Pick(first);
    return Pick(first) + Pick(Any(others));
  }

  // Every kind of operation once, in a random order, then random ones; one that the figure
  // does not allow yet gives way to a random one that it does.
  std::string NextOperation() {
    // The deck is filled on the first call only; dealt_ keeps it from being dealt again once it is
    // empty.
    if (deck_.empty() && dealt_ == 0) {
      for (int kind = 0; kind < kOperationKinds; ++kind) deck_.push_back(kind);
      std::shuffle(deck_.begin(), deck_.end(), random_);
    }
    ++dealt_;
    // Goes from the back of the deck to the first kind that the figure allows; kinds passed over
    // stay for a later call, when they may have become possible.
    for (auto kind = deck_.rbegin(); kind != deck_.rend(); ++kind) {
      std::string script = Operation(*kind);
      if (script.empty()) continue;
      // base() of a reverse iterator points one element past its own, hence the step. With a deck
      // of 4, 7, 2, where 2 is not allowed, kind stands on 7, kind.base() on 2 and
      // std::next(kind).base() on 7, which is erased.
      deck_.erase(std::next(kind).base());
      return script;
    }
    for (int tries = 0; tries < 50; ++tries) {
      std::string script = Operation(std::uniform_int_distribution<int>(0, kOperationKinds - 1)(random_));
      if (!script.empty()) return script;
    }
    // Kind 0 needs nothing in the figure, so there is always an operation to return.
    return Operation(0);
  }

  // The operation of the kind (0 to kOperationKinds - 1) as script, or nothing when the
  // figure does not allow it.
  std::string Operation(int kind) {
    const auto points = Pickable(ObjectKind::Point);
    const auto lines = Pickable(ObjectKind::Line);
    // Points given by their own coordinates and not by parents; the drag below takes hold of one
    // of these.
    const auto free = [&] {
      std::vector<ConstructionObject*> found;
      for (ConstructionObject* p : points) {
        if (p->GetDefinition() == Definition::Coordinate) found.push_back(p);
      }
      return found;
    }();
    {
      switch (kind) {
        // Two kinds for the same click make new points twice as likely as any other single kind,
        // which feeds the operations that need points.
        case 0:
        case 1: return Open(kPoints) + Click(At(RandomPlace())) + Leave();
        case 2:
          if (points.size() < 2) break;
          return Open(kPoints) + Choose(kPoints, 3) + PickTwo(points) + Leave();
        case 3:
          if (lines.size() < 2) break;
          return Open(kPoints) + Choose(kPoints, 5) + PickTwo(lines) + Leave();
        case 4:
          if (points.empty()) break;
          // The counter gives N1, N2 and so on, so no two renamings of a run type the same name.
          // It advances only when the script is really returned.
          return Open(kPoints) + Choose(kPoints, 8) + Pick(Any(points)) +
                 Type("N" + std::to_string(++renamings_)) + Leave();
        case 5:
          if (points.size() < 2) break;
          return Open(kLines) + PickTwo(points) + Leave();
        case 6:
          if (points.size() < 2) break;
          return Open(kLineSegments) + PickTwo(points) + Leave();
        case 7:
          if (lines.empty()) break;
          // Making the ends goes back to the main menu.
          return Open(kIdealPoints) + Choose(kIdealPoints, 3) + Pick(Any(lines)) +
                 "move 620 420\nwait 20\n";
        case 8:
          if (points.size() < 2) break;
          return Open(kCircles) + Choose(kCircles, 3) + PickTwo(points) +
                 Leave();
        case 9:
          if (points.empty()) break;
          return Open(kCircles) + Choose(kCircles, 2) + Pick(Any(points)) + Type("0.4") + Leave();
        case 10:
          if (points.size() < 2) break;
          return Open(kRays) + Choose(kRays, 2) + PickTwo(points) + Leave();
        case 11:
          return Open(kTransformations) + Choose(kTransformations, 1) +
                 Stretch(RandomPlace(0.4L), RandomPlace(0.4L)) + Leave();
        case 12:
          // Items 2 and 5 move the figure step by step, so a long wait comes before the group is
          // left.
          return Open(kTransformations) + Choose(kTransformations, 2) +
                 Stretch(RandomPlace(0.4L), RandomPlace(0.4L)) + "wait 400\n" + Leave();
        case 13:
          return Open(kTransformations) + Choose(kTransformations, 3) + "move " +
                 At(RandomPlace(0.3L)) + "\nwait 20\ndown right\nwait 20\nmove " +
                 At(RandomPlace(0.3L)) + "\nwait 20\nmove " + At(RandomPlace(0.3L)) +
                 "\nwait 20\nup right\nwait 50\n" + Leave();
        case 14:
          return Open(kTransformations) + Choose(kTransformations, 5) + Click(At(RandomPlace(0.3L))) +
                 Type("40") + "wait 400\n" + Leave();
        case 15:
          // The axis of the reflection stays on the screen until the pointer moves, so the script
          // moves it before leaving.
          return Open(kTransformations) + Choose(kTransformations, 6) +
                 Stretch(RandomPlace(0.4L), RandomPlace(0.4L)) + "move 300 250\nwait 20\n" + Leave();
        case 16:
          if (points.empty()) break;
          return Open(kTransformations) + Choose(kTransformations, 7) + Pick(Any(points)) + Leave();
        case 17: {
          const auto childless = Pickable(ObjectKind::Point, true);
          const auto bare = Pickable(ObjectKind::Line, true);
          // A line is deleted only when there is no childless point to delete.
          if (!childless.empty()) {
            return Open(kDeleteObjects) + Choose(kDeleteObjects, 1) + Pick(Any(childless)) + Leave();
          }
          if (bare.empty()) break;
          return Open(kDeleteObjects) + Choose(kDeleteObjects, 3) + Pick(Any(bare)) + Leave();
        }
        case 18:
          // With fewer than six objects there would be little for the undo to bring back.
          if (Objects().size() < 6) break;
          // The group ends with the answer.
          return Open(kDeleteObjects) + Choose(kDeleteObjects, 7) + "key Y\nwait 50\nmove 620 420\nwait 20\n";
        case 19: {
          if (free.empty()) break;
          // A drag from the main menu, with no group open. The two moves go 0.3 and 0.6 of the way
          // from the point towards two places drawn separately, so the path bends.
          const Complex from = *PickPlace(Any(free));
          return "move " + At(from) + "\nwait 20\ndown right\nwait 20\nmove " +
                 At(Along(from, RandomPlace(), 0.3L)) + "\nwait 20\nmove " +
                 At(Along(from, RandomPlace(), 0.6L)) + "\nwait 20\nup right\nwait 20\nmove 620 420\nwait 20\n";
        }
        case 20:
          // At most two loads in a run; after that the kind counts as not allowed.
          if (loads_ >= 2) break;
          ++loads_;
          // The group ends once the drawing is in.
          return Open(kFiles) + Choose(kFiles, 2) + Type("EXTRA") + "move 620 420\nwait 20\n";
      }
    }
    return "";
  }

  // Appends the next operation from a check, so that it can pick what the figure holds now;
  // the check after it records the state it reached.
  void Continue(int left) {
    // The pointers and places that NextOperation uses are valid only at the moment the check runs,
    // which is why the script cannot be written out beforehand. Starting from 40, the chain makes
    // 41 checks around 40 operations.
    Check([this, left] {
      ASSERT_EQ(programShell->ActiveGroup, 0) << "an operation did not come back to the main menu";
      const std::size_t done = programShell->history.DoneCount();
      if (states_.size() <= done) states_.resize(done + 1);
      // The first record of a step count is kept. An operation may add one step or none; if it
      // added two, the count between would have no record and ExpectState would fail there.
      if (!states_[done]) states_[done] = Record(*programShell);
      if (left == 0) return AppendUndoAndRedo();
      Then(NextOperation());
      Continue(left - 1);
    });
  }

  // Checks the history's position, the recorded figure, the remembered point and the pixels, in
  // that order. A wrong count or a missing record ends this check at once, since there would be
  // nothing to compare with.
  void ExpectState(std::size_t done, const std::string& key) {
    ASSERT_EQ(programShell->history.DoneCount(), done) << key;
    ASSERT_TRUE(states_[done].has_value());
    const FigureRecord now = Record(*programShell);
    EXPECT_EQ(Difference(*states_[done], now), "") << key << " to state " << done;
    const int remembered = now.remembered;
    EXPECT_NE(remembered, -2) << "the remembered point is not in the figure";
    // try_emplace stores the value only on the first visit to the state, so what undo found is
    // what redo must find. With 12 steps, states 1 to 11 are visited both ways, state 0 only by
    // undo and state 12 only by redo.
    auto [seen, fresh] = remembered_.try_emplace(done, remembered);
    EXPECT_EQ(seen->second, remembered) << "state " << done << " remembers another point";
    const FreshDrawing drawing(*programShell);
    // The disk's square, up to the menus: the disk and the blue just around it.
    const int reach = ScreenLength(layout.display(), Real(1)) + 1;
    int differing = 0;
    // Both ranges are clamped, so a square that reaches past the screen does not lead to pixels
    // off it.
    for (int y = std::max(0, YOf(0) - reach); y <= std::min(kScreenHeight - 1, YOf(0) + reach); ++y) {
      for (int x = std::max(0, XOf(0) - reach); x <= std::min(463, XOf(0) + reach); ++x) {
        if (drawing.screen().Get(x, y) != platform->framebuffer.Get(x, y)) ++differing;
      }
    }
    EXPECT_EQ(differing, 0) << key << " to state " << done << ": pixels unlike a fresh drawing";
  }

  void AppendUndoAndRedo() {
    // The count is taken before any undo is appended and sets the length of both loops below.
    const std::size_t steps = programShell->history.DoneCount();
    ASSERT_GE(steps, 10u) << "too few steps to say much";
    savedText_ = DrawingText(programShell->objectList);
    folderBefore_ = FolderListing();
    // After the first key one step fewer is done: with 12 steps the expected counts run from 11
    // down to 0.
    for (std::size_t k = steps; k-- > 0;) {
      Then("key Ctrl+Z\nwait 30\n");
      Check([this, k] { ExpectState(k, "Ctrl+Z"); });
    }
    // One key more than there are steps, to see that undo stops at the start.
    Then("key Ctrl+Z\nwait 30\n");
    Check([this] {
      EXPECT_EQ(LastMessages(2).front(), "Nothing to undo.");
      // Every kind of step was among them.
      for (const char* kind : {"Undone: deleting ", "Undone: destroying everything",
                               "Undone: moving the whole figure", "Undone: loading EXTRA.GYR",
                               "Undone: renaming ", "Undone: moving point ", "Undone: midpoint ",
                               "Undone: ideal ends "}) {
        // Only the beginning of the line is matched, because the names that follow differ from
        // seed to seed.
        EXPECT_TRUE(std::any_of(trace.lines.begin(), trace.lines.end(), [kind](const std::string& line) {
          return line.rfind(std::string("message ") + kind, 0) == 0;
        })) << kind;
      }
    });
    for (std::size_t k = 1; k <= steps; ++k) {
      // Both redo keys are used in turn: Ctrl+Shift+Z for odd steps and Ctrl+Y for even ones.
      Then(k % 2 == 0 ? "key Ctrl+Y\nwait 30\n" : "key Ctrl+Shift+Z\nwait 30\n");
      Check([this, k] { ExpectState(k, "redo"); });
    }
    Check([this] {
      // Once everything is redone, the drawing as text must equal the one taken before the first
      // undo.
      EXPECT_EQ(DrawingText(programShell->objectList), savedText_);
      EXPECT_EQ(FolderListing(), folderBefore_) << "undo and redo touched the folder";
    });
    Then("key Ctrl+Y\nwait 30\n");
    Check([this] { EXPECT_EQ(LastMessages(2).front(), "Nothing to redo."); });
    // Quits through the menu, so that the run ends.
    Then("key q\nwait 20\nclick " + layout.At(kQuitMenu, 1) + "\nwait 50\n");
  }

  // Names and sizes of what is in the current folder, sorted because a directory iterator promises
  // no order. A file rewritten with other contents of the same length would not show.
  static std::vector<std::string> FolderListing() {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(".")) {
      names.push_back(entry.path().filename().string() + " " +
                      std::to_string(std::filesystem::file_size(entry.path())));
    }
    std::sort(names.begin(), names.end());
    return names;
  }

  WorkFolder folder_;
  // The seed is the test's parameter, and every random choice of the run is drawn from this one
  // generator.
  std::mt19937 random_{GetParam()};
  std::vector<int> deck_;
  int dealt_ = 0;
  int renamings_ = 0;
  int loads_ = 0;
  // Indexed by the number of steps done. An entry is empty until Continue has recorded that state.
  std::vector<std::optional<FigureRecord>> states_;
  std::map<std::size_t, int> remembered_;
  std::string savedText_;
  std::vector<std::string> folderBefore_;
};

TEST_P(UndoRedoPropertyTest, EveryStepUndoneAndRedoneGivesTheStatesBackExactly) {
  // Written before the run, so the load operation finds it. Binary mode keeps the line ends as
  // they are in the text, and the temporary stream closes the file at the end of the statement.
  std::ofstream(folder_.path() / "EXTRA.GYR", std::ios::binary) << kLoadedDrawing;
  PrepareWorkingScreen();
  // Appends just the first check; the others are added from inside Run.
  Continue(kOperations);
  Run();
  // Ten steps make eleven states, 0 to 10. This fails if the chain of checks broke off early or
  // never started.
  EXPECT_GE(states_.size(), 11u);
}

// Each seed is a test of its own with a different sequence, so a failure names the seed that shows
// it.
INSTANTIATE_TEST_SUITE_P(Seeds, UndoRedoPropertyTest, ::testing::Values(1u, 2u, 3u, 4u));

}  // namespace
}  // namespace gyro
