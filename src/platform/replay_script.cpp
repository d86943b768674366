/*
 * Turns the text of a replay script into a list of steps, one command to a line. The text is cut
 * into lines, and a short-lived parser splits each into words, picks the command by its first word
 * and appends the resulting steps to the caller's script. Inside the parser an optional string is
 * an error message, so an empty optional means success. Each command checks its arguments before
 * it appends, so a failing line adds nothing, while steps from earlier lines stay in the script.
 * The first error ends the parse, and loading from a file puts the path and line number in front
 * of it.
 */
#include "platform/replay_script.h"

#include <array>
#include <charconv>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/keyboard_buffer.h"

namespace gyro {
namespace {

struct NamedKey {
  std::string_view name;
  std::uint8_t code;  // the character, or the scan code when hasCharacter is false
  bool hasCharacter;
};

// Names match in any letter case. The array size must equal the number of entries: spare ones
// would have an empty name, which an empty key name would match.
constexpr std::array<NamedKey, 30> kNamedKeys = {{
    {"Enter", 13, true},  {"Esc", 27, true},    {"Backspace", 8, true}, {"Tab", 9, true},
    {"Space", 32, true},  {"F1", 0x3B, false},  {"F2", 0x3C, false},    {"F3", 0x3D, false},
    {"F4", 0x3E, false},  {"F5", 0x3F, false},  {"F6", 0x40, false},    {"F7", 0x41, false},
    {"F8", 0x42, false},  {"F9", 0x43, false},  {"F10", 0x44, false},   {"F11", 0x85, false},
    {"F12", 0x86, false}, {"Up", 0x48, false},  {"Down", 0x50, false},  {"Left", 0x4B, false},
    {"Right", 0x4D, false}, {"Home", 0x47, false}, {"End", 0x4F, false}, {"PgUp", 0x49, false},
    {"PgDn", 0x51, false}, {"Ins", 0x52, false}, {"Del", 0x53, false},
    // The chords give their control characters; Ctrl+Shift+Z is the same command as Ctrl+Y.
    {"Ctrl+Z", kControlZ, true}, {"Ctrl+Y", kControlY, true}, {"Ctrl+Shift+Z", kControlY, true},
}};

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

// Folds ASCII letters only and leaves other bytes alone, so matching does not depend on the
// locale.
char Lower(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

bool SameWord(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (Lower(a[i]) != Lower(b[i])) return false;
  }
  return true;
}

// The words are views into text, not copies. Offset relies on this to find a word's place in the
// line, and the text must outlive them.
std::vector<std::string_view> Words(std::string_view text) {
  std::vector<std::string_view> words;
  std::size_t i = 0;
  while (i < text.size()) {
    while (i < text.size() && IsBlank(text[i])) ++i;
    std::size_t start = i;
    while (i < text.size() && !IsBlank(text[i])) ++i;
    // Trailing blanks leave i at the end with nothing collected; without this test they would add
    // an empty word.
    if (i > start) words.push_back(text.substr(start, i - start));
  }
  return words;
}

// One line of the script; answers an error message or nothing when it is a command.
class LineParser {
 public:
  LineParser(std::string_view line, int number, ReplayScript& script)
      : line_(line), number_(number), script_(script), words_(Words(line)) {}

  std::optional<std::string> Parse() {
    // The empty test has to come first, as front() needs a word. A # starts a comment only at the
    // first word: "wait 5 # x" is refused for its surplus "#".
    if (words_.empty() || words_[0].front() == '#') return std::nullopt;
    std::string_view command = words_[0];
    if (SameWord(command, "move")) return Move();
    if (SameWord(command, "down")) return Button(StepKind::ButtonDown);
    if (SameWord(command, "up")) return Button(StepKind::ButtonUp);
    if (SameWord(command, "click")) return Click();
    if (SameWord(command, "key")) return Key();
    if (SameWord(command, "type")) return Type();
    if (SameWord(command, "hold")) return Count(StepKind::Hold, 1);
    if (SameWord(command, "wait")) return Count(StepKind::Wait, 0);
    if (SameWord(command, "shot")) return Shot();
    return "unknown command \"" + std::string(command) + "\"";
  }

 private:
  // The reference points into the steps vector and may dangle after the next Add, so a step must
  // be filled in before another is appended.
  ScriptStep& Add(StepKind kind) {
    ScriptStep step;
    step.kind = kind;
    step.line = number_;
    script_.steps.push_back(std::move(step));
    return script_.steps.back();
  }

