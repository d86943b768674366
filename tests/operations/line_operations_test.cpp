// "LINE DRAWING OPERATIONS" worked through from the main menu.
#include <functional>

#include "group_run_fixture.h"

namespace gyro {
namespace {

using disk::Geodesic;
using disk::NearerOf;
using disk::OffGeodesic;
using disk::OffPerpendicular;
using disk::PairApart;
using disk::Reflect;

// Bound on errors that would be zero in exact arithmetic; the geometry is compared in long double
// through the disk helpers.
constexpr long double kTolerance = 1e-6L;
constexpr const char* kChooseLine = "Select which line to keep or press 'B' to keep both.";

class LineOperationsTest : public GroupRunTest {
 protected:
  // Lines AB and CD that do not meet, a segment BC across the disk, a point P off them all,
  // and two ideal points.
  struct Figure {
    PointObject *a, *b, *c, *d, *p;
    IdealPointObject *i, *j;
    LineObject *ab, *cd;
    LineSegObject* bc;
  };
  // Five points, two ideal points, two lines and one segment make ten. MadeSince drops that many
  // of the oldest objects, so this number must follow each change to MakeFigure, or figure objects
  // would be taken for results.
  static constexpr std::size_t kFigureSize = 10;
  Figure MakeFigure() {
    // Without a new screen the objects of the previous case would still be counted, and
    // kFigureSize would no longer mark where the results begin.
    NewFigure();
    Figure f{};
    f.a = Plotted(Z(-0.6, 0.3), "A");
    f.b = Plotted(Z(-0.2, 0.6), "B");
    f.c = Plotted(Z(0.3, -0.5), "C");
    f.d = Plotted(Z(0.6, -0.2), "D");
    f.p = Plotted(Z(0.15, 0.35), "P");
    f.i = PlottedIdeal(110, "i");
    f.j = PlottedIdeal(200, "j");
    f.ab = LineOf(Definition::TwoPoints, {f.a, f.b});
    f.cd = LineOf(Definition::TwoPoints, {f.c, f.d});
    f.bc = Segment(f.b, f.c);
    return f;
  }
};

// Plays each item as clicks and checks the one line it leaves. The pick list gives both the order
// of the clicks and the expected order of the parents, so an operation that stores its picks in
// another order fails.
TEST_F(LineOperationsTest, EachItemMakesItsLineWithThePicksAsParentsInOrder) {
  using Picks = std::function<std::vector<ConstructionObject*>(const Figure&)>;
  using Geometry = std::function<void(const Figure&, Geodesic)>;
  struct Case {
    const char* what;
    int item;
    Picks picks;  // also the parents, in this order
    Definition definition;
    const char* name;
    Geometry geometry;
  };
  const Case cases[] = {
      {"through a point and an ideal point", 1,
       [](const Figure& f) {
         return std::vector<ConstructionObject*>{f.p, f.i};
       },
       Definition::TwoPoints, "Pi",
       [](const Figure& f, Geodesic g) {
         EXPECT_LT(OffGeodesic(DiskPosition(f.p), g), kTolerance);
         EXPECT_LT(NearerOf(DiskPosition(f.i), g.a, g.b), kTolerance);
       }},
      {"through two ideal points", 1,
       [](const Figure& f) {
         return std::vector<ConstructionObject*>{f.i, f.j};
       },
       Definition::TwoPoints, "ij",
       [](const Figure& f, Geodesic g) {
         EXPECT_LT(PairApart(g.a, g.b, DiskPosition(f.i), DiskPosition(f.j)), kTolerance);
       }},
      {"common perpendicular", 2,
       [](const Figure& f) {
         return std::vector<ConstructionObject*>{f.ab, f.cd};
       },
       Definition::CommonPerp, "ABCD",
       [](const Figure& f, Geodesic g) {
         EXPECT_LT(OffPerpendicular(g, GeodesicOf(f.ab)), kTolerance);
         EXPECT_LT(OffPerpendicular(g, GeodesicOf(f.cd)), kTolerance);
       }},
      {"perpendicular bisector", 3,
       [](const Figure& f) { return std::vector<ConstructionObject*>{f.bc}; },
       Definition::PerpBisector, "BC",
       [](const Figure& f, Geodesic g) {
         // Only the true bisector carries B onto C by reflection, so this one check covers both
         // the right angle and the midpoint.
         EXPECT_LT(std::abs(Reflect(DiskPosition(f.b), g) - DiskPosition(f.c)), kTolerance);
       }},
      {"perpendicular from a point", 5,
       [](const Figure& f) {
         return std::vector<ConstructionObject*>{f.p, f.ab};
       },
       Definition::DropPerp, "PAB",
       [](const Figure& f, Geodesic g) {
         EXPECT_LT(OffGeodesic(DiskPosition(f.p), g), kTolerance);
         EXPECT_LT(OffPerpendicular(g, GeodesicOf(f.ab)), kTolerance);
       }},
      {"perpendicular from an ideal point", 5,
       [](const Figure& f) {
         return std::vector<ConstructionObject*>{f.i, f.cd};
       },
       Definition::DropPerp, "iCD",
       [](const Figure& f, Geodesic g) {
         EXPECT_LT(NearerOf(DiskPosition(f.i), g.a, g.b), kTolerance);
         EXPECT_LT(OffPerpendicular(g, GeodesicOf(f.cd)), kTolerance);
       }},
      {"perpendicular to a segment's line", 6,
       [](const Figure& f) {
         // The segment itself becomes the parent, while the geometry is checked against the whole
         // line that carries it, as GeodesicOf reads the line's ends for either kind.
         return std::vector<ConstructionObject*>{f.p, f.bc};
       },
       Definition::DropPerp, "PBC",
       [](const Figure& f, Geodesic g) {
         EXPECT_LT(OffGeodesic(DiskPosition(f.p), g), kTolerance);
         EXPECT_LT(OffPerpendicular(g, GeodesicOf(f.bc)), kTolerance);
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The picks are pointers into this figure, so the table holds functions that fetch them once
    // the figure has been built.
    const Figure f = MakeFigure();
    const std::vector<ConstructionObject*> picks = c.picks(f);
    std::string clicks;
    for (ConstructionObject* pick : picks) clicks += ClickOn(pick);
    Run(Open(kLinesGroup) + Choose(kLinesGroup, c.item) + clicks + "wait 20\n" +
        Leave(kLinesGroup));
    const std::vector<ConstructionObject*> made = MadeSince(kFigureSize);
    // Exactly one new object also means that the operation left no helper lines or points behind.
    ASSERT_EQ(made.size(), 1u);
    ExpectMade(made[0], {ObjectKind::Line, c.definition, picks, c.name, Colour::White});
    c.geometry(f, GeodesicOf(made[0]));
    EXPECT_TRUE(Shown("Choose another LINE operation or click on EXIT."));
  }
}

TEST_F(LineOperationsTest, LinesMadeInTheGroupNameTheirCommonPerpendicular) {
  PointObject* a = Plotted(Z(-0.6, 0.3), "A");
  PointObject* b = Plotted(Z(-0.2, 0.6), "B");
  PointObject* c = Plotted(Z(0.3, -0.5), "C");
  PointObject* d = Plotted(Z(0.6, -0.2), "D");
  // No item is chosen before the first click, as item 1 is active when the group opens, and it
  // stays active after AB, so four clicks give two lines.
  backend->Append(Open(kLinesGroup) + ClickOn(a) + ClickOn(b) + ClickOn(c) + ClickOn(d) +
                  "wait 20\n" + Choose(kLinesGroup, 2));
  // The lines do not exist until the clicks above have been played, so the clicks on them can only
  // be worked out at this point of the run.
  Then([&] {
    const std::vector<ConstructionObject*> lines = MadeSince(4);
    ASSERT_EQ(lines.size(), 2u);
    backend->Append(ClickOn(lines[0]) + ClickOn(lines[1]) + "wait 20\n" + Leave(kLinesGroup));
  });
  Run("");
  const std::vector<ConstructionObject*> made = MadeSince(4);
  ASSERT_EQ(made.size(), 3u);
  ExpectMade(made[0], {ObjectKind::Line, Definition::TwoPoints, {a, b}, "AB", Colour::White});
  ExpectMade(made[1], {ObjectKind::Line, Definition::TwoPoints, {c, d}, "CD", Colour::White});
  ExpectMade(made[2],
             {ObjectKind::Line, Definition::CommonPerp, {made[0], made[1]}, "ABCD", Colour::White});
}

TEST_F(LineOperationsTest, BisectorsAndParallelsKeepTheLineClickedOnOrBothWithB) {
  enum Choice { kB, kFirst, kSecond, kUnrelated };
  struct Case {
    const char* what;
    int item;
    Choice choice;
  };
  const Case cases[] = {
      {"bisectors, B", 4, kB},
      {"bisectors, the plus line", 4, kFirst},
      {"bisectors, the minus line", 4, kSecond},
      {"bisectors, another line", 4, kUnrelated},
      {"parallels, B", 7, kB},
      {"parallels, the first", 7, kFirst},
      {"parallels, the second", 7, kSecond},
      {"parallels, another line", 7, kUnrelated},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The counters are cleared together with the figure because each pass is a run of its own,
    // closed by the TearDown call at the end of the loop.
    checksExpected = checksRun = 0;
    NewFigure();
    PointObject* a = Plotted(Z(-0.6, 0.3), "A");
    PointObject* b = Plotted(Z(-0.2, 0.6), "B");
    PointObject* cc = Plotted(Z(0.3, -0.5), "C");
    PointObject* d = Plotted(Z(0.6, -0.2), "D");
    PointObject* p = Plotted(Z(0.15, 0.35), "P");
    LineObject* ad = LineOf(Definition::TwoPoints, {a, d});  // AD and BC cross
    LineObject* bc = LineOf(Definition::TwoPoints, {b, cc});
    LineObject* unrelated = LineOf(Definition::TwoPoints, {a, b});
    const std::size_t figureSize = Objects().size();
    const bool bisectors = c.item == 4;
    // The casts give both branches one pointer type, since a line pointer and a point pointer do
    // not convert to each other.
    ConstructionObject* firstPick = bisectors ? static_cast<ConstructionObject*>(ad) : p;
    ConstructionObject* secondPick = bisectors ? static_cast<ConstructionObject*>(bc) : ad;
    const Definition plus = bisectors ? Definition::AngBisectorPlus : Definition::AsymParallel1;
    const Definition minus = bisectors ? Definition::AngBisectorMinus : Definition::AsymParallel2;
    // AD and BC give ADBC for the bisectors, P and AD give PAD for the parallels. Both candidates
    // carry the same name and differ only in their definition.
    const std::string name = firstPick->GetName() + secondPick->GetName();

    backend->Append(Open(kLinesGroup) + Choose(kLinesGroup, c.item) + ClickOn(firstPick) +
                    ClickOn(secondPick) + "wait 20\n");
    // Lives outside the lambdas because the checks after Run still need it. Once a choice is made,
    // one of its pointers may belong to a line that was taken away, so only the kept ones are
    // followed.
    std::vector<ConstructionObject*> candidates;
    Then([&] {
      candidates = MadeSince(figureSize);
      ASSERT_EQ(candidates.size(), 2u);
      for (std::size_t k = 0; k < 2; ++k) {
        // Drawn in Lightred, and given their normal colour by the object check of the pick
        // as soon as the pointer is off them.
        ExpectMade(candidates[k], {ObjectKind::Line,
                                   k == 0 ? plus : minus,
                                   {firstPick, secondPick},
                                   name,
                                   Colour::White});
      }
      const Geodesic g1 = GeodesicOf(candidates[0]), g2 = GeodesicOf(candidates[1]);
      const Geodesic lineAd = GeodesicOf(ad);
      if (bisectors) {
        // Each bisector's reflection swaps the two lines; the two bisectors are perpendicular.
        const Geodesic lineBc = GeodesicOf(bc);
        for (const Geodesic& g : {g1, g2}) {
          EXPECT_LT(PairApart(Reflect(lineAd.a, g), Reflect(lineAd.b, g), lineBc.a, lineBc.b),
                    kTolerance);
        }
        EXPECT_LT(OffPerpendicular(g1, g2), kTolerance);
      } else {
        // Through P, each towards another end of AD.
        for (const Geodesic& g : {g1, g2}) EXPECT_LT(OffGeodesic(DiskPosition(p), g), kTolerance);
        // The first parallel may head for either end of AD. Whichever it reaches becomes end1 and
        // the second must reach the other, so two copies of the same parallel fail. If it reaches
        // neither, end1 falls back to lineAd.b and the next check fails.
        const disk::C end1 = NearerOf(lineAd.a, g1.a, g1.b) < kTolerance ? lineAd.a : lineAd.b;
        const disk::C end2 = end1 == lineAd.a ? lineAd.b : lineAd.a;
        EXPECT_LT(NearerOf(end1, g1.a, g1.b), kTolerance);
        EXPECT_LT(NearerOf(end2, g2.a, g2.b), kTolerance);
      }
      EXPECT_EQ(LastMessage(), kChooseLine);
      std::string choose;
      switch (c.choice) {
        case kB:
          choose = "key b\n";
          break;
        case kFirst:
          choose = "click " + AtSpotOf(candidates[0]) + "\n";
          break;
        case kSecond:
          choose = "click " + AtSpotOf(candidates[1]) + "\n";
          break;
        case kUnrelated:
          choose = ClickOn(unrelated);
          break;
      }
      backend->Append(choose + "wait 20\n");
      // Queued from inside the first check, so that it follows the choice that was only just
      // appended to the script.
      Then([&] {
        // The item goes on with its first prompt, without a "Choose another" message.
        EXPECT_EQ(LastMessage(), bisectors ? "Select first line with mouse."
                                           : "Select point or ideal point with mouse.");
        // Off every line, so that none is left lit up.
        backend->Append("move " + BlankSpot() + "\nwait 20\n" + Leave(kLinesGroup));
      });
    });
    Run("");
    // Asked again because a failed ASSERT inside the lambda ends only the lambda, and the indexing
    // below needs two entries.
    ASSERT_EQ(candidates.size(), 2u);
    std::vector<ConstructionObject*> kept;
    // B keeps both, a click on the first line keeps candidates[0] alone, and a click on the second
    // line or on the unrelated one keeps candidates[1].
    if (c.choice == kB || c.choice == kFirst) kept.push_back(candidates[0]);
    if (c.choice != kFirst) kept.push_back(candidates[1]);
    EXPECT_EQ(MadeSince(figureSize), kept);
    for (ConstructionObject* line : kept) {
      EXPECT_EQ(line->GetColour(), Colour::White);
      EXPECT_FALSE(PixelsOf(line).empty());
    }
    // Nothing is left pointing at the line taken away.
    const std::vector<ConstructionObject*> newestFirst(kept.rbegin(), kept.rend());
    // Child lists run newest first while kept runs oldest first, so with B the expected order is
    // the second candidate, then the first.
    EXPECT_EQ(ChildrenOf(firstPick), newestFirst);
    EXPECT_EQ(ChildrenOf(secondPick), newestFirst);
    EXPECT_TRUE(ChildrenOf(unrelated).empty());
    // Closes this pass by hand. The framework calls TearDown once more after the test body, so it
    // has to bear being called again on the same state.
    TearDown();
  }
}

}  // namespace
}  // namespace gyro
