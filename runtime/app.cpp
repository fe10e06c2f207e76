// Program start and end, the message loop and the message-processing wait.
#include "runtime/app.h"

#include <objbase.h>

#include <cstdio>
#include <map>
#include <utility>
#include <vector>

#include "runtime/files.h"
#include "runtime/system_library.h"
#include "runtime/wide.h"

namespace {

struct RuntimeState {
  std::vector<void (*)()> exitRoutines;
  bool exitRoutinesRun = false;
  int loadedWindows = 0;
  bool (*messageFilter)(MSG* msg) = nullptr;
};

RuntimeState& State() {
  static RuntimeState state;
  return state;
}

// Waits and the steps they leave for later belong to the thread whose messages they dispatch.
struct ThreadWaits {
  int dispatching = 0;
  std::map<UINT_PTR, std::function<void()>> scheduled;
};
thread_local ThreadWaits threadWaits;

void CALLBACK RunScheduledStep(HWND, UINT, UINT_PTR timer, DWORD) {
  KillTimer(nullptr, timer);
  auto found = threadWaits.scheduled.find(timer);
  if (found == threadWaits.scheduled.end()) return;
  std::function<void()> step = std::move(found->second);
  threadWaits.scheduled.erase(found);
  if (step) step();
}

void DispatchOne(MSG& msg) {
  if (State().messageFilter != nullptr && State().messageFilter(&msg)) return;
  TranslateMessage(&msg);
  DispatchMessageW(&msg);
}

void DispatchUntil(int milliseconds) {
  ULONGLONG deadline = GetTickCount64() + static_cast<ULONGLONG>(milliseconds > 0 ? milliseconds : 0);
  for (;;) {
    MSG msg;
    while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
      if (msg.message == WM_QUIT) {
        PostQuitMessage(static_cast<int>(msg.wParam));
        return;
      }
      DispatchOne(msg);
      // A steady stream of messages must not stretch the wait.
      if (GetTickCount64() >= deadline) return;
    }
    ULONGLONG now = GetTickCount64();
    if (now >= deadline) return;
    MsgWaitForMultipleObjectsEx(0, nullptr, static_cast<DWORD>(deadline - now), QS_ALLINPUT,
                                MWMO_INPUTAVAILABLE);
  }
}

}  // namespace

void InitRuntime() {
  SetCurrentDirectoryW(GetRunDirectory().c_str());
  // The shell's open and the common dialogs expect a single-threaded apartment on this thread.
  CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED | COINIT_DISABLE_OLE1DDE);
}

void RegisterExitRoutine(void (*routine)()) {
  if (routine != nullptr) State().exitRoutines.push_back(routine);
}

void RunExitRoutines() {
  RuntimeState& state = State();
  if (state.exitRoutinesRun) return;
  state.exitRoutinesRun = true;
  // By index: a routine that registers another still has it run.
  for (size_t i = 0; i < state.exitRoutines.size(); ++i) state.exitRoutines[i]();
}

int RunMessageLoop() {
  if (State().loadedWindows == 0) return 0;
  MSG msg;
  for (;;) {
    BOOL got = GetMessageW(&msg, nullptr, 0, 0);
    if (got == 0) return static_cast<int>(msg.wParam);
    if (got == -1) return -1;
    DispatchOne(msg);
  }
}

void EndProgram(int exitCode) {
  RunExitRoutines();
  std::fflush(nullptr);
  ExitProcess(static_cast<UINT>(exitCode));
}

void DelayWithEvents(int milliseconds) {
  ++threadWaits.dispatching;
  DispatchUntil(milliseconds);
  --threadWaits.dispatching;
}

void DelayThen(int milliseconds, std::function<void()> then) {
  if (threadWaits.dispatching > 0) {
    const UINT delay = static_cast<UINT>(milliseconds > 0 ? milliseconds : 0);
    const UINT_PTR timer = SetTimer(nullptr, 0, delay, RunScheduledStep);
    if (timer != 0) {
      threadWaits.scheduled[timer] = std::move(then);
      return;
    }
    // Without a timer the step would be lost; it waits nested instead, as a plain wait does.
  }
  DelayWithEvents(milliseconds);
  if (then) then();
}

void OpenWebAddress(const AnsiText& address) {
  using OpenFunction = HINSTANCE(WINAPI*)(HWND, LPCWSTR, LPCWSTR, LPCWSTR, LPCWSTR, INT);
  static const OpenFunction open = LoadSystemFunction<OpenFunction>(L"shell32.dll", "ShellExecuteW");
  if (open == nullptr) return;
  open(nullptr, L"open", ToWide(address).c_str(), nullptr, nullptr, SW_SHOWNORMAL);
}

void NoteWindowLoaded() { ++State().loadedWindows; }

void NoteWindowClosed() {
  RuntimeState& state = State();
  if (state.loadedWindows == 0) return;
  if (--state.loadedWindows == 0) PostQuitMessage(0);
}

void SetMessageFilter(bool (*filter)(MSG* msg)) { State().messageFilter = filter; }
