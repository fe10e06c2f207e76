// The glow that RenderShadow shows, read pixel by pixel: rings, built-in pictures, paths.
// Wine's GDI+ strokes paths without anti-aliasing, so the corners may differ from Windows; what
// both give exactly is checked: the ring alphas along the middles of the edges and the untouched
// owner's area.
#include <objidl.h>
#include <gdiplus.h>

#include <vector>

#include "tests/shadow/shadow_fixture.h"

using namespace Gdiplus;
using namespace Gdiplus::DllExports;

namespace {
// Registering at static initialisation puts the GDI+ environment in place before any test runs.
// The pointer is kept only so the call happens.
[[maybe_unused]] const auto* const environment =
    ::testing::AddGlobalTestEnvironment(new ShadowEnvironment);

// Alpha along the middle of each edge, outermost pixel first, for `count` pixels inward.
struct EdgeProfiles {
  std::vector<int> left, top, right, bottom;
};

EdgeProfiles ProfilesOf(const ShadowBitmap& b, int count) {
  EdgeProfiles p;
  // The middle of each edge: for 970 x 550 that is x = 485 and y = 275.
  const int mx = b.width() / 2;
  const int my = b.height() / 2;
  for (int d = 0; d < count; ++d) {
    p.left.push_back(AlphaOf(b.Pixel(d, my)));
    p.top.push_back(AlphaOf(b.Pixel(mx, d)));
    p.right.push_back(AlphaOf(b.Pixel(b.width() - 1 - d, my)));
    p.bottom.push_back(AlphaOf(b.Pixel(mx, b.height() - 1 - d)));
  }
  return p;
}

std::vector<int> RingAlphas(int size) {
  std::vector<int> alphas;
  // Ring i, counted from the outside, has alpha step * i. Size 5 has step 20 and so gives 20, 40,
  // 60, 80, 100.
  for (int i = 1; i <= size; ++i) alphas.push_back(ShadowRingStep(size) * i);
  return alphas;
}

void ExpectInsideTransparent(const ShadowBitmap& b, int size) {
  // OpaquePixels over the rectangle inside the rings must be zero.
  EXPECT_EQ(OpaquePixels(b, size, size, b.width() - size, b.height() - size), 0);
}
}  // namespace

TEST(RingGlow, EditorsOrangeShadowHasFiveRingsAndAClearOwnerArea) {
  PaintedShadow painted(0x000080FF, 5, 970, 550);
  const ShadowBitmap& b = painted.pixels();
  const std::vector<int> rings{20, 40, 60, 80, 100};
  const EdgeProfiles p = ProfilesOf(b, 5);
  EXPECT_EQ(p.left, rings);
  EXPECT_EQ(p.top, rings);
  EXPECT_EQ(p.right, rings);
  EXPECT_EQ(p.bottom, rings);
  // Premultiplied orange (255, 128, 0) along the whole middle of the left edge.
  for (int y = 20; y < 530; ++y) {
    for (int d = 0; d < 5; ++d) {
      const std::uint32_t pixel = b.Pixel(d, y);
      const int a = rings[d];
      ASSERT_EQ(AlphaOf(pixel), a) << d << "," << y;
      // The pixels are premultiplied, so red is 255 * a / 255 = a and green is 128 * a / 255. For
      // a = 100 green is about 50.2, within 1 of 50.
      EXPECT_NEAR(RedOf(pixel), a, 1);
      EXPECT_NEAR(GreenOf(pixel), 128 * a / 255.0, 1);
      EXPECT_EQ(BlueOf(pixel), 0);
    }
  }
  ExpectInsideTransparent(b, 5);
}

TEST(RingGlow, RingStepsFollowTheSize) {
  struct Case {
    std::uint32_t colour;
    int size;
  } cases[] = {{0x00FFFFFF, 1}, {0x00FFFFFF, 3}, {0x00FFFFFF, 8}, {0x00FFFFFF, 9},
               {0x00FFFFFF, 20}, {0x00000000, 4}, {0x00000000, 6}, {0x00000001, 5},
               {0xFF000000, 5}};
  // Black at sizes 4 and 6, 0x00000001, and 0xFF000000 at size 5 must all give rings. Only colour
  // 0 at sizes 5 and 10 takes the pictures, as tested below.
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << std::hex << c.colour << std::dec << " size " << c.size);
    PaintedShadow painted(c.colour, c.size, 300, 200);
    const ShadowBitmap& b = painted.pixels();
    const EdgeProfiles p = ProfilesOf(b, c.size);
    EXPECT_EQ(p.left, RingAlphas(c.size));
    EXPECT_EQ(p.bottom, RingAlphas(c.size));
    ExpectInsideTransparent(b, c.size);
  }
}

TEST(RingGlow, SizesEightAndNineStepByTwelveAndSixteen) {
  // 8 is the last size on the 100/size rule (12) and 9 the first on 150/size (16).
  PaintedShadow eight(0x00FFFFFF, 8, 200, 200);
  EXPECT_EQ(ProfilesOf(eight.pixels(), 8).top,
            (std::vector<int>{12, 24, 36, 48, 60, 72, 84, 96}));
  PaintedShadow nine(0x00FFFFFF, 9, 200, 200);
  EXPECT_EQ(ProfilesOf(nine.pixels(), 9).right,
            (std::vector<int>{16, 32, 48, 64, 80, 96, 112, 128, 144}));
}

