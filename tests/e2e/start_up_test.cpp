// The editor from process start to exit: folders beside the program, the first page, the side
// menu and its combo fills, and the clean-up running once on either way out.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "resources/main_window_ids.h"
#include "tests/e2e/driver.h"

namespace {

using e2e::Editor;

// The folders the start must make, relative to the program folder; ExpectFoldersBesideProgram
// checks each one through FolderExists.
const wchar_t* const kFolders[] = {L"Vekthorn", L"Vekthorn\\Items", L"Vekthorn\\Particles",
                                   L"Vekthorn\\Skills", L"Vekthorn\\Tools"};

// A side-menu button, the group box it shows and the name of its screenshot. Button and box
// numbers do not run in step: the third button shows 分组框EX5 and the sixth shows 分组框EX3.
struct MenuPage {
  kit::ControlRef button;
  kit::ControlRef box;
  const wchar_t* shot;
};
// Indexed by page number minus one. ShownPage, ClickMenu and MarkedButton all rely on this order.
const MenuPage kPages[] = {
    {ui::超级按钮EX1, ui::分组框EX1, L"page-1-item"},   {ui::超级按钮EX2, ui::分组框EX2, L"page-2-skill"},
    {ui::超级按钮EX3, ui::分组框EX5, L"page-3-particle"}, {ui::超级按钮EX4, ui::分组框EX6, L"page-4-hit"},
    {ui::超级按钮EX5, ui::分组框EX7, L"page-5-colour"}, {ui::超级按钮EX6, ui::分组框EX3, L"page-6-about"},
};

// The one page of the six that is shown, 0 when none or several are.
int ShownPage(const Editor& editor) {
  // Holds the 1-based number of the visible box found so far. If boxes 2 and 4 are both visible,
  // shown becomes 2, then the second hit returns 0.
  int shown = 0;
  for (int i = 0; i < 6; ++i) {
    if (!editor.IsShown(kPages[i].box)) continue;
    if (shown) return 0;
    shown = i + 1;
  }
  return shown;
}

bool ShowsPage(const Editor& editor, int page) { return ShownPage(editor) == page; }

// The libraries an executable names in its import table, upper-cased, read from the file.
std::vector<std::string> ImportedLibraries(const std::wstring& exe) {
  std::vector<std::string> names;
  HANDLE file = CreateFileW(exe.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0,
                            nullptr);
  if (file == INVALID_HANDLE_VALUE) return names;
  std::vector<BYTE> bytes(GetFileSize(file, nullptr));
  DWORD read = 0;
  const bool complete = ReadFile(file, bytes.data(), static_cast<DWORD>(bytes.size()), &read,
                                 nullptr) && read == bytes.size();
  CloseHandle(file);
  if (!complete || bytes.size() < sizeof(IMAGE_DOS_HEADER)) return names;
  const auto* dos = reinterpret_cast<const IMAGE_DOS_HEADER*>(bytes.data());
  const auto* nt = reinterpret_cast<const IMAGE_NT_HEADERS*>(bytes.data() + dos->e_lfanew);
  const IMAGE_SECTION_HEADER* sections = IMAGE_FIRST_SECTION(nt);
  // Maps an RVA to its bytes in the file through the section whose raw data holds it. An RVA
  // outside every section gives nullptr, which ends the loop below.
  auto at = [&](DWORD rva) -> const BYTE* {
    for (WORD i = 0; i < nt->FileHeader.NumberOfSections; ++i) {
      const IMAGE_SECTION_HEADER& s = sections[i];
      if (rva >= s.VirtualAddress && rva < s.VirtualAddress + s.SizeOfRawData) {
        return bytes.data() + s.PointerToRawData + (rva - s.VirtualAddress);
      }
    }
    return nullptr;
  };
  const DWORD table = nt->OptionalHeader.DataDirectory[IMAGE_DIRECTORY_ENTRY_IMPORT].VirtualAddress;
  // Import descriptors are walked until one whose Name is 0, which ends the table.
  for (auto* entry = reinterpret_cast<const IMAGE_IMPORT_DESCRIPTOR*>(at(table));
       entry != nullptr && entry->Name != 0; ++entry) {
    const BYTE* name = at(entry->Name);
    if (name == nullptr) break;
    std::string upper = reinterpret_cast<const char*>(name);
    // Upper-cased so that the lookups by "USER32.DLL" and the others match whatever case the file
    // stores.
    for (char& c : upper) c = static_cast<char>(toupper(static_cast<unsigned char>(c)));
    names.push_back(upper);
  }
  return names;
}

// The menu button marked selected, by its fill right of the caption (the pointer kept away, so
// no hover look): 0 when all six look alike, -1 when the odd one out is not unique.
int MarkedButton(const Editor& editor) {
  COLORREF fills[6];
  // The point (170, 23) from each button's top-left corner lies right of its caption, in the
  // button's fill.
  for (int i = 0; i < 6; ++i) fills[i] = editor.PixelAt(kPages[i].button, 170, 23);
  int marked = 0;
  for (int i = 0; i < 6; ++i) {
    int same = 0;
    for (int j = 0; j < 6; ++j) same += fills[i] == fills[j];
    if (same == 6) return 0;
    // For fills A A B A A A, button 3 alone has same == 1, so marked becomes 3. Two unique colours
    // give -1. Fills A A B B A A give no count of 1 and so return 0.
    if (same == 1) marked = marked ? -1 : i + 1;
  }
  return marked;
}

void ClickMenu(Editor& editor, int page) {
  editor.Click(kPages[page - 1].button);
  // A failed ASSERT returns only from this helper, so the calling test goes on after it.
  ASSERT_TRUE(e2e::WaitUntil([&] { return ShowsPage(editor, page); })) << "page " << page;
}

void ExpectFoldersBesideProgram(const Editor& editor) {
  for (const wchar_t* folder : kFolders)
    EXPECT_TRUE(editor.FolderExists(folder)) << std::string(folder, folder + wcslen(folder));
}

TEST(EditorStartUp, MakesItsFoldersBesideTheProgramFromAnotherDirectory) {
  wchar_t temp[MAX_PATH + 1] = {};
  GetTempPathW(MAX_PATH + 1, temp);
  const std::wstring elsewhere = std::wstring(temp) + L"vkt-e2e-elsewhere";
  CreateDirectoryW(elsewhere.c_str(), nullptr);
  Editor editor;
  // The folder name is empty, so it is made unique. The process then runs from a directory
  // unrelated to its program folder, so folders made relative to the current directory would show
  // up under elsewhere, which the next check rules out.
  ASSERT_TRUE(editor.Start({L"", elsewhere}));
  ExpectFoldersBesideProgram(editor);
  EXPECT_EQ(GetFileAttributesW((elsewhere + L"\\Vekthorn").c_str()), INVALID_FILE_ATTRIBUTES);
  RemoveDirectoryW(elsewhere.c_str());
}

TEST(EditorStartUp, RunsFromAProgramFolderWithChineseName) {
  Editor editor;
  // A folder name with Chinese characters and a space. The empty current directory means the
  // program folder's parent.
  ASSERT_TRUE(editor.Start({L"VKT编辑器 测试目录", L""}));
  ExpectFoldersBesideProgram(editor);
}

// Whether a PE file still carries debug information: a COFF symbol table, or sections named
// ".debug..." (long names are written "/offset" into the symbol string table).
std::optional<bool> HasDebugInformation(const std::vector<unsigned char>& file) {
  // Little-endian reads that give -1 past the end of the file. u32 widens the top byte to long
  // long, so a set high bit cannot turn the value negative.
  const auto u16 = [&](size_t at) { return at + 2 <= file.size() ? file[at] | file[at + 1] << 8 : -1; };
  const auto u32 = [&](size_t at) -> long long {
    if (at + 4 > file.size()) return -1;
    return file[at] | file[at + 1] << 8 | file[at + 2] << 16 | (long long)file[at + 3] << 24;
  };
  const long long pe = u32(0x3C);
  // The file must start with "MZ", and the offset stored at 0x3C must lead to the PE signature.
  if (u16(0) != 0x5A4D || pe < 0 || u32(size_t(pe)) != 0x4550) return std::nullopt;
  // The COFF header follows the 4-byte signature. It holds the section count at +2, the symbol
  // table pointer and count at +8 and +12, and the optional header size at +16.
  const size_t coff = size_t(pe) + 4;
  const int sections = u16(coff + 2), optionalSize = u16(coff + 16);
  if (sections < 0 || optionalSize < 0) return std::nullopt;
  if (u32(coff + 8) != 0 || u32(coff + 12) != 0) return true;
  // The section table follows the 20-byte COFF header and the optional header. Each entry is 40
  // bytes and starts with an 8-byte name.
  const size_t table = coff + 20 + size_t(optionalSize);
  if (table + size_t(sections) * 40 > file.size()) return std::nullopt;
  for (int i = 0; i < sections; ++i) {
    const std::string name(reinterpret_cast<const char*>(&file[table + size_t(i) * 40]), 8);
    // Any name starting with '/' counts, without looking it up in the string table.
    if (name[0] == '/' || name.rfind(".debug", 0) == 0) return true;
  }
  return false;
}

// The one file a Windows user is given: the same program without debug information, which
// starts, shows its first page and ends cleanly.
TEST(EditorStartUp, TheShippedProgramRunsWithoutDebugInformation) {
  const std::wstring shipped = e2e::WindowsPath(VKT_DIST_EXE);
  std::ifstream in(std::filesystem::path(shipped), std::ios::binary);
  ASSERT_TRUE(in) << VKT_DIST_EXE;
  const std::vector<unsigned char> file{std::istreambuf_iterator<char>(in), {}};
  // A nullopt result (an unreadable file) compares unequal to false, so it fails here too.
  EXPECT_EQ(HasDebugInformation(file), false);
  std::ifstream testBuild(std::filesystem::path(e2e::WindowsPath(VKT_EDITOR_EXE)), std::ios::binary);
  // The test build must come out true, or a check that always answers false would pass.
  EXPECT_EQ(HasDebugInformation({std::istreambuf_iterator<char>(testBuild), {}}), true)
      << "the check tells the two apart";

  Editor editor;
  e2e::StartOptions options;
  options.program = shipped;
  ASSERT_TRUE(editor.Start(options));
  ExpectFoldersBesideProgram(editor);
  EXPECT_TRUE(e2e::WaitUntil([&] { return ShowsPage(editor, 1); }));
  EXPECT_EQ(editor.ComboCount(ui::组合框_附魔), 30);
  editor.Close();
  // Preset to a nonzero value so that an exit code left unwritten cannot pass as 0.
  DWORD code = 1234;
  ASSERT_TRUE(editor.WaitForExit(10000, code));
  EXPECT_EQ(code, 0u);
}

TEST(EditorStartUp, OpensOnTheItemPageWithEnchantmentsOnly) {
  Editor editor;
  ASSERT_TRUE(editor.Start());
  EXPECT_TRUE(e2e::WaitUntil([&] { return ShowsPage(editor, 1); }));
  ASSERT_EQ(editor.ComboCount(ui::组合框_附魔), 30);
  EXPECT_EQ(editor.ComboSelection(ui::组合框_附魔), 0);
  EXPECT_EQ(editor.ComboItem(ui::组合框_附魔, 0), L"力量 (弓)");
  EXPECT_EQ(editor.ComboItem(ui::组合框_附魔, 5), L"锋利");
  EXPECT_EQ(editor.ComboItem(ui::组合框_附魔, 29), L"水下速掘");
  // These combos stay empty until their page is first shown, as the next tests check.
  EXPECT_EQ(editor.ComboCount(ui::组合框_投掷物), 0);
  EXPECT_EQ(editor.ComboCount(ui::组合框_粒子), 0);
  EXPECT_EQ(editor.ComboCount(ui::组合框_牵线粒子), 0);
  EXPECT_EQ(editor.Text(ui::D_范围攻击), L"x=10;y=10;z=10");
  EXPECT_TRUE(editor.SaveScreenshot(L"start"));
}

// The open-file dialog and the shell are loaded when first used: named in the import table,
// their libraries and all they bring would be loaded on every start.
TEST(EditorStartUp, ImportsNeitherTheDialogLibraryNorTheShell) {
  const std::vector<std::string> imports = ImportedLibraries(e2e::WindowsPath(VKT_EDITOR_EXE));
  auto imported = [&](const char* name) {
    return std::find(imports.begin(), imports.end(), name) != imports.end();
  };
  ASSERT_TRUE(imported("USER32.DLL"));
  EXPECT_FALSE(imported("COMDLG32.DLL"));
  EXPECT_FALSE(imported("SHELL32.DLL"));
}

TEST(EditorSideMenu, EachButtonShowsItsPage) {
  Editor editor;
  ASSERT_TRUE(editor.Start());
  // The pointer is kept away so that a hovered button cannot be the odd one out in MarkedButton.
  editor.MoveMouseAway();
  EXPECT_TRUE(e2e::WaitUntil([&] { return MarkedButton(editor) == 0; })) << "none marked at start";
  // Visits every page, then returns to 1 and 6 so that the mark moves back as well.
  for (int page : {2, 3, 4, 5, 6, 1, 6}) {
    ClickMenu(editor, page);
    editor.MoveMouseAway();
    EXPECT_TRUE(e2e::WaitUntil([&] { return MarkedButton(editor) == page; }))
        << "page " << page << ", marked " << MarkedButton(editor);
    EXPECT_TRUE(editor.SaveScreenshot(kPages[page - 1].shot));
  }
  if (!editor.LastClickWasInput()) GTEST_LOG_(INFO) << "clicks were posted: the window had no focus";
}

TEST(EditorSideMenu, CombosFillOnceAndKeepTheUsersChoice) {
  Editor editor;
  ASSERT_TRUE(editor.Start());
  ClickMenu(editor, 2);
  // Showing page 2 fills only the projectile combo. The particle combos stay empty until page 4 is
  // shown.
  ASSERT_EQ(editor.ComboCount(ui::组合框_投掷物), 18);
  EXPECT_EQ(editor.ComboSelection(ui::组合框_投掷物), 0);
  EXPECT_EQ(editor.ComboItem(ui::组合框_投掷物, 0), L"箭");
  editor.SelectComboItem(ui::组合框_投掷物, 11);  // "雪球"
  EXPECT_EQ(editor.ComboCount(ui::组合框_粒子), 0);

  ClickMenu(editor, 4);
  ASSERT_EQ(editor.ComboCount(ui::组合框_粒子), 45);
  EXPECT_EQ(editor.ComboCount(ui::组合框_牵线粒子), 45);
  EXPECT_EQ(editor.ComboSelection(ui::组合框_粒子), 0);
  EXPECT_EQ(editor.ComboSelection(ui::组合框_牵线粒子), 0);
  EXPECT_EQ(editor.ComboItem(ui::组合框_牵线粒子, 44), L"横扫");
  // Particle labels are longer than the line-particle box is wide: its opened list is wider.
  RECT lineBox{};
  GetWindowRect(editor.Control(ui::组合框_牵线粒子), &lineBox);
  // Send gives -1 when the editor does not answer, which also fails this comparison.
  EXPECT_GT(e2e::Send(editor.Control(ui::组合框_牵线粒子), CB_GETDROPPEDWIDTH),
            lineBox.right - lineBox.left);
  editor.SelectComboItem(ui::组合框_粒子, 14);

  // Revisiting the pages must not refill the combos: the counts stay the same and the choices 11
  // and 14 are kept.
  ClickMenu(editor, 1);
  ClickMenu(editor, 2);
  ClickMenu(editor, 3);
  EXPECT_EQ(editor.ComboCount(ui::组合框_投掷物), 18);
  EXPECT_EQ(editor.ComboSelection(ui::组合框_投掷物), 11);
  EXPECT_EQ(editor.ComboCount(ui::组合框_粒子), 45);
  EXPECT_EQ(editor.ComboCount(ui::组合框_牵线粒子), 45);
  EXPECT_EQ(editor.ComboSelection(ui::组合框_粒子), 14);
  EXPECT_EQ(editor.ComboCount(ui::组合框_附魔), 30);
}

TEST(EditorExit, ExitButtonEndsWithCodeZeroAndCleansUpOnce) {
  Editor editor;
  ASSERT_TRUE(editor.Start());
  // Without a listener, Count would read 0 whatever the editor wrote.
  ASSERT_TRUE(editor.Debug().Listening());
  editor.Click(ui::超级按钮EX10);
  DWORD code = 1234;
  ASSERT_TRUE(editor.WaitForExit(10000, code));
  EXPECT_EQ(code, 0u);
  // Drained after the exit, so every text is collected before counting. One FreeGlobals shows that
  // the clean-up ran exactly once.
  editor.Debug().Drain();
  EXPECT_EQ(editor.Debug().Count("FreeGlobals"), 1);
}

TEST(EditorExit, ClosingTheWindowCleansUpOnce) {
  Editor editor;
  ASSERT_TRUE(editor.Start());
  ASSERT_TRUE(editor.Debug().Listening());
  // The window is closed from a page other than the first, with the projectile combo already
  // filled.
  ClickMenu(editor, 2);
  editor.Close();
  DWORD code = 1234;
  ASSERT_TRUE(editor.WaitForExit(10000, code));
  EXPECT_EQ(code, 0u);
  editor.Debug().Drain();
  EXPECT_EQ(editor.Debug().Count("FreeGlobals"), 1);
}

}  // namespace
