// Start-up time of the editor against Wine's own notepad, a minimal window program and the floor
// (a program that only makes the editor's windows): process start to the main window shown and
// idle. Goal: the editor at most 1.2 times notepad; where making the same standard windows
// already costs more than that, at most 1.2 times the floor. The floor is also measured with the
// editor's glow added, to show what the glow alone costs.
#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "tests/e2e/driver.h"

namespace {

constexpr double kGoal = 1.2;

struct Program {
  std::string name;
  std::wstring exe;
  std::wstring arguments;     // after the program's name on its command line
  bool copied;                // started from a copy in a fresh folder, as a user's download is
  const wchar_t* windowClass; // what its main window is found by: class, or else the title
  std::vector<double> times;
};

void RemoveFolder(const std::wstring& folder) {
  for (const wchar_t* sub : {L"\\Vekthorn\\Items", L"\\Vekthorn\\Particles", L"\\Vekthorn\\Skills",
                             L"\\Vekthorn\\Tools", L"\\Vekthorn"}) {
    RemoveDirectoryW((folder + sub).c_str());
  }
  RemoveDirectoryW(folder.c_str());
}

// One run: starts the program, waits for its visible main window and input idle, and ends it.
// Milliseconds, or a negative value when the window never came.
double StartOnce(const Program& program, const std::wstring& folder) {
  CreateDirectoryW(folder.c_str(), nullptr);
  std::wstring exe = program.exe;
  if (program.copied) {
    exe = folder + L"\\program.exe";
    CopyFileW(program.exe.c_str(), exe.c_str(), FALSE);
  }
  std::wstring commandLine = L"\"" + exe + L"\"" + program.arguments;
  STARTUPINFOW startup{};
  startup.cb = sizeof startup;
  PROCESS_INFORMATION process{};
  LARGE_INTEGER frequency, begin, end;
  QueryPerformanceFrequency(&frequency);
  QueryPerformanceCounter(&begin);
  if (!CreateProcessW(exe.c_str(), commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr,
                      folder.c_str(), &startup, &process)) {
    RemoveFolder(folder);
    return -1;
  }
  WaitForInputIdle(process.hProcess, 20000);
  HWND shown = nullptr;
  e2e::WaitUntil(
      [&] {
        HWND window = program.windowClass != nullptr ? FindWindowW(program.windowClass, nullptr)
                                                     : FindWindowW(nullptr, L"VKT编辑器");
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
  if (program.copied) DeleteFileW(exe.c_str());
  RemoveFolder(folder);
  if (!shown) return -1;
  return double(end.QuadPart - begin.QuadPart) * 1000.0 / double(frequency.QuadPart);
}

double Median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  return values.empty() ? 0 : values[values.size() / 2];
}

}  // namespace

// Arguments: the number of runs (15), then any further editor programs to measure in the same
// loop (an earlier build, to compare); the goal is judged on this build's editor.
int main(int argc, char** argv) {
  const int runs = argc > 1 ? std::max(1, atoi(argv[1])) : 15;
  wchar_t temp[MAX_PATH + 1] = {};
  GetTempPathW(MAX_PATH + 1, temp);
  wchar_t system[MAX_PATH + 1] = {};
  GetSystemDirectoryW(system, MAX_PATH + 1);
  std::vector<Program> programs = {
      {"minimal", e2e::WindowsPath(VKT_MINIMAL_EXE), L"", true, nullptr, {}},
      {"notepad", std::wstring(system) + L"\\notepad.exe", L"", false, L"Notepad", {}},
      {"floor", e2e::WindowsPath(VKT_FLOOR_EXE), L"", true, nullptr, {}},
      {"editor", e2e::WindowsPath(VKT_EDITOR_EXE), L"", true, nullptr, {}},
      {"floor+glow", e2e::WindowsPath(VKT_FLOOR_EXE), L" -glow", true, nullptr, {}},
  };
  for (int i = 2; i < argc; ++i) {
    programs.push_back({argv[i], e2e::WindowsPath(argv[i]), L"", true, nullptr, {}});
  }
  // Interleaved, so that a slow moment of the machine hits all alike; run 0 warms up each.
  for (int i = 0; i <= runs; ++i) {
    const std::wstring folder = std::wstring(temp) + L"vkt-bench-" + std::to_wstring(i);
    for (Program& program : programs) {
      const double ms = StartOnce(program, folder + L"-" + std::to_wstring(&program - &programs[0]));
      if (ms < 0) {
        std::printf("run %d: the %s window did not appear\n", i, program.name.c_str());
        return 2;
      }
      if (i > 0) program.times.push_back(ms);
    }
  }
  std::printf("start-up to shown and idle, median of %d:", runs);
  for (const Program& program : programs) {
    std::printf(" %s %.1f ms", program.name.c_str(), Median(program.times));
  }
  std::printf("\n");
  for (std::size_t i = 5; i < programs.size(); ++i) {
    const double other = Median(programs[i].times);
    std::printf("%s: /notepad %.2f, /minimal %.2f, /floor %.2f\n", programs[i].name.c_str(),
                other / Median(programs[1].times), other / Median(programs[0].times),
                other / Median(programs[2].times));
  }
  const double minimal = Median(programs[0].times), notepad = Median(programs[1].times);
  const double floor = Median(programs[2].times), editor = Median(programs[3].times);
  const double glowFloor = Median(programs[4].times);
  std::printf("editor/notepad %.2f, editor/minimal %.2f, editor/floor %.2f, floor/notepad %.2f\n",
              editor / notepad, editor / minimal, editor / floor, floor / notepad);
  std::printf("the glow alone: %.1f ms; editor/(floor+glow) %.2f\n", glowFloor - floor,
              editor / glowFloor);
  if (editor / notepad <= kGoal) {
    std::printf("goal editor <= %.1f x notepad: met\n", kGoal);
    return 0;
  }
  if (floor / notepad > kGoal && editor / floor <= kGoal) {
    std::printf("goal editor <= %.1f x notepad: not reachable, the floor alone is %.2f x notepad;"
                " editor <= %.1f x floor: met\n", kGoal, floor / notepad, kGoal);
    return 0;
  }
  std::printf("goal editor <= %.1f x notepad (or x floor where the floor exceeds it): NOT met\n",
              kGoal);
  // The glow is drawn when the window is first shown, so it is part of every start.
  std::printf("with the glow in the floor as well: editor <= %.1f x (floor+glow): %s\n", kGoal,
              editor / glowFloor <= kGoal ? "met" : "NOT met");
  return 1;
}
