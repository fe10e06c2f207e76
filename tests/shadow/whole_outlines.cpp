// The reference for the glow's rings: each ring stroked as one closed rounded-rectangle outline.
#include "tests/shadow/whole_outlines.h"

#include <windows.h>
#include <objidl.h>
#include <gdiplus.h>

#include <cstddef>

#include "effects/shadow_draw.h"
#include "effects/shadow_geometry.h"

using namespace Gdiplus;
using namespace Gdiplus::DllExports;

void PaintWholeOutlines(const ShadowBitmap& bitmap, std::uint32_t colour, int size) {
  const int w = bitmap.width();
  const int h = bitmap.height();
  // The step is 0 above size 150 or at 0 and below, and the loop's step > 0 test then draws
  // nothing.
  const int step = ShadowRingStep(size);
  DIBSECTION dib{};
  // Drawing goes straight into the DIB section's bits. Anything that is not a DIB section with
  // bits is left untouched.
  if (GetObjectW(GetCurrentObject(bitmap.dc(), OBJ_BITMAP), sizeof dib, &dib) != sizeof dib ||
      !dib.dsBm.bmBits) {
    return;
  }
  // GdiFlush makes pending GDI work land before GDI+ writes the same memory.
  GdiFlush();
  // ShadowBitmap is bottom-up: start at the top row and step back.
  const INT stride = dib.dsBm.bmWidthBytes;
  auto* topRow = static_cast<BYTE*>(dib.dsBm.bmBits) + static_cast<std::ptrdiff_t>(h - 1) * stride;
  GpBitmap* surface = nullptr;
  GpGraphics* graphics = nullptr;
  // A negative stride from the top row makes GDI+'s row 0 the image's top row.
  if (GdipCreateBitmapFromScan0(w, h, -stride, PixelFormat32bppPARGB, topRow, &surface) != Ok)
    return;
  if (GdipGetImageGraphicsContext(surface, &graphics) != Ok) {
    GdipDisposeImage(surface);
    return;
  }
  HRGN owner = CreateRectRgn(size, size, w - size, h - size);
  // CombineModeXor turns the unbounded default clip into everything outside the owner's rectangle.
  GdipSetClipHrgn(graphics, owner, CombineModeXor);
  GdipSetSmoothingMode(graphics, SmoothingModeAntiAlias);
  GdipSetCompositingQuality(graphics, CompositingQualityAssumeLinear);
  for (int i = 1; step > 0 && i <= size; ++i) {
    GpPen* pen = nullptr;
    GdipCreatePen1(ColourToArgb(colour, step * i), 1.0f, UnitPixel, &pen);
    // Ring i is inset by i - 1 and spans w - 2i + 1. For ring 1 at w = 970 the path runs from 0 to
    // 969, so the 1-pixel pen covers the outer columns.
    auto* path = static_cast<GpPath*>(AddRoundedRectPath(
        static_cast<float>(i - 1), static_cast<float>(i - 1), static_cast<float>(w - 2 * i + 1),
        static_cast<float>(h - 2 * i + 1), 4));
    if (path) {
      GdipDrawPath(graphics, pen, path);
      GdipDeletePath(path);
    }
    GdipDeletePen(pen);
  }
  GdipDeleteGraphics(graphics);
  GdipDisposeImage(surface);
  DeleteObject(owner);
}
