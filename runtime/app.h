// Program start and end, the message loop and the message-processing wait.
#pragma once
#include <windows.h>

#include <functional>

#include "runtime/ansi_text.h"

// Makes the program's folder the current directory and readies COM for the shell and dialogs.
void InitRuntime();

// Routines run once each, in the order registered, when the program ends by either road.
void RegisterExitRoutine(void (*routine)());
// Runs the registered routines the first time it is called and does nothing afterwards, so
// EndProgram and the program entry may both call it.
void RunExitRoutines();

// Dispatches messages (Unicode, so typed CJK text arrives intact) while a loaded window exists.
// Returns 0 at once when none is loaded; otherwise returns the WM_QUIT exit code, which comes
// when the last loaded window is closed or someone posts it.
int RunMessageLoop();

// Runs the exit routines and ends the process with exitCode.
[[noreturn]] void EndProgram(int exitCode);

// Returns after milliseconds, dispatching messages meanwhile: timer ticks and handlers run inside
// the wait, and a wait started by such a handler runs to its end before this one goes on. A
// WM_QUIT ends the wait early and is posted again for the loop outside.
void DelayWithEvents(int milliseconds);

// Runs then after milliseconds. When no wait dispatches messages on this thread, it waits as
// DelayWithEvents does and runs then before it returns. Inside such a wait (from a handler it
// dispatched) it returns at once and then runs from a timer, dispatched by whichever loop runs
// when it is due: the outer wait's, the message loop or a modal loop. So waits nest at most one
// deep however fast the clicks come, and a handler inside a wait ends at once.
void DelayThen(int milliseconds, std::function<void()> then);

// Asks the shell to open the address (the default browser for a web address); nothing is reported.
void OpenWebAddress(const AnsiText& address);

// The kit reports each loaded top-level window; closing the last one ends RunMessageLoop.
void NoteWindowLoaded();
void NoteWindowClosed();

// A hook that sees every message before dispatch (for example IsDialogMessageW for Tab moves);
// returning true means handled, and the message is not dispatched. nullptr removes it.
void SetMessageFilter(bool (*filter)(MSG* msg));
