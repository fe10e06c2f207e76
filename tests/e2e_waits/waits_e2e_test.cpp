// Clicks that come inside the editor's waits, by real input to the built editor: a long chain of
// generate clicks inside the success waits, each writing its own inputs; a chain of page clicks
// inside the switch waits, ending on the page clicked last; and a click of one kind inside the
// other kind's wait taking effect at once.
#include <gtest/gtest.h>

#include <windows.h>

#include <string>
#include <vector>

#include "resources/main_window_ids.h"
#include "tests/e2e/driver.h"
#include "tests/e2e_motion/side_menu_screen.h"
#include "tests/e2e_pages_sp/page_driver.h"

namespace {

using e2e::Editor;
using e2e::WaitUntil;
using side_menu::ShownPage;

constexpr DWORD kSuccessWaitMs = 12000;  // the 5-second success caption, with room for Wine

std::wstring ItemCaption(const Editor& editor) { return editor.Text(ui::物品编辑生成); }

// The item file the page writes when only the required boxes are filled (identifier k, id 1).
std::string ItemFileNamed(const std::string& gbkName) {
  return "\r\n#VKT编辑器自动生成 - BY 岚川舟客\r\nk:\r\n  name: '" + gbkName +
         "'\r\n  id: 1\r\n  Options:\r\n  Skills:\r\n";
}

bool ItemFileHolds(const Editor& editor, const std::wstring& fileName, const std::string& bytes) {
  const auto file = editor.ReadProgramFile(L"Vekthorn\\Items\\" + fileName + L".yml");
  return file && std::string(file->begin(), file->end()) == bytes;
}

// The next click follows as soon as the one before has written its file, so every click after
// the first comes inside the 5 s waits of the successes before it.
TEST(GenerateChain, EveryClickInsideTheSuccessWaitsWritesWhatItsInputsHeld) {
  Editor editor;
  ASSERT_TRUE(editor.Start());
  editor.SetText(ui::A_武器标识, L"k");
  editor.SetText(ui::A_武器ID, L"1");
  constexpr int kClicks = 100;
  for (int click = 1; click <= kClicks; ++click) {
    const std::wstring fileName = L"chain" + std::to_wstring(click);
    editor.SetText(ui::A_文件名, fileName);
    editor.SetText(ui::A_武器名, L"剑" + std::to_wstring(click));
    editor.Click(ui::物品编辑生成);
    const std::string expected = ItemFileNamed("剑" + std::to_string(click));
    ASSERT_TRUE(WaitUntil([&] { return ItemFileHolds(editor, fileName, expected); }))
        << "click " << click << " wrote nothing; the button reads "
        << testing::PrintToString(ItemCaption(editor));
  }
  const ULONGLONG lastWritten = GetTickCount64();
  EXPECT_EQ(ItemCaption(editor), L"写出成功！");
  // "生成" comes back 5 s after the last success, not sooner after an earlier one.
  ASSERT_TRUE(WaitUntil([&] { return ItemCaption(editor) == L"生成"; }, kSuccessWaitMs));
  EXPECT_GE(GetTickCount64() - lastWritten, 4000u);
  EXPECT_TRUE(WaitUntil(
      [&] { return pages::ShowsColour(editor, ui::物品编辑生成, pages::kSuccessColour); }));
  for (int click = 1; click <= kClicks; ++click) {
    EXPECT_TRUE(ItemFileHolds(editor, L"chain" + std::to_wstring(click),
                              ItemFileNamed("剑" + std::to_string(click))))
        << "click " << click;
  }
}

// Forty page clicks in a varied order, one every 100 ms of the test's clock as a user might
// click: most come inside the 200 ms wait of the switch before. The last one follows the one
// before at once, while that one's slide surely still runs. The clock only spaces the clicks;
// what is checked waits on the editor, and holds however the clicks fall.
TEST(PageChain, ClicksInsideTheSwitchWaitsEndOnThePageClickedLastAlone) {
  Editor editor;
  ASSERT_TRUE(editor.Start());
  editor.MoveMouseAway();
  ASSERT_TRUE(editor.WaitUntilPainted());
  const int pages[] = {3, 5, 2, 6, 1, 4, 2, 5, 3, 6, 4, 1, 5, 2, 6, 3, 1, 4, 6, 2,
                       5, 1, 3, 4, 2, 6, 5, 3, 1, 6, 4, 2, 3, 5, 1, 6, 2, 4, 1, 5};
  const int last = pages[std::size(pages) - 1];
  ULONGLONG due = GetTickCount64();
  for (std::size_t i = 0; i < std::size(pages); ++i) {
    const ULONGLONG now = GetTickCount64();
    if (now < due) Sleep(static_cast<DWORD>(due - now));
    side_menu::ClickPage(editor, pages[i]);
    due += i + 2 < std::size(pages) ? 100 : 0;
  }
  ASSERT_TRUE(WaitUntil([&] { return ShownPage(editor) == last; }));
  EXPECT_EQ(side_menu::SettledMarker(editor), (last - 1) * 46);
  // Still the last page once the marker has rested: no earlier switch shows its page after it.
  EXPECT_EQ(ShownPage(editor), last);
  editor.MoveMouseAway();
  EXPECT_TRUE(
      WaitUntil([&] { return side_menu::MarkedPages(editor) == std::vector<int>{last}; }))
      << "marked: " << testing::PrintToString(side_menu::MarkedPages(editor))
      << ", looks: " << testing::PrintToString(side_menu::MenuButtonLooks(editor));
}

void FillItemRequired(Editor& editor, const wchar_t* fileName) {
  editor.SetText(ui::A_文件名, fileName);
  editor.SetText(ui::A_武器标识, L"k");
  editor.SetText(ui::A_武器名, L"n");
  editor.SetText(ui::A_武器ID, L"1");
}

POINT CentreOf(const Editor& editor, kit::ControlRef control) {
  RECT box{};
  GetWindowRect(editor.Control(control), &box);
  return {(box.left + box.right) / 2, (box.top + box.bottom) / 2};
}

// Two left clicks in one input batch: the second is queued before the editor has handled the
// first, so it meets the first one's wait with the window as it was at the first click.
void ClickTwoAtOnce(Editor& editor, POINT first, POINT second) {
  ASSERT_TRUE(editor.Foreground(2000));
  const int width = GetSystemMetrics(SM_CXSCREEN), height = GetSystemMetrics(SM_CYSCREEN);
  INPUT inputs[6] = {};
  for (int i = 0; i < 6; ++i) {
    const POINT point = i < 3 ? first : second;
    inputs[i].type = INPUT_MOUSE;
    inputs[i].mi.dx = LONG(point.x * 65535LL / (width - 1));
    inputs[i].mi.dy = LONG(point.y * 65535LL / (height - 1));
    inputs[i].mi.dwFlags = MOUSEEVENTF_ABSOLUTE | MOUSEEVENTF_MOVE;
    if (i % 3 == 1) inputs[i].mi.dwFlags |= MOUSEEVENTF_LEFTDOWN;
    if (i % 3 == 2) inputs[i].mi.dwFlags |= MOUSEEVENTF_LEFTUP;
  }
  ASSERT_EQ(SendInput(6, inputs, sizeof(INPUT)), 6u);
}

// "生成" is clicked inside the wait of a switch to the about page, while the item page is still
// shown: the file is written at once, and the switch ends while "写出成功！" still shows instead
// of after the success's 5 s.
TEST(MixedWaits, GenerateClickInsideASwitchWaitLetsTheSwitchEndAtOnce) {
  Editor editor;
  ASSERT_TRUE(editor.Start());
  FillItemRequired(editor, L"mixed");
  ASSERT_NO_FATAL_FAILURE(ClickTwoAtOnce(editor, CentreOf(editor, ui::超级按钮EX6),
                                         CentreOf(editor, ui::物品编辑生成)));
  ASSERT_TRUE(WaitUntil([&] { return ItemFileHolds(editor, L"mixed", ItemFileNamed("n")); }))
      << "the generate click wrote nothing; the button reads "
      << testing::PrintToString(ItemCaption(editor));
  ASSERT_TRUE(WaitUntil(
      [&] { return ShownPage(editor) == ui::AboutPage || ItemCaption(editor) == L"生成"; },
      kSuccessWaitMs));
  EXPECT_EQ(ShownPage(editor), ui::AboutPage);
  EXPECT_EQ(ItemCaption(editor), L"写出成功！");
  EXPECT_TRUE(WaitUntil([&] { return ItemCaption(editor) == L"生成"; }, kSuccessWaitMs));
}

// A page click inside the success wait shows its page after its own 200 ms, while "写出成功！"
// still shows; the success's caption still comes back afterwards.
TEST(MixedWaits, PageClickInsideASuccessWaitShowsItsPageAtOnce) {
  Editor editor;
  ASSERT_TRUE(editor.Start());
  FillItemRequired(editor, L"mixed");
  editor.Click(ui::物品编辑生成);
  ASSERT_TRUE(WaitUntil([&] { return ItemCaption(editor) == L"写出成功！"; }));
  side_menu::ClickPage(editor, ui::AboutPage);
  ASSERT_TRUE(WaitUntil(
      [&] { return ShownPage(editor) == ui::AboutPage || ItemCaption(editor) == L"生成"; },
      kSuccessWaitMs));
  EXPECT_EQ(ShownPage(editor), ui::AboutPage);
  EXPECT_EQ(ItemCaption(editor), L"写出成功！");
  EXPECT_EQ(side_menu::SettledMarker(editor), (ui::AboutPage - 1) * 46);
  EXPECT_TRUE(WaitUntil([&] { return ItemCaption(editor) == L"生成"; }, kSuccessWaitMs));
  EXPECT_TRUE(ItemFileHolds(editor, L"mixed", ItemFileNamed("n")));
}

}  // namespace
