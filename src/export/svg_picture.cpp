#include "export/svg_picture.h"

#include <cmath>
#include <cstdio>
#include <set>
#include <string_view>
#include <vector>

#include "display/world_window.h"
#include "export/svg_number.h"
#include "export/svg_text.h"
#include "hypmath/geodesic_constructions.h"
#include "objects/construction_object.h"
#include "objects/geometry_queries.h"
#include "objects/measurement_marks.h"
#include "platform/framebuffer.h"
#include "shell/screen_layout.h"

namespace gyro {
namespace {

// Where a point's name stands on the screen, in screen pixels from the point: 7 pixels a
// character to the left (one more for the gap) and 10 up to the top of the letters.
constexpr int kLabelCharacterWidth = 7;
constexpr int kLabelRise = 10;
// The capitals of a sans-serif face are about this share of its font size high.
constexpr double kCapitalHeight = 0.72;


std::string MarkId(int colour) {
  return "mark-" + std::string(ColourNames[static_cast<std::size_t>(colour & 15)]);
}

class SvgFigureWriter {
 public:
  SvgFigureWriter(Display& display, const PictureFrame& frame, double scale,
                  const Palette& palette)
      : display_(display), frame_(frame), scale_(scale), palette_(palette) {
    const WorldWindow& window = display.window;
    pixel_ = static_cast<double>((window.xmax - window.xmin) / Real(display.graphics().MaxX()));
    labelHeight_ = display.graphics().TextHeight("A");
  }

  void Object(const ConstructionObject* object) {
    const int colour = PaletteIndex(object->GetColour());
    switch (object->GetKind()) {
      case ObjectKind::Point:
      case ObjectKind::IdealPoint:
        PointWithName(Position(object), object->GetName(), colour);
        break;
      case ObjectKind::Line:
        Line(LineGeometry(object), colour);
        break;
      case ObjectKind::LineSeg:
        Segment(Position(object->FirstParent()), Position(object->SecondParent()), colour);
        break;
      case ObjectKind::Ray:
        Segment(Position(object->SecondParent()), RayEnd(object), colour);
        break;
      case ObjectKind::Circle:
        Circle(EuclideanCircle(object), colour);
        break;
      default:
        Measurement(MarksOf(object->Context(), object->GetKind(), Measure(object)), colour);
        break;
    }
  }

  // The unit disk with its centre marker, which the figure is drawn over.
  void UnitDisk() {
    body_ += "<circle r=\"1\" fill=\"" + Hex(kBlack) + "\"/>\n";
    Mark(ComplexZero<Real>(), kWhite);
  }

  std::string Document() const {
    // The PNG's size at this scale. At a fractional scale the PNG starts at the device pixel
    // its first screen pixel is drawn from, up to half a pixel away from k times that pixel's
    // place; the view is shifted by as much, so that the SVG lies over the PNG.
    const PictureFrame area = FrameAtScale(frame_, scale_);
    const std::string width = SvgNumber(area.width, kPixelDigits);
    const std::string height = SvgNumber(area.height, kPixelDigits);
    // Disk coordinates to picture pixels: y turns downwards, and a screen pixel's centre
    // lies half a pixel in from its corner.
    const WorldWindow& window = display_.window;
    const double unit = scale_ / pixel_;
    const double dx = scale_ * (-static_cast<double>(window.xmin) / pixel_ - frame_.left + 0.5) +
                      (scale_ * frame_.left - area.left);
    const double dy = scale_ * (static_cast<double>(window.ymax) / pixel_ - frame_.top + 0.5) +
                      (scale_ * frame_.top - area.top);
    const std::string size = "width=\"" + width + "\" height=\"" + height + "\"";
    std::string svg = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";
    svg += "<svg xmlns=\"http://www.w3.org/2000/svg\" ";
    svg += "xmlns:xlink=\"http://www.w3.org/1999/xlink\" version=\"1.1\" " + size;
    svg += " viewBox=\"0 0 " + width + " " + height + "\" xml:space=\"preserve\">\n";
    svg += "<title>Gyrograph drawing</title>\n";
    svg += "<rect " + size + " fill=\"" + Hex(kBlue) + "\"/>\n";
    svg += "<g transform=\"matrix(" + SvgNumber(unit, kPixelDigits) + " 0 0 " +
           SvgNumber(-unit, kPixelDigits) + " " + SvgNumber(dx, kPixelDigits) + " " +
           SvgNumber(dy, kPixelDigits) + ")\"";
    svg += " fill=\"none\" stroke-width=\"" + Number(pixel_) + "\" font-family=\"sans-serif\">\n";
    svg += MarkDefinitions();
    svg += body_;
    svg += "</g>\n</svg>\n";
    return svg;
  }

