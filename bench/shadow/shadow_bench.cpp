// Times RenderShadow for the editor's 970 x 550 glow against an undrawn DIB handed to
// UpdateLayeredWindow (the floor), side by side; the goal is at most twice the floor. Also counts
// the pixels in which the glow differs from its rings stroked as whole closed outlines.
#include <windows.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>

#include "effects/shadow_render.h"
#include "effects/window_shadow.h"
#include "tests/shadow/whole_outlines.h"

namespace {
// The glow's size; Floor, RenderShadow and both painted bitmaps use it, so the ratio compares
// equal areas, while the owner window is made 10 pixels narrower and shorter than this.
constexpr int kWidth = 970;
constexpr int kHeight = 550;
// Each round gives one average over 20 calls, and the reported figure is the median of the 15
// round averages, which is the 8th smallest.
constexpr int kRounds = 15;
constexpr int kCallsPerRound = 20;

// The floor: a DIB section of the same size, never drawn, handed to UpdateLayeredWindow with
// per-pixel alpha. The inner block ends the bitmap's life before the window DC is released.
void Floor(HWND shadow) {
  HDC windowDC = GetDC(shadow);
  {
    ShadowBitmap bitmap(windowDC, kWidth, kHeight);
    SIZE extent{kWidth, kHeight};
    POINT origin{0, 0};
    BLENDFUNCTION blend{AC_SRC_OVER, 0, 255, AC_SRC_ALPHA};
    UpdateLayeredWindow(shadow, windowDC, nullptr, &extent, bitmap.dc(), &origin, 0, &blend,
                        ULW_ALPHA);
  }
  ReleaseDC(shadow, windowDC);
}

template <class Work>
double MicrosecondsPerCall(Work work) {
  const auto start = std::chrono::steady_clock::now();
  for (int i = 0; i < kCallsPerRound; ++i) work();
  const auto spent = std::chrono::steady_clock::now() - start;
  return std::chrono::duration<double, std::micro>(spent).count() / kCallsPerRound;
}

// Compares the glow painted for the shadow window with the rings from PaintWholeOutlines, using
// the colour and size given to SetWindowShadow in main, and counts the pixels that differ (at most
// 970 × 550 = 533,500).
int PixelsUnlikeWholeOutlines(HWND shadow) {
  ShadowBitmap glow(nullptr, kWidth, kHeight);
  PaintShadowBitmap(shadow, glow);
  ShadowBitmap outlines(nullptr, kWidth, kHeight);
  PaintWholeOutlines(outlines, 0x000080FF, 5);
  int differing = 0;
  for (int y = 0; y < kHeight; ++y)
    for (int x = 0; x < kWidth; ++x) differing += glow.Pixel(x, y) != outlines.Pixel(x, y);
  return differing;
}

// Takes the vector by value so sorting leaves the caller's order intact; with an even count it
// picks the upper of the two middle values.
double Median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  return values[values.size() / 2];
}
}  // namespace

int main() {
  ShadowModuleInit();
  WNDCLASSW wc{};
  wc.lpfnWndProc = DefWindowProcW;
  wc.hInstance = GetModuleHandleW(nullptr);
  wc.lpszClassName = L"ShadowBenchOwner";
  RegisterClassW(&wc);
  HWND owner = CreateWindowExW(0, wc.lpszClassName, L"bench", WS_POPUP | WS_VISIBLE, 100, 100,
                               kWidth - 10, kHeight - 10, nullptr, nullptr, wc.hInstance, nullptr);
  SetWindowShadow(owner, 0x000080FF, 5);
  // The shadow window is reached through the owner's property. Exit code 2 keeps this failure
  // apart from 1, which means the goal was missed.
  HWND shadow = static_cast<HWND>(GetPropA(owner, "Nimbus.WndShadow"));
  if (!shadow) {
    std::puts("no shadow window");
    return 2;
  }
  // Warm up both paths, then alternate rounds so drift hits both alike.
  Floor(shadow);
  // These warm-up results are discarded.
  RenderShadow(owner, kWidth, kHeight);
  std::vector<double> render, floor, paint;
  for (int round = 0; round < kRounds; ++round) {
    floor.push_back(MicrosecondsPerCall([&] { Floor(shadow); }));
    render.push_back(MicrosecondsPerCall([&] { RenderShadow(owner, kWidth, kHeight); }));
    // Times drawing alone: each call makes a fresh bitmap and paints it without calling
    // UpdateLayeredWindow, so the result can be read against both the render and the floor.
    paint.push_back(MicrosecondsPerCall([&] {
      ShadowBitmap bitmap(nullptr, kWidth, kHeight);
      PaintShadowBitmap(shadow, bitmap);
    }));
  }
  const double r = Median(render);
  const double f = Median(floor);
  std::printf("drawing alone (DrawShadow into the DIB): %.0f us per call\n", Median(paint));
  std::printf("RenderShadow %d x %d: %.0f us per call\n", kWidth, kHeight, r);
  std::printf("floor (DIB section + UpdateLayeredWindow, undrawn): %.0f us per call\n", f);
  std::printf("pixels unlike the rings stroked as whole outlines: %d\n",
              PixelsUnlikeWholeOutlines(shadow));
  // For example, r = 180 and f = 100 gives 1.80, "met"; r = 250 gives 2.50, "NOT met".
  std::printf("ratio %.2f (goal: at most 2.00) %s\n", r / f, r <= 2 * f ? "met" : "NOT met");
  SetWindowShadow(owner, 0, 0);
  DestroyWindow(owner);
  // Exit code 0 when the goal is met, 1 otherwise.
  return r <= 2 * f ? 0 : 1;
}
