// A real top-level window under Wine: created, shown, painted and destroyed.
#include <gtest/gtest.h>
#include <windows.h>

namespace {
// Counts WM_PAINT messages handled by SmokeProc; nothing resets it, so it holds the total for the
// whole process.
int paints = 0;
LRESULT CALLBACK SmokeProc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp) {
  if (msg == WM_PAINT) {
    PAINTSTRUCT ps;
    // BeginPaint validates the update region, and EndPaint closes the pair; without them Windows
    // would keep sending WM_PAINT.
    BeginPaint(hwnd, &ps);
    ++paints;
    EndPaint(hwnd, &ps);
    return 0;
  }
  return DefWindowProcW(hwnd, msg, wp, lp);
}
}  // namespace

TEST(WindowSmoke, RealWindowIsShownAndPainted) {
  WNDCLASSW wc{};
  wc.lpfnWndProc = SmokeProc;
  wc.hInstance = GetModuleHandleW(nullptr);
  wc.lpszClassName = L"VktSmoke";
  ASSERT_NE(RegisterClassW(&wc), 0);
  HWND hwnd = CreateWindowW(L"VktSmoke", L"smoke", WS_OVERLAPPEDWINDOW, 10, 10, 200, 120,
                            nullptr, nullptr, wc.hInstance, nullptr);
  ASSERT_NE(hwnd, nullptr);
  ShowWindow(hwnd, SW_SHOW);
  // UpdateWindow sends WM_PAINT directly to SmokeProc when the update region is not empty, so
  // paints rises without any message loop.
  UpdateWindow(hwnd);
  EXPECT_TRUE(IsWindowVisible(hwnd));
  EXPECT_GT(paints, 0);
  RECT rc;
  GetClientRect(hwnd, &rc);
  EXPECT_GT(rc.right, 0);
  EXPECT_EQ(GetACP(), 936u) << "Wine must run with the GBK code page";
  DestroyWindow(hwnd);
}
