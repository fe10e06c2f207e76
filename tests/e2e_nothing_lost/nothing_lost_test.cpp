// What the user typed or wrote reaches the files whole, or the user is told: a program folder
// whose name GBK cannot hold, text GBK cannot hold typed into a box, and long pastes.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "resources/main_window_ids.h"
#include "tests/e2e/driver.h"
#include "tests/e2e_pages_sp/page_driver.h"
#include "tests/runtime/scratch_folder.h"

namespace {

using Bytes = std::vector<unsigned char>;
using e2e::Editor;
using e2e::WaitUntil;

// Hangul, "ö" and "ß" have no code in GBK.
const wchar_t kFolderGbkCannotHold[] = L"VKT 한글 Größe";
// Every generate wait in this file goes through GenerateShows, so each one shares this bound,
// success or refusal alike.
constexpr DWORD kCaptionWaitMs = 12000;  // covers the 5-second success caption, with room for Wine

// One text box and the text to type into it; the input tables and the good lists of
// ExpectGenerateRefusals are made of these.
struct Input {
  kit::ControlRef box;
  const wchar_t* text;
};

// A template so that a C array, a span or an initializer_list can be passed alike; boxes are set
// in order, so if a box came twice the later text would win.
template <typename Inputs>
void Fill(Editor& editor, const Inputs& inputs) {
  for (const Input& input : inputs) editor.SetText(input.box, input.text);
}

// Clicks a generate button and waits for its caption.
bool GenerateShows(Editor& editor, kit::ControlRef button, const std::wstring& caption) {
  // The wait succeeds as soon as the caption matches, so a caption already showing from an earlier
  // click would pass at once; callers that expect the same caption twice put a different one up in
  // between.
  editor.Click(button);
  return WaitUntil([&] { return editor.Text(button) == caption; }, kCaptionWaitMs);
}

// Gives wide captions and messages a narrow, escaped form for failure output and SCOPED_TRACE.
std::string Printable(const std::wstring& text) {
  return testing::PrintToString(text);
}

// Every text here must be accepted, since GenerateAll expects success on each page: Chinese, Ω, €
// and é are all characters GBK holds, and the lore has two lines joined by CR LF.
const Input kItemInputs[] = {
    {ui::A_文件名, L"剑"},        {ui::A_武器标识, L"fire_sword"}, {ui::A_武器名, L"&6火焰之剑 Ω€"},
    {ui::A_武器ID, L"276"},       {ui::A_介绍, L"第一行\r\n第二行 é"}, {ui::A_伤害, L"10"}};
const Input kSkillInputs[] = {{ui::D_文件名, L"火球"},
                              {ui::D_技能组名, L"Fireball"},
                              {ui::D_冷却时间, L"10"},
                              {ui::D_冷却回复, L"还需{cd}秒"}};
const Input kParticleInputs[] = {{ui::E_文件名, L"环"},      {ui::E_粒子组名, L"RingFx"},
                                 {ui::E_密集数, L"5"},       {ui::E_扩散速度, L"0.1"},
                                 {ui::E_粒子密度, L"20"},    {ui::E_画圆密度, L"36"}};

// Each member is empty when ReadProgramFile found no file, and two empties compare equal, so
// callers must check presence before comparing.
struct Generated {
  std::optional<Bytes> item, skill, particle;
};

// Fills the three pages the same way and generates the three files in the given program folder.
void GenerateAll(const std::wstring& folderName, Generated& out) {
  Editor editor;
  // The folder name chosen for the program is the first field; the plain run passes an empty name.
  ASSERT_TRUE(editor.Start({folderName, L""}));
  struct Page {
    int page;
    std::span<const Input> inputs;
    kit::ControlRef button;
  };
  // All three pages are filled in one editor in this order, and the files are read only after the
  // last page has generated.
  const Page pageList[] = {{ui::ItemEditorPage, kItemInputs, ui::物品编辑生成},
                           {ui::SkillEditorPage, kSkillInputs, ui::技能编辑生成},
                           {ui::ParticleEditorPage, kParticleInputs, ui::粒子编辑生成}};
  for (const Page& page : pageList) {
    ASSERT_TRUE(pages::OpenPage(editor, page.page));
    Fill(editor, page.inputs);
    // EXPECT rather than ASSERT, so a failing page still lets the other pages run and every file
    // be read; a file not written then shows up as an empty optional.
    EXPECT_TRUE(GenerateShows(editor, page.button, L"写出成功！"))
        << "page " << page.page << ": " << Printable(editor.Text(page.button));
  }
  // Relative paths resolve under whichever program folder this run started with, so both runs read
  // the same names.
  out.item = editor.ReadProgramFile(L"Vekthorn\\Items\\剑.yml");
  out.skill = editor.ReadProgramFile(L"Vekthorn\\Skills\\火球.yml");
  out.particle = editor.ReadProgramFile(L"Vekthorn\\Particles\\环.yml");
}

TEST(NothingLost, ProgramFolderGbkCannotNameWritesTheSameThreeFiles) {
  Generated plain, other;
  // An ASSERT inside GenerateAll only returns from GenerateAll; this wrapper makes that failure
  // stop the test as well.
  ASSERT_NO_FATAL_FAILURE(GenerateAll(L"", plain));
  // Without this, three missing files in both runs would compare equal below and the test would
  // pass.
  ASSERT_TRUE(plain.item && plain.skill && plain.particle);
  ASSERT_NO_FATAL_FAILURE(GenerateAll(kFolderGbkCannotHold, other));
  // Equal bytes show that the folder name GBK cannot hold changed nothing in what is written.
  EXPECT_EQ(other.item, plain.item);
  EXPECT_EQ(other.skill, plain.skill);
  EXPECT_EQ(other.particle, plain.particle);
  // Characters GBK holds keep their codes: Ω A6B8, € 80, é A8A6.
  const std::string item(plain.item->begin(), plain.item->end());
  // Only plain is inspected, since other was just shown to be byte for byte the same.
  EXPECT_NE(item.find("name: '&6火焰之剑 \xA6\xB8\x80'"), std::string::npos) << item;
  EXPECT_NE(item.find("第二行 \xA8\xA6"), std::string::npos) << item;
}

// refused must bring message in a box and leave the list as it was; accepted, when not null, must
// then add one item, and line, when not null, is that item's title.
struct AddCase {
  int page;
  kit::ControlRef box;
  const wchar_t* refused;
  const wchar_t* message;
  const wchar_t* accepted;
  kit::ControlRef button;
  kit::ControlRef list;
  const wchar_t* line;
};

TEST(NothingLost, AddButtonsRefuseTextGbkCannotHoldAndKeepEverythingElse) {
  const AddCase cases[] = {
      {ui::ItemEditorPage, ui::C_技能组名, L"剑😀한", L"技能组名含有无法保存的字符", L"剑Ω",
       ui::按钮EX3, ui::列表框_调用技能组, L"右键 剑Ω"},
      {ui::ItemEditorPage, ui::C_附魔等级, L"5😀", L"附魔等级含有无法保存的字符", nullptr,
       ui::按钮EX1, ui::列表框_附魔, nullptr},
      {ui::SkillEditorPage, ui::C_发送信息, L"火球😀", L"发送信息含有无法保存的字符", L"火球€é",
       ui::按钮EX6, ui::列表框_技能组, L"msg ~ m=火球€é"},
      {ui::SkillEditorPage, ui::D_推力水平, L"한", L"推力水平含有无法保存的字符", nullptr,
       ui::按钮EX14, ui::列表框_技能组, nullptr},
      {ui::ParticleEditorPage, ui::E_延迟, L"1ß", L"延迟含有无法保存的字符", L"10",
       ui::按钮EX9, ui::列表框_粒子组, L"delay ~ 10"},
      {ui::ItemHitPage, ui::F_发送信息, L"Größe", L"发送信息含有无法保存的字符", L"Ｇｒｅ é м",
       ui::按钮EX19, ui::列表框_击打, L"msg ~ m=Ｇｒｅ é м"},
  };
  Editor editor;
  ASSERT_TRUE(editor.Start());
  for (const AddCase& c : cases) {
    SCOPED_TRACE(Printable(c.message));
    ASSERT_TRUE(pages::OpenPage(editor, c.page));
    // The push-level add needs its height filled; without it the empty-height prompt would come up
    // instead of the refusal under test.
    if (c.box.control == ui::D_推力水平.control) editor.SetText(ui::D_推力高, L"1");
    // Counted per case, because two cases share 列表框_技能组 and accepted items from earlier cases stay
    // in their lists.
    const int before = editor.ListCount(c.list);
    editor.SetText(c.box, c.refused);
    editor.Click(c.button);
    // Comparing against an optional also fails the case when no message box came at all.
    EXPECT_EQ(editor.AnswerMessageBox(), std::optional<std::wstring>(c.message));
    EXPECT_EQ(editor.ListCount(c.list), before);
    EXPECT_EQ(editor.Text(c.box), c.refused);  // the box keeps what was typed, to be corrected
    // The enchant-level and push-level cases have no accepted text and end after the refusal.
    if (c.accepted == nullptr) continue;
    editor.SetText(c.box, c.accepted);
    editor.Click(c.button);
    // The add may land after Click returns, hence the wait; the new item must then sit at index
    // before, the end of the list.
    ASSERT_TRUE(WaitUntil([&] { return editor.ListCount(c.list) == before + 1; }));
    if (c.line != nullptr) {
      EXPECT_EQ(editor.ListItem(c.list, before), c.line);
    }
  }
  EXPECT_TRUE(editor.SaveScreenshot(L"nothing-lost-add-refused"));
}

// caption is the button's exact text for this refusal.
struct GenerateCase {
  kit::ControlRef box;
  const wchar_t* refused;
  const wchar_t* caption;
};

// Fills a page with inputs that generate, then for each case puts one refused text in, expects
// the caption in red and no file, and puts the box's good text back.
void ExpectGenerateRefusals(Editor& editor, int page, std::initializer_list<Input> good,
                            kit::ControlRef button, const std::wstring& file,
                            std::initializer_list<GenerateCase> cases) {
  ASSERT_TRUE(pages::OpenPage(editor, page));
  Fill(editor, good);
  for (const GenerateCase& c : cases) {
    SCOPED_TRACE(Printable(c.caption));
    std::wstring goodText;
    // If the case's box is not in good, goodText stays empty and the box is cleared after the
    // case.
    for (const Input& input : good)
      if (input.box.control == c.box.control) goodText = input.text;
    editor.SetText(c.box, c.refused);
    EXPECT_TRUE(GenerateShows(editor, button, c.caption)) << Printable(editor.Text(button));
    // The caption text alone does not show that it is drawn as an error, so the colour is checked
    // on the screen.
    EXPECT_TRUE(WaitUntil([&] { return pages::ShowsColour(editor, button, pages::kErrorColour); }));
    EXPECT_FALSE(editor.ReadProgramFile(file).has_value());
    EXPECT_EQ(editor.Text(c.box), c.refused);
    // Putting the good text back leaves exactly one bad box per case; the two 文件名 cases in a row
    // rely on this.
    editor.SetText(c.box, goodText);
  }
  // A final success proves the good inputs do generate, so each refusal above came from its one
  // bad box.
  EXPECT_TRUE(GenerateShows(editor, button, L"写出成功！")) << Printable(editor.Text(button));
  EXPECT_TRUE(editor.ReadProgramFile(file).has_value());
}

TEST(NothingLost, GenerateButtonsRefuseTextGbkCannotHoldAndWriteNothing) {
  Editor editor;
  ASSERT_TRUE(editor.Start());
  // 幸运 is in the good list so that its refusal case has a text to restore; bad file names give
  // 文件名无效 rather than a cannot-save caption.
  ExpectGenerateRefusals(editor, ui::ItemEditorPage,
                         {{ui::A_文件名, L"sword"}, {ui::A_武器标识, L"k"}, {ui::A_武器名, L"剑"},
                          {ui::A_武器ID, L"1"}, {ui::A_介绍, L"第一行"}, {ui::A_幸运, L"1"}},
                         ui::物品编辑生成, L"Vekthorn\\Items\\sword.yml",
                         {{ui::A_武器名, L"剑😀한", L"武器名无法保存"},
                          {ui::A_介绍, L"第一行\r\nGröße", L"介绍无法保存"},
                          {ui::A_幸运, L"1😀", L"幸运无法保存"},
                          {ui::A_文件名, L"sword😀", L"文件名无效"},
                          {ui::A_文件名, L"sword한", L"文件名无效"}});
  ExpectGenerateRefusals(editor, ui::SkillEditorPage,
                         {{ui::D_文件名, L"fire"}, {ui::D_技能组名, L"Fireball"},
                          {ui::D_冷却时间, L"10"}, {ui::D_冷却回复, L"还需{cd}秒"}},
                         ui::技能编辑生成, L"Vekthorn\\Skills\\fire.yml",
                         {{ui::D_冷却回复, L"还需{cd}秒😀", L"冷却回复无法保存"},
                          {ui::D_技能组名, L"Fireball한", L"技能组名无法保存"},
                          {ui::D_文件名, L"fireß", L"文件名无效"}});
  ExpectGenerateRefusals(editor, ui::ParticleEditorPage,
                         {{ui::E_文件名, L"ring"}, {ui::E_粒子组名, L"RingFx"},
                          {ui::E_坐标轴原点, L"(0,0,0)"}, {ui::E_密集数, L"5"}, {ui::E_扩散速度, L"0.1"},
                          {ui::E_粒子密度, L"20"}, {ui::E_画圆密度, L"36"}},
                         ui::粒子编辑生成, L"Vekthorn\\Particles\\ring.yml",
                         {{ui::E_粒子组名, L"环😀", L"粒子组名无法保存"},
                          {ui::E_坐标轴原点, L"(0,0,0)ö", L"坐标轴原点无法保存"}});
  EXPECT_TRUE(editor.SaveScreenshot(L"nothing-lost-generate"));
}

// Puts text on the clipboard as the user's copy would.
bool CopyToClipboard(const std::wstring& text) {
  // With no owner window; if the clipboard cannot be opened nothing is changed and false is
  // returned.
  if (!OpenClipboard(nullptr)) return false;
  EmptyClipboard();
  // The size counts the terminating null that CF_UNICODETEXT needs: 3 characters take (3 + 1) × 2
  // = 8 bytes.
  const SIZE_T size = (text.size() + 1) * sizeof(wchar_t);
  HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE, size);
  bool ok = memory != nullptr;
  if (ok) {
    memcpy(GlobalLock(memory), text.c_str(), size);
    GlobalUnlock(memory);
    // Once SetClipboardData succeeds the system owns the memory, so it is freed here only when the
    // call failed.
    ok = SetClipboardData(CF_UNICODETEXT, memory) != nullptr;
    if (!ok) GlobalFree(memory);
  }
  CloseClipboard();
  return ok;
}