  // Demands exactly count arguments after the command word. With too many, words_[count + 1] is
  // the first surplus one: for "move 1 2 3", count is 2 and the message quotes "3".
  std::optional<std::string> NeedWords(std::size_t count, std::string_view what) {
    if (words_.size() == count + 1) return std::nullopt;
    std::string command(words_[0]);
    if (words_.size() < count + 1) return command + " needs " + std::string(what);
    return "unexpected \"" + std::string(words_[count + 1]) + "\" at the end of the line";
  }

  static std::optional<std::string> Number(std::string_view word, int& value) {
    const char* end = word.data() + word.size();
    auto [stop, error] = std::from_chars(word.data(), end, value);
    // Success alone is not enough, since from_chars stops at the first character it cannot use:
    // "12x" parses as 12 with stop at the x. A leading plus sign is refused too.
    if (error == std::errc() && stop == end) return std::nullopt;
    if (error == std::errc::result_out_of_range) return "\"" + std::string(word) + "\" is too large";
    return "\"" + std::string(word) + "\" is not a whole number";
  }

  std::optional<std::string> Point(int& x, int& y) {
    if (auto error = NeedWords(2, "X and Y")) return error;
    if (auto error = Number(words_[1], x)) return error;
    return Number(words_[2], y);
  }

  static std::optional<int> ButtonNumber(std::string_view word) {
    if (SameWord(word, "left")) return 0;
    if (SameWord(word, "middle")) return 1;
    if (SameWord(word, "right")) return 2;
    return std::nullopt;
  }

  std::optional<std::string> Move() {
    int x = 0, y = 0;
    if (auto error = Point(x, y)) return error;
    ScriptStep& step = Add(StepKind::Move);
    step.x = x;
    step.y = y;
    return std::nullopt;
  }

  std::optional<std::string> Button(StepKind kind) {
    if (auto error = NeedWords(1, "a button (left, middle or right)")) return error;
    std::optional<int> button = ButtonNumber(words_[1]);
    if (!button) {
      return "unknown button \"" + std::string(words_[1]) + "\" (left, middle or right)";
    }
    Add(kind).button = *button;
    return std::nullopt;
  }

  std::optional<std::string> Click() {
    int x = 0, y = 0;
    if (auto error = Point(x, y)) return error;
    // One click becomes three steps, always with button 0, the left one. The coordinates are
    // stored before the next Add can move the vector's elements.
    ScriptStep& move = Add(StepKind::Move);
    move.x = x;
    move.y = y;
    Add(StepKind::ButtonDown).button = 0;
    Add(StepKind::ButtonUp).button = 0;
    return std::nullopt;
  }

  std::optional<std::string> Key() {
    if (auto error = NeedWords(1, "a key")) return error;
    std::optional<std::vector<std::uint8_t>> codes = KeyCodes(words_[1]);
    if (!codes) return "unknown key \"" + std::string(words_[1]) + "\"";
    // Both bytes of a key without a character go into the same step.
    Add(StepKind::Keys).keys = std::move(*codes);
    return std::nullopt;
  }

  // The text is the rest of the line after one blank, kept as written.
  std::optional<std::string> Type() {
    // The 1 skips a single blank, and further blanks belong to the text. In "  type  hi" the word
    // starts at 2 and is 4 long, so start is 7 and the text is " hi".
    std::size_t start = Offset(words_[0]) + words_[0].size() + 1;
    // A bare "type" gives start 5 in a line of 4, where substr would throw; "type" with one blank
    // after it gets past this test and fails the next one.
    if (start > line_.size()) return std::string("type needs a text after one blank");
    std::string_view text = line_.substr(start);
    if (text.empty()) return std::string("type needs a text after one blank");
    Add(StepKind::Keys).keys.assign(text.begin(), text.end());
    return std::nullopt;
  }

  std::optional<std::string> Count(StepKind kind, int least) {
    if (auto error = NeedWords(1, "a number of polls")) return error;
    int count = 0;
    if (auto error = Number(words_[1], count)) return error;
    if (count < least) {
      return std::string(words_[0]) + " needs a number of polls of at least " + std::to_string(least);
    }
    Add(kind).count = count;
    return std::nullopt;
  }

