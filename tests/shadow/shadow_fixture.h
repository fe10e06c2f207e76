// Shared by the shadow tests: GDI+ started once, and painting a glow into an inspectable bitmap.
#pragma once
#include <windows.h>

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>

#include "effects/shadow_draw.h"
#include "effects/shadow_geometry.h"
#include "effects/shadow_render.h"
#include "effects/window_shadow.h"

inline int AlphaOf(std::uint32_t pixel) { return static_cast<int>(pixel >> 24); }
inline int RedOf(std::uint32_t pixel) { return static_cast<int>((pixel >> 16) & 0xFF); }
inline int GreenOf(std::uint32_t pixel) { return static_cast<int>((pixel >> 8) & 0xFF); }
inline int BlueOf(std::uint32_t pixel) { return static_cast<int>(pixel & 0xFF); }

// Counts pixels of the rectangle [left, right) x [top, bottom) whose alpha is not 0.
inline int OpaquePixels(const ShadowBitmap& bitmap, int left, int top, int right, int bottom) {
  int count = 0;
  for (int y = top; y < bottom; ++y)
    for (int x = left; x < right; ++x) count += AlphaOf(bitmap.Pixel(x, y)) != 0;
  return count;
}

// Paints what RenderShadow would show for a shadow window carrying colour and size.
class PaintedShadow {
 public:
  PaintedShadow(std::uint32_t colour, std::int32_t size, int width, int height)
      : holder(CreateWindowExA(0, "STATIC", "", WS_POPUP, 0, 0, 1, 1, nullptr, nullptr, nullptr,
                               nullptr)),
        bitmap(nullptr, width, height) {
    SetPropA(holder, "Nimbus.WndShadow.Color", reinterpret_cast<HANDLE>(std::uintptr_t{colour}));
    SetPropA(holder, "Nimbus.WndShadow.Size",
             reinterpret_cast<HANDLE>(std::uintptr_t{static_cast<std::uint32_t>(size)}));
    PaintShadowBitmap(holder, bitmap);
  }
  ~PaintedShadow() {
    RemovePropA(holder, "Nimbus.WndShadow.Color");
    RemovePropA(holder, "Nimbus.WndShadow.Size");
    DestroyWindow(holder);
  }
  const ShadowBitmap& pixels() const { return bitmap; }

 private:
  HWND holder;
  ShadowBitmap bitmap;
};

// Starts GDI+ for the whole test program and gives the draw code its two picture objects.
class ShadowEnvironment : public ::testing::Environment {
 public:
  void SetUp() override {
    ShadowModuleInit();
    SmallShadowImage = std::make_unique<ShadowImage>();
    LargeShadowImage = std::make_unique<ShadowImage>();
  }
  void TearDown() override {
    SmallShadowImage.reset();
    LargeShadowImage.reset();
  }
};
