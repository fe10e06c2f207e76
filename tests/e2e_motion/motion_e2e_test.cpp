// The built editor's indicator slide and glow as a user meets them: the marker ending beside the
// chosen page's button, a second click inside a switch winning, the glow around the window through
// minimise and restore, and the exit button taking the glow away before the program ends.
#include <gtest/gtest.h>

#include <windows.h>

#include <vector>

#include "resources/main_window_ids.h"
#include "tests/e2e/driver.h"
#include "tests/e2e_motion/side_menu_screen.h"

namespace {

using e2e::Editor;

using side_menu::ClickPage;
using side_menu::SettledMarker;
using side_menu::ShownPage;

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

// The second click is handled inside the first switch's 200 ms wait: the slide turns towards
// its page, and its page is the one shown, with only its button marked.
TEST(IndicatorSlide, SecondClickDuringASwitchShowsItsPageAloneWithTheMarkerBesideIt) {
  Editor editor;
  ASSERT_TRUE(editor.Start());
  editor.MoveMouseAway();
  ASSERT_TRUE(editor.WaitUntilPainted());
  ASSERT_EQ(editor.ComboCount(ui::组合框_粒子), 0);
  ClickPage(editor, 2);
  ClickPage(editor, 3);
  // Only the particle page's handler fills the particle kinds: the second click reached it.
  ASSERT_TRUE(e2e::WaitUntil([&] { return editor.ComboCount(ui::组合框_粒子) == 45; }))
      << "the second click's handler did not run";
  ASSERT_TRUE(e2e::WaitUntil([&] { return ShownPage(editor) == 3; }));
  EXPECT_EQ(SettledMarker(editor), 92);
  EXPECT_EQ(ShownPage(editor), 3);
  editor.MoveMouseAway();
  EXPECT_TRUE(e2e::WaitUntil([&] { return side_menu::MarkedPages(editor) == std::vector<int>{3}; }))
      << "looks: " << testing::PrintToString(side_menu::MenuButtonLooks(editor));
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
