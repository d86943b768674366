#pragma once
// The replay script: one command a line (move, down, up, click, key, type, hold, wait,
// shot [--scale K]; blank lines and lines beginning with # ignored), parsed into the steps that the
// scripted backend applies one after another.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace gyro {

enum class StepKind {
  Move,        // the pointer goes to (x, y)
  ButtonDown,  // button goes down
  ButtonUp,
  Keys,        // keystrokes go into the keyboard buffer
  Hold,        // from now on each step is held for count polls; not a step itself
  Wait,        // count polls with nothing changed
  Shot,        // the screen is written to file as a PNG; takes no polls
  Check,       // runs check (tests inspect the run here); takes no polls
};

struct ScriptStep {
  StepKind kind = StepKind::Wait;
  int line = 0;  // where the command stands in the script text; 0 when added by code
  int x = 0;
  int y = 0;
  int button = 0;  // 0 left, 1 middle, 2 right
  std::vector<std::uint8_t> keys;
  int count = 0;
  std::string file;
  double scale = 0;  // a shot's scale; 0 for the run's own
  std::function<void()> check;
};

struct ReplayScript {
  std::vector<ScriptStep> steps;
};

struct ScriptError {
  int line = 0;
  std::string message;
};

constexpr int kDefaultHold = 200;

// A device scale as written on a command line or in a script: a number from 0.5 to 8.
bool ParseScale(std::string_view text, double& scale);

// Parses a whole script. On the first line that is not a command, answers its number
// and what is wrong with it; script then holds the steps before that line.
std::optional<ScriptError> ParseReplayScript(std::string_view text, ReplayScript& script);

// Reads a script file and parses it. On failure answers a message for the user that
// names the file (and the line).
std::optional<std::string> LoadReplayScript(const std::string& path, ReplayScript& script);

// The keystroke codes of a key as the key command names it: a single character as
// written, or Enter, Esc, ..., F1 to F12, Up, ..., Del, Ctrl+Z, Ctrl+Y, Ctrl+Shift+Z (names in
// any case); keys without a character give 0 and the PC scan code. Nothing for an unknown name.
std::optional<std::vector<std::uint8_t>> KeyCodes(std::string_view name);

}  // namespace gyro
