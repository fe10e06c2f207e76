// Arithmetic of the glow shadow's drawing: colours, ring alphas and nine-slice pieces (no Win32).
#pragma once
#include <array>
#include <cstdint>

// A COLORREF (0x00BBGGRR) and an alpha as the GDI+ colour 0xAARRGGBB; the colour's top byte is
// ignored and only the low 8 bits of alpha survive.
std::uint32_t ColourToArgb(std::uint32_t colour, std::int32_t alpha);

// The alpha each glow ring adds over the ring outside it: 150 / size above size 8, else
// 100 / size, truncated; 0 from size 151 on (and for sizes below 1, which are never drawn).
int ShadowRingStep(int size);

// The corner margin DrawNineSlice cuts a picture of pw x ph pixels with.
int NineSliceMargin(float pw, float ph);

struct SliceRect {
  float x, y, width, height;
  bool operator==(const SliceRect&) const = default;
};

struct SlicePiece {
  SliceRect destination;
  SliceRect source;
};

// The nine pieces, row by row from the top, each row from the left, that draw a pw x ph picture
// over the destination rectangle: corners unscaled, edges stretched along their length only.
std::array<SlicePiece, 9> NineSlicePieces(float pw, float ph, int x, int y, float width,
                                          float height);
