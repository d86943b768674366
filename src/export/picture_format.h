#pragma once
// The kinds of picture a figure is exported as.
namespace gyro {

enum class PictureFormat { Png, Svg };

}  // namespace gyro
