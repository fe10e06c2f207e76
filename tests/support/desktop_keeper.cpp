// Holds the Wine desktop for a test run. Wine closes a desktop one second after the last program
// on it ends, and the next test program then has to start the desktop process again: one more
// process start and display set-up per test, which a loaded machine now and then fails, and then
// no window can be made at all.
#include <windows.h>

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int) {
  // A window, never shown, makes this process a user of the desktop.
  if (!CreateWindowExW(0, L"STATIC", L"", 0, 0, 0, 0, 0, nullptr, nullptr, instance, nullptr)) {
    return 1;
  }
  // Until the wineserver ends (scripts/test) or scripts/setup-wine replaces it.
  MSG msg;
  while (GetMessageW(&msg, nullptr, 0, 0) > 0) DispatchMessageW(&msg);
  return 0;
}
