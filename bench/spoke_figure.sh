#!/usr/bin/env bash
# Writes a drawing file of about OBJECTS objects that are all defined in both builds, so
# that both measure the same picture: a free point P, and spokes of eight objects each
# round it: a free point Q, the segment PQ, its midpoint M, a circle of fixed radius about
# M, the line through M and the midpoint of the spoke before, the ray from M through Q, the
# perpendicular bisector of PQ and the first end of the line. Dragging P moves all but the
# free points Q. Usage: bench/spoke_figure.sh OBJECTS > FILE.GYR
set -eu
objects=${1:?usage: spoke_figure.sh OBJECTS}
awk -v objects="$objects" 'BEGIN {
  ORS = "\r\n"
  print "Spacing and capitalization must be preserved when data are"
  print "entered manually."
  separator = "------------------------------------------"
  block("Point", "P", "Coordinate", "Yellow", "", "RADIUS:        0.000\r\nTHETA:         0.000")
  spokes = int((objects - 1) / 8)
  for (k = 0; k < spokes; ++k) {
    # Q on a spiral between radius 0.3 and 0.85 about P at the centre.
    radius = 0.3 + 0.55 * (k % 50) / 50
    theta = (k * 137.508) % 360
    q = "Q" k; s = "S" k; m = "M" k
    block("Point", q, "Coordinate", "Yellow", "", sprintf("RADIUS:        %.3f\r\nTHETA:         %.3f", radius, theta))
    block("LineSeg", s, "TwoPoints", "White", "P " q, "")
    block("Point", m, "Midpoint", "Yellow", "P " q, "RADIUS:        0.000\r\nTHETA:         0.000")
    block("Circle", "C" k, "FixedRadius", "Lightgreen", m, "RADIUS:        0.150")
    if (k > 0) {
      block("Line", "L" k, "TwoPoints", "White", "M" (k - 1) " " m, "")
      block("IdealPoint", "E" k, "EndPoint1ofLine", "Lightcyan", "L" k, "THETA:         0.000")
    } else {
      block("Circle", "D" k, "Center_PointOnCirc", "Lightgreen", m " " q, "RADIUS:        0.000")
      block("Point", "F" k, "FootOfPerp", "Yellow", q " " s, "RADIUS:        0.000\r\nTHETA:         0.000")
    }
    block("Ray", "R" k, "VertexAndOtherPoint", "White", m " " q, "")
    block("Line", "B" k, "PerpBisector", "White", s, "")
  }
}
function block(type, name, definition, colour, parents, rest,    n, list, i) {
  print separator
  printf "TYPE:          %s\r\nNAME:          %s\r\nDEFINITION:    %s\r\nCOLOR:         %s\r\nPARENTS:\r\n", type, name, definition, colour
  n = split(parents, list, " ")
  if (n == 0) print "               NONE"
  for (i = 1; i <= n; ++i) print "               NAME: " list[i]
  if (rest != "") print rest
}'
