// The editor's main window built inside a test's own process, as the program's start-up builds
// it, for tests that call the handlers and read the controls directly (they link vkt_editor).
#pragma once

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

}  // namespace e2e
