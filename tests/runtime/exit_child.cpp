// A small program the exit tests start: it ends by the road named on its command line and its
// exit routines leave their marks in a file, so the test sees how often and in which order they ran.
#include <windows.h>

#include <cstdio>
#include <string>

#include "runtime/app.h"
#include "runtime/files.h"
#include "runtime/wide.h"

namespace {

constexpr UINT kEndProgram = WM_APP + 1;
constexpr UINT kClose = WM_APP + 2;
constexpr UINT kEndInsideWait = WM_APP + 3;

std::wstring markFile;

void Mark(const char* text) {
  FILE* file = _wfopen(markFile.c_str(), L"ab");
  if (file == nullptr) return;
  std::fputs(text, file);
  std::fclose(file);
}

LRESULT CALLBACK ChildProc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp) {
  switch (msg) {
    case kEndProgram: EndProgram(7);
    case kClose: DestroyWindow(hwnd); return 0;
    case kEndInsideWait:
      DelayWithEvents(60000);
      return 0;
    case WM_TIMER:
      KillTimer(hwnd, 1);
      EndProgram(0);
    case WM_DESTROY: NoteWindowClosed(); return 0;
    default: return DefWindowProcW(hwnd, msg, wp, lp);
  }
}

HWND LoadTestWindow() {
  WNDCLASSW wc{};
  wc.lpfnWndProc = ChildProc;
  wc.hInstance = GetModuleHandleW(nullptr);
  wc.lpszClassName = L"VktExitChild";
  RegisterClassW(&wc);
  HWND hwnd = CreateWindowW(L"VktExitChild", L"", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr,
                            wc.hInstance, nullptr);
  NoteWindowLoaded();
  return hwnd;
}

// What the editor's entry does after its loop: the exit routines, then the process ends.
int FinishLikeTheEntry(int loopResult) {
  Mark("L");
  RunExitRoutines();
  RunExitRoutines();
  return loopResult;
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
  if (argc < 3) return 100;
  std::wstring road = argv[1];
  markFile = argv[2];
  InitRuntime();
  if (road == L"folder") {
    // Where the runtime thinks it runs, as GBK bytes, and where relative folders land.
    AnsiText report = FromWide(GetRunDirectory()) + "\n";
    wchar_t current[MAX_PATH];
    GetCurrentDirectoryW(MAX_PATH, current);
    report += FromWide(current) + "\n";
    report += CreateFolder(L"Vekthorn") ? "made" : "not made";
    return WriteFileBytes(markFile, ByteArray(report.begin(), report.end())) ? 0 : 101;
  }
  RegisterExitRoutine([] { Mark("1"); });
  RegisterExitRoutine([] { Mark("2"); });
  if (road == L"no-window") return FinishLikeTheEntry(RunMessageLoop());
  HWND hwnd = LoadTestWindow();
  if (road == L"end-program") {
    PostMessageW(hwnd, kEndProgram, 0, 0);
  } else if (road == L"window-closed") {
    PostMessageW(hwnd, kClose, 0, 0);
  } else if (road == L"end-inside-wait") {
    PostMessageW(hwnd, kEndInsideWait, 0, 0);
    SetTimer(hwnd, 1, 20, nullptr);
  } else {
    return 102;
  }
  return FinishLikeTheEntry(RunMessageLoop());
}
