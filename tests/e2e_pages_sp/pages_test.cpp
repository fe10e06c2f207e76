// The skill and particle pages through the real window: add buttons, generated files byte for
// byte, and the generate buttons' feedback (refused names, failed writes, the success wait).
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "resources/main_window_ids.h"
#include "tests/e2e/driver.h"
#include "tests/e2e_pages_sp/page_driver.h"

namespace {

using e2e::Editor;
using e2e::WaitUntil;
using pages::ExpectedFile;

constexpr DWORD kSuccessWaitMs = 12000;  // the 5-second success caption, with room for Wine

struct Input {
  kit::ControlRef box;
  const wchar_t* text;
};

void Fill(Editor& editor, std::initializer_list<Input> inputs) {
  for (const Input& input : inputs) editor.SetText(input.box, input.text);
}

bool CaptionIs(const Editor& editor, kit::ControlRef button, const std::wstring& caption) {
  return editor.Text(button) == caption;
}

class PageTest : public testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(editor.Start()); }

  void OpenSkillPage() { ASSERT_TRUE(pages::OpenPage(editor, ui::SkillEditorPage)); }
  void OpenParticlePage() { ASSERT_TRUE(pages::OpenPage(editor, ui::ParticleEditorPage)); }

  // The four header boxes of the skill page, ready to generate Vekthorn\Skills\fire.yml.
  void FillSkillHeader() {
    Fill(editor, {{ui::D_文件名, L"fire"},
                  {ui::D_技能组名, L"Fireball"},
                  {ui::D_冷却时间, L"10"},
                  {ui::D_冷却回复, L"还需{cd}秒"}});
  }

  std::optional<std::vector<unsigned char>> SkillFile(const std::wstring& name) const {
    return editor.ReadProgramFile(L"Vekthorn\\Skills\\" + name);
  }

  // Clicks the button and waits for the caption, then for the colour it is drawn in.
  void GenerateAndExpect(kit::ControlRef button, const std::wstring& caption, COLORREF colour) {
    editor.Click(button);
    ASSERT_TRUE(WaitUntil([&] { return CaptionIs(editor, button, caption); }))
        << "caption now: " << testing::PrintToString(editor.Text(button));
    EXPECT_TRUE(WaitUntil([&] { return pages::ShowsColour(editor, button, colour); }));
  }

  Editor editor;
};

TEST_F(PageTest, SkillPageAddsEveryLineKindAndWritesTheFileByteForByte) {
  OpenSkillPage();
  Fill(editor, {{ui::C_音效名, L"entity.blaze.shoot"},
                {ui::C_发送信息, L"火球！"},
                {ui::C_执行命令, L"say hi"},
                {ui::C_投掷物伤害, L"12"},
                {ui::C_延迟, L"500"},
                {ui::D_调用粒子组, L"RingFx"},
                {ui::D_推力高, L"1"},
                {ui::D_推力水平, L"2"},
                {ui::D_范围伤害, L"5"},
                {ui::D_远程攻击半径, L"3"},
                {ui::D_远程攻击伤害, L"4"}});
  editor.Click(ui::C_执行命令OP);
  const kit::ControlRef addButtons[] = {ui::按钮EX2, ui::按钮EX6,  ui::按钮EX4,  ui::按钮EX5, ui::按钮EX7,
                                        ui::按钮EX13, ui::按钮EX14, ui::按钮EX12, ui::按钮EX15};
  for (kit::ControlRef button : addButtons) {
    const int before = editor.ListCount(ui::列表框_技能组);
    editor.Click(button);
    ASSERT_TRUE(WaitUntil([&] { return editor.ListCount(ui::列表框_技能组) == before + 1; }))
        << "add button " << button.control;
  }
  const std::vector<std::wstring> lines = {
      L"audio ~ n=entity.blaze.shoot", L"msg ~ m=火球！",        L"command ~ c=/say hi;t=op",
      L"launch ~ type=Arrow;d=12",     L"delay ~ 500",          L"particle ~ n=RingFx",
      L"push ~ dp=2;dh=1",             L"near ~ d=5;x=10;y=10;z=10", L"reach ~ r=3;d=4"};
  EXPECT_EQ(pages::ListTitles(editor, ui::列表框_技能组), lines);

  FillSkillHeader();
  editor.SetText(ui::D_冷却回复, L"it's {cd}秒");
  editor.Click(ui::D_雷击);
  EXPECT_TRUE(editor.SaveScreenshot(L"pages-sp-skill-filled"));
  GenerateAndExpect(ui::技能编辑生成, L"写出成功！", pages::kSuccessColour);
  // The quote in the recovery text is doubled, YAML's escape inside single quotes.
  EXPECT_EQ(SkillFile(L"fire.yml"),
            ExpectedFile({"Fireball:", "  cooldown: 10", "  wait: 'it''s {cd}秒'", "  Skills:",
                          "  - lightning ~", "  - audio ~ n=entity.blaze.shoot",
                          "  - msg ~ m=火球！", "  - command ~ c=/say hi;t=op",
                          "  - launch ~ type=Arrow;d=12", "  - delay ~ 500",
                          "  - particle ~ n=RingFx", "  - push ~ dp=2;dh=1",
                          "  - near ~ d=5;x=10;y=10;z=10", "  - reach ~ r=3;d=4"}));
}

