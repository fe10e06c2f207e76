// ShadowImage states (empty, half loaded, loaded) and the built-in glow pictures' pixels.
#include <objidl.h>
#include <gdiplus.h>

#include <vector>

#include "tests/shadow/shadow_fixture.h"

using namespace Gdiplus;
using namespace Gdiplus::DllExports;

namespace {
// A bottom-up 32-bit BMP of width x height pixels, every pixel opaque red.
std::vector<unsigned char> MakeBmp(int width, int height) {
  // The pixel bytes follow a 54-byte header, made of the 14-byte file header and the 40-byte info
  // header.
  const int pixelBytes = width * height * 4;
  std::vector<unsigned char> b(54 + static_cast<std::size_t>(pixelBytes), 0);
  auto put32 = [&](std::size_t at, std::uint32_t v) {
    // Writes v little-endian, lowest byte first, as the BMP format stores its fields.
    for (int i = 0; i < 4; ++i) b[at + i] = static_cast<unsigned char>(v >> (8 * i));
  };
  b[0] = 'B';
  b[1] = 'M';
  // The file size goes at offset 2 and the pixel data offset (54) at 10. Offset 14 holds the info
  // header's own size, 40.
  put32(2, static_cast<std::uint32_t>(b.size()));
  put32(10, 54);
  put32(14, 40);
  put32(18, static_cast<std::uint32_t>(width));
  // A positive height marks the rows as stored bottom-up.
  put32(22, static_cast<std::uint32_t>(height));
  // One plane at offset 26 and 32 bits per pixel at 28. Compression at 30 stays zero, which means
  // uncompressed.
  b[26] = 1;
  b[28] = 32;
  put32(34, static_cast<std::uint32_t>(pixelBytes));
  // 0xFFFF0000 is stored as bytes 00 00 FF FF, that is blue 0, green 0, red FF and a full fourth
  // byte.
  for (int i = 0; i < width * height; ++i) put32(54 + 4 * static_cast<std::size_t>(i), 0xFFFF0000);
  return b;
}

// The alpha of every pixel of a loaded picture, row by row from the top.
std::vector<std::vector<int>> AlphaGrid(ShadowImage& image) {
  const int w = image.Width();
  const int h = image.Height();
  // The grid is indexed [y][x], so a[row][column].
  std::vector<std::vector<int>> grid(static_cast<std::size_t>(h), std::vector<int>(w));
  GpRect all{0, 0, w, h};
  BitmapData data{};
  auto* bitmap = static_cast<GpBitmap*>(image.Handle());
  // Locking as 32bppARGB hands back every pixel as one word with alpha in its top byte, whatever
  // the stored format. On failure the grid comes back empty, and callers catch that with their
  // ASSERT_EQ on size 100.
  if (GdipBitmapLockBits(bitmap, &all, ImageLockModeRead, PixelFormat32bppARGB, &data) != Ok)
    return {};
  for (int y = 0; y < h; ++y) {
    const auto* row = reinterpret_cast<const std::uint32_t*>(
        static_cast<const unsigned char*>(data.Scan0) + static_cast<std::ptrdiff_t>(y) * data.Stride);
    for (int x = 0; x < w; ++x) {
      EXPECT_EQ(row[x] & 0x00FFFFFF, 0u) << "every glow pixel is black: " << x << "," << y;
      grid[y][x] = static_cast<int>(row[x] >> 24);
    }
  }
  GdipBitmapUnlockBits(bitmap, &data);
  return grid;
}
}  // namespace

TEST(ShadowImage, EmptyObjectHasNoImageAndNoSize) {
  ShadowImage image;
  EXPECT_EQ(image.Handle(), nullptr);
  EXPECT_EQ(image.Width(), 0);
  EXPECT_EQ(image.Height(), 0);
  // Clear on an object that never loaded must be harmless.
  image.Clear();
  EXPECT_FALSE(image.HoldsMemory());
  EXPECT_FALSE(image.HoldsStream());
}

