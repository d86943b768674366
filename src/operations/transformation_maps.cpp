/*
 * Composes translation matrices from two points, whole or as one of n steps, and counts rotation
 * steps; the functions share no state.
 */
#include "operations/transformation_maps.h"

#include <cmath>
#include <limits>

#include "hypmath/generators.h"
#include "hypmath/hyperbolic_measures.h"

namespace gyro {

Transformation TranslationAlong(ExtComplex o, ExtComplex e) {
  const ExtComplex minusO = CScale(-1, o);
  const ExtComplex eSeenFromO = TranslatePoint(minusO, e);
  return {MatMul(MatMul(DiskTranslation(o), DiskTranslation(eSeenFromO)), DiskTranslation(minusO)),
          true};
}

Transformation GradualTranslationStep(ExtComplex o, ExtComplex e, int n) {
  const Real d = HypDistance(o, e);
  const CMatrix line = NormalizeLineGenerator(Bracket(PointGenerator(o), PointGenerator(e)));
  const Real t = TanhHalfFromExp(Exp(d / Real(n)));
  return {MatAdd(MatIdentity<Real>(), MatScale(t, line)), true};
}

std::int16_t GradualRotationStepCount(Real theta) {
  long double turns = std::trunc(static_cast<long double>(theta) / 90.0L);
  if (theta <= Real(-270)) turns = -turns;
  constexpr long double kLargest = std::numeric_limits<std::int16_t>::max();
  // -180 degrees gives -2 turns and a count of 10, while -270 gives -3, negated to 3, and a count
  // of 60. The limit comes before the cast, since a larger value would not fit the result.
  const long double count = 10.0L * turns + 30.0L;
  return static_cast<std::int16_t>(count < kLargest ? count : kLargest);
}

}  // namespace gyro
