// End-to-end driver for the editor under Wine or Windows: process, windows, input, files, output.
#include "tests/e2e/driver.h"

#include <atomic>
#include <cstdio>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <thread>
#include <utility>

namespace e2e {
namespace {

// Send gives up on a window that is hung or slow to answer after this many milliseconds, and
// returns -1 in that case.
constexpr DWORD kMessageTimeoutMs = 5000;
// Start matches this exact title to find the main window among the editor's visible top-level
// windows.
const wchar_t kMainCaption[] = L"VKT编辑器";
// AnswerMessageBox answers only dialogs with exactly this title.
const wchar_t kMessageBoxCaption[] = L"提示：";

// Converts UTF-8 to UTF-16 in two passes: the first call measures the result and the second fills
// a string of that size. Empty input returns at once without calling the API.
std::wstring Widen(const std::string& utf8) {
  if (utf8.empty()) return {};
  const int n = MultiByteToWideChar(CP_UTF8, 0, utf8.data(), int(utf8.size()), nullptr, 0);
  std::wstring wide(n, L'\0');
  MultiByteToWideChar(CP_UTF8, 0, utf8.data(), int(utf8.size()), wide.data(), n);
  return wide;
}


// The buffer holds 128 characters, so a longer class name is cut to 127 and then never equals a
// longer wanted name.
std::wstring ClassOf(HWND window) {
  wchar_t name[128] = {};
  GetClassNameW(window, name, 128);
  return name;
}

// Goes through Send, so it reads another process's window and gives up after the timeout. A failed
// length query (-1) or a zero length gives empty text. The extra character holds the terminating
// zero, and the result is cut to the count WM_GETTEXT reports having copied.
std::wstring TextOf(HWND window) {
  const LRESULT length = Send(window, WM_GETTEXTLENGTH);
  if (length <= 0) return {};
  std::wstring text(size_t(length) + 1, L'\0');
  const LRESULT copied = Send(window, WM_GETTEXT, WPARAM(text.size()), LPARAM(text.data()));
  text.resize(copied > 0 ? size_t(copied) : 0);
  return text;
}

// Passed through EnumWindows' LPARAM. found stays null when no window matches.
struct TopLevelSearch {
  DWORD processId;
  const wchar_t* className;  // nullptr: any class
  const wchar_t* caption;    // nullptr: any title
  HWND found;
};

// Returning FALSE stops the enumeration at the first match. Windows of other processes and hidden
// windows are skipped before any name is read.
BOOL CALLBACK FindTopLevel(HWND window, LPARAM param) {
  auto* search = reinterpret_cast<TopLevelSearch*>(param);
  DWORD owner = 0;
  GetWindowThreadProcessId(window, &owner);
  if (owner != search->processId || !IsWindowVisible(window)) return TRUE;
  if (search->className && ClassOf(window) != search->className) return TRUE;
  // A title longer than 63 characters is cut here, so it can never equal a longer wanted caption.
  wchar_t caption[64] = {};
  GetWindowTextW(window, caption, 64);  // a top-level window's own title needs no message
  if (search->caption && std::wstring(caption) != search->caption) return TRUE;
  search->found = window;
  return FALSE;
}

HWND FindWindowOf(DWORD processId, const wchar_t* className, const wchar_t* caption) {
  TopLevelSearch search{processId, className, caption, nullptr};
  EnumWindows(FindTopLevel, LPARAM(&search));
  return search.found;
}

// The search state for FindChild. number is compared with each descendant's control ID.
struct ChildSearch {
  std::uint32_t number;
  HWND found;
};

// EnumChildWindows visits every descendant, not only direct children, so a nested control with the
// number is found too. The first one visited wins.
BOOL CALLBACK FindChild(HWND window, LPARAM param) {
  auto* search = reinterpret_cast<ChildSearch*>(param);
  if (std::uint32_t(GetDlgCtrlID(window)) != search->number) return TRUE;
  search->found = window;
  return FALSE;
}

// The search state for FindClass. found stays null when no descendant has the class.
struct ClassSearch {
  const wchar_t* className;
  HWND found;
};

BOOL CALLBACK FindClass(HWND window, LPARAM param) {
  auto* search = reinterpret_cast<ClassSearch*>(param);
  if (ClassOf(window) != search->className) return TRUE;
  search->found = window;
  return FALSE;
}

// Never stops the enumeration. It keeps the longest Static text seen, so a short label or an empty
// control cannot take the place of the message.
BOOL CALLBACK CollectStatic(HWND window, LPARAM param) {
  auto* longest = reinterpret_cast<std::wstring*>(param);
  if (ClassOf(window) == L"Static") {
    std::wstring text = TextOf(window);
    if (text.size() > longest->size()) *longest = std::move(text);
  }
  return TRUE;
}

// GetTempPathW ends the path with a backslash. It is dropped so callers can join parts with their
// own "\\".
std::wstring TempFolder() {
  wchar_t buffer[MAX_PATH + 1] = {};
  GetTempPathW(MAX_PATH + 1, buffer);
  std::wstring path = buffer;
  if (!path.empty() && path.back() == L'\\') path.pop_back();
  return path;
}

// The process id, a per-process counter and the tick count together keep two test runs, and two
// starts in one run, from sharing a folder.
std::wstring UniqueName() {
  static int counter = 0;
  return L"vkt-e2e-" + std::to_wstring(GetCurrentProcessId()) + L"-" + std::to_wstring(++counter) +
         L"-" + std::to_wstring(GetTickCount64());
}

// Writes the pixels as a 32-bit top-down BMP file.
bool WriteBmp(const std::wstring& path, const ScreenPixels& shot) {
  // The pixels must be width × height values in row order, as CopyPixels fills them.
  const LONG width = shot.area.right - shot.area.left, height = shot.area.bottom - shot.area.top;
  if (shot.pixels.empty()) return false;
  BITMAPINFOHEADER info{};
  info.biSize = sizeof info;
  info.biWidth = width;
  // A negative height marks the rows as top-down, matching the order of the pixels.
  info.biHeight = -height;
  info.biPlanes = 1;
  info.biBitCount = 32;
  info.biCompression = BI_RGB;
  info.biSizeImage = DWORD(shot.pixels.size() * sizeof(std::uint32_t));
  BITMAPFILEHEADER file{};
  file.bfType = 0x4D42;
  // The pixels follow the two headers directly, since 32-bit BI_RGB data has no palette.
  file.bfOffBits = sizeof file + sizeof info;
  file.bfSize = file.bfOffBits + info.biSizeImage;
  std::ofstream out(std::filesystem::path(path), std::ios::binary);
  out.write(reinterpret_cast<const char*>(&file), sizeof file);
  out.write(reinterpret_cast<const char*>(&info), sizeof info);
  out.write(reinterpret_cast<const char*>(shot.pixels.data()), std::streamsize(info.biSizeImage));
  // The stream's state after all three writes, so false if opening the file or any write failed.
  return bool(out);
}

// The text of item index of a list or combo box, through the class's length and text messages.
std::wstring ItemText(HWND box, UINT lengthMessage, UINT textMessage, int index) {
  // A failed send, or the -1 a list or combo box returns for an index out of range, gives empty
  // text.
  const LRESULT length = Send(box, lengthMessage, WPARAM(index));
  if (length < 0) return {};
  std::wstring text(size_t(length) + 1, L'\0');
  const LRESULT copied = Send(box, textMessage, WPARAM(index), LPARAM(text.data()));
  text.resize(copied > 0 ? size_t(copied) : 0);
  return text;
}

// Whether a shown window has an update region its WM_PAINT has not yet cleared (the region is
// kept by the system, so this reads across processes).
bool WaitsForPaint(HWND window) {
  // GetUpdateRect with a null rectangle is nonzero exactly when the update region is not empty.
  return IsWindowVisible(window) && GetUpdateRect(window, nullptr, FALSE);
}

// Sets the flag and stops at the first child that still waits for WM_PAINT.
BOOL CALLBACK CheckPaint(HWND window, LPARAM param) {
  if (!WaitsForPaint(window)) return TRUE;
  *reinterpret_cast<bool*>(param) = true;
  return FALSE;
}

}  // namespace

// Returns -1 on a failed or timed-out send. A caller cannot tell this apart from a handler that
// really returned -1.
LRESULT Send(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  DWORD_PTR result = 0;
  if (!SendMessageTimeoutW(window, message, wParam, lParam, SMTO_ABORTIFHUNG, kMessageTimeoutMs,
                           &result))
    return -1;
  return LRESULT(result);
}

// Absolute coordinates are scaled to 0..65535 across the primary screen. For example, with a width
// of 1920, x = 959 gives 959 × 65535 / 1919 = 32750. The 64-bit product keeps the multiplication
// from overflowing.
void MouseAt(POINT point, DWORD downFlag, DWORD upFlag) {
  const int width = GetSystemMetrics(SM_CXSCREEN), height = GetSystemMetrics(SM_CYSCREEN);
  INPUT inputs[3] = {};
  for (INPUT& input : inputs) {
    input.type = INPUT_MOUSE;
    input.mi.dx = LONG(point.x * 65535LL / (width - 1));
    input.mi.dy = LONG(point.y * 65535LL / (height - 1));
    input.mi.dwFlags = MOUSEEVENTF_ABSOLUTE;
  }
  // Every event carries the point: a button event without one lands wherever the system's
  // pointer is when it is handled, and under Wine a late pointer update from the X server (the
  // warp of an earlier move) can put it back on the previous target.
  for (INPUT& input : inputs) input.mi.dwFlags |= MOUSEEVENTF_MOVE;
  // inputs[0] is a plain move. With downFlag 0 only that move is sent. Otherwise the move, press
  // and release go in one SendInput call, so no other input is inserted between them.
  inputs[1].mi.dwFlags |= downFlag;
  inputs[2].mi.dwFlags |= upFlag;
  SendInput(downFlag ? 3 : 1, inputs, sizeof(INPUT));
}

// Key down, then key up for the same virtual key, in one SendInput call.
void PressKey(WORD virtualKey) {
  INPUT keys[2] = {};
  for (INPUT& key : keys) {
    key.type = INPUT_KEYBOARD;
    key.ki.wVk = virtualKey;
  }
  keys[1].ki.dwFlags = KEYEVENTF_KEYUP;
  SendInput(2, keys, sizeof(INPUT));
}

// The first visible top-level window of the process with the class, whatever its title; null when
// there is none.
HWND ShownWindowOfClass(DWORD processId, const wchar_t* className) {
  return FindWindowOf(processId, className, nullptr);
}

// The condition is checked before the deadline, so a timeout of 0 still checks it once, and a
// condition that becomes true at the deadline still counts.
bool WaitUntil(const std::function<bool()>& condition, DWORD timeoutMs) {
  const ULONGLONG end = GetTickCount64() + timeoutMs;
  for (;;) {
    if (condition()) return true;
    if (GetTickCount64() >= end) return false;
    // A short yield between checks; the condition, not the pause, decides.
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
}

// A point outside the area gives 0, the same as a black pixel.
std::uint32_t ScreenPixels::At(POINT screenPoint) const {
  const LONG width = area.right - area.left;
  const LONG x = screenPoint.x - area.left, y = screenPoint.y - area.top;
  if (x < 0 || y < 0 || x >= width || y >= area.bottom - area.top) return 0;
  // Row-major order: the point (3, 2) in an area 100 pixels wide is index 2 × 100 + 3 = 203.
  const size_t index = size_t(y) * size_t(width) + size_t(x);
  return index < pixels.size() ? pixels[index] : 0;
}

// Copies the area through BitBlt into a top-down 32-bit DIB section. The pixels stay empty when
// the area is empty or the copy fails.
ScreenPixels CopyPixels(HDC source, const RECT& area) {
  ScreenPixels shot{area, {}};
  const int width = area.right - area.left, height = area.bottom - area.top;
  if (width <= 0 || height <= 0) return shot;
  BITMAPINFO info{};
  info.bmiHeader.biSize = sizeof info.bmiHeader;
  info.bmiHeader.biWidth = width;
  info.bmiHeader.biHeight = -height;
  info.bmiHeader.biPlanes = 1;
  info.bmiHeader.biBitCount = 32;
  void* bits = nullptr;
  HDC memory = CreateCompatibleDC(source);
  HBITMAP bitmap = CreateDIBSection(source, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
  HGDIOBJ old = SelectObject(memory, bitmap);
  if (bits && BitBlt(memory, 0, 0, width, height, source, area.left, area.top, SRCCOPY)) {
    // Makes sure GDI has finished writing the bits before they are read through the pointer.
    GdiFlush();
    const auto* pixels = static_cast<const std::uint32_t*>(bits);
    shot.pixels.assign(pixels, pixels + size_t(width) * size_t(height));
    // The top byte is cleared so that only the colour channels take part in comparisons.
    for (std::uint32_t& pixel : shot.pixels) pixel &= 0xFFFFFF;
  }
  // The old bitmap is selected back first, because a bitmap that is still selected into a DC
  // cannot be deleted.
  SelectObject(memory, old);
  DeleteObject(bitmap);
  DeleteDC(memory);
  return shot;
}

ScreenPixels CaptureScreen(const RECT& area) {
  HDC screen = GetDC(nullptr);
  ScreenPixels shot = CopyPixels(screen, area);
  ReleaseDC(nullptr, screen);
  return shot;
}

// Prefixes Wine's Z: drive, which maps the Unix root: "/tmp/a" becomes "Z:\tmp\a".
std::wstring WindowsPath(const std::string& unixPath) {
  std::wstring path = L"Z:" + Widen(unixPath);
  for (wchar_t& c : path)
    if (c == L'/') c = L'\\';
  return path;
}

// Creates the folder if it is missing, ignores any error, and returns the path either way.
std::wstring OutputFolder() {
  const std::wstring folder = WindowsPath(VKT_TEST_OUTPUT_DIR);
  std::error_code error;
  std::filesystem::create_directories(std::filesystem::path(folder), error);
  return folder;
}

// DBWIN protocol: a writer takes the mutex, waits for BUFFER_READY, fills the shared buffer
// (process id, then the text) and signals DATA_READY; the reader copies it and signals back.
struct DebugOutput::State {
  // Named objects shared with every process that writes debug output.
  HANDLE mutex = nullptr, bufferReady = nullptr, dataReady = nullptr, mapping = nullptr;
  const unsigned char* view = nullptr;
  std::thread reader;
  std::atomic<bool> stop{false};
  // Counts the reader's 50 ms waits that ended without data. Drain compares this count against
  // itself.
  std::atomic<unsigned> idleWaits{0};
  // Guards texts and processId, which the reader thread and the test thread both use.
  mutable std::mutex lock;
  // Every text received, with the id of the sending process, including texts from other processes.
  std::vector<std::pair<DWORD, std::string>> texts;
  DWORD processId = 0;
};

// The reader thread starts only when every named object and the view exist. Otherwise the object
// stays silent and Listening reports false.
DebugOutput::DebugOutput() : state_(std::make_unique<State>()) {
  State& s = *state_;
  s.mutex = CreateMutexW(nullptr, FALSE, L"DBWinMutex");
  s.bufferReady = CreateEventW(nullptr, FALSE, FALSE, L"DBWIN_BUFFER_READY");
  s.dataReady = CreateEventW(nullptr, FALSE, FALSE, L"DBWIN_DATA_READY");
  s.mapping = CreateFileMappingW(INVALID_HANDLE_VALUE, nullptr, PAGE_READWRITE, 0, 4096,
                                 L"DBWIN_BUFFER");
  if (s.mapping)
    s.view = static_cast<const unsigned char*>(MapViewOfFile(s.mapping, FILE_MAP_READ, 0, 0, 4096));
  if (!Listening()) return;
  // The thread holds a reference to the State, whose address stays fixed inside the unique_ptr.
  // The destructor joins the thread before the State is freed.
  s.reader = std::thread([&s] {
    // Signals first, so that a writer can deliver its first text.
    SetEvent(s.bufferReady);
    while (!s.stop) {
      // The 50 ms limit makes the loop check the stop flag at least that often.
      if (WaitForSingleObject(s.dataReady, 50) != WAIT_OBJECT_0) {
        ++s.idleWaits;
        continue;
      }
      DWORD pid = 0;
      memcpy(&pid, s.view, sizeof pid);
      const char* text = reinterpret_cast<const char*>(s.view + sizeof pid);
      {
        std::lock_guard<std::mutex> guard(s.lock);
        // strnlen is bounded by the space after the process id, so a text without a terminating
        // zero cannot run past the view.
        s.texts.emplace_back(pid, std::string(text, strnlen(text, 4096 - sizeof pid)));
      }
      // The buffer is handed back only after the text has been copied out.
      SetEvent(s.bufferReady);
    }
  });
}

DebugOutput::~DebugOutput() {
  State& s = *state_;
  // The thread is stopped and joined before the view and events it reads are released.
  s.stop = true;
  if (s.reader.joinable()) s.reader.join();
  if (s.view) UnmapViewOfFile(s.view);
  for (HANDLE h : {s.mapping, s.dataReady, s.bufferReady, s.mutex})
    if (h) CloseHandle(h);
}

bool DebugOutput::Listening() const {
  return state_->mutex && state_->bufferReady && state_->dataReady && state_->view;
}

// Texts received before this call stay stored and count once their process id matches.
void DebugOutput::Follow(DWORD processId) {
  std::lock_guard<std::mutex> guard(state_->lock);
  state_->processId = processId;
}

// Counts the followed process's texts that contain text. Each text counts once, however often it
// contains the match.
int DebugOutput::Count(const std::string& text) const {
  std::lock_guard<std::mutex> guard(state_->lock);
  int count = 0;
  for (const auto& [pid, line] : state_->texts)
    if (pid == state_->processId && line.find(text) != std::string::npos) ++count;
  return count;
}

// Returns when the reader has had two empty waits since the call, or after 2 seconds. For example,
// if idleWaits is 7 at the start, it waits until the count reaches 9.
void DebugOutput::Drain() const {
  if (!Listening()) return;
  // Two empty waits of the reader in a row: nothing was pending when the first began.
  const unsigned start = state_->idleWaits;
  WaitUntil([&] { return state_->idleWaits >= start + 2; }, 2000);
}

Editor::Editor() = default;

// Ends an editor that is still running, waiting up to 10 seconds, then deletes its folder along
// with everything written there.
Editor::~Editor() {
  if (processInfo_.hProcess) {
    if (WaitForSingleObject(processInfo_.hProcess, 0) == WAIT_TIMEOUT) {
      TerminateProcess(processInfo_.hProcess, 1);
      WaitForSingleObject(processInfo_.hProcess, 10000);
    }
    CloseHandle(processInfo_.hProcess);
    CloseHandle(processInfo_.hThread);
  }
  if (!folder_.empty()) {
    std::error_code error;
    std::filesystem::remove_all(std::filesystem::path(folder_), error);
  }
}

// Copies the program into a fresh folder, starts it, follows its debug output and waits for a main
// window that accepts clicks. Each failing step prints its cause and returns false.
bool Editor::Start(const StartOptions& options) {
  // Says which step failed and why, so that a start that fails shows its cause in the test's log.
  const auto failed = [](const char* step) {
    std::fprintf(stderr, "editor start: %s failed, error %lu\n", step, GetLastError());
    return false;
  };
  const std::wstring temp = TempFolder();
  // A given folderName is fixed, so the folder is removed first to clear what an earlier run left
  // in it.
  folder_ = temp + L"\\" + (options.folderName.empty() ? UniqueName() : options.folderName);
  std::error_code error;
  std::filesystem::remove_all(std::filesystem::path(folder_), error);
  if (!CreateDirectoryW(folder_.c_str(), nullptr)) return failed("making the program folder");
  const std::wstring exe = folder_ + L"\\VKTEditor.exe";
  const std::wstring program =
      options.program.empty() ? WindowsPath(VKT_EDITOR_EXE) : options.program;
  if (!CopyFileW(program.c_str(), exe.c_str(), FALSE)) return failed("copying the program");

  // By default the editor runs with the temp folder as its current directory, not its own folder.
  const std::wstring directory =
      options.currentDirectory.empty() ? temp : options.currentDirectory;
  // A writable string, because CreateProcessW may change the command line it is given.
  std::wstring commandLine = L"\"" + exe + L"\"";
  STARTUPINFOW startup{};
  startup.cb = sizeof startup;
  if (!CreateProcessW(exe.c_str(), commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr,
                      directory.c_str(), &startup, &processInfo_))
    return failed("starting the program");
  // Followed before the waits, so that debug output written during startup counts.
  debug_.Follow(processInfo_.dwProcessId);
  WaitForInputIdle(processInfo_.hProcess, 15000);
  // Stops at the main window or at the end of the process, whichever comes first.
  WaitUntil(
      [&] {
        window_ = FindWindowOf(processInfo_.dwProcessId, nullptr, kMainCaption);
        return window_ != nullptr ||
               WaitForSingleObject(processInfo_.hProcess, 0) != WAIT_TIMEOUT;
      },
      15000);
  if (window_ == nullptr) {
    // Starts as STILL_ACTIVE, so a failed GetExitCodeProcess reads as still running.
    DWORD code = STILL_ACTIVE;
    GetExitCodeProcess(processInfo_.hProcess, &code);
    std::fprintf(stderr, "editor start: no main window; the process %s (exit code %lu)\n",
                 code == STILL_ACTIVE ? "still runs" : "ended", code);
    return false;
  }
  // A window still fading in may not take a click yet: at alpha 0 a layered window lets clicks
  // through to whatever is below it.
  if (WaitUntil([&] { return CanBeSeen(); })) return true;
  std::fprintf(stderr, "editor start: the main window did not become visible\n");
  return false;
}

// The window must be visible and not minimized. A layered window must also be fully opaque or have
// no alpha set, and it counts as unseen when its attributes cannot be read.
bool Editor::CanBeSeen() const {
  if (!window_ || !IsWindowVisible(window_) || IsIconic(window_)) return false;
  if (!(GetWindowLongPtrW(window_, GWL_EXSTYLE) & WS_EX_LAYERED)) return true;
  BYTE alpha = 0;
  DWORD flags = 0;
  return GetLayeredWindowAttributes(window_, nullptr, &alpha, &flags) &&
         (!(flags & LWA_ALPHA) || alpha == 255);
}

// Send returns 0 for a handled WM_NULL and -1 on timeout, so any nonzero answer means not yet. The
// main window and every descendant must have empty update regions.
bool Editor::WaitUntilPainted(DWORD timeoutMs) const {
  return WaitUntil(
      [&] {
        // The first answer: every message sent before is handled. The second comes after the
        // UI thread last went back to its queue, where Wine hands what was drawn to the screen.
        if (!CanBeSeen() || Send(window_, WM_NULL) != 0) return false;
        if (WaitsForPaint(window_)) return false;
        bool pending = false;
        EnumChildWindows(window_, CheckPaint, LPARAM(&pending));
        return !pending && Send(window_, WM_NULL) == 0;
      },
      timeoutMs);
}

// Looks up the control by its number among all descendants of the main window. The result is null
// without a main window or a match.
HWND Editor::Control(kit::ControlRef control) const {
  ChildSearch search{control.control, nullptr};
  if (window_) EnumChildWindows(window_, FindChild, LPARAM(&search));
  return search.found;
}

bool Editor::IsShown(kit::ControlRef control) const {
  HWND window = Control(control);
  return window && IsWindowVisible(window);
}

// Returns the control itself when it already has the class or contains no descendant of that
// class. It is null only when the control is missing.
HWND Editor::Inner(kit::ControlRef control, const wchar_t* className) const {
  HWND outer = Control(control);
  if (!outer || ClassOf(outer) == className) return outer;
  ClassSearch search{className, nullptr};
  EnumChildWindows(outer, FindClass, LPARAM(&search));
  return search.found ? search.found : outer;
}

// True once the system reports the main window in the foreground within the timeout.
bool Editor::Foreground(DWORD timeoutMs) const {
  if (GetForegroundWindow() != window_) SetForegroundWindow(window_);
  return WaitUntil([&] { return GetForegroundWindow() == window_; }, timeoutMs);
}

// Clicks the centre of the control's screen rectangle. Real mouse input is sent only when the
// editor is in the foreground, and lastClickWasInput_ records which path was taken.
void Editor::Click(kit::ControlRef control) {
  HWND target = Control(control);
  if (!target) return;
  RECT box{};
  GetWindowRect(target, &box);
  const int x = (box.left + box.right) / 2, y = (box.top + box.bottom) / 2;
  lastClickWasInput_ = Foreground();
  if (lastClickWasInput_) {
    MouseAt(POINT{x, y}, MOUSEEVENTF_LEFTDOWN, MOUSEEVENTF_LEFTUP);
    return;
  }
  // Without the focus, Wine may drop real input: post what a click would deliver instead.
  if (ClassOf(target) == L"Button") {
    // Posted, so the click is queued and Click returns without waiting for it to be handled.
    PostMessageW(target, BM_CLICK, 0, 0);
    return;
  }
  // Other controls get a posted press and release at the same point in client coordinates.
  POINT point{x, y};
  ScreenToClient(target, &point);
  PostMessageW(target, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(point.x, point.y));
  PostMessageW(target, WM_LBUTTONUP, 0, MAKELPARAM(point.x, point.y));
}

void Editor::MoveMouseAway() {
  RECT box{};
  GetWindowRect(window_, &box);
  // Moves the pointer 20 pixels past the bottom-right corner of the main window. The wait then
  // checks only that the x position has been reached, for up to 1 second.
  SetCursorPos(box.right + 20, box.bottom + 20);
  // The control under the pointer learns it has gone once its window sees a mouse message.
  POINT point{};
  WaitUntil([&] { return GetCursorPos(&point) && point.x == box.right + 20; }, 1000);
}

// Reads the screen, so a window covering the control gives its own colour. Offsets are measured
// from the top-left of the control's window, and a missing control gives CLR_INVALID.
COLORREF Editor::PixelAt(kit::ControlRef control, int x, int y) const {
  RECT box{};
  HWND target = Control(control);
  if (!target || !GetWindowRect(target, &box)) return CLR_INVALID;
  HDC screen = GetDC(nullptr);
  const COLORREF colour = GetPixel(screen, box.left + x, box.top + y);
  ReleaseDC(nullptr, screen);
  return colour;
}

void Editor::SetText(kit::ControlRef control, const std::wstring& text) {
  Send(Inner(control, L"Edit"), WM_SETTEXT, 0, LPARAM(text.c_str()));
}

std::wstring Editor::Text(kit::ControlRef control) const {
  return TextOf(Inner(control, L"Edit"));
}

int Editor::ComboCount(kit::ControlRef combo) const {
  // -1 when the send fails.
  return int(Send(Inner(combo, L"ComboBox"), CB_GETCOUNT));
}

std::wstring Editor::ComboItem(kit::ControlRef combo, int index) const {
  return ItemText(Inner(combo, L"ComboBox"), CB_GETLBTEXTLEN, CB_GETLBTEXT, index);
}

int Editor::ComboSelection(kit::ControlRef combo) const {
  // -1 both for no selection and for a failed send.
  return int(Send(Inner(combo, L"ComboBox"), CB_GETCURSEL));
}

void Editor::SelectComboItem(kit::ControlRef combo, int index) {
  HWND box = Inner(combo, L"ComboBox");
  // CB_SETCURSEL does not notify the parent, so the CBN_SELCHANGE a user's choice would send is
  // sent to the parent by hand.
  Send(box, CB_SETCURSEL, WPARAM(index));
  Send(GetParent(box), WM_COMMAND, MAKEWPARAM(LOWORD(GetDlgCtrlID(box)), CBN_SELCHANGE),
       LPARAM(box));
}

int Editor::ListCount(kit::ControlRef list) const {
  return int(Send(Inner(list, L"ListBox"), LB_GETCOUNT));
}

std::wstring Editor::ListItem(kit::ControlRef list, int index) const {
  return ItemText(Inner(list, L"ListBox"), LB_GETTEXTLEN, LB_GETTEXT, index);
}

// Waits for a dialog-class window with the message caption, reads its longest Static text, and
// presses OK by posting the command. It returns the text even if the box does not close in time,
// and returns nothing if no box appears.
std::optional<std::wstring> Editor::AnswerMessageBox(DWORD timeoutMs) {
  HWND box = nullptr;
  if (!WaitUntil(
          [&] {
            box = FindWindowOf(processInfo_.dwProcessId, L"#32770", kMessageBoxCaption);
            return box != nullptr;
          },
          timeoutMs))
    return std::nullopt;
  std::wstring text;
  EnumChildWindows(box, CollectStatic, LPARAM(&text));
  PostMessageW(box, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), LPARAM(GetDlgItem(box, IDOK)));
  WaitUntil([&] { return !IsWindow(box); }, timeoutMs);
  return text;
}

std::optional<std::vector<unsigned char>> Editor::ReadProgramFile(
    const std::wstring& relative) const {
  // The path is relative to the program folder made by Start. The result is empty when the file
  // cannot be opened.
  std::ifstream in(std::filesystem::path(folder_ + L"\\" + relative), std::ios::binary);
  if (!in) return std::nullopt;
  return std::vector<unsigned char>(std::istreambuf_iterator<char>(in), {});
}

bool Editor::FolderExists(const std::wstring& relative) const {
  const DWORD attributes = GetFileAttributesW((folder_ + L"\\" + relative).c_str());
  return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY);
}

bool Editor::SaveScreenshot(const std::wstring& name) const {
  RECT box{};
  // False when the window does not finish painting in time or has no rectangle.
  if (!WaitUntilPainted() || !GetWindowRect(window_, &box)) return false;
  return WriteBmp(OutputFolder() + L"\\" + name + L".bmp", CaptureScreen(box));
}

// exitCode is set only when the process ended within the timeout.
bool Editor::WaitForExit(DWORD timeoutMs, DWORD& exitCode) {
  if (!processInfo_.hProcess ||
      WaitForSingleObject(processInfo_.hProcess, timeoutMs) != WAIT_OBJECT_0)
    return false;
  return GetExitCodeProcess(processInfo_.hProcess, &exitCode);
}

// Only posts WM_CLOSE and returns at once. WaitForExit waits for the process to end.
void Editor::Close() { PostMessageW(window_, WM_CLOSE, 0, 0); }

}  // namespace e2e
