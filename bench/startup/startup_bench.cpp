// Start-up time of the editor against a minimal window program: process start to the main window
// shown and idle, each started the same way from a fresh program folder; goal at most 1.3 times.
#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <vector>

#include "tests/e2e/driver.h"

namespace {

// One run: copies exe into a new folder, starts it, waits for its visible "VKT编辑器" window and
// input idle, and ends it. Milliseconds, or a negative value when the window never came.
double StartOnce(const std::wstring& exe, const std::wstring& folder) {
  CreateDirectoryW(folder.c_str(), nullptr);
  const std::wstring copy = folder + L"\\program.exe";
  CopyFileW(exe.c_str(), copy.c_str(), FALSE);
  std::wstring commandLine = L"\"" + copy + L"\"";
  STARTUPINFOW startup{};
  startup.cb = sizeof startup;
  PROCESS_INFORMATION process{};
  LARGE_INTEGER frequency, begin, end;
  QueryPerformanceFrequency(&frequency);
  QueryPerformanceCounter(&begin);
  if (!CreateProcessW(copy.c_str(), commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr,
                      folder.c_str(), &startup, &process))
    return -1;
  WaitForInputIdle(process.hProcess, 20000);
  HWND shown = nullptr;
  e2e::WaitUntil(
      [&] {
        HWND window = FindWindowW(nullptr, L"VKT编辑器");
        DWORD owner = 0;
        if (window) GetWindowThreadProcessId(window, &owner);
        if (owner == process.dwProcessId && IsWindowVisible(window)) shown = window;
        return shown != nullptr;
      },
      20000);
  WaitForInputIdle(process.hProcess, 20000);
  QueryPerformanceCounter(&end);
  TerminateProcess(process.hProcess, 0);
  WaitForSingleObject(process.hProcess, 10000);
  CloseHandle(process.hProcess);
  CloseHandle(process.hThread);
  DeleteFileW(copy.c_str());
  RemoveDirectoryW((folder + L"\\Vekthorn\\Items").c_str());
  RemoveDirectoryW((folder + L"\\Vekthorn\\Particles").c_str());
  RemoveDirectoryW((folder + L"\\Vekthorn\\Skills").c_str());
  RemoveDirectoryW((folder + L"\\Vekthorn\\Tools").c_str());
  RemoveDirectoryW((folder + L"\\Vekthorn").c_str());
  RemoveDirectoryW(folder.c_str());
  if (!shown) return -1;
  return double(end.QuadPart - begin.QuadPart) * 1000.0 / double(frequency.QuadPart);
}

double Median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  return values.empty() ? 0 : values[values.size() / 2];
}

}  // namespace

int main(int argc, char** argv) {
  const int runs = argc > 1 ? std::max(1, atoi(argv[1])) : 9;
  wchar_t temp[MAX_PATH + 1] = {};
  GetTempPathW(MAX_PATH + 1, temp);
  const std::wstring editor = e2e::WindowsPath(VKT_EDITOR_EXE);
  const std::wstring minimal = e2e::WindowsPath(VKT_MINIMAL_EXE);
  std::vector<double> editorTimes, minimalTimes;
  // Alternate the two so that a slow moment of the machine hits both alike; one warm-up each.
  for (int i = 0; i <= runs; ++i) {
    const std::wstring folder = std::wstring(temp) + L"vkt-bench-" + std::to_wstring(i);
    const double m = StartOnce(minimal, folder + L"-m");
    const double e = StartOnce(editor, folder + L"-e");
    if (m < 0 || e < 0) {
      std::printf("run %d: a window did not appear\n", i);
      return 2;
    }
    if (i == 0) continue;
    minimalTimes.push_back(m);
    editorTimes.push_back(e);
  }
  const double m = Median(minimalTimes), e = Median(editorTimes);
  const double ratio = e / m;
  std::printf("start-up to shown and idle, median of %d: minimal %.1f ms, editor %.1f ms, ratio %.2f"
              " (goal <= 1.30): %s\n",
              runs, m, e, ratio, ratio <= 1.3 ? "met" : "NOT met");
  return ratio <= 1.3 ? 0 : 1;
}
