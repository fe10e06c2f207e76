// RenderShadow: paints an owner's shadow window into a fresh 32-bit bitmap and shows it layered.
#pragma once
#include <windows.h>

#include <cstdint>

// A zeroed 32-bit bottom-up DIB section of width x height pixels selected into a memory device
// context compatible with `reference`; everything is released on destruction. The pixels are
// premultiplied blue, green, red, alpha, as UpdateLayeredWindow with AC_SRC_ALPHA takes them.
class ShadowBitmap {
 public:
  ShadowBitmap(HDC reference, int width, int height);
  ShadowBitmap(const ShadowBitmap&) = delete;
  ShadowBitmap& operator=(const ShadowBitmap&) = delete;
  ~ShadowBitmap();

  HDC dc() const { return memoryDC; }
  int width() const { return w; }
  int height() const { return h; }
  // The pixel at (x, y) counted from the top-left corner, as 0xAARRGGBB; 0 when outside or when
  // the bitmap could not be made.
  std::uint32_t Pixel(int x, int y) const;

 private:
  int w;
  int h;
  HDC memoryDC = nullptr;
  HBITMAP bitmap = nullptr;
  HGDIOBJ previous = nullptr;
  const std::uint32_t* bits = nullptr;
};

// DrawShadow of the shadow window into the bitmap: what RenderShadow shows.
void PaintShadowBitmap(HWND shadow, ShadowBitmap& bitmap);

// Redraws the shadow window named by the owner's "Nimbus.WndShadow" property at width x height
// pixels; when either is 0 the shadow window's current size is used. Without a shadow window,
// or with an empty size, nothing happens.
void RenderShadow(HWND owner, int width, int height);
