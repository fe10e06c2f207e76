// A main window that cannot be made, in process: the program's whole start runs with the window's
// creation refused by a hook, and must say so, end with a failure code and clean up once.
#include <gtest/gtest.h>

#include <windows.h>

#include <string>
#include <thread>

#include "editor/editor_app.h"
#include "kit/kit.h"
#include "resources/main_window_ids.h"
#include "runtime/app.h"
#include "runtime/files.h"
#include "tests/e2e/driver.h"

namespace {

const wchar_t kMainCaption[] = L"VKT编辑器";

// Refuses the main window, found by its title; every other window is made as usual.
LRESULT CALLBACK RefuseMainWindow(int code, WPARAM wParam, LPARAM lParam) {
  if (code == HCBT_CREATEWND) {
    const CREATESTRUCTW* create = reinterpret_cast<CBT_CREATEWNDW*>(lParam)->lpcs;
    if (!IS_INTRESOURCE(create->lpszName) && create->lpszName != nullptr &&
        std::wstring(create->lpszName) == kMainCaption) {
      return 1;
    }
  }
  return CallNextHookEx(nullptr, code, wParam, lParam);
}

struct ShownBox {
  bool seen = false;
  std::wstring title;
  std::wstring text;
};

BOOL CALLBACK TakeLongestStatic(HWND window, LPARAM param) {
  wchar_t name[32] = {};
  GetClassNameW(window, name, 32);
  if (std::wstring(name) != L"Static") return TRUE;
  wchar_t text[512] = {};
  GetWindowTextW(window, text, 512);
  auto* longest = reinterpret_cast<std::wstring*>(param);
  if (wcslen(text) > longest->size()) *longest = text;
  return TRUE;
}

// Waits on another thread for a message box of this process, reads it and presses OK.
ShownBox AnswerMessageBox() {
  ShownBox box;
  HWND found = nullptr;
  box.seen = e2e::WaitUntil([&] {
    found = e2e::ShownWindowOfClass(GetCurrentProcessId(), L"#32770");
    return found != nullptr;
  }, 20000);
  if (!box.seen) return box;
  wchar_t title[128] = {};
  GetWindowTextW(found, title, 128);
  box.title = title;
  EnumChildWindows(found, TakeLongestStatic, reinterpret_cast<LPARAM>(&box.text));
  PostMessageW(found, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), 0);
  return box;
}

int exitRoutineRuns = 0;

TEST(StartFailure, MainWindowThatCannotBeMadeIsReportedAndEndsWithAFailureCode) {
  // The start makes its folders beside the program; those it adds are removed again.
  const std::wstring root = GetRunDirectory() + L"\\Vekthorn";
  const bool rootWasThere = GetFileAttributesW(root.c_str()) != INVALID_FILE_ATTRIBUTES;

  RegisterExitRoutine([] { ++exitRoutineRuns; });
  HHOOK hook = SetWindowsHookExW(WH_CBT, RefuseMainWindow, nullptr, GetCurrentThreadId());
  ASSERT_NE(hook, nullptr);
  ShownBox box;
  std::thread answer([&] { box = AnswerMessageBox(); });
  // As the program's entry runs it: the start, then the exit routines once the entry returns.
  const std::int32_t code = ProgramEntry();
  answer.join();
  UnhookWindowsHookEx(hook);
  const bool cleanedUpBefore = RootFolderPath.empty();
  RunExitRoutines();
  RunExitRoutines();

  EXPECT_NE(code, 0) << "a start without its window reported success";
  ASSERT_TRUE(box.seen) << "nothing told the user that the program could not start";
  EXPECT_NE(box.title, kMainCaption);
  EXPECT_NE(box.text.find(L"主窗口"), std::wstring::npos) << "the message was: " << box.text;
  EXPECT_EQ(kit::GetWindowHandle(ui::MainWindowNumber), nullptr);
  EXPECT_FALSE(cleanedUpBefore) << "the clean-up ran before the entry returned";
  EXPECT_TRUE(RootFolderPath.empty()) << "the clean-up did not run";
  EXPECT_EQ(exitRoutineRuns, 1);

  if (!rootWasThere) {
    for (const wchar_t* sub : {L"\\Items", L"\\Particles", L"\\Skills", L"\\Tools", L""}) {
      RemoveDirectoryW((root + sub).c_str());
    }
  }
}

}  // namespace
