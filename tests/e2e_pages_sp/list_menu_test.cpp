// The list popup menu "删除" on all five lists, through real right clicks and the real menu.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "resources/main_window_ids.h"
#include "tests/e2e/driver.h"
#include "tests/e2e_pages_sp/page_driver.h"

namespace {

using e2e::Editor;
using e2e::WaitUntil;

// How a list is filled through its page: the box typed into, the add button, the title made.
struct ListCase {
  const char* name;
  int page;
  kit::ControlRef list;
  kit::ControlRef box;
  kit::ControlRef add;
  const wchar_t* titlePrefix;
  std::array<const wchar_t*, 5> values;
};

const ListCase kLists[] = {
    {"enchantments", ui::ItemEditorPage, ui::列表框_附魔, ui::C_附魔等级, ui::按钮EX1, L"力量 (弓):",
     {L"1", L"2", L"3", L"4", L"5"}},
    {"particle lines", ui::ParticleEditorPage, ui::列表框_粒子组, ui::E_延迟, ui::按钮EX9, L"delay ~ ",
     {L"1", L"2", L"3", L"4", L"5"}},
    {"skill lines", ui::SkillEditorPage, ui::列表框_技能组, ui::C_音效名, ui::按钮EX2, L"audio ~ n=",
     {L"s1", L"s2", L"s3", L"s4", L"s5"}},
    {"skill-group calls", ui::ItemEditorPage, ui::列表框_调用技能组, ui::C_技能组名, ui::按钮EX3,
     L"右键 ", {L"g1", L"g2", L"g3", L"g4", L"g5"}},
    {"hit lines", ui::ItemHitPage, ui::列表框_击打, ui::F_发送信息, ui::按钮EX19, L"msg ~ m=",
     {L"m1", L"m2", L"m3", L"m4", L"m5"}},
};

std::vector<std::wstring> Titles(const ListCase& c, std::initializer_list<int> valueIndexes) {
  std::vector<std::wstring> titles;
  for (int i : valueIndexes) titles.push_back(std::wstring(c.titlePrefix) + c.values[size_t(i)]);
  return titles;
}

class ListMenuTest : public testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(editor.Start()); }

  void Fill(const ListCase& c) {
    ASSERT_TRUE(pages::OpenPage(editor, c.page));
    for (const wchar_t* value : c.values) {
      const int before = editor.ListCount(c.list);
      editor.SetText(c.box, value);
      editor.Click(c.add);
      ASSERT_TRUE(WaitUntil([&] { return editor.ListCount(c.list) == before + 1; }))
          << c.name << " did not grow";
    }
  }

  // Right click on item index, wait for the menu; the menu is returned, nullptr when none came.
  HWND OpenMenuOn(kit::ControlRef list, int index) {
    const POINT point = pages::ItemPoint(editor, list, index);
    if (!pages::RightClickAt(editor, point)) return nullptr;
    HWND menu = nullptr;
    WaitUntil([&] { return (menu = pages::PopupMenuWindow(editor)) != nullptr; });
    if (menu) {
      RECT box{};
      GetWindowRect(menu, &box);
      EXPECT_EQ(box.left, point.x + 3);
      EXPECT_EQ(box.top, point.y + 3);
    }
    return menu;
  }

  void DeleteThroughMenu(kit::ControlRef list, int index) {
    const int before = editor.ListCount(list);
    HWND menu = OpenMenuOn(list, index);
    ASSERT_NE(menu, nullptr) << "no popup menu";
    ASSERT_TRUE(pages::ChooseOnlyMenuItem(menu));
    ASSERT_TRUE(WaitUntil([&] { return editor.ListCount(list) == before - 1; }));
  }

  Editor editor;
};