TEST_F(PageTest, SkillAddButtonsReportTheFirstEmptyBoxAndAddNothing) {
  OpenSkillPage();
  struct Case {
    kit::ControlRef button;
    const wchar_t* message;
  };
  // Push tests its height first, reach its radius first, near its range (emptied here) first.
  editor.SetText(ui::D_范围攻击, L"");
  const Case cases[] = {{ui::按钮EX2, L"请填写音效名"},  {ui::按钮EX14, L"推力高未填写"},
                        {ui::按钮EX12, L"范围未填写"},   {ui::按钮EX15, L"半径未填写"},
                        {ui::按钮EX7, L"延迟时间未填写"}};
  for (const Case& c : cases) {
    editor.Click(c.button);
    EXPECT_EQ(editor.AnswerMessageBox(), std::optional<std::wstring>(c.message));
  }
  EXPECT_EQ(editor.ListCount(ui::列表框_技能组), 0);
}

TEST_F(PageTest, SkillGenerateShowsInputAndFileNameProblemsInRedAndWritesNothing) {
  OpenSkillPage();
  struct Case {
    const wchar_t* fileName;
    const wchar_t* groupName;
    const wchar_t* recovery;
    const wchar_t* cooldown;
    const wchar_t* caption;
  };
  const Case cases[] = {
      {L"", L"", L"", L"", L"文件名未填写"},
      {L"fire", L"Fireball", L"", L"", L"冷却回复未填写"},
      {L"fire", L"Fireball", L"x", L"", L"冷却时间未填写"},
      {L"..\\fire", L"Fireball", L"x", L"10", L"文件名无效"},
      {L"a/b", L"Fireball", L"x", L"10", L"文件名无效"},
      {L"CON", L"Fireball", L"x", L"10", L"文件名无效"},
      {L"..", L"Fireball", L"x", L"10", L"文件名无效"},
  };
  // The template's colour is neither feedback colour, so the colour checks below mean something.
  EXPECT_FALSE(pages::ShowsColour(editor, ui::技能编辑生成, pages::kErrorColour));
  EXPECT_FALSE(pages::ShowsColour(editor, ui::技能编辑生成, pages::kSuccessColour));
  for (const Case& c : cases) {
    Fill(editor, {{ui::D_文件名, c.fileName},
                  {ui::D_技能组名, c.groupName},
                  {ui::D_冷却回复, c.recovery},
                  {ui::D_冷却时间, c.cooldown}});
    GenerateAndExpect(ui::技能编辑生成, c.caption, pages::kErrorColour);
  }
  EXPECT_FALSE(editor.ReadProgramFile(L"Vekthorn\\fire.yml"));
  EXPECT_TRUE(std::filesystem::is_empty(
      std::filesystem::path(editor.ProgramFolder() + L"\\Vekthorn\\Skills")));
}

