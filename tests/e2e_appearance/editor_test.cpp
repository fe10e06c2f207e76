// The appearance settings through the editor program as a user meets them: the colour page's
// slider, "背景图修改" with the real open-file dialog, and what a restart brings back.
#include <gtest/gtest.h>
#include <windows.h>
#include <commctrl.h>

#include <optional>
#include <string>
#include <vector>

#include "resources/main_window_ids.h"
#include "tests/e2e/driver.h"
#include "tests/e2e_appearance/pictures.h"

namespace {

using Bytes = std::vector<unsigned char>;
using e2e::Editor;
using e2e::WaitUntil;

constexpr COLORREF kDefaultColour = 65408;
constexpr COLORREF kPictureColour = RGB(0x20, 0xE0, 0x40);
const wchar_t kColourFile[] = L"Vekthorn\\Tools\\color.ini";
const wchar_t kBackgroundFile[] = L"Vekthorn\\Tools\\background.dat";
// A spot of the colour page with no control on it, where the window's background shows.
constexpr int kBackdropX = 600, kBackdropY = 400;

HWND FindChild(HWND window, kit::ControlRef control) {
  struct Search {
    std::uint32_t number;
    HWND found;
  } search{control.control, nullptr};
  EnumChildWindows(
      window,
      [](HWND child, LPARAM param) -> BOOL {
        auto* s = reinterpret_cast<Search*>(param);
        if (std::uint32_t(GetDlgCtrlID(child)) != s->number) return TRUE;
        s->found = child;
        return FALSE;
      },
      LPARAM(&search));
  return search.found;
}

// How many screen pixels of the control have exactly the colour, as text drawn in it does.
int CountColour(HWND control, COLORREF colour) {
  RECT box{};
  if (!GetWindowRect(control, &box)) return 0;
  HDC screen = GetDC(nullptr);
  int count = 0;
  for (int y = box.top; y < box.bottom; ++y)
    for (int x = box.left; x < box.right; ++x)
      if (GetPixel(screen, x, y) == colour) ++count;
  ReleaseDC(nullptr, screen);
  return count;
}

bool ShowsText(HWND control, COLORREF colour) {
  return WaitUntil([&] { return CountColour(control, colour) >= 12; });
}

std::int32_t SliderPosition(HWND slider) {
  DWORD_PTR position = 0;
  SendMessageTimeoutW(slider, TBM_GETPOS, 0, 0, SMTO_ABORTIFHUNG, 5000, &position);
  return std::int32_t(position);
}

COLORREF ScreenPixel(HWND control, int x, int y) {
  RECT box{};
  GetWindowRect(control, &box);
  HDC screen = GetDC(nullptr);
  const COLORREF colour = GetPixel(screen, box.left + x, box.top + y);
  ReleaseDC(nullptr, screen);
  return colour;
}

// The picture shows through the window's veil as a clearly green background.
bool LooksGreen(COLORREF pixel) {
  return GetGValue(pixel) > GetRValue(pixel) + 60 && GetGValue(pixel) > GetBValue(pixel) + 40;
}

std::string Text(const std::optional<Bytes>& bytes) {
  return bytes ? std::string(bytes->begin(), bytes->end()) : std::string("(missing)");
}

// Waits until the editor has handled everything before this call (its handlers do not pump).
bool Settled(HWND window) {
  DWORD_PTR result = 0;
  return SendMessageTimeoutW(window, WM_NULL, 0, 0, SMTO_ABORTIFHUNG, 10000, &result) != 0;
}

void OpenColourPage(Editor& editor) {
  editor.Click(ui::超级按钮EX5);
  ASSERT_TRUE(WaitUntil([&] { return editor.IsShown(ui::分组框EX7); }));
  editor.MoveMouseAway();
}

// A click on the colour slider of the shown colour page: the slider leaves the default, and
// its new value, given back in colour, is what color.ini holds.
void MoveSliderAndCheckStoredColour(Editor& editor, std::int32_t& colour) {
  editor.Click(ui::滑块条EX2);
  HWND slider = editor.Control(ui::滑块条EX2);
  ASSERT_TRUE(WaitUntil([&] { return SliderPosition(slider) != std::int32_t(kDefaultColour); }));
  ASSERT_TRUE(Settled(editor.Window()));
  colour = SliderPosition(slider);
  EXPECT_EQ(Text(editor.ReadProgramFile(kColourFile)),
            "[color]\r\nfont=" + std::to_string(colour) + "\r\n");
}

// The editor's open-file dialog (there is no other dialog of that process while it is up).
HWND FindFileDialog(DWORD processId) {
  struct Search {
    DWORD processId;
    HWND found;
  } search{processId, nullptr};
  EnumWindows(
      [](HWND window, LPARAM param) -> BOOL {
        auto* s = reinterpret_cast<Search*>(param);
        DWORD owner = 0;
        GetWindowThreadProcessId(window, &owner);
        wchar_t name[16] = {};
        GetClassNameW(window, name, 16);
        if (owner != s->processId || !IsWindowVisible(window) || std::wstring(name) != L"#32770")
          return TRUE;
        s->found = window;
        return FALSE;
      },
      LPARAM(&search));
  return search.found;
}

// "背景图修改", then the file's path typed into the dialog's file-name box and confirmed.
void ChooseBackground(Editor& editor, const std::wstring& path) {
  editor.Click(ui::按钮EX16);
  HWND dialog = nullptr;
  ASSERT_TRUE(WaitUntil([&] { return (dialog = FindFileDialog(editor.ProcessId())) != nullptr; }))
      << "no open-file dialog";
  // The file-name box: the combo box cmb13 of the Explorer-style dialog, or the edit edt1.
  HWND name = GetDlgItem(dialog, 0x47C);
  if (name == nullptr) name = GetDlgItem(dialog, 0x480);
  ASSERT_NE(name, nullptr);
  DWORD_PTR ignored = 0;
  SendMessageTimeoutW(name, WM_SETTEXT, 0, LPARAM(path.c_str()), SMTO_ABORTIFHUNG, 5000, &ignored);
  PostMessageW(dialog, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), LPARAM(GetDlgItem(dialog, IDOK)));
  ASSERT_TRUE(WaitUntil([&] { return !IsWindow(dialog); })) << "the dialog stayed open";
  ASSERT_TRUE(Settled(editor.Window()));
}

