// The refusals a generate button shows in place of its caption, in process against the main
// window loaded from its template: each box the handler checks gets text GBK cannot hold, and
// the caption the handler sets must name that box and fit inside the button in the font the
// button draws it with.
#include <gtest/gtest.h>

#include <windows.h>

#include <cstring>
#include <span>
#include <string>
#include <vector>

#include "editor/pages/item_page.h"
#include "editor/pages/particle_page.h"
#include "editor/pages/skill_page.h"
#include "kit/kit.h"
#include "kit/skin.h"
#include "resources/main_window.h"
#include "resources/main_window_ids.h"
#include "runtime/wide.h"
#include "tests/e2e/main_window_in_process.h"

namespace {

struct GenerateButton {
  kit::ControlRef button;
  void (*generate)();
  kit::ControlRef fileNameBox;
  std::span<const kit::ControlRef> textBoxes;
};

const GenerateButton kGenerateButtons[] = {
    {ui::物品编辑生成, OnGenerateItem, ui::A_文件名, ItemGenerateTextBoxes},
    {ui::技能编辑生成, OnGenerateSkill, ui::D_文件名, SkillGenerateTextBoxes},
    {ui::粒子编辑生成, OnGenerateParticle, ui::E_文件名, ParticleGenerateTextBoxes},
};

// "😀" has no code in GBK; "1" fills a box that must not be empty.
const wchar_t kFilled[] = L"1";
const wchar_t kUnsavable[] = L"1😀";

class GenerateCaptions : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { e2e::LoadMainWindowInProcess(); }

  void SetUp() override { ASSERT_NE(kit::GetWindowHandle(ui::MainWindowNumber), nullptr); }
};

void SetBoxText(kit::ControlRef box, const wchar_t* text) {
  SetWindowTextW(kit::GetControlHandle(box), text);
}

// The box's template name after its page prefix, as the user knows the box.
std::wstring BoxLabel(kit::ControlRef box) {
  const kit::WindowTemplate& window = ui::MainWindowTemplate();
  for (std::size_t row = 0; row < window.count; ++row) {
    if (window.controls[row].number == box.control) {
      return ToWide(std::strchr(window.controls[row].name, '_') + 1);
    }
  }
  return {};
}

// The width of caption on one line in the button's caption font.
int CaptionWidth(HWND button, const std::wstring& caption) {
  HDC dc = GetDC(button);
  HGDIOBJ old = SelectObject(dc, kit::skin::GetFont(kit::skin::Font::Bold));
  RECT extent{};
  DrawTextW(dc, caption.c_str(), static_cast<int>(caption.size()), &extent,
            DT_CALCRECT | DT_SINGLELINE | DT_NOPREFIX);
  SelectObject(dc, old);
  ReleaseDC(button, dc);
  return extent.right - extent.left;
}

TEST_F(GenerateCaptions, EachRefusedBoxIsNamedOnACaptionThatFitsItsButton) {
  // The caption is drawn centred across the whole button; it stays clear of the rounded edge.
  const int margin = kit::skin::Px(8);
  for (const GenerateButton& g : kGenerateButtons) {
    HWND button = kit::GetControlHandle(g.button);
    ASSERT_NE(button, nullptr);
    RECT client{};
    GetClientRect(button, &client);
    std::vector<kit::ControlRef> boxes{g.fileNameBox};
    boxes.insert(boxes.end(), g.textBoxes.begin(), g.textBoxes.end());
    for (const kit::ControlRef& box : boxes) SetBoxText(box, kFilled);
    for (const kit::ControlRef& box : boxes) {
      const std::wstring label = BoxLabel(box);
      SCOPED_TRACE(testing::PrintToString(label));
      SetBoxText(box, kUnsavable);
      kit::SetTextProperty(g.button, kit::prop::SuperbuttonCaption, "生成");
      g.generate();
      const std::wstring caption =
          ToWide(kit::GetTextProperty(g.button, kit::prop::SuperbuttonCaption));
      EXPECT_TRUE(caption.starts_with(label)) << testing::PrintToString(caption);
      EXPECT_LE(CaptionWidth(button, caption), client.right - 2 * margin)
          << testing::PrintToString(caption) << " on a button " << client.right << " wide";
      SetBoxText(box, kFilled);
    }
  }
}

}  // namespace
