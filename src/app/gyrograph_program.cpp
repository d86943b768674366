#include "app/gyrograph_program.h"

#include <exception>
#include <memory>
#include <string>

#include "display/conversions.h"
#include "operations/object_info_panel.h"
#include "operations/operation_groups.h"
#include "shell/shell_state.h"
#include "shell/start_up.h"

namespace gyro {
namespace {

OperationGroups AllOperationGroups() {
  OperationGroups groups;
  groups.procedures = {nullptr,          PointOperations,     IdealPointOperations,
                       LineOperations,   LineSegOperations,   CircleOperations,
                       RayOperations,    TransformOperations, DeleteOperations,
                       FileOperations};
  return groups;
}

}  // namespace

int RunGyrographProgram(Platform& platform, const ProgramStart& start) {
  return RunGyrographProgram(platform, nullptr, start);
}

int RunGyrographProgram(Platform& platform, const std::function<void(Shell&)>& shellReady,
                        const ProgramStart& start) {
  // The record holds eleven menus and more; it lives on the heap, not on the stack.
  auto shell = std::make_unique<Shell>(platform);
  shell->groups = AllOperationGroups();
  shell->showObjectInfo = ShowObjectInfo;
  shell->showTitlePage = start.showTitlePage;
  if (shellReady) shellReady(*shell);
  int exitCode = 0;
  bool stoppedFromOutside = false;
  std::string runTimeError;
  try {
    exitCode = RunShell(*shell);
  } catch (const ProgramStop& stop) {
    exitCode = stop.exitCode;
    stoppedFromOutside = stop.stoppedFromOutside;
  } catch (const std::exception& error) {
    runTimeError = error.what();
    exitCode = 1;
  }
  platform.process.RunExitAction();
  // A run-time fault is reported after the exit action, on the text screen.
  if (!runTimeError.empty()) platform.process.WriteLine("Run-time error: " + runTimeError);
  if (stoppedFromOutside) return 0;
  platform.Trace("exit " + IntToText(exitCode));
  return exitCode;
}

}  // namespace gyro