// A second run of the program in the folder an earlier run left behind, for what must survive a
// restart (the driver starts every run in a new folder).
class Rerun {
 public:
  explicit Rerun(const std::wstring& folder) {
    const std::wstring exe = folder + L"\\VKTEditor.exe";
    std::wstring commandLine = L"\"" + exe + L"\"";
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    if (!CreateProcessW(exe.c_str(), commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr,
                        nullptr, &startup, &process_))
      return;
    WaitUntil([&] { return (window_ = MainWindow()) != nullptr; }, 15000);
  }
  ~Rerun() {
    if (process_.hProcess == nullptr) return;
    if (window_ != nullptr) PostMessageW(window_, WM_CLOSE, 0, 0);
    if (WaitForSingleObject(process_.hProcess, 10000) != WAIT_OBJECT_0)
      TerminateProcess(process_.hProcess, 1);
    WaitForSingleObject(process_.hProcess, 10000);
    CloseHandle(process_.hProcess);
    CloseHandle(process_.hThread);
  }
  Rerun(const Rerun&) = delete;
  Rerun& operator=(const Rerun&) = delete;

  HWND Window() const { return window_; }
  HWND Control(kit::ControlRef control) const { return FindChild(window_, control); }

  void OpenColourPage() {
    SendMessageW(Control(ui::超级按钮EX5), BM_CLICK, 0, 0);
    WaitUntil([&] { return IsWindowVisible(Control(ui::分组框EX7)) != FALSE; });
  }

 private:
  HWND MainWindow() const {
    struct Search {
      DWORD processId;
      HWND found;
    } search{process_.dwProcessId, nullptr};
    EnumWindows(
        [](HWND window, LPARAM param) -> BOOL {
          auto* s = reinterpret_cast<Search*>(param);
          DWORD owner = 0;
          GetWindowThreadProcessId(window, &owner);
          wchar_t caption[32] = {};
          GetWindowTextW(window, caption, 32);
          if (owner != s->processId || !IsWindowVisible(window) ||
              std::wstring(caption) != L"VKT编辑器")
            return TRUE;
          s->found = window;
          return FALSE;
        },
        LPARAM(&search));
    return search.found;
  }

  PROCESS_INFORMATION process_{};
  HWND window_ = nullptr;
};

// Ends the editor through its window and waits, so its files can be changed before a rerun.
void Stop(Editor& editor) {
  editor.Close();
  DWORD code = 0;
  ASSERT_TRUE(editor.WaitForExit(10000, code));
}

