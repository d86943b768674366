#pragma once
// What the page does with the running program between two of its polls, at each turn the
// canvas backend gives the browser: it answers the page's requests (the PNG and SVG
// downloads) and keeps the recovery drawing in the storage up to date, so that closing or
// reloading the tab loses no completed step of the figure. The browser gives a closing page
// no time to run the program, so the drawing is written as the figure changes rather than
// on the way out.
#include <cstddef>
#include <filesystem>
#include <string>

#include "shell/shell_state.h"

namespace gyro {

class PageSession {
 public:
  // The recovery drawing goes to the folder given; keptName is the drawing restored from an
  // earlier visit, which this visit keeps up to date in its place (empty: a new name is
  // chosen when the figure first has an object).
  PageSession(Shell& shell, std::filesystem::path folder, std::string keptName);

  void AtTurn();
  // The program ended through its own QUIT: there is nothing to recover.
  void EndedByQuit();

 private:
  // Where the figure stood when it was last kept: the undo history's counts change with every
  // completed step, undo and redo, and the newest object with every addition.
  struct FigureMark {
    std::size_t done = 0;
    std::size_t undone = 0;
    const void* newest = nullptr;
    bool operator==(const FigureMark&) const = default;
  };

  FigureMark MarkNow() const;
  void KeepFigure();
  void AnswerRequest(int kind, int scale);

  Shell& shell_;
  std::filesystem::path folder_;
  std::string keptName_;
  bool written_ = false;
  FigureMark kept_;
  bool busy_ = false;
};

}  // namespace gyro