// Pasting 100,000 characters keeps them all (an edit's default limit keeps 30,000). The lore
// box gets lines, as lore has: Wine wraps one endless line of a multi-line box very slowly.
TEST(NothingLost, LongPasteIsKeptWhole) {
  // lines overshoots a little: each lore line is 36 characters, so 2,778 lines make 100,008.
  std::wstring line, lines;
  // Each step adds "剑" and one digit, 2 characters, so the loop stops at exactly 100,000 after
  // 50,000 steps.
  for (int i = 0; line.size() < 100000; ++i) line += L"剑" + std::to_wstring(i % 10);
  while (lines.size() < 100000) lines += L"第一行 the first line of the lore, Ω€\r\n";
  Editor editor;
  ASSERT_TRUE(editor.Start());
  for (const auto& [box, text] : {std::pair{ui::A_武器名, line}, std::pair{ui::A_介绍, lines}}) {
    ASSERT_TRUE(CopyToClipboard(text));
    HWND edit = editor.Control(box);
    ASSERT_NE(e2e::Send(edit, WM_PASTE), -1) << box.control;
    // The length is checked first, so a text cut at a limit is reported as a plain number.
    EXPECT_EQ(e2e::Send(edit, WM_GETTEXTLENGTH), LRESULT(text.size())) << box.control;
    // EXPECT_TRUE on == keeps two 100,000-character strings out of the failure message, which
    // EXPECT_EQ would print.
    EXPECT_TRUE(editor.Text(box) == text) << box.control;
  }
}