TEST(AppearanceEndToEnd, FirstStartShowsDefaultGreenTextAndCreatesNoSettings) {
  Editor editor;
  ASSERT_TRUE(editor.Start());
  OpenColourPage(editor);
  EXPECT_TRUE(ShowsText(editor.Control(ui::F_测试项), kDefaultColour));
  EXPECT_EQ(SliderPosition(editor.Control(ui::滑块条EX2)), std::int32_t(kDefaultColour));
  ASSERT_TRUE(editor.WaitUntilPainted());
  EXPECT_FALSE(LooksGreen(editor.PixelAt(ui::分组框EX7, kBackdropX, kBackdropY)));
  EXPECT_TRUE(editor.SaveScreenshot(L"appearance-first-start"));
  Stop(editor);
  EXPECT_FALSE(editor.ReadProgramFile(kColourFile));
  EXPECT_FALSE(editor.ReadProgramFile(kBackgroundFile));
}

TEST(AppearanceEndToEnd, SliderColoursTheTextAndTheColourSurvivesARestart) {
  Editor editor;
  ASSERT_TRUE(editor.Start());
  OpenColourPage(editor);
  std::int32_t colour = 0;
  ASSERT_NO_FATAL_FAILURE(MoveSliderAndCheckStoredColour(editor, colour));
  editor.MoveMouseAway();
  EXPECT_TRUE(ShowsText(editor.Control(ui::F_测试项), COLORREF(colour)));
  EXPECT_TRUE(editor.SaveScreenshot(L"appearance-coloured-text"));

  // A box of another page, given text to show its colour.
  editor.SetText(ui::A_文件名, L"■■■■■■");
  editor.Click(ui::超级按钮EX1);
  ASSERT_TRUE(WaitUntil([&] { return editor.IsShown(ui::分组框EX1); }));
  editor.MoveMouseAway();
  EXPECT_TRUE(ShowsText(editor.Control(ui::A_文件名), COLORREF(colour)));
  EXPECT_LT(CountColour(editor.Control(ui::A_文件名), kDefaultColour), 12);

  Stop(editor);
  Rerun again(editor.ProgramFolder());
  ASSERT_NE(again.Window(), nullptr);
  again.OpenColourPage();
  EXPECT_TRUE(ShowsText(again.Control(ui::F_测试项), COLORREF(colour)));
  EXPECT_EQ(SliderPosition(again.Control(ui::滑块条EX2)), std::int32_t(kDefaultColour));
}

TEST(AppearanceEndToEnd, StoredColourValueIsUsedAtStart) {
  const struct {
    const char* value;
    COLORREF colour;
  } cases[] = {{"255", RGB(255, 0, 0)}, {"abc", RGB(0, 0, 0)}, {"", RGB(0, 0, 0)}};
  Editor editor;
  ASSERT_TRUE(editor.Start());
  Stop(editor);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.value);
    const std::string file = std::string("[color]\r\nfont=") + c.value + "\r\n";
    ASSERT_TRUE(pictures::WriteFile(editor.ProgramFolder() + L"\\" + kColourFile,
                                    Bytes(file.begin(), file.end())));
    Rerun again(editor.ProgramFolder());
    ASSERT_NE(again.Window(), nullptr);
    again.OpenColourPage();
    EXPECT_TRUE(ShowsText(again.Control(ui::F_测试项), c.colour));
    EXPECT_LT(CountColour(again.Control(ui::F_测试项), kDefaultColour), 12);
  }
}

TEST(AppearanceEndToEnd, ChosenPictureIsStoredShownAndBackAfterARestart) {
  Editor editor;
  ASSERT_TRUE(editor.Start());
  const std::wstring picturePath = editor.ProgramFolder() + L"\\绿色背景.png";
  const Bytes picture = pictures::Solid(L"image/png", kPictureColour, 320, 180);
  ASSERT_FALSE(picture.empty());
  ASSERT_TRUE(pictures::WriteFile(picturePath, picture));

  OpenColourPage(editor);
  ChooseBackground(editor, picturePath);
  EXPECT_EQ(editor.ReadProgramFile(kBackgroundFile), picture);
  EXPECT_TRUE(WaitUntil([&] {
    return LooksGreen(editor.PixelAt(ui::分组框EX7, kBackdropX, kBackdropY));
  }));
  EXPECT_TRUE(editor.SaveScreenshot(L"appearance-background-picture"));

  Stop(editor);
  Rerun again(editor.ProgramFolder());
  ASSERT_NE(again.Window(), nullptr);
  again.OpenColourPage();
  EXPECT_TRUE(WaitUntil([&] {
    return LooksGreen(ScreenPixel(again.Control(ui::分组框EX7), kBackdropX, kBackdropY));
  }));
}

