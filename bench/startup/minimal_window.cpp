// The yardstick for the start-up benchmark: the smallest Win32 program that shows a window.
#include <windows.h>

// This program's only window is top-level, so its WM_DESTROY posts WM_QUIT, and that ends the
// message loop.
static LRESULT CALLBACK Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_DESTROY) {
    PostQuitMessage(0);
    return 0;
  }
  return DefWindowProcW(window, message, wParam, lParam);
}

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int show) {
  WNDCLASSW windowClass{};
  windowClass.lpfnWndProc = Procedure;
  windowClass.hInstance = instance;
  windowClass.lpszClassName = L"VktMinimalWindow";
  windowClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
  windowClass.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_WINDOW + 1);
  RegisterClassW(&windowClass);
  // The title matches the editor's, and the start-up benchmark finds this window by that title
  // because it gives no class for it.
  HWND window = CreateWindowW(L"VktMinimalWindow", L"VKT编辑器", WS_OVERLAPPEDWINDOW, 50, 50, 960,
                              540, nullptr, nullptr, instance, nullptr);
  ShowWindow(window, show);
  MSG message;
  // Stops on WM_QUIT, where GetMessageW returns 0, and also on an error, where it returns -1.
  while (GetMessageW(&message, nullptr, 0, 0) > 0) {
    TranslateMessage(&message);
    DispatchMessageW(&message);
  }
  return 0;
}
