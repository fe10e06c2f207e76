// Arithmetic of the glow shadow's drawing: colours, ring alphas and nine-slice pieces.
#include "effects/shadow_geometry.h"

// Red moves from the low byte to bits 16-23 and blue from bits 16-23 to the low byte: colour
// 0x00FF8040 with alpha 128 gives 0x804080FF.
std::uint32_t ColourToArgb(std::uint32_t colour, std::int32_t alpha) {
  std::uint32_t red = colour & 0xFF;
  std::uint32_t green = (colour >> 8) & 0xFF;
  std::uint32_t blue = (colour >> 16) & 0xFF;
  return (static_cast<std::uint32_t>(alpha) << 24) | (red << 16) | (green << 8) | blue;
}

// Size 5 gives 20, so the rings' alphas run 20, 40 ... 100; size 8 gives 12 (12.5 truncated); size
// 10 gives 15, rising to 150.
int ShadowRingStep(int size) {
  if (size < 1) return 0;
  double step = size > 8 ? 150.0 / size : 100.0 / size;
  return static_cast<int>(step);
}

int NineSliceMargin(float pw, float ph) {
  // A side of exactly 80 or 50 does not pass its threshold.
  auto above = [](float value, double threshold) { return value - threshold > 1e-7; };
  // The 100 x 100 built-in pictures get 20.
  if (above(pw, 80) && above(ph, 80)) return 20;
  if (above(pw, 50) && above(ph, 50)) return 10;
  return 5;
}

std::array<SlicePiece, 9> NineSlicePieces(float pw, float ph, int x, int y, float width,
                                          float height) {
  const int m = NineSliceMargin(pw, ph);
  const float left = static_cast<float>(m);
  const float top = left;
  // Cuts fall on whole pixels: pw = 100 and m = 20 give rightCut 80, a right column rw of 20 and a
  // source middle 60 wide.
  const float rightCut = static_cast<float>(static_cast<int>(pw - m));
  const float bottomCut = static_cast<float>(static_cast<int>(ph - m));
  const float sourceMiddleW = rightCut - left;
  const float sourceMiddleH = bottomCut - top;
  const float rw = pw - rightCut;
  const float bh = ph - bottomCut;
  // Only the middle stretches: a destination 300 wide with margins of 20 gives middleW 260 and
  // rightX = x + 280.
  const float middleW = static_cast<float>(static_cast<int>(width - left - rw));
  const float middleH = static_cast<float>(static_cast<int>(height - top - bh));
  const float fx = static_cast<float>(x);
  const float fy = static_cast<float>(y);
  const float rightX = fx + width - rw;
  const float bottomY = fy + height - bh;
  return {{
      {{fx, fy, left, top}, {0, 0, left, top}},
      {{fx + left, fy, middleW, top}, {left, 0, sourceMiddleW, top}},
      {{rightX, fy, rw, top}, {rightCut, 0, rw, top}},
      {{fx, fy + top, left, middleH}, {0, top, left, sourceMiddleH}},
      {{fx + left, fy + top, middleW, middleH}, {left, top, sourceMiddleW, sourceMiddleH}},
      {{rightX, fy + top, rw, middleH}, {rightCut, top, rw, sourceMiddleH}},
      {{fx, bottomY, left, bh}, {0, bottomCut, left, bh}},
      {{fx + left, bottomY, middleW, bh}, {left, bottomCut, sourceMiddleW, bh}},
      {{rightX, bottomY, rw, bh}, {rightCut, bottomCut, rw, bh}},
  }};
}