// A target the write cannot replace: the older file, or the folder in its place, stays intact.
TEST_F(PageTest, FailedWriteShowsWriteFailedInRedAndKeepsWhatWasThere) {
  OpenSkillPage();
  FillSkillHeader();
  const std::wstring skills = editor.ProgramFolder() + L"\\Vekthorn\\Skills\\";
  const std::vector<unsigned char> older = pages::Bytes("older: file\r\n");
  {
    std::ofstream out(std::filesystem::path(skills + L"fire.yml"), std::ios::binary);
    out.write(reinterpret_cast<const char*>(older.data()), std::streamsize(older.size()));
  }
  ASSERT_TRUE(SetFileAttributesW((skills + L"fire.yml").c_str(), FILE_ATTRIBUTE_READONLY));
  GenerateAndExpect(ui::技能编辑生成, L"写出失败！", pages::kErrorColour);
  EXPECT_EQ(SkillFile(L"fire.yml"), older);
  SetFileAttributesW((skills + L"fire.yml").c_str(), FILE_ATTRIBUTE_NORMAL);

  ASSERT_TRUE(CreateDirectoryW((skills + L"folder.yml").c_str(), nullptr));
  editor.SetText(ui::D_文件名, L"");
  GenerateAndExpect(ui::技能编辑生成, L"文件名未填写", pages::kErrorColour);
  editor.SetText(ui::D_文件名, L"folder");
  GenerateAndExpect(ui::技能编辑生成, L"写出失败！", pages::kErrorColour);
  EXPECT_TRUE(std::filesystem::is_directory(std::filesystem::path(skills + L"folder.yml")));
  EXPECT_TRUE(std::filesystem::is_empty(std::filesystem::path(skills + L"folder.yml")));
}

// "写出成功！" in green for the 5-second wait while the window keeps working, then "生成" in green;
// a line added during the wait is in the list but not in the file just written.
TEST_F(PageTest, SuccessCaptionStaysWhileTheWindowWorksThenReadsGenerate) {
  OpenSkillPage();
  FillSkillHeader();
  GenerateAndExpect(ui::技能编辑生成, L"写出成功！", pages::kSuccessColour);
  const ULONGLONG shown = GetTickCount64();
  EXPECT_TRUE(editor.SaveScreenshot(L"pages-sp-skill-written"));

  editor.SetText(ui::C_延迟, L"250");
  editor.Click(ui::按钮EX7);
  ASSERT_TRUE(WaitUntil([&] { return editor.ListCount(ui::列表框_技能组) == 1; }));
  EXPECT_TRUE(CaptionIs(editor, ui::技能编辑生成, L"写出成功！"));

  ASSERT_TRUE(WaitUntil([&] { return CaptionIs(editor, ui::技能编辑生成, L"生成"); },
                        kSuccessWaitMs));
  // The caption was set before the test saw it, so at most 5 s minus a little have passed here.
  EXPECT_GE(GetTickCount64() - shown, 4000u);
  EXPECT_TRUE(WaitUntil(
      [&] { return pages::ShowsColour(editor, ui::技能编辑生成, pages::kSuccessColour); }));
  EXPECT_EQ(SkillFile(L"fire.yml"), ExpectedFile({"Fireball:", "  cooldown: 10",
                                                  "  wait: '还需{cd}秒'", "  Skills:"}));
}

// An error shown during the success wait is the button's latest feedback: it stays in red after
// the wait ends, and "生成" does not come back over it.
TEST_F(PageTest, ErrorDuringTheWaitStaysAfterTheWaitEnds) {
  OpenSkillPage();
  FillSkillHeader();
  GenerateAndExpect(ui::技能编辑生成, L"写出成功！", pages::kSuccessColour);
  editor.SetText(ui::D_技能组名, L"");
  GenerateAndExpect(ui::技能编辑生成, L"技能组名未填写", pages::kErrorColour);
  // Watched for as long as the success's "生成" could take to come.
  EXPECT_FALSE(WaitUntil([&] { return !CaptionIs(editor, ui::技能编辑生成, L"技能组名未填写"); },
                         kSuccessWaitMs))
      << "caption now: " << testing::PrintToString(editor.Text(ui::技能编辑生成));
  EXPECT_TRUE(pages::ShowsColour(editor, ui::技能编辑生成, pages::kErrorColour));
}

