// End-to-end driver: runs the built editor from a fresh program folder and uses it as a person
// would (clicks, typing), reading its controls, message boxes, files and debug output.
#pragma once
#include <windows.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "kit/template.h"

namespace e2e {

// Waits until condition holds, checking every few milliseconds; false after timeoutMs.
bool WaitUntil(const std::function<bool()>& condition, DWORD timeoutMs = 5000);

// The Windows path of a folder or file on the Linux side of Wine (drive Z: is the root).
std::wstring WindowsPath(const std::string& unixPath);

// A message to another process's window with a bound, so a hung editor fails the test instead
// of stalling it; -1 when it was not answered in time.
LRESULT Send(HWND window, UINT message, WPARAM wParam = 0, LPARAM lParam = 0);

// Real mouse input at a screen point: a move, then downFlag and upFlag (MOUSEEVENTF_*); with
// no button flags only the move is sent.
void MouseAt(POINT point, DWORD downFlag, DWORD upFlag);

// A shown top-level window of the process with that class, whatever its title; nullptr if none.
HWND ShownWindowOfClass(DWORD processId, const wchar_t* className);

// A real press and release of a key (a virtual-key code), for the window with the keyboard focus.
void PressKey(WORD virtualKey);

// The screen's pixels in a rectangle of screen coordinates, copied in one go, so that they all
// show the same moment: 0x00RRGGBB, rows top down; no pixels when the copy failed.
struct ScreenPixels {
  RECT area{};
  std::vector<std::uint32_t> pixels;
  std::uint32_t At(POINT screenPoint) const;
};
ScreenPixels CaptureScreen(const RECT& area);
// The same from any device context, area in its coordinates. From a window's DC under Wine it is
// what the window's surface holds, painted but perhaps not on the screen yet.
ScreenPixels CopyPixels(HDC source, const RECT& area);

// Collects OutputDebugString texts of one process, through the system's DBWIN buffer.
class DebugOutput {
 public:
  DebugOutput();
  ~DebugOutput();
  DebugOutput(const DebugOutput&) = delete;
  DebugOutput& operator=(const DebugOutput&) = delete;
  bool Listening() const;
  void Follow(DWORD processId);
  // How many collected texts contain text.
  int Count(const std::string& text) const;
  // Returns once every text already written has been collected (call after the process ended).
  void Drain() const;

 private:
  struct State;
  std::unique_ptr<State> state_;
};

struct StartOptions {
  // Name of the program folder created under the temporary folder; made unique when empty.
  std::wstring folderName;
  // Current directory for the new process; the program folder's parent when empty.
  std::wstring currentDirectory;
  // The program file copied into the folder (a Windows path); the test build when empty.
  std::wstring program = {};
};

class Editor {
 public:
  Editor();
  ~Editor();  // ends the process if it still runs and removes the program folder
  Editor(const Editor&) = delete;
  Editor& operator=(const Editor&) = delete;

  // Copies VKTEditor.exe into a new program folder, starts it and waits until its main window
  // can be seen (shown, its opening fade over), so that a click reaches it.
  bool Start(const StartOptions& options = {});
  const std::wstring& ProgramFolder() const { return folder_; }
  HWND Window() const { return window_; }
  DWORD ProcessId() const { return processInfo_.dwProcessId; }
  const DebugOutput& Debug() const { return debug_; }

  // The control's window, found among the main window's descendants by its number.
  HWND Control(kit::ControlRef control) const;
  bool IsShown(kit::ControlRef control) const;  // visible, with every parent visible

  // The main window is shown and fully opaque.
  bool CanBeSeen() const;
  // Waits until the screen shows what the editor last drew: its UI thread answers, and no shown
  // window of the main window's tree waits for WM_PAINT. False after timeoutMs.
  bool WaitUntilPainted(DWORD timeoutMs = 5000) const;

  // Brings the main window to the front; false when it is not there within timeoutMs.
  bool Foreground(DWORD timeoutMs = 1000) const;
  // A left click at the control's centre, by real mouse input when the window has the focus.
  void Click(kit::ControlRef control);
  // Whether the last click went through SendInput (false: posted button messages instead).
  bool LastClickWasInput() const { return lastClickWasInput_; }
  // Moves the mouse pointer off the window, so that no control shows its hover look.
  void MoveMouseAway();
  // The colour the screen shows at (x, y) from the control's top-left corner.
  COLORREF PixelAt(kit::ControlRef control, int x, int y) const;
  void SetText(kit::ControlRef control, const std::wstring& text);
  std::wstring Text(kit::ControlRef control) const;

  int ComboCount(kit::ControlRef combo) const;
  std::wstring ComboItem(kit::ControlRef combo, int index) const;  // 0-based
  int ComboSelection(kit::ControlRef combo) const;                 // 0-based, -1 none
  void SelectComboItem(kit::ControlRef combo, int index);          // as a user choice
  int ListCount(kit::ControlRef list) const;
  std::wstring ListItem(kit::ControlRef list, int index) const;  // 0-based

  // Waits for the "提示：" message box of the editor, reads its text and presses OK.
  std::optional<std::wstring> AnswerMessageBox(DWORD timeoutMs = 5000);

  // A file under the program folder (relative path), whole, or nothing when it cannot be read.
  std::optional<std::vector<unsigned char>> ReadProgramFile(const std::wstring& relative) const;
  bool FolderExists(const std::wstring& relative) const;

  // The window as the screen shows it once painted, saved as a BMP file under the tests' output
  // folder; false when it did not finish painting.
  bool SaveScreenshot(const std::wstring& name) const;

  bool WaitForExit(DWORD timeoutMs, DWORD& exitCode);
  void Close();  // WM_CLOSE to the main window

 private:
  HWND Inner(kit::ControlRef control, const wchar_t* className) const;

  std::wstring folder_;
  PROCESS_INFORMATION processInfo_{};
  HWND window_ = nullptr;
  bool lastClickWasInput_ = false;
  DebugOutput debug_;
};

// The tests' output folder (screenshots), created on first use.
std::wstring OutputFolder();

}  // namespace e2e
