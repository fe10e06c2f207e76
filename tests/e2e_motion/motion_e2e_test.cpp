// The built editor's indicator slide and glow as a user meets them: the marker ending beside the
// chosen page's button, a second click inside a switch, the glow around the window through
// minimise and restore, and the exit button taking the glow away before the program ends.
#include <gtest/gtest.h>

#include <windows.h>

#include <vector>

#include "resources/main_window_ids.h"
#include "tests/e2e/driver.h"

namespace {

using e2e::Editor;

constexpr int kBarHeight = 276;
constexpr int kMarkerLength = 46;

const kit::ControlRef kPageButtons[] = {ui::超级按钮EX1, ui::超级按钮EX2, ui::超级按钮EX3,
                                        ui::超级按钮EX4, ui::超级按钮EX5, ui::超级按钮EX6};
const kit::ControlRef kPageBoxes[] = {ui::分组框EX1, ui::分组框EX2, ui::分组框EX5,
                                      ui::分组框EX6, ui::分组框EX7, ui::分组框EX3};

// The one page of the six that is shown, 0 when none or several are.
int ShownPage(const Editor& editor) {
  int shown = 0;
  for (int i = 0; i < 6; ++i) {
    if (!editor.IsShown(kPageBoxes[i])) continue;
    if (shown) return 0;
    shown = i + 1;
  }
  return shown;
}

// The marker's offset as the screen shows it: the bar is one colour with a run of another, the
// marker, 46 rows long unless cut by an end of the bar. A run cut at the top is placed by its
// bottom. A value no marker can have (-1000) when the column does not read as one marker.
int ScreenMarker(const Editor& editor) {
  constexpr int kNone = -1000;
  HWND bar = editor.Control(ui::滑块条EX1);
  RECT box{};
  if (!bar || !GetWindowRect(bar, &box) || box.bottom - box.top != kBarHeight) return kNone;
  const int x = (box.left + box.right) / 2;
  const e2e::ScreenPixels shot = e2e::CaptureScreen({x, box.top, x + 1, box.bottom});
  if (shot.pixels.size() != std::size_t(kBarHeight)) return kNone;
  const std::vector<std::uint32_t>& rows = shot.pixels;

  const std::uint32_t track = rows[0] == rows[kBarHeight - 1] ? rows[0] : rows[kBarHeight / 2];
  int first = -1, last = -1;
  for (int y = 0; y < kBarHeight; ++y) {
    if (rows[y] == track) continue;
    if (first < 0) first = y;
    else if (last != y - 1) return kNone;
    last = y;
  }
  if (first < 0) return kNone;
  const int length = last - first + 1;
  if (length == kMarkerLength) return first;
  if (first == 0 && length < kMarkerLength) return last + 1 - kMarkerLength;
  if (last == kBarHeight - 1 && length < kMarkerLength) return first;
  return kNone;
}

// The marker once it has stopped: the same reading for 400 ms on end, far longer than the spring
// ever holds one offset while it moves. -1000 when it does not settle within 5 s.
int SettledMarker(const Editor& editor) {
  int seen = ScreenMarker(editor);
  ULONGLONG since = GetTickCount64();
  int settled = -1000;
  e2e::WaitUntil([&] {
    const int now = ScreenMarker(editor);
    if (now != seen) {
      seen = now;
      since = GetTickCount64();
      return false;
    }
    if (GetTickCount64() - since < 400) return false;
    settled = now;
    return true;
  });
  return settled;
}

void ClickPage(Editor& editor, int page) { editor.Click(kPageButtons[page - 1]); }

TEST(IndicatorSlide, MarkerEndsBesideTheButtonOfThePageShown) {
  Editor editor;
  ASSERT_TRUE(editor.Start());
  editor.MoveMouseAway();
  EXPECT_EQ(SettledMarker(editor), 0);
  const struct {
    int page;
    int marker;
  } steps[] = {{2, 46}, {1, 0}, {6, 230}, {3, 92}};
  for (const auto& step : steps) {
    ClickPage(editor, step.page);
    ASSERT_TRUE(e2e::WaitUntil([&] { return ShownPage(editor) == step.page; })) << step.page;
    EXPECT_EQ(SettledMarker(editor), step.marker) << "page " << step.page;
  }
  editor.MoveMouseAway();
  EXPECT_TRUE(editor.SaveScreenshot(L"motion-indicator-page-3"));
}

// The second click is handled inside the first switch's 200 ms wait: its slide is refused and
// its page shown, then the first switch shows its own page.
TEST(IndicatorSlide, SecondClickDuringASwitchLeavesTheMarkerOnTheFirstTarget) {
  Editor editor;
  ASSERT_TRUE(editor.Start());
  ASSERT_EQ(editor.ComboCount(ui::组合框_粒子), 0);
  ClickPage(editor, 2);
  ClickPage(editor, 3);
  // Only the particle page's handler fills the particle kinds: the second click reached it.
  ASSERT_TRUE(e2e::WaitUntil([&] { return editor.ComboCount(ui::组合框_粒子) == 45; }))
      << "the second click's handler did not run";
  ASSERT_TRUE(e2e::WaitUntil([&] { return ShownPage(editor) == 2; }));
  EXPECT_EQ(SettledMarker(editor), 46);
  EXPECT_EQ(ShownPage(editor), 2);
  // Each handler marks its own button after its switch: both marks show the second one ran.
  editor.MoveMouseAway();
  const auto fill = [&](int page) { return editor.PixelAt(kPageButtons[page - 1], 170, 23); };
  EXPECT_EQ(fill(2), fill(3));
  EXPECT_NE(fill(2), fill(1));
}

struct ShadowSearch {
  HWND owner;
  HWND found;
};

BOOL CALLBACK FindShadow(HWND window, LPARAM data) {
  auto* search = reinterpret_cast<ShadowSearch*>(data);
  wchar_t name[64] = {};
  GetClassNameW(window, name, 64);
  if (GetWindow(window, GW_OWNER) != search->owner || wcscmp(name, L"Nimbus.Shadow") != 0)
    return TRUE;
  search->found = window;
  return FALSE;
}

HWND GlowOf(const Editor& editor) {
  ShadowSearch search{editor.Window(), nullptr};
  EnumWindows(FindShadow, reinterpret_cast<LPARAM>(&search));
  return search.found;
}

bool GlowAroundWindow(const Editor& editor) {
  HWND glow = GlowOf(editor);
  RECT owner{}, shadow{};
  if (!glow || !IsWindowVisible(glow) || !GetWindowRect(editor.Window(), &owner) ||
      !GetWindowRect(glow, &shadow))
    return false;
  return shadow.left == owner.left - 5 && shadow.top == owner.top - 5 &&
         shadow.right - shadow.left == 970 && shadow.bottom - shadow.top == 550;
}

TEST(MainWindowGlow, FollowsTheWindowThroughMinimiseAndRestore) {
  Editor editor;
  ASSERT_TRUE(editor.Start());
  RECT owner{};
  ASSERT_TRUE(GetWindowRect(editor.Window(), &owner));
  EXPECT_EQ(owner.right - owner.left, 960);
  EXPECT_EQ(owner.bottom - owner.top, 540);
  ASSERT_TRUE(e2e::WaitUntil([&] { return GlowAroundWindow(editor); }));

  HWND glow = GlowOf(editor);
  ShowWindow(editor.Window(), SW_MINIMIZE);
  EXPECT_TRUE(e2e::WaitUntil([&] { return IsIconic(editor.Window()) && !IsWindowVisible(glow); }));
  ShowWindow(editor.Window(), SW_RESTORE);
  EXPECT_TRUE(e2e::WaitUntil([&] { return !IsIconic(editor.Window()) && GlowAroundWindow(editor); }));
  EXPECT_EQ(GlowOf(editor), glow);
}

// The closing fade keeps the window on screen for a while after the glow is removed, so a close
// watch sees the glow go while the window is still there.
TEST(MainWindowGlow, ExitButtonRemovesTheGlowFirstAndEndsWithCodeZero) {
  Editor editor;
  ASSERT_TRUE(editor.Start());
  ASSERT_TRUE(e2e::WaitUntil([&] { return GlowAroundWindow(editor); }));
  HWND window = editor.Window();
  HWND glow = GlowOf(editor);
  editor.Click(ui::超级按钮EX10);
  bool windowStayedAfterGlow = false;
  const ULONGLONG deadline = GetTickCount64() + 10000;
  while (GetTickCount64() < deadline) {
    const bool glowGone = !IsWindow(glow) || !IsWindowVisible(glow);
    const bool windowThere = IsWindow(window) != FALSE;
    if (glowGone) {
      windowStayedAfterGlow = windowThere;
      break;
    }
    if (!windowThere) break;
    SwitchToThread();
  }
  EXPECT_TRUE(windowStayedAfterGlow);
  DWORD code = 1;
  ASSERT_TRUE(editor.WaitForExit(10000, code));
  EXPECT_EQ(code, 0u);
  editor.Debug().Drain();
  EXPECT_EQ(editor.Debug().Count("FreeGlobals"), 1);
}

}  // namespace