 private:
  std::string Hex(int colour) const {
    char text[8];
    std::snprintf(text, sizeof text, "#%06X", static_cast<unsigned>(palette_[colour & 15]));
    return text;
  }

  static std::string Number(double value) { return SvgNumber(value, kDiskDigits); }
  static std::string Point(ExtComplex z) {
    return Number(static_cast<double>(ReOf(z))) + " " + Number(static_cast<double>(ImOf(z)));
  }

  // The screen's 3 x 3 marker, one definition for each colour, in screen pixels about the
  // point: dark grey corners, the four neighbours in the partner colour, the centre.
  std::string MarkDefinitions() const {
    if (markColours_.empty()) return "";
    const std::string p = Number(pixel_), half = Number(pixel_ / 2),
                      threeHalves = Number(1.5 * pixel_), three = Number(3 * pixel_);
    std::string defs = "<defs>\n";
    for (const int colour : markColours_) {
      int partner = colour - 8;
      if (partner < 0) partner += 16;
      defs += "<g id=\"" + MarkId(colour) + "\">";
      defs += "<rect x=\"-" + threeHalves + "\" y=\"-" + threeHalves + "\" width=\"" + three +
              "\" height=\"" + three + "\" fill=\"" + Hex(kDarkgray) + "\"/>";
      defs += "<path d=\"M-" + half + " -" + threeHalves + "h" + p + "v" + three + "h-" + p +
              "zM-" + threeHalves + " -" + half + "h" + three + "v" + p + "h-" + three +
              "z\" fill=\"" + Hex(partner) + "\"/>";
      defs += "<rect x=\"-" + half + "\" y=\"-" + half + "\" width=\"" + p + "\" height=\"" + p +
              "\" fill=\"" + Hex(colour) + "\"/>";
      defs += "</g>\n";
    }
    return defs + "</defs>\n";
  }

  void Mark(ExtComplex z, int colour) {
    markColours_.insert(colour);
    body_ += "<use xlink:href=\"#" + MarkId(colour) + "\" x=\"" +
             Number(static_cast<double>(ReOf(z))) + "\" y=\"" +
             Number(static_cast<double>(ImOf(z))) + "\"/>\n";
  }

  ExtComplex FromScreen(double x, double y) const {
    return MakeComplex(WorldX(display_, 0) + Real(x * pixel_), WorldY(display_, 0) - Real(y * pixel_));
  }

  void Text(double left, double top, const std::string& text, int colour) {
    const ExtComplex at = FromScreen(left, top + labelHeight_);
    body_ += "<text transform=\"matrix(" + Number(pixel_) + " 0 0 -" + Number(pixel_) + " " +
             Point(at) + ")\" font-size=\"" +
             SvgNumber(labelHeight_ / kCapitalHeight, kPixelDigits) + "\" fill=\"" + Hex(colour) +
             "\">" + SvgText(text) + "</text>\n";
  }

  // The marks and labels as the screen places them.
  void Measurement(const MeasurementMarks& marks, int colour) {
    constexpr double kDegree = 3.14159265358979323846 / 180;
    for (const MarkArc& arc : marks.arcs) {
      auto end = [&](int degrees) {
        return FromScreen(arc.x + arc.radius * std::cos(degrees * kDegree),
                          arc.y - arc.radius * std::sin(degrees * kDegree));
      };
      const std::string r = Number(arc.radius * pixel_);
      Stroke("path",
             "d=\"M" + Point(end(arc.start)) + "A" + r + " " + r + " 0 0 1 " + Point(end(arc.end)) +
                 "\"",
             colour);
    }
    for (const MarkLabel& label : marks.labels) Text(label.left, label.top, label.text, colour);
  }

  void PointWithName(ExtComplex p, const std::string& name, int colour) {
    if (!IsFinite(p)) return;
    const std::string text = SvgText(name);
    if (!text.empty()) {
      // The name's baseline, left of and just above the point as on the screen; the text is
      // written in screen pixels, turned upright again under the view transform.
      const double n = static_cast<double>(name.size());
      const double x = static_cast<double>(ReOf(p)) - kLabelCharacterWidth * (n + 1) * pixel_;
      const double y = static_cast<double>(ImOf(p)) + (kLabelRise - labelHeight_) * pixel_;
      body_ += "<text transform=\"matrix(" + Number(pixel_) + " 0 0 -" + Number(pixel_) + " " +
               Number(x) + " " + Number(y) + ")\" font-size=\"" +
               SvgNumber(labelHeight_ / kCapitalHeight, kPixelDigits) + "\" fill=\"" + Hex(colour) +
               "\">" + text + "</text>\n";
    }
    Mark(p, colour);
  }

