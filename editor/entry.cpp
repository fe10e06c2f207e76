// Process entry: runs the editor, then the exit routines if the program did not end through them.
#include <windows.h>

#include "editor/editor_app.h"
#include "runtime/app.h"

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int) {
  const int code = ProgramEntry();
  RunExitRoutines();
  return code;
}
