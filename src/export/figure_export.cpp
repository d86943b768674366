/*
 * Checks the scale, finds the figure's frame and hands the encoded picture to the replacing write.
 * The frame is taken from the framebuffer even for SVG, so the figure must be on the screen
 * beforehand.
 */
#include "export/figure_export.h"

#include <string>
#include <vector>

#include "export/png_picture.h"
#include "export/svg_picture.h"
#include "platform/png_writer.h"
#include "shell/screen_layout.h"

namespace gyro {

FileWriteResult ExportFigure(Display& display, const ObjectList& objects, PictureFormat format,
                             double scale, const std::filesystem::path& out,
                             const Palette& palette, PngDrawing drawing) {
  // Written as a negated range test so that NaN, which fails both comparisons, is refused too.
  if (!(scale >= DeviceScreen::kMinScale && scale <= DeviceScreen::kMaxScale)) {
    return {false, "a picture is drawn at a scale from 0.5 to 8"};
  }
  const Framebuffer& screen = display.platform.framebuffer;
  const PictureFrame frame = FigureFrame(screen, kBlue);
  if (format == PictureFormat::Svg) {
    return WriteFileReplacing(out, SvgPicture(display, objects, frame, scale, palette));
  }
  const std::vector<unsigned char> png =
      EncodePng(drawing == PngDrawing::AtResolution
                    ? PngPicture(display.platform.device, frame, scale, palette)
                    : PngPicture(screen, frame, scale, palette));
  // Returning before the write leaves an existing file untouched when encoding fails.
  if (png.empty()) return {false, "the picture could not be encoded"};
  return WriteFileReplacing(
      out, std::string_view(reinterpret_cast<const char*>(png.data()), png.size()));
}

}  // namespace gyro