  void Stroke(const std::string& element, const std::string& geometry, int colour) {
    body_ += "<" + element + " " + geometry + " stroke=\"" + Hex(colour) + "\"/>\n";
  }

  void Straight(ExtComplex from, ExtComplex to, int colour) {
    Stroke("path", "d=\"M" + Point(from) + "L" + Point(to) + "\"", colour);
  }

  // The shorter arc of the circle of that radius from one end to the other; y points up in
  // disk coordinates, so the sweep flag 1 turns counter-clockwise.
  // An arc that departs from its chord by less than half the last digit printed is written
  // as the chord: a diameter's centre lies far out at a place that only rounding decides,
  // and each build would print another radius for the same straight line.
  void Arc(ExtComplex from, ExtComplex to, Real radius, bool counterClockwise, int colour) {
    const double r = static_cast<double>(radius);
    const double halfChord = static_cast<double>(EuclidDistance(from, to)) / 2;
    if (r > halfChord) {
      const double sagitta = halfChord * halfChord / (r + std::sqrt(r * r - halfChord * halfChord));
      if (sagitta < 0.5 * std::pow(10.0, -kDiskDigits)) {
        Straight(from, to, colour);
        return;
      }
    }
    const std::string rText = Number(r);
    Stroke("path",
           "d=\"M" + Point(from) + "A" + rText + " " + rText + " 0 0 " +
               (counterClockwise ? "1 " : "0 ") + Point(to) + "\"",
           colour);
  }

  void Line(const LineGeometryValues& line, int colour) {
    if (!IsFinite(line.End1) || !IsFinite(line.End2)) return;
    if (IsFinite(line.Centre)) {
      const ExtComplex turn = CDiv(CSub(line.End2, line.Centre), CSub(line.End1, line.Centre));
      Arc(line.End1, line.End2, EuclidDistance(line.End1, line.Centre), CArg(turn) > Real(0),
          colour);
    } else if (IsInfinity(line.Centre)) {
      Straight(line.End1, line.End2, colour);  // a diameter
    }
  }

  void Segment(ExtComplex from, ExtComplex to, int colour) {
    if (!IsFinite(from) || !IsFinite(to)) return;
    const GeodesicSegmentShape<Real> shape = SegmentArcGeometry(from, to);
    if (shape.isArc) {
      Arc(from, to, shape.radius, shape.angle2 > shape.angle1, colour);
    } else {
      Straight(from, to, colour);
    }
  }

  void Circle(const EuclideanCircleValues& circle, int colour) {
    if (!IsFinite(circle.Centre) || circle.Radius < Real(0)) return;
    Stroke("circle",
           "cx=\"" + Number(static_cast<double>(ReOf(circle.Centre))) + "\" cy=\"" +
               Number(static_cast<double>(ImOf(circle.Centre))) + "\" r=\"" +
               Number(static_cast<double>(circle.Radius)) + "\"",
           colour);
  }

  Display& display_;
  PictureFrame frame_;
  double scale_;
  const Palette& palette_;
  double pixel_ = 0;  // one screen pixel in disk units
  int labelHeight_ = 0;
  std::set<int> markColours_;
  std::string body_;
};

}  // namespace

std::string SvgPicture(Display& display, const ObjectList& objects, const PictureFrame& frame,
                       double scale, const Palette& palette) {
  SvgFigureWriter writer(display, frame, scale, palette);
  writer.UnitDisk();
  // Oldest first, as they were drawn; the list runs newest first and a step back along it
  // walks from its head, so the objects are gathered in one pass and then written backwards.
  std::vector<const ConstructionObject*> drawingOrder;
  ObjectList walk = objects;
  for (ListReset(walk); !ListAtEnd(walk); ListNext(walk)) drawingOrder.push_back(ListCurrent(walk));
  for (auto object = drawingOrder.rbegin(); object != drawingOrder.rend(); ++object) {
    writer.Object(*object);
  }
  return writer.Document();
}

}  // namespace gyro
