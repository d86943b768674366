#pragma once
// The history of the figure's changes, for undo and redo without limit. It is fed by the few
// functions every change passes through (adding objects, deleting, renaming, moving a free
// object, moving the whole figure, loading); objects of any kind are kept whole and put back
// where they stood, so a new kind is undoable as it is.
//
// Objects that an operation adds at the head of the object list are found when the step is
// sealed, which the loops do wherever the program waits for a choice: whatever lies in front
// of the object that was at the head at the last seal was added since.
#include <cstddef>
#include <deque>
#include <optional>
#include <string>

#include "objects/colour.h"
#include "objects/figure_step.h"
#include "objects/name_pool.h"
#include "objects/object_context.h"

namespace gyro {

class FigureHistory {
 public:
  FigureHistory(ObjectContext& context, ObjectList& objectList, NamePool& namePool,
                const ConstructionObject*& rememberedPoint);
  ~FigureHistory();
  FigureHistory(const FigureHistory&) = delete;
  FigureHistory& operator=(const FigureHistory&) = delete;

  // Ends the step under way: the objects added since the last seal become one step, a
  // transformation of the whole figure ends.
  void Seal();
  // The objects added since the last seal came from the named drawing file.
  void SealLoading(const std::string& fileName);
  // Takes a hidden object that nothing is built from out of the object list, keeping it in the
  // colour given; the caller has released its name and forgotten it as the remembered point.
  void TakeOut(ConstructionObject* object, Colour restingColour);
  // Takes the whole figure (hidden, the disk drawn again), frees every name and forgets the
  // remembered point.
  void TakeEverything();
  // After a point has been renamed (its names in the pool changed already).
  void NoteRenaming(ConstructionObject* object, const std::string& oldName);
  // Around a drag, from press to release.
  void BeginMove(ConstructionObject* object);
  void EndMove();
  // Before each move of the whole figure; moves until the next seal are one step.
  void NoteTransformation();

  // Takes back the last step, or does again the last one taken back: the figure, the pool and
  // the remembered point are as they were then. Nothing is drawn: the caller draws the figure
  // afresh. Answers what the step did, in the program's words, or nothing when there is none.
  std::optional<std::string> Undo();
  std::optional<std::string> Redo();

  // Forgets every step; objects kept out of the figure are destroyed.
  void Clear();
  std::size_t DoneCount() const { return done_; }
  std::size_t UndoneCount() const { return steps_.size() - done_; }

 private:
  ConstructionObject* HeadObject() const;
  void FlushPending();
  void Snapshot();
  FigureStep StepFromLast(FigureChangeKind kind) const;
  void Push(FigureStep step);
  void Forget(FigureStep& step);
  void AddedSinceSeal(FigureChangeKind kind, const std::string& text);
  void TakeObjectsOut(FigureStep& step);
  void PutObjectsBack(FigureStep& step);
  void Apply(FigureStep& step, bool forward);

  ObjectContext& context_;
  ObjectList& objectList_;
  NamePool& namePool_;
  const ConstructionObject*& rememberedPoint_;

  std::deque<FigureStep> steps_;
  std::size_t done_ = 0;  // steps_[0, done_) are done, the rest taken back

  // The state at the last seal: the object then at the head, the pool, the remembered point.
  const ConstructionObject* mark_ = nullptr;
  std::uint64_t lastPool_ = 0;
  const ConstructionObject* lastRemembered_ = nullptr;

  std::optional<GeometryChange> moving_;   // a drag under way
  std::optional<FigureStep> transforming_;  // a transformation under way, its moves' before
};

}  // namespace gyro
