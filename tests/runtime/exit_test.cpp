// Program end by every road, seen from outside: a child program is started and its marks read.
#include <gtest/gtest.h>

#include <windows.h>

#include <string>

#include "runtime/files.h"
#include "runtime/wide.h"
#include "tests/runtime/scratch_folder.h"

namespace {

const std::wstring kChildName = L"runtime_exit_child.exe";

struct Outcome {
  DWORD exitCode = 0xFFFFFFFF;
  std::string marks;
};

// Starts program with the arguments in folder as its current directory and waits for its end.
Outcome RunChild(const std::wstring& program, const std::wstring& road, const std::wstring& markFile,
            const std::wstring& currentFolder) {
  Outcome outcome;
  std::wstring command = L"\"" + program + L"\" " + road + L" \"" + markFile + L"\"";
  STARTUPINFOW startup{};
  startup.cb = sizeof startup;
  PROCESS_INFORMATION process{};
  if (!CreateProcessW(program.c_str(), command.data(), nullptr, nullptr, FALSE, 0, nullptr,
                      currentFolder.c_str(), &startup, &process)) {
    ADD_FAILURE() << "cannot start the child program, error " << GetLastError();
    return outcome;
  }
  EXPECT_EQ(WaitForSingleObject(process.hProcess, 60000), WAIT_OBJECT_0);
  GetExitCodeProcess(process.hProcess, &outcome.exitCode);
  CloseHandle(process.hThread);
  CloseHandle(process.hProcess);
  ByteArray bytes;
  ReadFileBytes(markFile, bytes);
  outcome.marks.assign(bytes.begin(), bytes.end());
  return outcome;
}

TEST(ProgramEnd, ExitRoutinesRunOnceOnEveryRoad) {
  const struct {
    const wchar_t* road;
    DWORD exitCode;
    const char* marks;
  } cases[] = {
      {L"end-program", 7, "12"},       // EndProgram from a handler: the loop never returns
      {L"end-inside-wait", 0, "12"},   // EndProgram from a timer inside a wait
      {L"window-closed", 0, "L12"},    // the last window closed: the loop returns
      {L"no-window", 0, "L12"},        // nothing loaded: the loop returns at once
  };
  ScratchFolder scratch;
  std::wstring child = GetRunDirectory() + L"\\" + kChildName;
  for (const auto& c : cases) {
    std::wstring marks = scratch.Path() + L"\\" + c.road + L".txt";
    Outcome outcome = RunChild(child, c.road, marks, scratch.Path());
    EXPECT_EQ(outcome.exitCode, c.exitCode) << FromWide(c.road);
    EXPECT_EQ(outcome.marks, c.marks) << FromWide(c.road);
  }
}

TEST(ProgramStart, ChineseProgramFolderBecomesCurrentAndKeepsItsBytes) {
  ScratchFolder scratch;
  std::wstring folder = scratch.Path() + L"\\编辑器 程序";
  ASSERT_TRUE(CreateDirectoryW(folder.c_str(), nullptr));
  std::wstring program = folder + L"\\" + kChildName;
  ASSERT_TRUE(CopyFileW((GetRunDirectory() + L"\\" + kChildName).c_str(), program.c_str(),
                        FALSE));
  std::wstring report = scratch.Path() + L"\\report.txt";
  Outcome outcome = RunChild(program, L"folder", report, scratch.Path());
  ASSERT_EQ(outcome.exitCode, 0u);
  AnsiText expected = FromWide(folder);
  EXPECT_NE(expected.find("编辑器 程序"), AnsiText::npos);
  EXPECT_EQ(outcome.marks, expected + "\n" + expected + "\nmade");
  EXPECT_NE(GetFileAttributesW((folder + L"\\Vekthorn").c_str()), INVALID_FILE_ATTRIBUTES);
}

}  // namespace