TEST(ShadowImage, LoadsTheBuiltInPictureAndCachesItsSize) {
  ShadowImage image;
  ASSERT_TRUE(image.Load(SmallGlowPicture()));
  EXPECT_NE(image.Handle(), nullptr);
  EXPECT_TRUE(image.HoldsMemory());
  EXPECT_TRUE(image.HoldsStream());
  EXPECT_EQ(image.Width(), 100);
  EXPECT_EQ(image.Height(), 100);
  // Size fills its two out-parameters from the same cached values that Width and Height return.
  std::int32_t w = 0, h = 0;
  image.Size(w, h);
  EXPECT_EQ(w, 100);
  EXPECT_EQ(h, 100);
  image.Clear();
  EXPECT_EQ(image.Handle(), nullptr);
  EXPECT_EQ(image.Width(), 0);
  EXPECT_FALSE(image.HoldsMemory());
  EXPECT_FALSE(image.HoldsStream());
}

TEST(ShadowImage, KeepsItsOwnCopyOfTheBytes) {
  ShadowImage image;
  {
    std::vector<unsigned char> bytes = MakeBmp(2, 3);
    ASSERT_TRUE(image.Load(bytes));
    // The caller's bytes are zeroed and then freed at the closing brace. The size checks can
    // therefore pass only from bytes the image keeps itself.
    std::fill(bytes.begin(), bytes.end(), 0);
  }
  EXPECT_EQ(image.Width(), 2);
  EXPECT_EQ(image.Height(), 3);
}

TEST(ShadowImage, ASecondLoadReplacesTheFirstPicture) {
  ShadowImage image;
  ASSERT_TRUE(image.Load(MakeBmp(2, 3)));
  EXPECT_EQ(image.Width(), 2);
  ASSERT_TRUE(image.Load(LargeGlowPicture()));
  EXPECT_EQ(image.Width(), 100) << "the size is read again for the new picture";
  EXPECT_EQ(image.Height(), 100);
}

TEST(ShadowImage, FourBytesOrFewerFailWithoutHoldingAnything) {
  // Each count starts from a good picture, so a failing load is seen to drop the earlier picture
  // too.
  for (std::size_t n : {0u, 1u, 4u}) {
    ShadowImage image;
    ASSERT_TRUE(image.Load(SmallGlowPicture()));
    std::vector<unsigned char> bytes(SmallGlowPicture().begin(), SmallGlowPicture().begin() + n);
    EXPECT_FALSE(image.Load(bytes)) << n;
    EXPECT_EQ(image.Handle(), nullptr) << "the earlier picture is gone";
    EXPECT_EQ(image.Width(), 0);
    EXPECT_FALSE(image.HoldsMemory());
    EXPECT_FALSE(image.HoldsStream());
  }
}

TEST(ShadowImage, BytesThatAreNoPictureLeaveItHalfLoaded) {
  ShadowImage image;
  ASSERT_TRUE(image.Load(SmallGlowPicture()));
  const std::vector<unsigned char> junk{'n', 'o', 't', ' ', 'a', ' ', 'p', 'n', 'g'};
  // Nine bytes pass the size check, so memory and stream are taken even though decoding fails.
  EXPECT_FALSE(image.Load(junk));
  EXPECT_EQ(image.Handle(), nullptr);
  EXPECT_EQ(image.Width(), 0);
  EXPECT_EQ(image.Height(), 0);
  EXPECT_TRUE(image.HoldsMemory()) << "kept until the next load, clear or destruction";
  EXPECT_TRUE(image.HoldsStream());
  image.Clear();
  EXPECT_FALSE(image.HoldsMemory());
  EXPECT_FALSE(image.HoldsStream());
  // A truncated picture fails the same way, and a good load afterwards works.
  std::vector<unsigned char> truncated(SmallGlowPicture().begin(), SmallGlowPicture().begin() + 40);
  // 40 bytes of a real picture also get past the size check but cannot be decoded.
  EXPECT_FALSE(image.Load(truncated));
  // A failed load leaves nothing that stops the next load from working.
  EXPECT_TRUE(image.Load(SmallGlowPicture()));
  EXPECT_EQ(image.Width(), 100);
}

