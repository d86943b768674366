#include "app/gyrograph_program.h"

#include <algorithm>
#include <chrono>
#include <exception>
#include <memory>
#include <string>

#include "app/drawing_at_start.h"
#include "display/conversions.h"
#include "export/working_figure_export.h"
#include "files/file_operations.h"
#include "files/picture_file_name.h"
#include "files/recovery_drawing.h"
#include "operations/object_info_panel.h"
#include "operations/operation_groups.h"
#include "platform/device_screen.h"
#include "shell/shell_state.h"
#include "shell/start_up.h"

namespace gyro {
namespace {

// The scale the screen is shown at: the device screen's where the backend shows it (the
// window draws it at the window's exact scale), else the backend's own.
double ShownScale(Platform& platform) {
  const double shown = platform.backend.ShowsDeviceScreen() ? platform.device.Scale()
                                                            : platform.backend.PresentedScale();
  if (!(shown > 0)) return 1;
  return std::clamp(shown, DeviceScreen::kMinScale, DeviceScreen::kMaxScale);
}

// The picture at the scale and in the theme the screen is shown in.
FileWriteResult WritePicture(Shell& shell, const std::filesystem::path& out) {
  Platform& platform = shell.platform();
  const PictureFormat format = NamesSvgPicture(out.string()) ? PictureFormat::Svg
                                                             : PictureFormat::Png;
  return ExportWorkingFigure(shell.objectList, format, ShownScale(platform),
                             ThemePalette(platform.themes.Current()), out);
}

}  // namespace

int RunGyrographProgram(Platform& platform, const ProgramOptions& options) {
  // The record holds eleven menus and more; it lives on the heap, not on the stack.
  auto shell = std::make_unique<Shell>(platform);
  shell->groups = AllOperationGroups();
  // The files layer sits beside operations; its pictures come from the layer above it.
  shell->groups.procedures[9] = [](Shell& s, Menu& menu) { FileOperations(s, menu, WritePicture); };
  shell->showObjectInfo = ShowObjectInfo;
  shell->showTitlePage = options.showTitlePage;
  if (!options.drawing.empty()) {
    shell->atWorkingScreen = [drawing = options.drawing](Shell& s) {
      LoadDrawingAtStart(s, drawing);
    };
  }
  if (options.shellReady) options.shellReady(*shell);
  int exitCode = 0;
  bool stoppedFromOutside = false;
  std::string runTimeError;
  try {
    exitCode = RunShell(*shell);
  } catch (const ProgramStop& stop) {
    exitCode = stop.exitCode;
    stoppedFromOutside = stop.stoppedFromOutside;
    if (stoppedFromOutside && !options.recoveryFolders.empty() &&
        !ListIsEmpty(shell->objectList) &&
        !SaveRecoveryDrawing(*shell, options.recoveryFolders, std::chrono::system_clock::now(),
                             *options.problems)) {
      // The figure is lost; whoever started the program must be able to tell.
      if (exitCode == 0) exitCode = 1;
    }
  } catch (const std::exception& error) {
    runTimeError = error.what();
    exitCode = 1;
  }
  platform.process.RunExitAction();
  // A run-time fault is reported after the exit action, on the text screen.
  if (!runTimeError.empty()) platform.process.WriteLine("Run-time error: " + runTimeError);
  if (stoppedFromOutside) return exitCode;
  platform.Trace("exit " + IntToText(exitCode));
  return exitCode;
}

}  // namespace gyro
