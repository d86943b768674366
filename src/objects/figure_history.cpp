/*
 * Records changes to the figure as steps and moves back and forth through them. The first done_
 * steps are in force and the rest wait to be redone. Snapshot keeps the list head, name pool and
 * remembered point as they stood after the last step; StepFromLast pairs them with the present
 * values, and Push stores the step. Creations and transformations are gathered late, so
 * FlushPending turns them into steps before another change is recorded, undone or redone. Objects
 * taken out of the figure belong to their step until they are put back or forgotten.
 */
#include "objects/figure_history.h"

#include <utility>

#include "objects/construction_object.h"
#include "objects/object_description.h"

namespace gyro {
namespace {

// Bit i stands for used[i], so entries 0 and 2 in use give 5. The pool must have at most 64
// entries to fit.
std::uint64_t PackedPool(const NamePool& pool) {
  std::uint64_t bits = 0;
  for (std::size_t i = 0; i < pool.used.size(); ++i) {
    if (pool.used[i]) bits |= std::uint64_t{1} << i;
  }
  return bits;
}

void UnpackPool(std::uint64_t bits, NamePool& pool) {
  for (std::size_t i = 0; i < pool.used.size(); ++i) pool.used[i] = ((bits >> i) & 1) != 0;
}


std::string Describe(const FigureStep& step) {
  switch (step.kind) {
    case FigureChangeKind::Creation: {
      // Steps hold their objects newest first, as met from the list head, so they are reversed for
      // the text.
      std::vector<const ConstructionObject*> oldestFirst(step.objects.rbegin(),
                                                         step.objects.rend());
      return DescribeObjects(oldestFirst);
    }
    case FigureChangeKind::Loading: return "loading " + step.text;
    case FigureChangeKind::Deletion: return "deleting " + DescribeObject(step.objects.front());
    case FigureChangeKind::DeletingEverything: return "destroying everything";
    case FigureChangeKind::Renaming: return "renaming " + step.text + " to " + step.newName;
    case FigureChangeKind::Moving: return "moving " + DescribeObject(step.moves.front().object);
    case FigureChangeKind::Transformation: return "moving the whole figure";
  }
  return "a change";
}

}  // namespace

FigureHistory::FigureHistory(ObjectContext& context, ObjectList& objectList, NamePool& namePool,
                             const ConstructionObject*& rememberedPoint)
    : context_(context),
      objectList_(objectList),
      namePool_(namePool),
      rememberedPoint_(rememberedPoint) {
  Snapshot();
}

FigureHistory::~FigureHistory() {
  for (FigureStep& step : steps_) Forget(step);
}

ConstructionObject* FigureHistory::HeadObject() const {
  return objectList_.head != nullptr ? objectList_.head->item : nullptr;
}

// Has to follow each recorded or applied step; otherwise the next step would start from an
// outdated state and AddedSinceSeal would count the same objects again.
void FigureHistory::Snapshot() {
  mark_ = HeadObject();
  lastPool_ = PackedPool(namePool_);
  lastRemembered_ = rememberedPoint_;
}

FigureStep FigureHistory::StepFromLast(FigureChangeKind kind) const {
  FigureStep step;
  step.kind = kind;
  step.poolBefore = lastPool_;
  step.poolAfter = PackedPool(namePool_);
  step.rememberedBefore = lastRemembered_;
  step.rememberedAfter = rememberedPoint_;
  return step;
}

// With five steps of which three are done, a push forgets the last two and leaves four, all done.
void FigureHistory::Push(FigureStep step) {
  // A new step after some were taken back: those can no longer be done again.
  while (steps_.size() > done_) {
    Forget(steps_.back());
    steps_.pop_back();
  }
  steps_.push_back(std::move(step));
  done_ = steps_.size();
}

// Deletes objects only while the step owns them. Those still in the figure belong to the object
// list and are left alone.
void FigureHistory::Forget(FigureStep& step) {
  if (step.objectsOut) {
    for (ConstructionObject* object : step.objects) delete object;
    step.objects.clear();
    step.objectsOut = false;
  }
  if (!ListIsEmpty(step.everything)) DeleteAllObjects(step.everything);
}

void FigureHistory::AddedSinceSeal(FigureChangeKind kind, const std::string& text) {
  if (HeadObject() == mark_) return;
  FigureStep step = StepFromLast(kind);
  step.text = text;
  const ObjectListNode* node = objectList_.head;
  // New objects go in at the head, so the walk collects until it meets the old head: with mark_ at
  // C, the list E, D, C yields E, D. A null mark_, from an empty figure, takes the whole list.
  for (; node != nullptr && node->item != mark_; node = node->next) {
    step.objects.push_back(node->item);
  }
  if (node == nullptr && mark_ != nullptr) {
    // The object at the head at the last seal left the figure without a step: the history no
    // longer matches the figure and is dropped rather than trusted.
    Clear();
    return;
  }
  Push(std::move(step));
  Snapshot();
}

void FigureHistory::FlushPending() {
  if (transforming_) {
    FigureStep step = std::move(*transforming_);
    transforming_.reset();
    std::vector<GeometryChange> changed;
    for (GeometryChange& move : step.moves) {
      // The dereference relies on NoteTransformation having listed only objects with stored
      // geometry. Those that ended where they began are dropped, and if none moved there is no
      // step.
      move.after = *StoredGeometryOf(move.object);
      if (!SameStoredGeometry(move.before, move.after)) changed.push_back(move);
    }
    if (!changed.empty()) {
      step.moves = std::move(changed);
      step.poolAfter = PackedPool(namePool_);
      step.rememberedAfter = rememberedPoint_;
      Push(std::move(step));
      Snapshot();
    }
  }
  AddedSinceSeal(FigureChangeKind::Creation, "");
}

void FigureHistory::Seal() {
  FlushPending();
  // The panel remembers the last point it described: the state between two steps keeps the
  // one remembered last before the next, whichever way the state is reached again.
  if (done_ > 0) steps_[done_ - 1].rememberedAfter = rememberedPoint_;
  if (done_ < steps_.size()) steps_[done_].rememberedBefore = rememberedPoint_;
  Snapshot();
}

// Everything added since the last snapshot counts as loaded, so earlier creations must be sealed
// before loading starts.
void FigureHistory::SealLoading(const std::string& fileName) {
  AddedSinceSeal(FigureChangeKind::Loading, fileName);
  Snapshot();
}

void FigureHistory::TakeOut(ConstructionObject* object, Colour restingColour) {
  // Runs while the object is still in the list: if it is newly created, its creation becomes a
  // step of its own before the deletion.
  FlushPending();
  // It was lit as the pick's choice; it comes back as it is when nothing points at it.
  object->colour_ = restingColour;
  FigureStep step = StepFromLast(FigureChangeKind::Deletion);
  step.objects.push_back(object);
  step.places.push_back(ObjectLinks::TakeOut(object, objectList_));
  step.objectsOut = true;
  Push(std::move(step));
  Snapshot();
}

void FigureHistory::TakeEverything() {
  FlushPending();
  FigureStep step = StepFromLast(FigureChangeKind::DeletingEverything);
  // The list's nodes pass to the step, and ListInit leaves the figure empty so that they have one
  // owner. The pool and remembered point are cleared after StepFromLast, hence the after values
  // are filled in again below.
  step.everything = objectList_;
  ListReset(step.everything);
  ListInit(objectList_);
  NamePoolClear(namePool_);
  rememberedPoint_ = nullptr;
  step.poolAfter = PackedPool(namePool_);
  step.rememberedAfter = nullptr;
  // Nothing to take back from an empty figure.
  if (!ListIsEmpty(step.everything) || step.poolBefore != 0) Push(std::move(step));
  Snapshot();
}

// Called after the object has its new name, which is read from it; only the old one is passed in.
void FigureHistory::NoteRenaming(ConstructionObject* object, const std::string& oldName) {
  FlushPending();
  if (object->GetName() == oldName) {
    Snapshot();
    return;
  }
  FigureStep step = StepFromLast(FigureChangeKind::Renaming);
  step.objects.push_back(object);
  step.text = oldName;
  step.newName = object->GetName();
  Push(std::move(step));
  Snapshot();
}

void FigureHistory::BeginMove(ConstructionObject* object) {
  FlushPending();
  moving_.reset();
  // An object without stored geometry leaves moving_ empty, and EndMove then does nothing.
  if (const auto geometry = StoredGeometryOf(object)) {
    moving_ = GeometryChange{object, *geometry, *geometry};
  }
}

void FigureHistory::EndMove() {
  if (!moving_) return;
  GeometryChange move = *moving_;
  moving_.reset();
  move.after = *StoredGeometryOf(move.object);
  if (SameStoredGeometry(move.before, move.after)) return;
  FigureStep step = StepFromLast(FigureChangeKind::Moving);
  step.moves.push_back(move);
  Push(std::move(step));
  Snapshot();
}

// Must be called before the geometry changes, since the before values are read here. Further calls
// return at once until FlushPending, so a run of transformations becomes one step.
void FigureHistory::NoteTransformation() {
  if (transforming_) return;
  FlushPending();
  FigureStep step = StepFromLast(FigureChangeKind::Transformation);
  ObjectList walk = objectList_;
  for (ListReset(walk); !ListAtEnd(walk); ListNext(walk)) {
    ConstructionObject* object = ListCurrent(walk);
    if (const auto geometry = StoredGeometryOf(object)) {
      step.moves.push_back({object, *geometry, *geometry});
    }
  }
  transforming_ = std::move(step);
}

void FigureHistory::TakeObjectsOut(FigureStep& step) {
  // Newest first: each is taken out after everything built on it. Out of the figure it is
  // not shown, so that no redraw puts its mark back.
  for (ConstructionObject* object : step.objects) {
    object->shown_ = false;
    object->drawnShown_ = false;
    step.places.push_back(ObjectLinks::TakeOut(object, objectList_));
  }
  step.objectsOut = true;
}

void FigureHistory::PutObjectsBack(FigureStep& step) {
  // Backwards through places, so the oldest object returns first: if E and then D were taken out,
  // D and then E go back, each into the list as it was when it left.
  for (std::size_t i = step.places.size(); i-- > 0;) {
    ObjectLinks::PutBack(step.objects[i], step.places[i], objectList_);
  }
  step.places.clear();
  step.objectsOut = false;
}

void FigureHistory::Apply(FigureStep& step, bool forward) {
  const bool adds = step.kind == FigureChangeKind::Creation || step.kind == FigureChangeKind::Loading;
  switch (step.kind) {
    case FigureChangeKind::Creation:
    case FigureChangeKind::Loading:
    case FigureChangeKind::Deletion:
      // Redoing a creation (true, true) and undoing a deletion (false, false) put objects back;
      // the two mixed cases take them out.
      if (adds == forward) {
        PutObjectsBack(step);
      } else {
        TakeObjectsOut(step);
      }
      break;
    case FigureChangeKind::DeletingEverything:
      if (forward) {
        for (ObjectListNode* node = objectList_.head; node != nullptr; node = node->next) {
          node->item->shown_ = false;
          node->item->drawnShown_ = false;
        }
        step.everything = objectList_;
        ListReset(step.everything);
        ListInit(objectList_);
      } else {
        objectList_ = step.everything;
        ListReset(objectList_);
        // Emptying the step's list gives the objects back to the figure; otherwise Forget would
        // later destroy them there.
        ListInit(step.everything);
      }
      break;
    case FigureChangeKind::Renaming:
      step.objects.front()->name_ = forward ? step.newName : step.text;
      break;
    case FigureChangeKind::Moving:
    case FigureChangeKind::Transformation:
      for (const GeometryChange& move : step.moves) {
        RestoreStoredGeometry(move.object, forward ? move.after : move.before);
      }
      break;
  }
  // Pool and remembered point are set from recorded values, not worked out from the change itself.
  UnpackPool(forward ? step.poolAfter : step.poolBefore, namePool_);
  rememberedPoint_ = forward ? step.rememberedAfter : step.rememberedBefore;
  // Whatever was kept of computed geometry belongs to another state of the figure.
  StoredGeometryChanged(context_);
  // Without this the next Seal would take objects just put back for new creations.
  Snapshot();
}

std::optional<std::string> FigureHistory::Undo() {
  // Pending work becomes a step first, so it is what gets undone.
  Seal();
  if (done_ == 0) return std::nullopt;
  FigureStep& step = steps_[--done_];
  const std::string description = Describe(step);
  Apply(step, false);
  return description;
}

std::optional<std::string> FigureHistory::Redo() {
  // If this records a new step, Push discards the undone ones and nothing is left to redo.
  Seal();
  if (done_ == steps_.size()) return std::nullopt;
  // Undo of three steps lowers done_ to 2 and reverts steps_[2]; this takes the same step and
  // raises done_ to 3 again.
  FigureStep& step = steps_[done_++];
  const std::string description = Describe(step);
  Apply(step, true);
  return description;
}

void FigureHistory::Clear() {
  // Must precede steps_.clear(), which would lose the pointers to objects the steps own.
  for (FigureStep& step : steps_) Forget(step);
  steps_.clear();
  done_ = 0;
  moving_.reset();
  transforming_.reset();
  Snapshot();
}

}  // namespace gyro
