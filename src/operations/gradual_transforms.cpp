/*
 * Moves the figure in small equal steps with a marker flashed over each, through one loop that
 * takes the marker's drawing as a callable. With n below 1 nothing moves.
 */
#include "operations/gradual_transforms.h"

#include "operations/figure_changes.h"
#include "operations/xor_markers.h"
#include "shell/history_keys.h"
#include "shell/key_pending.h"
#include "shell/screen_layout.h"

namespace gyro {
namespace {

constexpr int kStepMilliseconds = 20;

template <class DrawMarker>
void GradualSteps(Shell& shell, const Transformation& step, int n, DrawMarker drawMarker) {
  for (int k = 1; k <= n; ++k) {
    TransformFigure(shell, step);
    drawMarker();
    shell.platform().Delay(kStepMilliseconds);
    // Esc is read while the marker shows but acted on only after the second XOR draw has removed
    // it. Esc in step 3 of 10 leaves three steps made.
    const bool last = KeyPending(shell, kKeyEsc);
    drawMarker();
    if (last) break;
  }
  // Undo and redo wait until the figure stands still.
  DropHistoryKey(shell);
}

}  // namespace

void GradualTranslate(Shell& shell, const Transformation& step, int n, ExtComplex z1,
                      ExtComplex z2) {
  GradualSteps(shell, step, n, [&] { DrawXorGeodesic(shell.display, z1, z2, Colour::White); });
}

void GradualRotate(Shell& shell, const Transformation& step, int n, ExtComplex z) {
  GradualSteps(shell, step, n, [&] { DrawCrossXor(shell.display, z); });
}

}  // namespace gyro
