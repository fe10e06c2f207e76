// The appearance settings inside the real main window, built in this process from the editor's
// template: every edit box and list read back through the kit, the stored files checked exactly.
#include <gtest/gtest.h>
#include <windows.h>
#include <commctrl.h>

#include <filesystem>
#include <string>
#include <vector>

#include "editor/appearance.h"
#include "editor/editor_app.h"
#include "editor/glow.h"
#include "kit/kit.h"
#include "resources/main_window.h"
#include "resources/main_window_ids.h"
#include "tests/e2e_appearance/pictures.h"

namespace {

namespace fs = std::filesystem;
using Bytes = std::vector<unsigned char>;

// The text colour the boxes take when color.ini gives no font value. The slider also starts at
// this position on every start.
constexpr std::int32_t kDefaultColour = 65408;

// Each test gets its own empty settings folder, and the main window is loaded inside the test's
// own process, so stored files and kit properties can be read directly.
class AppearanceWindow : public ::testing::Test {
 protected:
  // Runs once for the whole suite, before any test loads the main window from the registered
  // template.
  static void SetUpTestSuite() {
    StartGlowModule();
    CreateShadowImages();
    RegisterMainWindowTemplate();
  }

  void SetUp() override {
    // The process id and the test name keep concurrent runs and separate tests apart. remove_all
    // clears anything left over from an earlier run with the same name.
    tools_ = fs::temp_directory_path() /
             ("vkt-appearance-" + std::to_string(GetCurrentProcessId()) + "-" +
              ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(tools_);
    fs::create_directories(tools_);
    // Points the editor's settings folder at this test's folder, so color.ini and background.dat
    // are read and written here.
    ToolsFolderPath = tools_.wstring() + L"\\";
  }

  // The window is destroyed before its folder is removed. The error_code overload keeps a failed
  // removal from throwing inside TearDown.
  void TearDown() override {
    CloseWindow();
    std::error_code error;
    fs::remove_all(tools_, error);
  }

  // Creates the main window as the program does: its creation handler restores the settings.
  void OpenWindow() { ASSERT_TRUE(kit::LoadWindow(ui::MainWindowNumber, 0, false)); }

  // After the window is destroyed, the messages it left queued are dispatched, so the next
  // OpenWindow starts with an empty queue. WM_QUIT is taken off the queue but not acted on.
  void CloseWindow() {
    if (HWND window = kit::GetWindowHandle(ui::MainWindowNumber)) DestroyWindow(window);
    // Closing the last window asks the message loop to end; there is none here.
    MSG message;
    while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
      if (message.message != WM_QUIT) DispatchMessageW(&message);
    }
  }

  // Because the creation handler restores the settings, a fresh window shows what a new run of the
  // program would load.
  void Restart() {
    CloseWindow();
    OpenWindow();
  }

  std::wstring Tools(const wchar_t* name) const { return (tools_ / name).wstring(); }

  void WriteColourFile(const std::string& content) {
    ASSERT_TRUE(pictures::WriteFile(Tools(L"color.ini"), Bytes(content.begin(), content.end())));
  }

  // Gives an empty string when color.ini is missing.
  std::string ColourFile() const {
    const Bytes bytes = pictures::ReadFile(Tools(L"color.ini"));
    return std::string(bytes.begin(), bytes.end());
  }

  // Moves the colour slider as a drag of its thumb would: new position, then the scroll note.
  static void MoveSlider(std::int32_t position) {
    HWND slider = kit::GetControlHandle(ui::滑块条EX2);
    ASSERT_NE(slider, nullptr);
    // The position goes into the slider itself, while the scroll message carries position 0 in its
    // high word. Since MoveSlider(255) still yields colour 255, the handler takes the colour from
    // the slider, so the position must be set first.
    SendMessageW(slider, TBM_SETPOS, TRUE, position);
    SendMessageW(GetParent(slider), WM_HSCROLL, MAKEWPARAM(TB_THUMBTRACK, 0),
                 reinterpret_cast<LPARAM>(slider));
  }

  static std::int32_t SliderPosition() {
    return kit::GetIntProperty(ui::滑块条EX2, kit::prop::SliderbarPosition);
  }

  static Bytes Background() {
    return kit::GetBytesProperty(ui::窗口EX1, kit::prop::WindowExBackgroundPicture);
  }

