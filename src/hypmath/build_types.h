#pragma once
// The hypmath types of this build's real type, under the names the rest of the program uses.
#include "hypmath/build_real.h"
#include "hypmath/cmatrix.h"
#include "hypmath/disk_isometries.h"
#include "hypmath/ext_complex.h"

namespace gyro {
using ExtComplex = BasicExtComplex<Real>;
using CMatrix = BasicCMatrix<Real>;
using Transformation = BasicTransformation<Real>;
}  // namespace gyro