// The names in a folder, in order.
std::vector<std::wstring> NamesIn(const std::wstring& folder) {
  // Sorted, so the comparisons below do not depend on the order the folder is listed in.
  std::vector<std::wstring> names = ScratchFolder::Names(folder);
  std::sort(names.begin(), names.end());
  return names;
}

bool WriteWhole(const std::wstring& path, const std::string& bytes) {
  // Binary, so "\r\n" stays two bytes and matches oldBytes when read back.
  std::ofstream out(std::filesystem::path(path), std::ios::binary);
  return static_cast<bool>(out.write(bytes.data(), static_cast<std::streamsize>(bytes.size())));
}

// Names the file system takes to another file: Wine cuts a name to the 255 bytes a Linux name
// holds (86 or more "剑" and ".yml" become 85 "剑"), and every Windows file answers to its short
// name too. Each generate button then says "写出失败！" in red, and nothing is written or
// overwritten.
TEST(NothingLost, GenerateButtonsRefuseNamesTheFileSystemTakesElsewhere) {
  const struct {
    int page;
    std::span<const Input> inputs;
    kit::ControlRef nameBox, button;
    const wchar_t* folder;
  } pageList[] = {
      {ui::ItemEditorPage, kItemInputs, ui::A_文件名, ui::物品编辑生成, L"Items"},
      {ui::SkillEditorPage, kSkillInputs, ui::D_文件名, ui::技能编辑生成, L"Skills"},
      {ui::ParticleEditorPage, kParticleInputs, ui::E_文件名, ui::粒子编辑生成, L"Particles"}};
  // 85 characters of three UTF-8 bytes each fill the 255 bytes: the name that 86 or more "剑" plus
  // ".yml" are cut to.
  const std::wstring cut(85, L'剑');
  // The 14-letter base is longer than 8, so the file gets a short name that differs from this one.
  const std::wstring longName = L"abcdefghijklmn.yml";
  const std::string old = "old bytes\r\n";
  const Bytes oldBytes(old.begin(), old.end());
  Editor editor;
  ASSERT_TRUE(editor.Start());
  for (const auto& page : pageList) {
    SCOPED_TRACE(testing::Message() << "page " << page.page);
    ASSERT_TRUE(pages::OpenPage(editor, page.page));
    Fill(editor, page.inputs);
    const std::wstring relative = std::wstring(L"Vekthorn\\") + page.folder + L"\\";
    // folder is the full path for the file system; relative is what ReadProgramFile takes.
    const std::wstring folder = editor.ProgramFolder() + L"\\" + relative;
    // Each case follows a refused name, so that its caption is new.
    auto generateFails = [&](const std::wstring& typed) {
      // '?' cannot be in a file name, so this always brings 文件名无效 first.
      editor.SetText(page.nameBox, L"a?b");
      EXPECT_TRUE(GenerateShows(editor, page.button, L"文件名无效"));
      editor.SetText(page.nameBox, typed);
      EXPECT_TRUE(GenerateShows(editor, page.button, L"写出失败！"))
          << Printable(editor.Text(page.button));
      EXPECT_TRUE(WaitUntil(
          [&] { return pages::ShowsColour(editor, page.button, pages::kErrorColour); }));
    };

    // ASSERT, because the name lists expected below assume the folder starts empty.
    ASSERT_EQ(NamesIn(folder), std::vector<std::wstring>{});
    // With no file present, even a name that would be cut must create nothing.
    generateFails(std::wstring(90, L'剑'));
    EXPECT_EQ(NamesIn(folder), std::vector<std::wstring>{});

    // Plants the two files that the refused names below would reach, with contents that must
    // survive.
    ASSERT_TRUE(WriteWhole(folder + cut, old));
    ASSERT_TRUE(WriteWhole(folder + longName, old));
    wchar_t shortPath[MAX_PATH];
    // The result is 0 on failure and MAX_PATH or more when the buffer is too small, which the two
    // checks below rule out.
    const DWORD length = GetShortPathNameW((folder + longName).c_str(), shortPath, MAX_PATH);
    ASSERT_GT(length, 0u);
    ASSERT_LT(length, DWORD{MAX_PATH});
    std::wstring shortName = shortPath;
    shortName = shortName.substr(shortName.find_last_of(L'\\') + 1);
    ASSERT_NE(shortName, longName);
    // The short name keeps the extension in capitals; dropping it leaves a base that, typed with
    // ".yml" added by the generator, reaches longName.
    ASSERT_EQ(shortName.substr(shortName.size() - 4), L".YML");
    const std::wstring shortTyped = shortName.substr(0, shortName.size() - 4);
    for (const std::wstring& typed :
         {std::wstring(86, L'剑'), std::wstring(130, L'剑'), shortTyped}) {
      SCOPED_TRACE(testing::Message() << typed.size() << " characters");
      generateFails(typed);
      // Sorted, 'a' (0x61) comes before '剑' (0x5251), so longName is listed first.
      EXPECT_EQ(NamesIn(folder), (std::vector<std::wstring>{longName, cut}));
      // Both planted files keep their old bytes, so the refused names overwrote nothing.
      EXPECT_EQ(editor.ReadProgramFile(relative + cut), oldBytes);
      EXPECT_EQ(editor.ReadProgramFile(relative + longName), oldBytes);
    }
  }
}

}  // namespace
