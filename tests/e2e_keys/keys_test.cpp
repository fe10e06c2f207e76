// Keys pressed inside the controls by real keyboard input: no key closes a page or the window,
// and Tab leaves the multi-line lore box as it leaves every other box.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "resources/main_window_ids.h"
#include "tests/e2e/driver.h"
#include "tests/e2e_pages_sp/page_driver.h"

namespace {

using e2e::Editor;
using e2e::WaitUntil;

// The window that has the keyboard focus in the editor's UI thread.
HWND Focus(const Editor& editor) {
  GUITHREADINFO info{};
  info.cbSize = sizeof info;
  const DWORD thread = GetWindowThreadProcessId(editor.Window(), nullptr);
  return GetGUIThreadInfo(thread, &info) ? info.hwndFocus : nullptr;
}

std::string Describe(HWND window) {
  wchar_t name[64] = {};
  GetClassNameW(window, name, 64);
  return testing::PrintToString(std::wstring(name)) + " #" +
         std::to_string(std::uint32_t(GetDlgCtrlID(window)));
}

// Real key strokes that type text, one UTF-16 unit each, as an input method hands them over.
void Type(const std::wstring& text) {
  std::vector<INPUT> keys;
  for (wchar_t unit : text) {
    for (DWORD up : {DWORD(0), DWORD(KEYEVENTF_KEYUP)}) {
      INPUT key{};
      key.type = INPUT_KEYBOARD;
      key.ki.wScan = unit;
      key.ki.dwFlags = KEYEVENTF_UNICODE | up;
      keys.push_back(key);
    }
  }
  SendInput(UINT(keys.size()), keys.data(), sizeof(INPUT));
}

void PressShiftTab() {
  INPUT keys[4] = {};
  const WORD order[] = {VK_SHIFT, VK_TAB, VK_TAB, VK_SHIFT};
  for (int i = 0; i < 4; ++i) {
    keys[i].type = INPUT_KEYBOARD;
    keys[i].ki.wVk = order[i];
    if (i >= 2) keys[i].ki.dwFlags = KEYEVENTF_KEYUP;
  }
  SendInput(4, keys, sizeof(INPUT));
}

BOOL CALLBACK CollectWindow(HWND window, LPARAM param) {
  reinterpret_cast<std::set<HWND>*>(param)->insert(window);
  return TRUE;
}

// Every window of the main window's tree: pages, containers, controls and their inner windows.
std::set<HWND> Descendants(const Editor& editor) {
  std::set<HWND> windows;
  EnumChildWindows(editor.Window(), CollectWindow, LPARAM(&windows));
  return windows;
}

struct ShownSearch {
  DWORD processId;
  std::set<HWND> found;
};

BOOL CALLBACK CollectShown(HWND window, LPARAM param) {
  auto* search = reinterpret_cast<ShownSearch*>(param);
  DWORD owner = 0;
  GetWindowThreadProcessId(window, &owner);
  if (owner == search->processId && IsWindowVisible(window)) search->found.insert(window);
  return TRUE;
}

// The editor's shown top-level windows: the main window, its glow, and whatever else popped up.
std::set<HWND> ShownTopLevel(const Editor& editor) {
  ShownSearch search{editor.ProcessId(), {}};
  EnumWindows(CollectShown, LPARAM(&search));
  return search.found;
}

// Clicks into a box and waits until it has the keyboard focus.
bool FocusByClick(Editor& editor, kit::ControlRef box) {
  if (!editor.Foreground()) return false;
  editor.Click(box);
  return editor.LastClickWasInput() &&
         WaitUntil([&] { return Focus(editor) == editor.Control(box); });
}

void Add(Editor& editor, kit::ControlRef button, kit::ControlRef list) {
  editor.Click(button);
  ASSERT_TRUE(WaitUntil([&] { return editor.ListCount(list) == 1; }))
      << "list holds " << editor.ListCount(list);
}

TEST(Keys, EscapeInTheLoreBoxKeepsThePageAndItsItemFileIsStillWritten) {
  Editor editor;
  ASSERT_TRUE(editor.Start());
  ASSERT_TRUE(pages::OpenPage(editor, ui::ItemEditorPage));
  editor.SetText(ui::A_文件名, L"lore");
  editor.SetText(ui::A_武器标识, L"lore_sword");
  editor.SetText(ui::A_武器名, L"剑");
  editor.SetText(ui::A_武器ID, L"276");
  editor.SetText(ui::A_伤害, L"10");
  editor.SelectComboItem(ui::组合框_附魔, 5);
  editor.SetText(ui::C_附魔等级, L"5");
  ASSERT_NO_FATAL_FAILURE(Add(editor, ui::按钮EX1, ui::列表框_附魔));
  editor.SetText(ui::C_技能组名, L"fireball");
  ASSERT_NO_FATAL_FAILURE(Add(editor, ui::按钮EX3, ui::列表框_调用技能组));
  const std::set<HWND> windows = Descendants(editor);

  ASSERT_TRUE(FocusByClick(editor, ui::A_介绍));
  Type(L"第一行");
  e2e::PressKey(VK_ESCAPE);
  e2e::PressKey(VK_RETURN);
  Type(L"第二行");
  // Keys are handled in order, and what a key posts is handled before the next key: once the
  // last character is in the box, Escape has done all it will do.
  ASSERT_TRUE(WaitUntil([&] { return editor.Text(ui::A_介绍) == L"第一行\r\n第二行"; }))
      << "the lore box holds " << testing::PrintToString(editor.Text(ui::A_介绍));
  EXPECT_EQ(Descendants(editor), windows);
  EXPECT_TRUE(editor.IsShown(ui::分组框EX1));
  EXPECT_EQ(editor.Text(ui::A_武器名), L"剑");
  EXPECT_EQ(editor.ListItem(ui::列表框_附魔, 0), L"锋利:5");
  EXPECT_EQ(editor.ListItem(ui::列表框_调用技能组, 0), L"右键 fireball");
  EXPECT_TRUE(editor.SaveScreenshot(L"keys-lore-escaped"));

  editor.Click(ui::物品编辑生成);
  ASSERT_TRUE(WaitUntil([&] { return editor.Text(ui::物品编辑生成) == L"写出成功！"; }))
      << "caption: " << testing::PrintToString(editor.Text(ui::物品编辑生成));
  const auto file = editor.ReadProgramFile(L"Vekthorn\\Items\\lore.yml");
  ASSERT_TRUE(file.has_value());
  EXPECT_EQ(std::string(file->begin(), file->end()),
            "\r\n"
            "#VKT编辑器自动生成 - BY 岚川舟客\r\n"
            "lore_sword:\r\n"
            "  name: '剑'\r\n"
            "  id: 276\r\n"
            "  lore:\r\n"
            "  - '第一行'\r\n"
            "  - '第二行'\r\n"
            "  Options:\r\n"
            "  - DAMAGE ~ 10\r\n"
            "  Enchantment:\r\n"
            "  - DAMAGE_ALL ~ 5\r\n"
            "  Skills:\r\n"
            "  - skill ~ n=fireball @RIGHT\r\n");
}

TEST(Keys, TabAndShiftTabLeaveTheLoreBoxForItsNeighbours) {
  Editor editor;
  ASSERT_TRUE(editor.Start());
  ASSERT_TRUE(pages::OpenPage(editor, ui::ItemEditorPage));
  editor.SetText(ui::A_武器ID, L"276");

  ASSERT_TRUE(FocusByClick(editor, ui::A_介绍));
  Type(L"甲");
  e2e::PressKey(VK_TAB);
  ASSERT_TRUE(WaitUntil([&] { return Focus(editor) == editor.Control(ui::A_武器ID); }))
      << "focus on " << Describe(Focus(editor));
  // As from every other box: the next box's text is selected, and no tab went into the lore.
  const LRESULT selection = e2e::Send(editor.Control(ui::A_武器ID), EM_GETSEL);
  EXPECT_EQ(LOWORD(selection), 0);
  EXPECT_EQ(HIWORD(selection), 3);
  EXPECT_EQ(editor.Text(ui::A_介绍), L"甲");

  // Back into the lore box from the box after it, then on out of it the other way.
  PressShiftTab();
  ASSERT_TRUE(WaitUntil([&] { return Focus(editor) == editor.Control(ui::A_介绍); }))
      << "focus on " << Describe(Focus(editor));
  PressShiftTab();
  ASSERT_TRUE(WaitUntil([&] { return Focus(editor) == editor.Control(ui::物品编辑生成); }))
      << "focus on " << Describe(Focus(editor));
  EXPECT_EQ(editor.Text(ui::A_介绍), L"甲");
  EXPECT_EQ(editor.Text(ui::物品编辑生成), L"生成") << "the button was only focused, not pressed";
}

// Escape and Enter in every focusable control of every page, walking the tab order round: the
// main window keeps every window it had and nothing pops up.
TEST(Keys, EscapeAndEnterInEveryControlOfEveryPageDestroyNothing) {
  Editor editor;
  ASSERT_TRUE(editor.Start());
  const std::set<HWND> shown = ShownTopLevel(editor);
  for (int page = ui::ItemEditorPage; page <= ui::AboutPage; ++page) {
    SCOPED_TRACE("page " + std::to_string(page));
    ASSERT_TRUE(editor.Foreground());
    ASSERT_TRUE(pages::OpenPage(editor, page));
    const std::set<HWND> windows = Descendants(editor);
    // Round the tab order from wherever the focus is, until a stop comes again.
    std::set<HWND> stops;
    for (HWND at = Focus(editor);;) {
      ASSERT_LT(stops.size(), 200u) << "the tab order does not come round";
      const std::string leaving = Describe(at);
      e2e::PressKey(VK_ESCAPE);
      e2e::PressKey(VK_RETURN);
      e2e::PressKey(VK_TAB);
      ASSERT_TRUE(WaitUntil([&] {
        const HWND now = Focus(editor);
        return now != nullptr && now != at;
      })) << "Tab did not leave " << leaving << " after " << stops.size() << " stops";
      at = Focus(editor);
      if (!stops.insert(at).second) break;
    }
    EXPECT_EQ(Descendants(editor), windows);
    EXPECT_EQ(ShownTopLevel(editor), shown);
  }
  EXPECT_TRUE(editor.SaveScreenshot(L"keys-swept"));
}

}  // namespace