  // The file name is the rest of the line, so that it may hold blanks; --scale K before it
  // draws the shot at scale K.
  std::optional<std::string> Shot() {
    std::size_t first = 1;
    // Stays 0 when no scale is given, a value ParseScale never produces, so the step shows the
    // difference.
    double scale = 0;
    // Unlike the command words, the option must be in lower case.
    if (words_.size() >= 2 && words_[1] == "--scale") {
      if (words_.size() < 3) return std::string("shot --scale needs a scale");
      if (!ParseScale(words_[2], scale)) {
        return "shot --scale needs a scale from 0.5 to 8, not \"" + std::string(words_[2]) + "\"";
      }
      first = 3;
    }
    if (words_.size() < first + 1) return std::string("shot needs a file name");
    // Taken from the line, not from the words, so that runs of blanks inside the name survive;
    // only those at the end are dropped.
    std::string_view name = line_.substr(Offset(words_[first]));
    while (!name.empty() && IsBlank(name.back())) name.remove_suffix(1);
    ScriptStep& step = Add(StepKind::Shot);
    step.file = std::string(name);
    step.scale = scale;
    return std::nullopt;
  }

  // Where a word (a view into the line) begins in the line.
  std::size_t Offset(std::string_view word) const {
    // Holds only for words cut from line_ itself; a view of another buffer would give a
    // meaningless distance.
    return static_cast<std::size_t>(word.data() - line_.data());
  }

  std::string_view line_;
  int number_;
  ReplayScript& script_;
  std::vector<std::string_view> words_;
};

}  // namespace

std::optional<std::vector<std::uint8_t>> KeyCodes(std::string_view name) {
  // A single byte stands for itself with its case kept, so "a" and "A" differ. A blank cannot
  // arrive this way from a script, as words are split at blanks; "Space" serves instead.
  if (name.size() == 1) return std::vector<std::uint8_t>{static_cast<std::uint8_t>(name[0])};
  for (const NamedKey& key : kNamedKeys) {
    if (!SameWord(name, key.name)) continue;
    if (key.hasCharacter) return std::vector<std::uint8_t>{key.code};
    // A key without a character is a 0 followed by its scan code: F1 gives 0, 0x3B.
    return std::vector<std::uint8_t>{0, key.code};
  }
  return std::nullopt;
}

bool ParseScale(std::string_view text, double& scale) {
  // strtod needs a terminated string, which a view does not promise.
  const std::string word(text);
  char* end = nullptr;
  const double value = std::strtod(word.c_str(), &end);
  // The end test refuses trailing characters, as in "2x". The range is written as a negated
  // condition so that NaN, which fails both comparisons, is refused as well. On failure scale
  // keeps its old value.
  if (word.empty() || end != word.c_str() + word.size() || !(value >= 0.5 && value <= 8)) {
    return false;
  }
  scale = value;
  return true;
}

std::optional<ScriptError> ParseReplayScript(std::string_view text, ReplayScript& script) {
  int number = 0;
  std::size_t start = 0;
  while (start < text.size()) {
    std::size_t end = text.find('\n', start);
    // The last line may lack a newline. When it has one, start reaches the text's size and no
    // extra empty line is parsed.
    if (end == std::string_view::npos) end = text.size();
    std::string_view line = text.substr(start, end - start);
    // Drops the carriage return of a CRLF ending, which IsBlank does not count as a blank and
    // which would otherwise end up in the last word or the typed text.
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    // Blank and comment lines count too, so that the numbers agree with an editor's.
    ++number;
    if (auto message = LineParser(line, number, script).Parse()) {
      return ScriptError{number, *message};
    }
    start = end + 1;
  }
  return std::nullopt;
}

std::optional<std::string> LoadReplayScript(const std::string& path, ReplayScript& script) {
  std::error_code ignored;
  std::ifstream in(path, std::ios::binary);
  // Opening a directory succeeds on some systems, hence the separate test. The overload with an
  // error code reports trouble without throwing.
  if (!in || std::filesystem::is_directory(path, ignored)) {
    return "cannot read the script " + path;
  }
  std::ostringstream text;
  text << in.rdbuf();
  if (in.bad()) return "cannot read the script " + path;
  if (auto error = ParseReplayScript(text.str(), script)) {
    return path + ":" + std::to_string(error->line) + ": " + error->message;
  }
  return std::nullopt;
}

}  // namespace gyro
