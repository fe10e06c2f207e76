// The glow shadow's arithmetic: colour conversion, ring alphas and nine-slice pieces.
#include "effects/shadow_geometry.h"

#include <gtest/gtest.h>

// Each colour is held red-lowest, as a COLORREF is. For example 0x000080FF with alpha 100 gives
// 0x64FF8000: alpha 0x64 goes in the high byte, then red FF, green 80 and blue 00. The colour's
// top byte never reaches the result.
TEST(ColourToArgb, MovesRedToTheHighBytesAndIgnoresTheTopByte) {
  struct Case {
    std::uint32_t colour;
    std::int32_t alpha;
    std::uint32_t argb;
  } cases[] = {
      {0x000080FF, 100, 0x64FF8000},  // the editor's orange
      {0xFF000000, 20, 0x14000000},   // top byte ignored: black
      {0x00123456, 0, 0x00563412},
      {0x7FFFFFFF, 255, 0xFFFFFFFF},
      {0x00000001, 150, 0x96010000},
      {0x00FF0000, 0x1FF, 0xFF0000FF},  // only the low 8 bits of alpha survive
  };
  for (const Case& c : cases) {
    // std::hex makes a failure name the colour in hex, so it can be matched to its row in the
    // table.
    EXPECT_EQ(ColourToArgb(c.colour, c.alpha), c.argb) << std::hex << c.colour;
  }
}

// The expected steps are 100/size truncated up to size 8 (6 gives 16, 8 gives 12). Above 8 they
// are 150/size (9 gives 16, 20 gives 7, 150 gives 1), and 0 above 150 or at size 0 and below.
TEST(ShadowRingStep, FollowsTheSizeThresholdAtEight) {
  struct Case {
    int size;
    int step;
  } cases[] = {{1, 100}, {2, 50}, {3, 33}, {4, 25}, {5, 20}, {6, 16}, {7, 14},
               {8, 12},  {9, 16}, {10, 15}, {20, 7}, {100, 1}, {150, 1}, {151, 0},
               {1000, 0}, {0, 0}, {-5, 0}};
  for (const Case& c : cases) EXPECT_EQ(ShadowRingStep(c.size), c.step) << "size " << c.size;
}

// The margin is 20 only when both sides exceed 80, 10 when both exceed 50, and 5 otherwise. So 80
// x 100 gives 10 and 50 x 51 gives 5.
TEST(NineSliceMargin, DependsOnBothSidesWithStrictThresholds) {
  struct Case {
    float w, h;
    int margin;
  } cases[] = {{100, 100, 20}, {81, 81, 20}, {80, 100, 10}, {100, 80, 10}, {80, 80, 10},
               {51, 51, 10},   {50, 51, 5},  {50, 50, 5},   {10, 10, 5},   {0, 0, 5}};
  for (const Case& c : cases) {
    EXPECT_EQ(NineSliceMargin(c.w, c.h), c.margin) << c.w << " x " << c.h;
  }
}

TEST(NineSlicePieces, CutsA100PictureOverTheEditorsShadow) {
  // A 100 x 100 picture has margin 20. The destination middle is 970 - 40 = 930 wide and 550 - 40
  // = 510 high, while the source middle is 100 - 40 = 60 on each side.
  const auto pieces = NineSlicePieces(100, 100, 0, 0, 970, 550);
  const SliceRect destinations[9] = {
      {0, 0, 20, 20},    {20, 0, 930, 20},    {950, 0, 20, 20},
      {0, 20, 20, 510},  {20, 20, 930, 510},  {950, 20, 20, 510},
      {0, 530, 20, 20},  {20, 530, 930, 20},  {950, 530, 20, 20},
  };
  const SliceRect sources[9] = {
      {0, 0, 20, 20},  {20, 0, 60, 20},  {80, 0, 20, 20},
      {0, 20, 20, 60}, {20, 20, 60, 60}, {80, 20, 20, 60},
      {0, 80, 20, 20}, {20, 80, 60, 20}, {80, 80, 20, 20},
  };
  for (int i = 0; i < 9; ++i) {
    EXPECT_EQ(pieces[i].destination, destinations[i]) << "piece " << i;
    EXPECT_EQ(pieces[i].source, sources[i]) << "piece " << i;
  }
}

TEST(NineSlicePieces, OffsetsByTheDestinationAndUsesTheSmallerMargins) {
  // 60 x 90: margin 10, right cut 50, bottom cut 80.
  const auto pieces = NineSlicePieces(60, 90, 7, 3, 200.5f, 100);
  EXPECT_EQ(pieces[0].destination, (SliceRect{7, 3, 10, 10}));
  // The right column starts at x + width - margin, 7 + 200.5 - 10 = 197.5, and this position is
  // not truncated.
  EXPECT_EQ(pieces[2].destination, (SliceRect{7 + 200.5f - 10, 3, 10, 10}));
  EXPECT_EQ(pieces[2].source, (SliceRect{50, 0, 10, 10}));
  // Middle widths are truncated toward zero.
  EXPECT_EQ(pieces[4].destination, (SliceRect{17, 13, 180, 80}));
  // Source middles are the picture less two margins: 60 - 20 = 40 and 90 - 20 = 70.
  EXPECT_EQ(pieces[4].source, (SliceRect{10, 10, 40, 70}));
  EXPECT_EQ(pieces[8].destination, (SliceRect{7 + 200.5f - 10, 93, 10, 10}));
}

TEST(NineSlicePieces, AnEmptyPictureGivesNegativeSourceMiddles) {
  // No image: dimensions 0, margin 5; the pieces are drawn with nothing, harmlessly.
  const auto pieces = NineSlicePieces(0, 0, 0, 0, 100, 100);
  // With no picture the source middle is 0 - 2 x 5 = -10 on each side, while the destination
  // middle is 100 - 10 = 90.
  EXPECT_EQ(pieces[4].source, (SliceRect{5, 5, -10, -10}));
  EXPECT_EQ(pieces[4].destination, (SliceRect{5, 5, 90, 90}));
}
