// Painting a shadow window's glow: concentric rings, or a built-in picture for black sizes 5 and 10.
#include "effects/shadow_draw.h"

#include <objidl.h>
#include <gdiplus.h>

#include <algorithm>
#include <cstdint>

#include "effects/shadow_geometry.h"

using namespace Gdiplus;
using namespace Gdiplus::DllExports;

namespace {
#include "effects/glow_pictures.inc"

std::uint32_t ReadProperty(HWND window, const char* name) {
  return static_cast<std::uint32_t>(reinterpret_cast<std::uintptr_t>(GetPropA(window, name)));
}

void DrawPicture(GpGraphics* graphics, ShadowImage* picture, std::span<const unsigned char> bytes,
                 int width, int height) {
  if (!picture) return;
  if (!picture->Handle()) picture->Load(bytes);
  DrawNineSlice(graphics, picture->Handle(), 0, 0, static_cast<float>(width),
                static_cast<float>(height));
}

// GDI+ graphics that paint the bitmap selected into dc. When that is a 32-bit DIB section, its
// pixels are drawn on directly as premultiplied ARGB: the same picture as drawing through the
// device context, without the per-stroke read-back and blend that costs (about five times the
// whole layered-window update under Wine). surface receives the wrapping bitmap, if any.
GpGraphics* GraphicsFor(HDC dc, GpBitmap** surface) {
  *surface = nullptr;
  GpGraphics* graphics = nullptr;
  DIBSECTION dib{};
  HGDIOBJ selected = GetCurrentObject(dc, OBJ_BITMAP);
  if (GetObjectW(selected, sizeof dib, &dib) == sizeof dib && dib.dsBm.bmBitsPixel == 32 &&
      dib.dsBm.bmBits && dib.dsBm.bmWidth > 0 && dib.dsBm.bmHeight > 0) {
    GdiFlush();
    const INT width = dib.dsBm.bmWidth;
    const INT height = dib.dsBm.bmHeight;
    INT stride = dib.dsBm.bmWidthBytes;
    auto* scan0 = static_cast<BYTE*>(dib.dsBm.bmBits);
    if (dib.dsBmih.biHeight > 0) {  // bottom-up rows: start at the top row and step back
      scan0 += static_cast<std::ptrdiff_t>(height - 1) * stride;
      stride = -stride;
    }
    if (GdipCreateBitmapFromScan0(width, height, stride, PixelFormat32bppPARGB, scan0,
                                  surface) == Ok &&
        GdipGetImageGraphicsContext(*surface, &graphics) == Ok) {
      return graphics;
    }
    if (*surface) GdipDisposeImage(*surface);
    *surface = nullptr;
  }
  GdipCreateFromHDC(dc, &graphics);
  return graphics;
}

// Strokes the outline of AddRoundedRectPath(x, y, width, height, radius) with pen, as four strokes
// instead of one closed figure: the top run (the left side's last half pixel, the top-left arc,
// the top side, the top-right arc, the right side's first half pixel), the bottom run likewise,
// and the rest of the left and right sides. Wine's GDI+ spends time in proportion to the bounding
// box of each stroke, so one closed outline costs the area of the whole bitmap while these strips
// cost little more than their own pixels. The sides are cut half a pixel beyond the arcs, on a
// pixel boundary, so no pixel belongs to two strokes and the pen's alpha is never laid on twice.
// Every segment runs the way it does in the closed figure, as rasterisers may round by direction.
// An outline whose sides are too short to cut is stroked whole; it is small anyway.
void StrokeRoundedRect(GpGraphics* graphics, GpPen* pen, float x, float y, float width,
                       float height, int radius) {
  const float r = static_cast<float>(std::min(radius, 100));
  const float d = 2.0f * r;
  if (radius <= 0 || width < d + 1.0f || height < d + 1.0f) {
    if (auto* path = static_cast<GpPath*>(AddRoundedRectPath(x, y, width, height, radius))) {
      GdipDrawPath(graphics, pen, path);
      GdipDeletePath(path);
    }
    return;
  }
  const float right = x + width;
  const float bottom = y + height;
  const float upperCut = y + r + 0.5f;
  const float lowerCut = bottom - r - 0.5f;
  GpPath* run = nullptr;
  if (GdipCreatePath(FillModeAlternate, &run) != Ok) return;
  GdipAddPathLine(run, x, upperCut, x, y + r);
  GdipAddPathArc(run, x, y, d, d, 180, 90);
  GdipAddPathArc(run, right - d, y, d, d, 270, 90);
  GdipAddPathLine(run, right, y + r, right, upperCut);
  GdipDrawPath(graphics, pen, run);
  GdipResetPath(run);
  GdipAddPathLine(run, right, lowerCut, right, bottom - r);
  GdipAddPathArc(run, right - d, bottom - d, d, d, 0, 90);
  GdipAddPathArc(run, x, bottom - d, d, d, 90, 90);
  GdipAddPathLine(run, x, bottom - r, x, lowerCut);
  GdipDrawPath(graphics, pen, run);
  GdipDeletePath(run);
  GdipDrawLine(graphics, pen, right, upperCut, right, lowerCut);
  GdipDrawLine(graphics, pen, x, lowerCut, x, upperCut);
}

void DrawRings(GpGraphics* graphics, std::uint32_t colour, int size, int step, int width,
               int height) {
  // Clip away the owner's area: XOR with the unlimited clip leaves only the band drawable, so the
  // inner rings' corner arcs never reach into the owner.
  HRGN owner = CreateRectRgn(size, size, width - size, height - size);
  GdipSetClipHrgn(graphics, owner, CombineModeXor);
  GdipSetSmoothingMode(graphics, SmoothingModeAntiAlias);
  GdipSetCompositingQuality(graphics, CompositingQualityAssumeLinear);
  // With a step of 0 every ring would be fully transparent: nothing to draw.
  for (int i = 1; step > 0 && i <= size; ++i) {
    GpPen* pen = nullptr;
    GdipCreatePen1(ColourToArgb(colour, step * i), 1.0f, UnitPixel, &pen);
    StrokeRoundedRect(graphics, pen, static_cast<float>(i - 1), static_cast<float>(i - 1),
                      static_cast<float>(width - 2 * i + 1),
                      static_cast<float>(height - 2 * i + 1), 4);
    GdipDeletePen(pen);
  }
  GdipResetClip(graphics);
  DeleteObject(owner);
}
}  // namespace