struct GlowProfile {
  // Names the picture in SCOPED_TRACE output.
  const char* name;
  // Returns the built-in picture's bytes.
  std::span<const unsigned char> (*bytes)();
  // These hold alphas from the outer edge inward: along the left and top edges, along the right
  // and bottom edges, down the diagonal a[d][d], and along the top row from x = 0.
  std::vector<int> leftTop, rightBottom, diagonal, outerRow;
  // band is the width of the glow. fullFrom is the first index along an edge where the edge
  // profile holds fully; below it the corners bend.
  int band, fullFrom;
};

TEST(GlowPictures, HaveTheirBandProfilesCornersAndClearMiddles) {
  const GlowProfile profiles[] = {
      {"small", SmallGlowPicture, {15, 31, 53, 79, 111}, {15, 31, 53, 79, 111},
       {0, 0, 8, 23, 50}, {0, 0, 0, 0, 3, 6, 9, 12, 13, 14, 15}, 5, 11},
      {"large", LargeGlowPicture, {11, 19, 28, 40, 53, 68, 85, 105, 122, 137},
       {11, 19, 28, 40, 53, 68, 85, 105, 122, 124}, {0, 0, 1, 5, 11, 19, 31, 49, 69, 91},
       {0, 0, 0, 0, 0, 1, 3, 4, 5, 6, 7, 8, 8, 9, 10, 10, 11}, 10, 19},
  };
  for (const GlowProfile& p : profiles) {
    SCOPED_TRACE(p.name);
    ShadowImage image;
    ASSERT_TRUE(image.Load(p.bytes()));
    const auto a = AlphaGrid(image);
    ASSERT_EQ(a.size(), 100u);
    // For the small picture this runs along = 11 to 88 and checks the first 5 pixels in from each
    // edge.
    for (int along = p.fullFrom; along <= 99 - p.fullFrom; ++along) {
      for (int d = 0; d < p.band; ++d) {
        ASSERT_EQ(a[along][d], p.leftTop[d]) << "left " << along << "," << d;
        ASSERT_EQ(a[d][along], p.leftTop[d]) << "top";
        ASSERT_EQ(a[along][99 - d], p.rightBottom[d]) << "right";
        ASSERT_EQ(a[99 - d][along], p.rightBottom[d]) << "bottom";
      }
    }
    for (int d = 0; d < p.band; ++d) EXPECT_EQ(a[d][d], p.diagonal[d]) << "diagonal " << d;
    for (std::size_t x = 0; x < p.outerRow.size(); ++x) EXPECT_EQ(a[0][x], p.outerRow[x]);
    int opaqueInside = 0;
    // Every pixel inside the band must have alpha 0.
    for (int y = p.band; y < 100 - p.band; ++y)
      for (int x = p.band; x < 100 - p.band; ++x) opaqueInside += a[y][x] != 0;
    EXPECT_EQ(opaqueInside, 0);
  }
}

TEST(GlowPictures, SmallPictureCornersMirrorOneAnother) {
  ShadowImage image;
  ASSERT_TRUE(image.Load(SmallGlowPicture()));
  const auto a = AlphaGrid(image);
  ASSERT_EQ(a.size(), 100u);
  // The top-left 20 x 20 block must equal its mirror across the vertical middle, its mirror across
  // the horizontal middle, and its transpose.
  for (int y = 0; y < 20; ++y) {
    for (int x = 0; x < 20; ++x) {
      ASSERT_EQ(a[y][x], a[y][99 - x]) << x << "," << y;
      ASSERT_EQ(a[y][x], a[99 - y][x]) << x << "," << y;
      ASSERT_EQ(a[y][x], a[x][y]) << x << "," << y;
    }
  }
}