// First, middle and last item of each list in turn; the other four lists keep all their items.
TEST_F(ListMenuTest, DeleteRemovesExactlyTheClickedItemOfEachList) {
  for (const ListCase& c : kLists) ASSERT_NO_FATAL_FAILURE(Fill(c));
  std::vector<std::vector<std::wstring>> expected;
  for (const ListCase& c : kLists) expected.push_back(Titles(c, {0, 1, 2, 3, 4}));

  for (size_t n = 0; n < std::size(kLists); ++n) {
    const ListCase& c = kLists[n];
    SCOPED_TRACE(c.name);
    ASSERT_TRUE(pages::OpenPage(editor, c.page));
    ASSERT_NO_FATAL_FAILURE(DeleteThroughMenu(c.list, 0));
    EXPECT_EQ(pages::ListTitles(editor, c.list), Titles(c, {1, 2, 3, 4}));
    ASSERT_NO_FATAL_FAILURE(DeleteThroughMenu(c.list, 1));
    EXPECT_EQ(pages::ListTitles(editor, c.list), Titles(c, {1, 3, 4}));
    ASSERT_NO_FATAL_FAILURE(DeleteThroughMenu(c.list, 2));
    expected[n] = Titles(c, {1, 3});
    for (size_t m = 0; m < std::size(kLists); ++m)
      EXPECT_EQ(pages::ListTitles(editor, kLists[m].list), expected[m]) << kLists[m].name;
  }
  EXPECT_TRUE(editor.SaveScreenshot(L"pages-sp-lists-after-delete"));

  // The generators read the lists as they now stand.
  ASSERT_TRUE(pages::OpenPage(editor, ui::SkillEditorPage));
  editor.SetText(ui::D_文件名, L"left");
  editor.SetText(ui::D_技能组名, L"Left");
  editor.SetText(ui::D_冷却时间, L"1");
  editor.SetText(ui::D_冷却回复, L"cd");
  editor.Click(ui::技能编辑生成);
  ASSERT_TRUE(WaitUntil([&] { return editor.Text(ui::技能编辑生成) == L"写出成功！"; }));
  EXPECT_EQ(editor.ReadProgramFile(L"Vekthorn\\Skills\\left.yml"),
            pages::ExpectedFile({"Left:", "  cooldown: 1", "  wait: 'cd'", "  Skills:",
                                 "  - audio ~ n=s2", "  - audio ~ n=s4"}));
}

TEST_F(ListMenuTest, ClosingTheMenuWithoutAChoiceDeletesNothing) {
  const ListCase& skills = kLists[2];
  ASSERT_NO_FATAL_FAILURE(Fill(skills));
  HWND menu = OpenMenuOn(skills.list, 1);
  ASSERT_NE(menu, nullptr);
  EXPECT_TRUE(editor.SaveScreenshot(L"pages-sp-list-menu"));
  e2e::PressKey(VK_ESCAPE);
  ASSERT_TRUE(WaitUntil([&] { return pages::PopupMenuWindow(editor) == nullptr; }));
  // A later "删除" still finds the item of that right click.
  EXPECT_EQ(pages::ListTitles(editor, skills.list), Titles(skills, {0, 1, 2, 3, 4}));
  ASSERT_NO_FATAL_FAILURE(DeleteThroughMenu(skills.list, 3));
  EXPECT_EQ(pages::ListTitles(editor, skills.list), Titles(skills, {0, 1, 2, 4}));
}

// No item under the cursor: no menu. Observed for a bounded while, then a right click on an
// item proves that menus do come in the same setting.
TEST_F(ListMenuTest, RightClickBelowTheLastItemOrOnAnEmptyListShowsNoMenu) {
  constexpr DWORD kObserveMs = 1500;
  const ListCase& skills = kLists[2];
  ASSERT_NO_FATAL_FAILURE(Fill(skills));
  ASSERT_TRUE(pages::RightClickAt(editor, pages::ItemPoint(editor, skills.list, 5)));
  EXPECT_FALSE(WaitUntil([&] { return pages::PopupMenuWindow(editor) != nullptr; }, kObserveMs));

  const ListCase& particles = kLists[1];
  ASSERT_TRUE(pages::OpenPage(editor, particles.page));
  ASSERT_EQ(editor.ListCount(particles.list), 0);
  ASSERT_TRUE(pages::RightClickAt(editor, pages::ItemPoint(editor, particles.list, 0)));
  EXPECT_FALSE(WaitUntil([&] { return pages::PopupMenuWindow(editor) != nullptr; }, kObserveMs));

  ASSERT_TRUE(pages::OpenPage(editor, skills.page));
  ASSERT_NO_FATAL_FAILURE(DeleteThroughMenu(skills.list, 4));
  EXPECT_EQ(pages::ListTitles(editor, skills.list), Titles(skills, {0, 1, 2, 3}));
}

}  // namespace
