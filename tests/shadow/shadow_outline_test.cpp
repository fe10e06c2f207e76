// The glow's rings against the same rings stroked as whole closed outlines, pixel for pixel.
// DrawShadow strokes each ring as two corner runs and two side lines cut on pixel boundaries,
// because Wine's GDI+ spends time in proportion to each stroke's bounding box; the pieces must
// give exactly the pixels of the whole outline, with no pixel laid on twice or left out.
#include <cstdint>
#include <cstdio>
#include <string>

#include "tests/shadow/shadow_fixture.h"
#include "tests/shadow/whole_outlines.h"

// GDI+ is started by the ShadowEnvironment that shadow_paint_test.cpp adds to this program.
namespace {
std::string Hex(std::uint32_t pixel) {
  char text[12];
  std::snprintf(text, sizeof text, "%08X", static_cast<unsigned>(pixel));
  return text;
}

::testing::AssertionResult SamePixels(const ShadowBitmap& glow, const ShadowBitmap& reference) {
  for (int y = 0; y < glow.height(); ++y) {
    for (int x = 0; x < glow.width(); ++x) {
      if (glow.Pixel(x, y) != reference.Pixel(x, y)) {
        return ::testing::AssertionFailure()
               << "first differing pixel (" << x << ", " << y << "): glow "
               << Hex(glow.Pixel(x, y)) << ", whole outlines " << Hex(reference.Pixel(x, y));
      }
    }
  }
  return ::testing::AssertionSuccess();
}

struct Extent {
  int width, height;
};
}  // namespace

TEST(RingPieces, GiveExactlyThePixelsOfTheWholeOutlines) {
  // From bitmaps whose rings are all too short to cut (stroked whole either way), through the
  // boundary where a ring's sides shrink to nothing (10 x 10), to the editor's 970 x 550.
  const Extent extents[] = {{1, 1},   {9, 9},    {10, 10},   {12, 12},  {13, 40},
                            {40, 13}, {64, 64},  {300, 200}, {970, 550}};
  const int sizes[] = {1, 3, 5, 8, 9, 20};
  // Non-black colours, so every size takes the ring way.
  const std::uint32_t colours[] = {0x000080FF, 0x00A03010};
  for (const Extent& e : extents) {
    for (int size : sizes) {
      for (std::uint32_t colour : colours) {
        SCOPED_TRACE(::testing::Message() << e.width << " x " << e.height << ", size " << size
                                          << ", colour " << Hex(colour));
        PaintedShadow painted(colour, size, e.width, e.height);
        ShadowBitmap reference(nullptr, e.width, e.height);
        PaintWholeOutlines(reference, colour, size);
        EXPECT_TRUE(SamePixels(painted.pixels(), reference));
      }
    }
  }
}

TEST(RingPieces, ReferenceIsNotBlank) {
  // Guards the comparison above against two empty bitmaps agreeing.
  ShadowBitmap reference(nullptr, 300, 200);
  PaintWholeOutlines(reference, 0x000080FF, 5);
  EXPECT_EQ(AlphaOf(reference.Pixel(0, 100)), 20);
  EXPECT_EQ(AlphaOf(reference.Pixel(150, 4)), 100);
  EXPECT_EQ(OpaquePixels(reference, 5, 5, 295, 195), 0);
}