// Hangul, "ö" and "ß" have no code in GBK: the settings are stored and found all the same, and a
// picture whose path holds them is read.
TEST(AppearanceEndToEnd, SettingsSurviveARestartInAProgramFolderGbkCannotName) {
  Editor editor;
  ASSERT_TRUE(editor.Start({L"VKT 한글 Größe", L""}));
  const std::wstring picturePath = editor.ProgramFolder() + L"\\그림 ß.png";
  const Bytes picture = pictures::Solid(L"image/png", kPictureColour, 320, 180);
  ASSERT_TRUE(pictures::WriteFile(picturePath, picture));

  OpenColourPage(editor);
  std::int32_t colour = 0;
  ASSERT_NO_FATAL_FAILURE(MoveSliderAndCheckStoredColour(editor, colour));
  ChooseBackground(editor, picturePath);
  EXPECT_EQ(editor.ReadProgramFile(kBackgroundFile), picture);

  Stop(editor);
  Rerun again(editor.ProgramFolder());
  ASSERT_NE(again.Window(), nullptr);
  again.OpenColourPage();
  EXPECT_TRUE(ShowsText(again.Control(ui::F_测试项), COLORREF(colour)));
  EXPECT_TRUE(WaitUntil([&] {
    return LooksGreen(ScreenPixel(again.Control(ui::分组框EX7), kBackdropX, kBackdropY));
  }));
}

TEST(AppearanceEndToEnd, UnreadableChoiceKeepsTheStoredPicture) {
  Editor editor;
  ASSERT_TRUE(editor.Start());
  const Bytes picture = pictures::Solid(L"image/bmp", kPictureColour);
  const std::wstring picturePath = editor.ProgramFolder() + L"\\picture.bmp";
  const std::wstring lockedPath = editor.ProgramFolder() + L"\\locked.png";
  ASSERT_TRUE(pictures::WriteFile(picturePath, picture));
  ASSERT_TRUE(pictures::WriteFile(lockedPath, pictures::Solid(L"image/png", RGB(200, 0, 0))));

  OpenColourPage(editor);
  ChooseBackground(editor, picturePath);
  ASSERT_EQ(editor.ReadProgramFile(kBackgroundFile), picture);

  // Held open with no sharing, the file exists for the dialog but cannot be read by the editor.
  HANDLE lock = CreateFileW(lockedPath.c_str(), GENERIC_READ | GENERIC_WRITE, 0, nullptr,
                            OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
  ASSERT_NE(lock, INVALID_HANDLE_VALUE);
  ChooseBackground(editor, lockedPath);
  CloseHandle(lock);
  EXPECT_EQ(editor.ReadProgramFile(kBackgroundFile), picture);
  // The page repaints once the dialog has gone: read the screen when it has.
  ASSERT_TRUE(editor.WaitUntilPainted());
  EXPECT_TRUE(LooksGreen(editor.PixelAt(ui::分组框EX7, kBackdropX, kBackdropY)));
}

TEST(AppearanceEndToEnd, FileThatIsNoPictureIsCopiedTakesThePictureAwayAndTheWindowStaysUsable) {
  Editor editor;
  ASSERT_TRUE(editor.Start());
  const std::string note = "not a picture\r\n";
  const std::wstring notePath = editor.ProgramFolder() + L"\\note.png";
  ASSERT_TRUE(pictures::WriteFile(notePath, Bytes(note.begin(), note.end())));
  const std::wstring picturePath = editor.ProgramFolder() + L"\\green.png";
  ASSERT_TRUE(pictures::WriteFile(picturePath, pictures::Solid(L"image/png", kPictureColour)));

  OpenColourPage(editor);
  const COLORREF bare = editor.PixelAt(ui::分组框EX7, kBackdropX, kBackdropY);
  ASSERT_FALSE(LooksGreen(bare));
  ChooseBackground(editor, picturePath);
  ASSERT_TRUE(WaitUntil([&] {
    return LooksGreen(editor.PixelAt(ui::分组框EX7, kBackdropX, kBackdropY));
  }));

  // The copy is made whatever the bytes are; bytes the kit cannot decode leave no picture, so
  // the window looks as it did before any was chosen.
  ChooseBackground(editor, notePath);
  EXPECT_EQ(Text(editor.ReadProgramFile(kBackgroundFile)), note);
  EXPECT_TRUE(WaitUntil([&] {
    return editor.PixelAt(ui::分组框EX7, kBackdropX, kBackdropY) == bare;
  })) << std::hex << editor.PixelAt(ui::分组框EX7, kBackdropX, kBackdropY) << " instead of "
      << bare;

  // Still answering: the slider works as before.
  editor.Click(ui::滑块条EX2);
  ASSERT_TRUE(WaitUntil([&] { return editor.ReadProgramFile(kColourFile).has_value(); }));
  EXPECT_TRUE(editor.SaveScreenshot(L"appearance-no-picture"));
}

}  // namespace