std::unique_ptr<ShadowImage> SmallShadowImage;
std::unique_ptr<ShadowImage> LargeShadowImage;

std::span<const unsigned char> SmallGlowPicture() { return kSmallGlowPng; }
std::span<const unsigned char> LargeGlowPicture() { return kLargeGlowPng; }

void DrawShadow(HWND shadow, HDC dc, int width, int height) {
  const std::uint32_t colour = ReadProperty(shadow, "Nimbus.WndShadow.Color");
  const int size = static_cast<std::int32_t>(ReadProperty(shadow, "Nimbus.WndShadow.Size"));
  const int step = ShadowRingStep(size);
  GpBitmap* surface = nullptr;
  GpGraphics* graphics = GraphicsFor(dc, &surface);
  if (!graphics) return;
  if (colour == 0 && size == 5) {
    DrawPicture(graphics, SmallShadowImage.get(), SmallGlowPicture(), width, height);
  } else if (colour == 0 && size == 10) {
    DrawPicture(graphics, LargeShadowImage.get(), LargeGlowPicture(), width, height);
  } else {
    DrawRings(graphics, colour, size, step, width, height);
  }
  GdipDeleteGraphics(graphics);
  if (surface) GdipDisposeImage(surface);
}

void DrawNineSlice(void* graphics, void* image, int x, int y, float width, float height) {
  REAL pw = 0;
  REAL ph = 0;
  if (image) GdipGetImageDimension(static_cast<GpImage*>(image), &pw, &ph);
  for (const SlicePiece& piece : NineSlicePieces(pw, ph, x, y, width, height)) {
    const SliceRect& d = piece.destination;
    const SliceRect& s = piece.source;
    GdipDrawImageRectRect(static_cast<GpGraphics*>(graphics), static_cast<GpImage*>(image), d.x,
                          d.y, d.width, d.height, s.x, s.y, s.width, s.height, UnitPixel, nullptr,
                          nullptr, nullptr);
  }
}

void* AddRoundedRectPath(float x, float y, float width, float height, int radius) {
  GpPath* path = nullptr;
  GdipCreatePath(FillModeAlternate, &path);
  if (!path) return nullptr;
  if (radius <= 0) {
    GdipAddPathRectangle(path, x, y, width, height);
    return path;
  }
  const float d = 2.0f * static_cast<float>(std::min(radius, 100));
  GdipAddPathArc(path, x, y, d, d, 180, 90);
  GdipAddPathArc(path, x + width - d, y, d, d, 270, 90);
  GdipAddPathArc(path, x + width - d, y + height - d, d, d, 0, 90);
  GdipAddPathArc(path, x, y + height - d, d, d, 90, 90);
  GdipClosePathFigure(path);
  return path;
}
