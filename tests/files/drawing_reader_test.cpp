// Reading drawing files, as written and as typed or damaged by hand.
#include "files/drawing_reader.h"

#include "drawing_fixture.h"
#include "objects/circle_object.h"

namespace gyro {
namespace {

// The numbers are passed as text, not as values, so a test can type malformed ones such as "2." or
// "x". The default radius and angle serve tests that care only about names and parents.
std::string FreePoint(const std::string& name, const std::string& radius = "0.300",
                      const std::string& theta = "40.000") {
  return TypedBlock("Point", name, "Coordinate", {}, {radius, theta});
}

// A finite position within the tolerance of (re, im).
void ExpectAt(ExtComplex p, double re, double im, long double tolerance = 1e-9L) {
  // A failed ASSERT returns from this helper only; the calling test carries on with its next
  // check.
  ASSERT_TRUE(IsFinite(p));
  EXPECT_NEAR(AsLong(ReOf(p)), re, tolerance);
  EXPECT_NEAR(AsLong(ImOf(p)), im, tolerance);
}

class DrawingReaderTest : public DrawingTest {
 protected:
  // Loading adds to the shell's list and does not clear it, so a second Read can name parents that
  // the first one built. A test that needs an empty drawing has to delete the objects itself. The
  // piece size sets how many bytes each refill hands over at most.
  DrawingReadCounts Read(const std::string& text, std::size_t piece = 65536) {
    LineReader lines = MemoryLines(text, piece);
    return ReadDrawing(lines, shell->objectContext, shell->objectList, shell->namePool);
  }
  // Names of the objects, oldest first.
  std::vector<std::string> Names() {
    std::vector<std::string> names;
    // Objects() runs newest first, so inserting each name at the front turns the order round.
    for (ConstructionObject* object : Objects()) names.insert(names.begin(), object->GetName());
    return names;
  }
  ConstructionObject* Newest() { return ListCurrent(shell->objectList); }
  // Hides the fixture's Named, which reserves a name in the pool; here it is a lookup. With
  // duplicate names the newest object wins, because Objects() starts with it. The result is null
  // when no object has the name.
  ConstructionObject* Named(const std::string& name) {
    for (ConstructionObject* object : Objects()) {
      if (object->GetName() == name) return object;
    }
    return nullptr;
  }
};

TEST_F(DrawingReaderTest, FreeObjectsGetTheirStoredGeometryAndTheDefaultColour) {
  const DrawingReadCounts counts =
      Read(kTypedHeader + TypedBlock("Point", "A", "Coordinate", {}, {"1.099", "270.000"}) +
           TypedBlock("IdealPoint", "b", "Coordinate", {}, {"90.000"}) +
           TypedBlock("Circle", "ACIRC", "FixedRadius", {"A"}, {"0.500"}));
  EXPECT_EQ(counts.built, 3);
  EXPECT_EQ(Names(), (std::vector<std::string>{"A", "b", "ACIRC"}));
  // The stored radius is a hyperbolic distance d, placed at tanh(d/2) from the centre: 1.099 is ln
  // 3 to three decimals, which gives 0.5, and 270 degrees points straight down. The rounding in
  // the file is why the tolerance is as wide as 1e-3.
  ExpectAt(Position(Named("A")), 0, -0.5, 1e-3);
  ExpectAt(Position(Named("b")), 0, 1, 1e-9);
  auto* circle = static_cast<CircleObject*>(Named("ACIRC"));
  // A circle keeps e to the power of its radius, not the radius itself: 0.500 in the file becomes
  // about 1.6487.
  EXPECT_NEAR(AsLong(circle->StoredRadiusFactor()), std::exp(0.5L), 1e-9L);
  EXPECT_EQ(circle->CentreObject(), Named("A"));
  const Colour expected[] = {Colour::Yellow, Colour::Lightcyan, Colour::Lightgreen};
  int i = 0;
  for (const char* name : {"A", "b", "ACIRC"}) {
    EXPECT_EQ(Named(name)->GetColour(), expected[i++]) << name;
    EXPECT_TRUE(Named(name)->IsShown()) << name;
  }
}

TEST_F(DrawingReaderTest, ParentLinesFollowTheDefinitionAndKeepTheirOrder) {
  // An angle bisector has two parent lines like a segment; the objects after it load too.
  Read(kTypedHeader + FreePoint("A") + FreePoint("B", "0.4", "200") + FreePoint("C", "0.5", "300") +
       TypedBlock("LineSeg", "", "TwoPoints", {"B", "A"}, {}) +
       TypedBlock("Line", "", "TwoPoints", {"A", "C"}, {}) +
       TypedBlock("Line", "BIS", "AngBisectorMinus", {"BA", "AC"}, {}) +
       TypedBlock("Line", "", "PerpBisector", {"BA"}, {}) + FreePoint("D"));
  // The blocks with an empty name come out named after their parents in file order, so B then A
  // gives BA, not AB. D at the end shows that each block before it took exactly its own lines.
  EXPECT_EQ(Names(), (std::vector<std::string>{"A", "B", "C", "BA", "AC", "BIS", "BA", "D"}));
  // The segment is reached through its child because two objects are called BA, and Named("BA")
  // would return the newer one, the perpendicular bisector.
  ConstructionObject* segment = Named("BIS")->FirstParent();
  EXPECT_EQ(segment->GetKind(), ObjectKind::LineSeg);
  EXPECT_EQ(segment->FirstParent(), Named("B"));
  EXPECT_EQ(segment->SecondParent(), Named("A"));
  EXPECT_EQ(Named("BIS")->SecondParent(), Named("AC"));
  EXPECT_TRUE(IsFinite(LineGeometry(Named("BIS")).End1));
}

TEST_F(DrawingReaderTest, AParentIsTheNewestObjectOfItsNameReadBeforeTheChild) {
  // Q is put in the list before the load and does not occur as a block in the text, so the line
  // can find it only among the objects already there.
  auto* older = Free(Z(0.1, 0.1), "Q");
  Read(kTypedHeader + FreePoint("P", "0.1") + FreePoint("P", "0.2") +
       TypedBlock("Line", "", "TwoPoints", {"P", "Q"}, {}) + FreePoint("P", "0.3"));
  const std::vector<ConstructionObject*> objects = Objects();  // newest first
  // Newest first these are the third P, the line, the second P, the first P and Q.
  ASSERT_EQ(objects.size(), 5u);
  EXPECT_EQ(objects[1]->FirstParent(), objects[2]) << "the second P, not the first or the third";
  EXPECT_EQ(objects[1]->SecondParent(), older) << "an object that was there before";
}

// A hand-typed radius far beyond what the real type resolves still gives a point strictly
// inside the disk, and a huge angle the direction it names less whole turns.
TEST_F(DrawingReaderTest, HugeTypedPolarCoordinatesStayInsideAndPointTheRightWay) {
  // For a radius of 1000, tanh(500) differs from 1 by far less than a long double can hold, so
  // plain rounding would put A on the rim. The angle 3600090 is 10000 whole turns plus 90 degrees,
  // and 3600180 is the same plus 180.
  Read(kTypedHeader + FreePoint("A", "1000.000", "90.000") +
       FreePoint("B", "2.000", "3600090.000") +
       TypedBlock("IdealPoint", "c", "Coordinate", {}, {"3600180.000"}));
  const ExtComplex a = Position(Named("A"));
  ASSERT_TRUE(IsFinite(a));
  EXPECT_TRUE(InsideUnitDisk(a));
  EXPECT_NEAR(AsLong(ReOf(a)), 0, 1e-9L);
  // Radius 2 lies at tanh(2/2) from the centre, here straight up.
  ExpectAt(Position(Named("B")), 0, std::tanh(1.0L));
  ExpectAt(Position(Named("c")), -1, 0);
}

// Both builds place a radius beyond the 6-byte range as far out as a huge radius within it.
TEST_F(DrawingReaderTest, ARadiusBeyondTheSixByteRangeIsAsFarOutAsAHugeOne) {
  Read(kTypedHeader + FreePoint("A", "1e39", "90.000") + FreePoint("B", "1e30", "90.000") +
       FreePoint("C", "-1e39", "0.000"));
  const ExtComplex b = Position(Named("B"));
  ASSERT_TRUE(IsFinite(b));
  // Makes sure the point used for comparison is itself close to the rim; otherwise two equally
  // wrong positions would agree below.
  ASSERT_GT(AsLong(ImOf(b)), 0.999L);
  // A tolerance of 0 demands the very same position, not just a close one.
  ExpectAt(Position(Named("A")), AsLong(ReOf(b)), AsLong(ImOf(b)), 0);
  // A negative radius goes the opposite way: at angle 0 the point lands on the left, as far out as
  // B is upwards.
  ExpectAt(Position(Named("C")), -AsLong(ImOf(b)), 0, 1e-9L);
}

// The last line of a file that ends early can hold a number cut off after its point.
TEST_F(DrawingReaderTest, ANumberCutShortAfterItsPointIsTheNumberBeforeIt) {
  std::string file = kTypedHeader + FreePoint("A", "2.", "90.000") +
                     FreePoint("B", "2.000", "90.") +
                     TypedBlock("IdealPoint", "c", "Coordinate", {}, {"180."});
  file.resize(file.size() - 2);  // no line end after the last number
  Read(file);
  // If "2." counted as a number that does not parse, it would be read as zero and A would sit at
  // the centre.
  ExpectAt(Position(Named("A")), 0, std::tanh(1.0L), 1e-6L);
  ExpectAt(Position(Named("B")), 0, std::tanh(1.0L), 1e-6L);
  ExpectAt(Position(Named("c")), -1, 0, 1e-6L);
}

// Lines read through one ideal point, or through a line's ideal end, share that end: they do
// not meet and have no angle bisectors, wherever their points lie.
TEST_F(DrawingReaderTest, LinesReadThroughOneIdealPointDoNotMeet) {
  Read(kTypedHeader + FreePoint("A", "3.000", "10.000") + FreePoint("B", "20.000", "200.000") +
       FreePoint("C", "27.000", "120.000") + FreePoint("D", "0.500", "300.000") +
       TypedBlock("IdealPoint", "e", "Coordinate", {}, {"75.000"}) +
       TypedBlock("Line", "AE", "TwoPoints", {"A", "e"}, {}) +
       TypedBlock("Line", "EB", "TwoPoints", {"e", "B"}, {}) +
       TypedBlock("Line", "CD", "TwoPoints", {"C", "D"}, {}) +
       TypedBlock("IdealPoint", "f", "EndPoint1ofLine", {"CD"}, {"0.000"}) +
       TypedBlock("Line", "FA", "TwoPoints", {"f", "A"}, {}) +
       TypedBlock("Line", "FB", "TwoPoints", {"B", "f"}, {}));
  const std::vector<std::vector<std::string>> pairs = {
      {"AE", "EB"}, {"CD", "FA"}, {"CD", "FB"}, {"FA", "FB"}};
  // Each of the twelve loads adds one more X to the drawing, whose parents are the lines built by
  // the first Read.
  for (const auto& pair : pairs) {
    for (const char* definition : {"IntersectOfLines", "AngBisectorPlus", "AngBisectorMinus"}) {
      // A point block carries a radius and an angle after its parents and a line block carries no
      // numbers, so the typed values must follow the kind.
      const bool point = std::string(definition) == "IntersectOfLines";
      Read(kTypedHeader + TypedBlock(point ? "Point" : "Line", "X", definition, pair,
                                     point ? std::vector<std::string>{"0.000", "0.000"}
                                           : std::vector<std::string>{}));
      ConstructionObject* made = Newest();
      ASSERT_EQ(made->GetName(), "X");
      EXPECT_FALSE(IsFinite(point ? Position(made) : LineGeometry(made).End1))
          << definition << " of " << pair[0] << " and " << pair[1];
    }
  }
}

TEST_F(DrawingReaderTest, NumbersThatDoNotParseAreZero) {
  Read(kTypedHeader + TypedBlock("IdealPoint", "a", "Coordinate", {}, {"45.000 "}) +
       TypedBlock("IdealPoint", "b", "Coordinate", {}, {"45.000"}) + FreePoint("C", "x", "") +
       TypedBlock("Circle", "D", "FixedRadius", {"C"}, {"1e99999"}));
  // The trailing space makes the whole number invalid, so the angle is 0 and the point lies at (1,
  // 0). Without the space, b gets its 45 degrees.
  ExpectAt(Position(Named("a")), 1, 0);
  ExpectAt(Position(Named("b")), std::sqrt(0.5), std::sqrt(0.5));
  ExpectAt(Position(Named("C")), 0, 0);
  // The radius 1e99999 is read as 0, and e to the power 0 is exactly 1.
  EXPECT_EQ(AsLong(static_cast<CircleObject*>(Named("D"))->StoredRadiusFactor()), 1.0L);
}

TEST_F(DrawingReaderTest, ObjectsWithUnknownWordsOrMissingParentsAreNotBuilt) {
  // Each bad block has the lines its kind and definition give it (none after the parents
  // for a kind outside the table), so the next one loads.
  const DrawingReadCounts counts =
      Read(kTypedHeader + FreePoint("A") + TypedBlock("Dot", "X", "Coordinate", {}, {}) +
           TypedBlock("Point", "Y", "Halfway", {"A"}, {"1", "2"}) +
           TypedBlock("Line", "Z", "TwoPoints", {"A", "NOBODY"}, {}) +
           TypedBlock("Point", "W", "FootOfPerp", {"A", "Z"}, {"0", "0"}) +
           TypedBlock("Point", "A2", "coordinate", {}, {"1", "2"}) + FreePoint("B"));
  EXPECT_EQ(counts.built, 2);
  // The five are an unknown kind, an unknown definition, a parent that does not exist, a parent
  // (Z) that was itself skipped, and a definition in the wrong case.
  EXPECT_EQ(counts.skipped, 5);
  EXPECT_EQ(Names(), (std::vector<std::string>{"A", "B"}));
}

TEST_F(DrawingReaderTest, AnyBytesAreReadWithoutHarm) {
  const std::string good = kTypedHeader + FreePoint("A") + FreePoint("B", "0.4", "100");
  struct Case {
    const char* what;
    std::string text;
    std::vector<std::string> names;
  };
  std::string noLastEnd = good;
  noLastEnd.resize(noLastEnd.size() - 2);
  // The search for RADIUS starts at B's name so that it passes over A's. The text then stops
  // inside B's block, and only A is expected.
  std::string cutOff = good.substr(0, good.find("RADIUS", good.find("NAME:          B")));
  // Longer than the largest piece used below, so this line spans several refills at every piece
  // size; 20 characters of it are kept as the name.
  const std::string longLine(100000, 'x');
  // Strings holding NUL bytes are given with their length, since a plain literal would end at the
  // first NUL.
  const Case cases[] = {
      {"line feeds alone",
       kTypedHeader + TypedBlock("Point", "A", "Coordinate", {}, {"0.3", "40"}, "\n") +
           TypedBlock("Point", "B", "Coordinate", {}, {"0.4", "100"}, "\n"),
       {"A", "B"}},
      {"carriage returns alone",
       kTypedHeader + TypedBlock("Point", "A", "Coordinate", {}, {"0.3", "40"}, "\r") +
           FreePoint("B"),
       {"A", "B"}},
      {"no last line end", noLastEnd, {"A", "B"}},
      {"cut off in a block", cutOff, {"A"}},
      {"a blank line at the end", good + "\r\n", {"A", "B"}},
      {"a very long name line",
       kTypedHeader + TypedBlock("Point", longLine, "Coordinate", {}, {"1", "2"}) + FreePoint("B"),
       {std::string(20, 'x'), "B"}},
      {"NUL and bytes above 127",
       kTypedHeader + FreePoint(std::string("N\0\xE9\xFF", 4)) + FreePoint("B"),
       {std::string("N\0\xE9\xFF", 4), "B"}},
      {"nothing", "", {}},
      {"only junk", std::string("\0\0\n\xFF\r\r\n", 7), {}},
  };
  for (const Case& c : cases) {
    // Pieces of one byte split every two-byte line end across refills, and pieces of seven split
    // lines at shifting places.
    for (std::size_t piece : {std::size_t(1), std::size_t(7), std::size_t(65536)}) {
      SCOPED_TRACE(std::string(c.what) + ", pieces of " + std::to_string(piece));
      // Without this, the names from the previous piece size or case would still be in the list.
      DeleteAllObjects(shell->objectList);
      Read(c.text, piece);
      EXPECT_EQ(Names(), c.names);
    }
  }
}

TEST_F(DrawingReaderTest, LoadedOneLetterNamesAreTakenFromThePool) {
  Read(kTypedHeader + FreePoint("a") + FreePoint("c") + FreePoint("LONG"));
  // The pool gives b because a is taken, and then d because c is taken too; LONG has more than one
  // letter and uses up none.
  EXPECT_EQ(NamePoolAllocate(shell->namePool), "b");
  EXPECT_EQ(NamePoolAllocate(shell->namePool), "d");
}

TEST_F(DrawingReaderTest, AFailedReadEndsTheLoadAndIsKept) {
  const std::string text = kTypedHeader + FreePoint("A") + FreePoint("B");
  bool first = true;
  // The first call delivers all but the last 20 bytes, which leaves B's block unfinished, and the
  // second call fails. The reader is made here and not through Read, so that its error can still
  // be asked for after the load.
  LineReader lines([&](char* buffer, std::size_t size) -> long {
    if (!first) {
      // A negative result means failure, where 0 would mean the end of the file; errno has to be
      // set before returning, as it supplies the code that Error() reports.
      errno = EIO;
      return -1;
    }
    first = false;
    const std::size_t n = std::min(size, text.size() - 20);
    std::copy_n(text.data(), n, buffer);
    return static_cast<long>(n);
  });
  ReadDrawing(lines, shell->objectContext, shell->objectList, shell->namePool);
  EXPECT_EQ(Names(), (std::vector<std::string>{"A"}));
  EXPECT_EQ(lines.Error(), EIO);
}

}  // namespace
}  // namespace gyro