TEST(RingGlow, TopByteOfTheColourGivesBlackRings) {
  PaintedShadow painted(0xFF000000, 5, 200, 100);
  // Pixel (4, 50) is the innermost ring in the middle of the left edge. Its colour bits are zero
  // because the top byte is dropped.
  const std::uint32_t pixel = painted.pixels().Pixel(4, 50);
  EXPECT_EQ(AlphaOf(pixel), 100);
  EXPECT_EQ(pixel & 0x00FFFFFF, 0u);
}

TEST(RingGlow, SizesAbove150LeaveEverythingTransparent) {
  // ShadowRingStep is 0 for every size above 150, so no ring is stroked, even at the largest int.
  for (int size : {151, 400, 0x7FFFFFFF}) {
    PaintedShadow painted(0x00FFFFFF, size, 402, 402);
    EXPECT_EQ(OpaquePixels(painted.pixels(), 0, 0, 402, 402), 0) << "size " << size;
  }
}

TEST(PictureGlow, BlackSizeFiveDrawsTheSmallPicture) {
  // Clearing first shows that the drawing itself loads the picture when it is needed.
  SmallShadowImage->Clear();
  PaintedShadow painted(0, 5, 970, 550);
  ASSERT_NE(SmallShadowImage->Handle(), nullptr) << "loaded by the first drawing";
  const std::vector<int> band{15, 31, 53, 79, 111};
  const EdgeProfiles p = ProfilesOf(painted.pixels(), 5);
  EXPECT_EQ(p.left, band);
  EXPECT_EQ(p.top, band);
  EXPECT_EQ(p.right, band);
  EXPECT_EQ(p.bottom, band);
  EXPECT_EQ(painted.pixels().Pixel(2, 275) & 0x00FFFFFF, 0u) << "black";
  ExpectInsideTransparent(painted.pixels(), 5);
}

TEST(PictureGlow, BlackSizeTenDrawsTheLargePicture) {
  PaintedShadow painted(0, 10, 600, 400);
  ASSERT_NE(LargeShadowImage->Handle(), nullptr);
  const EdgeProfiles p = ProfilesOf(painted.pixels(), 10);
  const std::vector<int> leftTop{11, 19, 28, 40, 53, 68, 85, 105, 122, 137};
  // The last value differs from leftTop's 137, as in the picture's own profile.
  const std::vector<int> rightBottom{11, 19, 28, 40, 53, 68, 85, 105, 122, 124};
  EXPECT_EQ(p.left, leftTop);
  EXPECT_EQ(p.top, leftTop);
  EXPECT_EQ(p.right, rightBottom);
  EXPECT_EQ(p.bottom, rightBottom);
  ExpectInsideTransparent(painted.pixels(), 10);
}

TEST(PictureGlow, WithoutAPictureObjectNothingIsDrawn) {
  // SmallShadowImage is empty while painting and is put back so later tests find it.
  std::unique_ptr<ShadowImage> saved = std::move(SmallShadowImage);
  PaintedShadow painted(0, 5, 100, 100);
  EXPECT_EQ(OpaquePixels(painted.pixels(), 0, 0, 100, 100), 0);
  SmallShadowImage = std::move(saved);
}

TEST(AddRoundedRectPath, ClampsTheRadiusAndFallsBackToARectangle) {
  // Each call reads out the path's points and deletes the path it was given.
  auto points = [](void* path) {
    INT count = 0;
    GdipGetPointCount(static_cast<GpPath*>(path), &count);
    std::vector<GpPointF> pts(static_cast<std::size_t>(count));
    if (count > 0) GdipGetPathPoints(static_cast<GpPath*>(path), pts.data(), count);
    GdipDeletePath(static_cast<GpPath*>(path));
    return pts;
  };
  // Zero and negative radii give a plain four-point rectangle. Points 0 and 2 are opposite
  // corners, (10, 20) and (310, 270).
  for (int radius : {0, -7}) {
    auto pts = points(AddRoundedRectPath(10, 20, 300, 250, radius));
    ASSERT_EQ(pts.size(), 4u) << radius;
    EXPECT_FLOAT_EQ(pts[0].X, 10);
    EXPECT_FLOAT_EQ(pts[0].Y, 20);
    EXPECT_FLOAT_EQ(pts[2].X, 310);
    EXPECT_FLOAT_EQ(pts[2].Y, 270);
  }
  // A radius of 250 on 300 x 300 must give exactly the points of radius 100.
  auto clamped = points(AddRoundedRectPath(0, 0, 300, 300, 250));
  auto hundred = points(AddRoundedRectPath(0, 0, 300, 300, 100));
  ASSERT_FALSE(clamped.empty());
  ASSERT_EQ(clamped.size(), hundred.size());
  for (std::size_t i = 0; i < clamped.size(); ++i) {
    EXPECT_FLOAT_EQ(clamped[i].X, hundred[i].X);
    EXPECT_FLOAT_EQ(clamped[i].Y, hundred[i].Y);
  }
  // The first arc starts on the left side, one radius (100) below the top.
  EXPECT_NEAR(clamped[0].X, 0, 1e-3);
  EXPECT_NEAR(clamped[0].Y, 100, 1e-3);
  // Radius 4, the radius the rings are stroked with, starts its first arc 4 below the top.
  auto four = points(AddRoundedRectPath(0, 0, 300, 300, 4));
  EXPECT_NEAR(four[0].Y, 4, 1e-3);
}
