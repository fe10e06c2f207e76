// The item page and the item-hit page used together through the real window: lists filled by
// the add buttons, the item file written by "生成", and the messages on the way.
#include <gtest/gtest.h>

#include <iterator>
#include <string>

#include "resources/main_window_ids.h"
#include "tests/e2e/driver.h"
#include "tests/formats/sword_example.h"

namespace {

using e2e::Editor;

bool Ticked(const Editor& editor, kit::ControlRef box) {
  // Any state other than BST_CHECKED, indeterminate included, counts as not ticked.
  return SendMessageW(editor.Control(box), BM_GETCHECK, 0, 0) == BST_CHECKED;
}

void Tick(Editor& editor, kit::ControlRef box) {
  // One click flips the box, so this ticks only a box that starts clear; its ASSERT returns from
  // Tick alone, and the test goes on.
  editor.Click(box);
  ASSERT_TRUE(e2e::WaitUntil([&] { return Ticked(editor, box); }));
}

void ShowPage(Editor& editor, kit::ControlRef menuButton, kit::ControlRef page) {
  editor.Click(menuButton);
  ASSERT_TRUE(e2e::WaitUntil([&] { return editor.IsShown(page); }));
}

// These button and box pairs are the same pairs that OpenPage uses for pages 1 and 4.
void ShowItemPage(Editor& editor) { ShowPage(editor, ui::超级按钮EX1, ui::分组框EX1); }
void ShowHitPage(Editor& editor) { ShowPage(editor, ui::超级按钮EX4, ui::分组框EX6); }

// Clicks an add button and waits for the list to grow to count.
void Add(Editor& editor, kit::ControlRef button, kit::ControlRef list, int count) {
  editor.Click(button);
  ASSERT_TRUE(e2e::WaitUntil([&] { return editor.ListCount(list) == count; }))
      << "list holds " << editor.ListCount(list);
}

// The four boxes that generating reports one at a time when empty.
void FillRequired(Editor& editor, const wchar_t* fileName) {
  editor.SetText(ui::A_文件名, fileName);
  editor.SetText(ui::A_武器标识, L"k");
  editor.SetText(ui::A_武器名, L"n");
  editor.SetText(ui::A_武器ID, L"1");
}

std::wstring Caption(const Editor& editor) { return editor.Text(ui::物品编辑生成); }

// Clicks "生成" and waits for the button to say the file was written.
void Generate(Editor& editor) {
  editor.Click(ui::物品编辑生成);
  ASSERT_TRUE(e2e::WaitUntil([&] { return Caption(editor) == L"写出成功！"; }))
      << "caption: " << std::string(Caption(editor).begin(), Caption(editor).end());
}

// "(missing)" stands in for an absent file, so a failed comparison still prints something
// readable.
std::string ItemFile(const Editor& editor, const std::wstring& name) {
  auto bytes = editor.ReadProgramFile(L"Vekthorn\\Items\\" + name);
  return bytes ? std::string(bytes->begin(), bytes->end()) : std::string("(missing)");
}

TEST(ItemFileEndToEnd, SwordExampleFromBothPages) {
  Editor editor;
  ASSERT_TRUE(editor.Start());
  editor.SetText(ui::A_文件名, L"sword");
  editor.SetText(ui::A_武器标识, L"fire_sword");
  editor.SetText(ui::A_武器名, L"火焰之剑");
  editor.SetText(ui::A_武器ID, L"276");
  editor.SetText(ui::A_介绍, L"第一行\r\n第二行");
  Tick(editor, ui::B_无限耐久);
  editor.SetText(ui::A_伤害, L"10");

  // Item 5 of the enchant combo is the one shown as 锋利, as the list title checked below confirms.
  editor.SelectComboItem(ui::组合框_附魔, 5);
  editor.SetText(ui::C_附魔等级, L"5");
  Add(editor, ui::按钮EX1, ui::列表框_附魔, 1);
  EXPECT_EQ(editor.ListItem(ui::列表框_附魔, 0), L"锋利:5");
  editor.SetText(ui::C_技能组名, L"fireball");
  Add(editor, ui::按钮EX3, ui::列表框_调用技能组, 1);
  EXPECT_EQ(editor.ListItem(ui::列表框_调用技能组, 0), L"右键 fireball");
  EXPECT_TRUE(editor.SaveScreenshot(L"item-page-sword"));

  // The item page's lists keep their items while the hit page is shown.
  ShowHitPage(editor);
  Tick(editor, ui::F_是否启用击打);
  Tick(editor, ui::C_击打雷电);
  editor.SetText(ui::F_发送信息, L"hit");
  Add(editor, ui::按钮EX19, ui::列表框_击打, 1);
  EXPECT_EQ(editor.ListItem(ui::列表框_击打, 0), L"msg ~ m=hit");
  EXPECT_TRUE(editor.SaveScreenshot(L"hit-page-sword"));

  ShowItemPage(editor);
  Generate(editor);
  EXPECT_EQ(ItemFile(editor, L"sword.yml"), kSwordItemFile);
  // The caption returns after the feedback wait, by which time the page has repainted too.
  EXPECT_TRUE(e2e::WaitUntil([&] { return Caption(editor) == L"生成"; }, 8000));
  EXPECT_TRUE(editor.SaveScreenshot(L"item-page-written"));
}

TEST(ItemFileEndToEnd, HitSectionFollowsTheHitPage) {
  Editor editor;
  ASSERT_TRUE(editor.Start());
  ShowHitPage(editor);
  // Checked before selecting, so the expected "line ~ t=FLAME" rests on the right entry.
  ASSERT_EQ(editor.ComboItem(ui::组合框_牵线粒子, 25), L"烈焰人火焰");
  editor.SelectComboItem(ui::组合框_牵线粒子, 25);
  Tick(editor, ui::F_是否启用击打);
  Tick(editor, ui::C_牵线);
  Tick(editor, ui::C_击打雷电1);

  editor.SetText(ui::F_推力高, L"1");
  editor.SetText(ui::F_推力水平, L"2");
  Tick(editor, ui::C_推力是否自己);
  Add(editor, ui::按钮EX21, ui::列表框_击打, 1);
  editor.SetText(ui::F_调用粒子组, L"boom");
  Add(editor, ui::按钮EX17, ui::列表框_击打, 2);
  // The option must be ticked before 按钮EX20 is pressed, since the command line takes its "t=op"
  // from it.
  editor.Click(ui::C_执行命令OP1);
  ASSERT_TRUE(e2e::WaitUntil([&] { return Ticked(editor, ui::C_执行命令OP1); }));
  Add(editor, ui::按钮EX20, ui::列表框_击打, 3);
  // Items follow the order of the adds, whichever button made them.
  EXPECT_EQ(editor.ListItem(ui::列表框_击打, 0), L"push ~ dp=2;dh=1 @self");
  EXPECT_EQ(editor.ListItem(ui::列表框_击打, 1), L"particle ~ n=boom @target");
  EXPECT_EQ(editor.ListItem(ui::列表框_击打, 2), L"command ~ c=/不需要/;t=op");

  ShowItemPage(editor);
  FillRequired(editor, L"hit");
  Generate(editor);
  // In Heat, the ticked lightning and line options come first, then the list items in order;
  // Options and Skills stay empty.
  EXPECT_EQ(ItemFile(editor, L"hit.yml"),
            "\r\n"
            "#VKT编辑器自动生成 - BY 岚川舟客\r\n"
            "k:\r\n"
            "  name: 'n'\r\n"
            "  id: 1\r\n"
            "  Options:\r\n"
            "  Skills:\r\n"
            "  Heat:\r\n"
            "  - lightning ~ @self\r\n"
            "  - line ~ t=FLAME\r\n"
            "  - push ~ dp=2;dh=1 @self\r\n"
            "  - particle ~ n=boom @target\r\n"
            "  - command ~ c=/不需要/;t=op\r\n");
}

TEST(ItemFileEndToEnd, RequiredBoxesAreReportedOneAtATimeOnTheButton) {
  Editor editor;
  ASSERT_TRUE(editor.Start());
  // Each click shows the first empty box's message; filling that box moves on to the next.
  const struct { kit::ControlRef box; const wchar_t* text; const wchar_t* message; } steps[] = {
      {ui::A_文件名, L"a", L"文件名未填写"},
      {ui::A_武器标识, L"k", L"武器标识未填写"},
      {ui::A_武器名, L"n", L"武器名未填写"},
      {ui::A_武器ID, L"1", L"武器ID未填写"},
  };
  // Each click stops at the first empty box, so nothing is written until all four are filled.
  for (size_t i = 0; i < std::size(steps); ++i) {
    editor.Click(ui::物品编辑生成);
    EXPECT_TRUE(e2e::WaitUntil([&] { return Caption(editor) == steps[i].message; }))
        << "step " << i;
    editor.SetText(steps[i].box, steps[i].text);
  }
  EXPECT_EQ(ItemFile(editor, L"a.yml"), "(missing)");

  // A name that would leave the items folder is refused before anything is written.
  editor.SetText(ui::A_文件名, L"..\\a");
  editor.Click(ui::物品编辑生成);
  EXPECT_TRUE(e2e::WaitUntil([&] { return Caption(editor) == L"文件名无效"; }));
  // The path that "..\a" would have reached, one folder above Items.
  EXPECT_EQ(editor.ReadProgramFile(L"Vekthorn\\a.yml"), std::nullopt);

  editor.SetText(ui::A_文件名, L"a");
  Generate(editor);
  EXPECT_NE(ItemFile(editor, L"a.yml"), "(missing)");
}

TEST(ItemPagesEndToEnd, EmptyInputShowsItsPromptAndAddsNothing) {
  Editor editor;
  ASSERT_TRUE(editor.Start());
  // The item page is shown at start, so its add buttons are clicked without opening it first.
  editor.Click(ui::按钮EX1);
  EXPECT_EQ(editor.AnswerMessageBox(), std::optional<std::wstring>(L"请填写附魔等级"));
  EXPECT_EQ(editor.ListCount(ui::列表框_附魔), 0);
  editor.Click(ui::按钮EX3);
  EXPECT_EQ(editor.AnswerMessageBox(), std::optional<std::wstring>(L"请填写技能组名"));
  EXPECT_EQ(editor.ListCount(ui::列表框_调用技能组), 0);

  ShowHitPage(editor);
  // Only the horizontal push is filled, so the add stops at the empty height.
  editor.SetText(ui::F_推力水平, L"2");
  editor.Click(ui::按钮EX21);
  EXPECT_EQ(editor.AnswerMessageBox(), std::optional<std::wstring>(L"推力高未填写"));
  EXPECT_EQ(editor.ListCount(ui::列表框_击打), 0);
}

}  // namespace
