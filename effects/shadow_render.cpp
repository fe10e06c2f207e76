// RenderShadow: paints an owner's shadow window into a fresh 32-bit bitmap and shows it layered.
#include "effects/shadow_render.h"

#include "effects/shadow_draw.h"

// The header gives a positive height, so rows are stored bottom-up. biSizeImage is multiplied in
// 64 bits before it is cut to a DWORD; for example, 100 x 50 pixels gives 20000 bytes.
ShadowBitmap::ShadowBitmap(HDC reference, int width, int height) : w(width), h(height) {
  BITMAPINFO info{};
  info.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
  info.bmiHeader.biWidth = width;
  info.bmiHeader.biHeight = height;  // positive: rows stored bottom-up
  info.bmiHeader.biPlanes = 1;
  info.bmiHeader.biBitCount = 32;
  info.bmiHeader.biCompression = BI_RGB;
  info.bmiHeader.biSizeImage =
      static_cast<DWORD>(static_cast<unsigned long long>(width) * static_cast<unsigned>(height) * 4);
  memoryDC = CreateCompatibleDC(reference);
  void* pixels = nullptr;
  // A DIB section without a file mapping starts with every byte 0: fully transparent.
  bitmap = CreateDIBSection(memoryDC, &info, DIB_RGB_COLORS, &pixels, nullptr, 0);
  // bits stays null when CreateDIBSection fails, so Pixel then returns 0 for every point.
  bits = bitmap ? static_cast<const std::uint32_t*>(pixels) : nullptr;
  previous = SelectObject(memoryDC, bitmap);
}

ShadowBitmap::~ShadowBitmap() {
  // The saved object goes back into the DC first, because a bitmap still selected into a DC cannot
  // be deleted.
  SelectObject(memoryDC, previous);
  DeleteObject(bitmap);
  DeleteDC(memoryDC);
}

std::uint32_t ShadowBitmap::Pixel(int x, int y) const {
  if (!bits || x < 0 || y < 0 || x >= w || y >= h) return 0;
  // Pending GDI drawing into the section must reach memory before its pixels are read.
  GdiFlush();
  // Rows run bottom-up, so y is flipped: with h = 50, y = 0 reads memory row 49 at index 49 * w +
  // x.
  return bits[static_cast<std::size_t>(h - 1 - y) * static_cast<std::size_t>(w) +
              static_cast<std::size_t>(x)];
}

void PaintShadowBitmap(HWND shadow, ShadowBitmap& bitmap) {
  DrawShadow(shadow, bitmap.dc(), bitmap.width(), bitmap.height());
}

void RenderShadow(HWND owner, int width, int height) {
  HWND shadow = static_cast<HWND>(GetPropA(owner, "Nimbus.WndShadow"));
  if (!shadow) return;
  if (width == 0 || height == 0) {
    RECT r{};
    GetWindowRect(shadow, &r);
    width = r.right - r.left;
    height = r.bottom - r.top;
    if (width == 0 || height == 0) return;
  }
  HDC windowDC = GetDC(shadow);
  {
    ShadowBitmap bitmap(windowDC, width, height);
    PaintShadowBitmap(shadow, bitmap);
    SIZE extent{width, height};
    POINT origin{0, 0};
    // Source-over with constant alpha 255 and per-pixel alpha, so the painted pixels must be
    // premultiplied.
    BLENDFUNCTION blend{AC_SRC_OVER, 0, 255, AC_SRC_ALPHA};
    // A null destination point keeps the shadow window where it is; only its size and content
    // change.
    UpdateLayeredWindow(shadow, windowDC, nullptr, &extent, bitmap.dc(), &origin, 0, &blend,
                        ULW_ALPHA);
  }
  ReleaseDC(shadow, windowDC);
}
