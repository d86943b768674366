/*
 * Turns one pick, or the B key, into the answer which of two candidates stays.
 */
#include "operations/candidate_choice.h"

#include "shell/picks.h"

namespace gyro {

CandidateKept ChooseCandidate(Shell& shell, int kind, const ConstructionObject* first,
                              const std::string& message) {
  SetMessage(shell.display, message, shell.messageBox);
  ConstructionObject* picked = nullptr;
  bool bPressed = false;
  SelectObjOrB(shell, kind, picked, bPressed);
  // Tested first, because the comparison below would otherwise decide from picked alone.
  if (bPressed) return CandidateKept::Both;
  return picked == first ? CandidateKept::First : CandidateKept::Second;
}

}  // namespace gyro
