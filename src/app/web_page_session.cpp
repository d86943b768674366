/*
 * Answers picture requests from the page's queue and rewrites a drawing file when the figure's
 * mark has changed. AtTurn drives both: it drains the queue first, exporting each picture to a
 * temporary path that is handed back to the page, then compares marks and calls KeepFigure if they
 * differ. The file's name and whether it has been written are carried from turn to turn, until
 * EndedByQuit removes it.
 */
#include "app/web_page_session.h"

#include <emscripten.h>

#include <algorithm>
#include <chrono>
#include <ctime>
#include <system_error>
#include <utility>

#include "app/command_line.h"
#include "export/working_figure_export.h"
#include "files/drawing_writer.h"
#include "files/replacing_file_write.h"

namespace gyro {
namespace {

namespace fs = std::filesystem;

// The page puts these same numbers in a request's kind; 0 ends the loop in AtTurn.
enum RequestKind { kNoRequest = 0, kPngPicture = 1, kSvgPicture = 2 };

// Beside the storage, so that a picture on its way to a download is never synced.
constexpr const char* kPicturePath = "/tmp/gyrograph-picture";

constexpr int kMostSameSecond = 100;

// The same name as the desktop's recovery drawing: RECOVERY-YYYYMMDD-HHMMSS.GYR, local time.
std::string RecoveryStem() {
  const std::time_t seconds = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
  std::tm local{};
  localtime_r(&seconds, &local);
  char text[32];
  std::strftime(text, sizeof text, "RECOVERY-%Y%m%d-%H%M%S", &local);
  return text;
}

}  // namespace
}  // namespace gyro

// The page queues its requests in Module.gyroPage; each is answered before the next is taken.
// clang-format off
EM_JS(int, gyro_page_next_request, (), {
  const page = Module.gyroPage;
  if (!page || page.current || page.requests.length === 0) return 0;
  page.current = page.requests.shift();
  return page.current.kind;
});

// Clears page.current before the callback runs, since gyro_page_next_request hands out nothing
// while it is set.
EM_JS(void, gyro_page_answer, (int written, const char* text), {
  const page = Module.gyroPage;
  const request = page.current;
  page.current = null;
  if (request) request.answer({ written: written !== 0, text: UTF8ToString(text) });
});

EM_JS(void, gyro_page_figure_kept, (const char* name), {
  if (Module.onFigureKept) Module.onFigureKept(UTF8ToString(name));
});
// clang-format on

namespace gyro {

// A restored name stands for a file already in the folder, so written_ starts true. Nothing is
// written until the mark moves away from the one taken here.
PageSession::PageSession(Shell& shell, fs::path folder, std::string keptName)
    : shell_(shell), folder_(std::move(folder)), keptName_(std::move(keptName)),
      written_(!keptName_.empty()), kept_(MarkNow()) {}

PageSession::FigureMark PageSession::MarkNow() const {
  const FigureHistory& history = shell_.history;
  const ObjectListNode* head = shell_.objectList.head;
  // The item's address is only compared, never followed; an empty list gives null.
  return {history.DoneCount(), history.UndoneCount(), head != nullptr ? head->item : nullptr};
}

void PageSession::AtTurn() {
  // A call that arrives during another returns at once, so requests and writes do not nest.
  if (busy_) return;
  busy_ = true;
  while (const int kind = gyro_page_next_request()) {
    AnswerRequest(kind, shell_.platform().backend.PresentedScale());
  }
  if (MarkNow() != kept_) KeepFigure();
  busy_ = false;
}

void PageSession::AnswerRequest(int kind, int scale) {
  // An unknown kind must be answered too, or page.current would stay set and block the queue.
  if (kind != kPngPicture && kind != kSvgPicture) {
    gyro_page_answer(0, "the page asked for something the program does not know");
    return;
  }
  const PictureFormat format = kind == kSvgPicture ? PictureFormat::Svg : PictureFormat::Png;
  const std::string path = std::string(kPicturePath) + (kind == kSvgPicture ? ".svg" : ".png");
  // The same picture as the FILE OPTIONS export: the page's scale, the theme on the screen.
  const FileWriteResult result = ExportWorkingFigure(
      shell_.objectList, format, std::clamp(scale, kSmallestScale, kLargestScale),
      ThemePalette(shell_.platform().themes.Current()), path);
  gyro_page_answer(result.written ? 1 : 0, result.written ? path.c_str() : result.reason.c_str());
}

void PageSession::KeepFigure() {
  // Stored before the write, so a failed write is tried again only after the next change, not at
  // each turn.
  kept_ = MarkNow();
  std::error_code error;
  if (ListIsEmpty(shell_.objectList)) {
    // As on the desktop, an empty figure leaves no recovery drawing.
    if (written_) fs::remove(folder_ / keptName_, error);
    // keptName_ stays, so a later figure is kept under the same name.
    written_ = false;
    gyro_page_figure_kept("");
    return;
  }
  if (keptName_.empty()) {
    const std::string stem = RecoveryStem();
    // Tries stem.GYR, then stem-2.GYR and so on to stem-100.GYR; with all taken, nothing is kept
    // this time.
    for (int n = 1; n <= kMostSameSecond && keptName_.empty(); ++n) {
      const std::string name = stem + (n == 1 ? "" : "-" + std::to_string(n)) + ".GYR";
      // symlink_status does not follow links, so a link to a missing file still counts as a taken
      // name.
      if (!fs::exists(fs::symlink_status(folder_ / name, error))) keptName_ = name;
    }
    if (keptName_.empty()) return;
  }
  const FileWriteResult result =
      WriteFileReplacing(folder_ / keptName_, DrawingText(shell_.objectList));
  // written_ is left as it was, because a copy from an earlier step may still need removing.
  if (!result.written) {
    shell_.platform().process.WriteLine("The figure could not be kept in " + keptName_ + ": " +
                                        result.reason);
    return;
  }
  written_ = true;
  gyro_page_figure_kept(keptName_.c_str());
}

void PageSession::EndedByQuit() {
  if (!written_) return;
  std::error_code error;
  fs::remove(folder_ / keptName_, error);
  written_ = false;
  gyro_page_figure_kept("");
}

}  // namespace gyro
