// The editor's main window built inside a test's own process, as the program's start-up builds
// it, for tests that call the handlers and read the controls directly (they link vkt_editor).
#pragma once

#include <windows.h>

#include <functional>

#include "editor/editor_app.h"
#include "editor/glow.h"
#include "kit/kit.h"
#include "resources/main_window_ids.h"

namespace e2e {

// Registers the template, sets the globals, the glow module and the folder paths, then loads the
// main window; false when the window could not be made.
inline bool LoadMainWindowInProcess() {
  RegisterMainWindowTemplate();
  InitGlobals();
  StartGlowModule();
  SetUpPaths();
  return kit::LoadWindow(ui::MainWindowNumber, 0, false);
}

// Dispatches this thread's messages until condition holds; false after timeoutMs.
inline bool Pump(const std::function<bool()>& condition, DWORD timeoutMs = 5000) {
  const ULONGLONG deadline = GetTickCount64() + timeoutMs;
  for (;;) {
    MSG msg;
    while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
      TranslateMessage(&msg);
      DispatchMessageW(&msg);
    }
    if (condition()) return true;
    if (GetTickCount64() >= deadline) return false;
    MsgWaitForMultipleObjects(0, nullptr, FALSE, 5, QS_ALLINPUT);
  }
}

}  // namespace e2e