TEST_F(PageTest, ParticlePageAddsItsLinesAndWritesTheFileByteForByte) {
  OpenParticlePage();
  ASSERT_EQ(editor.ComboCount(ui::组合框_粒子), 45);
  auto add = [&](kit::ControlRef button) {
    const int before = editor.ListCount(ui::列表框_粒子组);
    editor.Click(button);
    ASSERT_TRUE(WaitUntil([&] { return editor.ListCount(ui::列表框_粒子组) == before + 1; }))
        << "add button " << button.control;
  };
  add(ui::按钮EX8);
  editor.SelectComboItem(ui::组合框_粒子, 44);
  editor.SetText(ui::E_半径, L"3");
  add(ui::按钮EX10);
  editor.SelectComboItem(ui::组合框_粒子, 1);
  Fill(editor, {{ui::E_开始X坐标, L"-5"}, {ui::E_终止X坐标, L"5"}, {ui::E_函数表达式, L"x*x"}});
  editor.Click(ui::E_是否原点旋转);
  add(ui::按钮EX11);
  editor.SetText(ui::E_延迟, L"007");
  add(ui::按钮EX9);
  const std::vector<std::wstring> lines = {
      L"line ~ A=(2,0,2);B=(-2,0,-2);type=EXPLOSION_NORMAL",
      L"circle ~ centre=(2,0,2);r=3;type=SWEEP",
      L"f ~ start=-5;end=5;ex=x*x;symmetric=true;type=EXPLOSION_LARGE", L"delay ~ 7"};
  EXPECT_EQ(pages::ListTitles(editor, ui::列表框_粒子组), lines);

  editor.SetText(ui::E_半径, L"");
  editor.Click(ui::按钮EX10);
  EXPECT_EQ(editor.AnswerMessageBox(), std::optional<std::wstring>(L"半径未填写"));

  Fill(editor, {{ui::E_文件名, L"ring"}, {ui::E_粒子组名, L"RingFx"}});
  GenerateAndExpect(ui::粒子编辑生成, L"密集数未填写", pages::kErrorColour);
  Fill(editor, {{ui::E_密集数, L"5"},
                {ui::E_扩散速度, L"0.1"},
                {ui::E_粒子密度, L"20"},
                {ui::E_画圆密度, L"36"}});
  EXPECT_TRUE(editor.SaveScreenshot(L"pages-sp-particle-filled"));
  GenerateAndExpect(ui::粒子编辑生成, L"写出成功！", pages::kSuccessColour);
  EXPECT_EQ(editor.ReadProgramFile(L"Vekthorn\\Particles\\ring.yml"),
            ExpectedFile({"RingFx:", "  origin: (0,0,0)", "  amount: 5", "  offsetX: 0",
                          "  offsetY: 0", "  offsetZ: 0", "  speed: 0.1", "  range: 10",
                          "  precision: 20", "  circlePrecision: 36", "  Effect:",
                          "  - line ~ A=(2,0,2);B=(-2,0,-2);type=EXPLOSION_NORMAL",
                          "  - circle ~ centre=(2,0,2);r=3;type=SWEEP",
                          "  - f ~ start=-5;end=5;ex=x*x;symmetric=true;type=EXPLOSION_LARGE",
                          "  - delay ~ 7"}));
  // The skill page's button is not touched by the particle page's feedback.
  EXPECT_TRUE(CaptionIs(editor, ui::技能编辑生成, L"生成"));
}

TEST_F(PageTest, ParticleGenerateRefusesAPathLikeNameAndReportsAFailedWrite) {
  OpenParticlePage();
  Fill(editor, {{ui::E_文件名, L"..\\..\\ring"},
                {ui::E_粒子组名, L"RingFx"},
                {ui::E_密集数, L"5"},
                {ui::E_扩散速度, L"0.1"},
                {ui::E_粒子密度, L"20"},
                {ui::E_画圆密度, L"36"}});
  GenerateAndExpect(ui::粒子编辑生成, L"文件名无效", pages::kErrorColour);
  EXPECT_FALSE(editor.ReadProgramFile(L"ring.yml"));

  const std::wstring target = editor.ProgramFolder() + L"\\Vekthorn\\Particles\\ring.yml";
  ASSERT_TRUE(CreateDirectoryW(target.c_str(), nullptr));
  editor.SetText(ui::E_文件名, L"ring");
  GenerateAndExpect(ui::粒子编辑生成, L"写出失败！", pages::kErrorColour);
  EXPECT_TRUE(std::filesystem::is_empty(std::filesystem::path(target)));
}

}  // namespace