  fs::path tools_;
};

// Every edit box and list of the template shows colour; 50 boxes and 5 lists in all.
void ExpectTextColour(std::int32_t colour) {
  const kit::WindowTemplate& tmpl = ui::MainWindowTemplate();
  int boxes = 0, lists = 0;
  // Walks every row of the template and addresses each control by the main window number and the
  // row's number.
  for (std::size_t i = 0; i < tmpl.count; ++i) {
    const kit::ControlDef& row = tmpl.controls[i];
    const kit::ControlRef ref{ui::MainWindowNumber, row.number};
    if (row.kind == kit::Kind::EditboxEx) {
      ++boxes;
      EXPECT_EQ(kit::GetIntProperty(ref, kit::prop::EditboxTextColour), colour) << row.name;
    } else if (row.kind == kit::Kind::ListboxEx) {
      ++lists;
      EXPECT_EQ(kit::GetIntProperty(ref, kit::prop::ListboxTextColour), colour) << row.name;
    }
  }
  // The fixed counts catch an added or dropped box or list that would otherwise go unchecked.
  EXPECT_EQ(boxes, 50);
  EXPECT_EQ(lists, 5);
}

TEST_F(AppearanceWindow, WithoutStoredSettingsTextIsGreenAndNothingIsWritten) {
  OpenWindow();
  ExpectTextColour(kDefaultColour);
  EXPECT_TRUE(Background().empty());
  // Opening with no stored settings writes nothing, so the folder stays empty.
  EXPECT_TRUE(fs::is_empty(tools_));
}

TEST_F(AppearanceWindow, StoredColourValueDecidesTheTextColour) {
  // The leading decimal number is taken and anything after it is ignored: "16711680 blue" gives
  // 0xFF0000. Text with no number gives 0, "-1" stays -1, and a missing font key or a differently
  // named section keeps the default.
  const struct {
    const char* file;
    std::int32_t colour;
  } cases[] = {
      {"[color]\r\nfont=255\r\n", 0x0000FF},
      {"[color]\r\nfont=abc\r\n", 0},
      {"[color]\r\nfont=\r\n", 0},
      {"[color]\r\nfont=16711680 blue\r\n", 0xFF0000},
      {"[color]\r\nfont=-1\r\n", -1},
      {"[color]\r\nsize=12\r\n", kDefaultColour},
      {"[colour]\r\nfont=255\r\n", kDefaultColour},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.file);
    WriteColourFile(c.file);
    Restart();
    ExpectTextColour(c.colour);
    // Reading never rewrites the file.
    EXPECT_EQ(ColourFile(), c.file);
  }
}

TEST_F(AppearanceWindow, SliderStoresItsPositionAndRecoloursAtOnce) {
  // An existing section survives: the first slider move appends [color] after it.
  WriteColourFile("[window]\r\nleft=3\r\n");
  OpenWindow();
  MoveSlider(255);
  ExpectTextColour(255);
  EXPECT_EQ(ColourFile(), "[window]\r\nleft=3\r\n[color]\r\nfont=255\r\n");

  // Later moves rewrite the font line in place, in decimal (0xFFFFFF becomes 16777215), rather
  // than adding a second line.
  MoveSlider(0xFFFFFF);
  ExpectTextColour(0xFFFFFF);
  EXPECT_EQ(ColourFile(), "[window]\r\nleft=3\r\n[color]\r\nfont=16777215\r\n");

  MoveSlider(0);
  ExpectTextColour(0);
  EXPECT_EQ(ColourFile(), "[window]\r\nleft=3\r\n[color]\r\nfont=0\r\n");
}

TEST_F(AppearanceWindow, AfterRestartTextKeepsTheColourWhileTheSliderStartsOver) {
  OpenWindow();
  MoveSlider(0x00FF00);
  Restart();
  ExpectTextColour(0x00FF00);
  // Only the text colour is restored; the slider begins again at the default.
  EXPECT_EQ(SliderPosition(), kDefaultColour);
}

TEST_F(AppearanceWindow, UnwritableSettingsStillColourThisRun) {
  OpenWindow();
  // With the folder gone, the write cannot succeed, yet the colour still applies for this run and
  // the folder is not recreated.
  fs::remove_all(tools_);
  MoveSlider(255);
  ExpectTextColour(255);
  EXPECT_FALSE(fs::exists(tools_));
}

TEST_F(AppearanceWindow, StoredPictureIsShownInEachCommonFormat) {
  for (const wchar_t* format : {L"image/png", L"image/jpeg", L"image/bmp"}) {
    SCOPED_TRACE(std::string(format, format + wcslen(format)));
    const Bytes picture = pictures::Solid(format, RGB(0x20, 0xC0, 0x40));
    ASSERT_FALSE(picture.empty());
    ASSERT_TRUE(pictures::WriteFile(Tools(L"background.dat"), picture));
    Restart();
    // The window holds exactly the stored bytes for PNG, JPEG and BMP alike.
    EXPECT_EQ(Background(), picture);
  }
}

TEST_F(AppearanceWindow, StoredBytesThatAreNoPictureLeaveAPlainUsableWindow) {
  // An empty file and bytes that are not a picture both leave no picture. The window stays shown,
  // the slider still recolours, and the stored file is left untouched.
  for (const Bytes& stored : {Bytes{}, Bytes{'n', 'o', 't', ' ', 'a', ' ', 'p', 'n', 'g'}}) {
    ASSERT_TRUE(pictures::WriteFile(Tools(L"background.dat"), stored));
    Restart();
    EXPECT_TRUE(Background().empty());
    EXPECT_TRUE(IsWindowVisible(kit::GetWindowHandle(ui::MainWindowNumber)));
    MoveSlider(255);
    ExpectTextColour(255);
    EXPECT_EQ(pictures::ReadFile(Tools(L"background.dat")), stored);
  }
}

}  // namespace
