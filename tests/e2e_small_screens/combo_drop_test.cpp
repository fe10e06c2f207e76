// The vocabulary boxes on laptop screens (run by scripts/wine-run-screen): a click on a closed box
// only opens its list, which lies beside the box, below or above and never over it, wherever the
// window is on the screen; Escape closes it with the same item still selected.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "resources/main_window_ids.h"
#include "tests/e2e/driver.h"
#include "tests/e2e_pages_sp/page_driver.h"

namespace {

using e2e::Editor;
using e2e::Send;
using e2e::WaitUntil;

struct VocabularyBox {
  const char* name;
  kit::ControlRef combo;
  int page;
};
const VocabularyBox kBoxes[] = {
    {"enchantment", ui::组合框_附魔, ui::ItemEditorPage},
    {"projectile", ui::组合框_投掷物, ui::SkillEditorPage},
    {"particle", ui::组合框_粒子, ui::ParticleEditorPage},
    {"line particle", ui::组合框_牵线粒子, ui::ItemHitPage},
};

// Where the window is before the click, named by where that puts the box on the screen.
enum class Placement { WhereTheWindowOpens, Middle, NearTheTop, NearTheBottom };
struct PlacementCase {
  Placement placement;
  const char* name;
};
const PlacementCase kPlacements[] = {
    {Placement::WhereTheWindowOpens, "where the window opens"},
    {Placement::Middle, "box in the middle of the screen"},
    {Placement::NearTheTop, "box near the top"},
    {Placement::NearTheBottom, "box near the bottom"},
};
constexpr LONG kEdgeGap = 4;  // between the box and the screen's edge in the last two

RECT WindowRect(HWND window) {
  RECT rect{};
  GetWindowRect(window, &rect);
  return rect;
}

std::string Describe(const RECT& rect) {
  return "(" + std::to_string(rect.left) + "," + std::to_string(rect.top) + ")-(" +
         std::to_string(rect.right) + "," + std::to_string(rect.bottom) + ")";
}

// The window that holds the mouse capture in the window's thread.
HWND CaptureIn(HWND window) {
  GUITHREADINFO info{};
  info.cbSize = sizeof info;
  if (!GetGUIThreadInfo(GetWindowThreadProcessId(window, nullptr), &info)) return nullptr;
  return info.hwndCapture;
}

class SmallScreenComboTest : public ::testing::Test {
 protected:
  void SetUp() override {
    const char* size = std::getenv("VKT_SCREEN");
    ASSERT_NE(size, nullptr) << "run through scripts/wine-run-screen WxH";
    long width = 0, height = 0;
    ASSERT_EQ(std::sscanf(size, "%ldx%ld", &width, &height), 2) << size;
    ASSERT_EQ(GetSystemMetrics(SM_CXSCREEN), width);
    ASSERT_EQ(GetSystemMetrics(SM_CYSCREEN), height);
    ASSERT_TRUE(editor.Start());
    opened = WindowRect(editor.Window());
  }

  void MoveWindowTop(LONG top) {
    HWND window = editor.Window();
    // The pointer waits beside the window's column while it moves: a window moved under a
    // resting pointer is told of that stale point late, once the next click has opened a list
    // there, and the list follows the pointer to another row.
    editor.MoveMouseAway();
    SetWindowPos(window, nullptr, opened.left, top, 0, 0,
                 SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    ASSERT_TRUE(WaitUntil([&] { return WindowRect(window).top == top; }));
  }

  void Place(kit::ControlRef combo, Placement placement) {
    const RECT box = WindowRect(editor.Control(combo));
    const LONG top = WindowRect(editor.Window()).top;
    MONITORINFO monitor{};
    monitor.cbSize = sizeof monitor;
    GetMonitorInfoW(MonitorFromWindow(editor.Window(), MONITOR_DEFAULTTOPRIMARY), &monitor);
    const RECT& work = monitor.rcWork;
    switch (placement) {
      case Placement::WhereTheWindowOpens:
        return MoveWindowTop(opened.top);
      case Placement::Middle:
        return MoveWindowTop(top + (work.top + work.bottom) / 2 - (box.top + box.bottom) / 2);
      case Placement::NearTheTop:
        return MoveWindowTop(top + work.top + kEdgeGap - box.top);
      case Placement::NearTheBottom:
        return MoveWindowTop(top + work.bottom - kEdgeGap - box.bottom);
    }
  }

  void ClickOpensTheListBesideTheBox(kit::ControlRef box) {
    HWND combo = editor.Control(box);
    const int chosen = editor.ComboSelection(box);
    ASSERT_GE(chosen, 0);
    ASSERT_EQ(Send(combo, CB_GETDROPPEDSTATE), 0);
    const RECT field = WindowRect(combo);
    editor.Click(box);
    ASSERT_TRUE(editor.LastClickWasInput());
    HWND list = nullptr;
    const auto listShown = [&] {
      list = e2e::ShownWindowOfClass(editor.ProcessId(), L"ComboLBox");
      return list != nullptr;
    };
    ASSERT_TRUE(WaitUntil(listShown))
        << "no list opened, or the click chose an item and closed it at once; now item "
        << editor.ComboSelection(box);
    // The press opens the list and the box holds the mouse until the release, which hands it
    // to the open list; a release that chose a row has closed the list instead.
    ASSERT_TRUE(WaitUntil([&] { return CaptureIn(combo) == list || !IsWindowVisible(list); }));
    EXPECT_EQ(Send(combo, CB_GETDROPPEDSTATE), 1) << "the release closed the list";
    EXPECT_EQ(editor.ComboSelection(box), chosen);
    const RECT shown = WindowRect(list);
    EXPECT_TRUE(shown.top >= field.bottom || shown.bottom <= field.top)
        << "list " << Describe(shown) << " lies over the box " << Describe(field);
    EXPECT_TRUE(shown.top >= 0 && shown.bottom <= GetSystemMetrics(SM_CYSCREEN))
        << "list " << Describe(shown) << " leaves the screen";

    e2e::PressKey(VK_ESCAPE);
    EXPECT_TRUE(WaitUntil([&] { return Send(combo, CB_GETDROPPEDSTATE) == 0; }));
    EXPECT_EQ(editor.ComboSelection(box), chosen);
  }

  Editor editor;
  RECT opened{};
};

TEST_F(SmallScreenComboTest, AClickOpensTheListBesideItsBoxAndEscapeKeepsTheItem) {
  for (const VocabularyBox& box : kBoxes) {
    SCOPED_TRACE(box.name);
    // Back where it opened, so that the side menu can be reached.
    ASSERT_NO_FATAL_FAILURE(MoveWindowTop(opened.top));
    ASSERT_TRUE(pages::OpenPage(editor, box.page));
    // More items than the list shows at once, so that a list of every row is too tall.
    ASSERT_TRUE(WaitUntil([&] { return editor.ComboCount(box.combo) > 12; }));
    for (const PlacementCase& where : kPlacements) {
      SCOPED_TRACE(where.name);
      ASSERT_NO_FATAL_FAILURE(Place(box.combo, where.placement));
      ASSERT_NO_FATAL_FAILURE(ClickOpensTheListBesideTheBox(box.combo));
    }
  }
}

}  // namespace
