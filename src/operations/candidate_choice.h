#pragma once
// Constructions with two answers (two angle bisectors, two asymptotic parallels, two
// intersections of circles) put both candidates into the figure and let the user keep the
// one clicked on, or both with B.
#include <string>

#include "objects/construction_object.h"
#include "operations/figure_changes.h"
#include "shell/shell_state.h"

namespace gyro {

enum class CandidateKept { Both, First, Second };

// Shows the message and waits, with no Esc way out, for a click on an object of the kind or
// for B. Answers Both after B, First when the first candidate was clicked, and Second after
// any other click: the second candidate or an unrelated object.
CandidateKept ChooseCandidate(Shell& shell, int kind, const ConstructionObject* first,
                              const std::string& message);

}  // namespace gyro
