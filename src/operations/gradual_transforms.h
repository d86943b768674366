#pragma once
// The gradual transformations: n steps, each moving the whole figure by the step, showing
// its marker for 20 ms and removing it again. Esc stops them after the step it comes in;
// the steps made remain.
#include "shell/shell_state.h"

namespace gyro {

// Shows the displacement segment z1-z2 in white at every step.
void GradualTranslate(Shell& shell, const Transformation& step, int n, ExtComplex z1,
                      ExtComplex z2);
// Shows the cross at the centre of rotation z at every step.
void GradualRotate(Shell& shell, const Transformation& step, int n, ExtComplex z);

}  // namespace gyro
