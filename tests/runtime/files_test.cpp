// Files, folders and INI values through the W functions, and the save that never leaves a partial file.
#include "runtime/files.h"

#include <gtest/gtest.h>

#include "runtime/safe_save.h"
#include "runtime/wide.h"
#include "tests/runtime/scratch_folder.h"

namespace {

using Names = std::vector<std::wstring>;

const ByteArray kOld = {'o', 'l', 'd', '\r', '\n'};
const ByteArray kNew = {'\r', '\n', 0xC9, 0xFA, 0xB3, 0xC9, 0x00, 'x'};

ByteArray Read(const AnsiText& path) {
  ByteArray bytes;
  ReadFileBytes(path, bytes);
  return bytes;
}

class FilesTest : public ::testing::Test {
 protected:
  AnsiText Folder() const { return FromWide(scratch_.Path()); }
  AnsiText In(const AnsiText& name) const { return Folder() + "\\" + name; }
  Names Left() const { return ScratchFolder::Names(scratch_.Path()); }

  ScratchFolder scratch_;
};

TEST_F(FilesTest, WriteThenReadGivesTheSameBytes) {
  AnsiText path = In("a.yml");
  EXPECT_FALSE(FileExists(path));
  ASSERT_TRUE(WriteFileBytes(path, kNew));
  EXPECT_TRUE(FileExists(path));
  ByteArray read{1, 2, 3};
  EXPECT_TRUE(ReadFileBytes(path, read));
  EXPECT_EQ(read, kNew);
  EXPECT_EQ(Left(), Names{L"a.yml"});
}

TEST_F(FilesTest, ReplacingKeepsOnlyTheNewBytesAndLeavesNoSideFiles) {
  AnsiText path = In("a.yml");
  ASSERT_TRUE(WriteFileBytes(path, ByteArray(100000, 'x')));
  ASSERT_TRUE(WriteFileBytes(path, kOld));
  EXPECT_EQ(Read(path), kOld);
  ASSERT_TRUE(WriteFileBytes(path, {}));
  EXPECT_TRUE(FileExists(path));
  EXPECT_TRUE(Read(path).empty());
  EXPECT_EQ(Left(), Names{L"a.yml"});
}

TEST_F(FilesTest, RelativePathLandsInTheCurrentDirectory) {
  wchar_t previous[MAX_PATH];
  GetCurrentDirectoryW(MAX_PATH, previous);
  ASSERT_TRUE(SetCurrentDirectoryW(scratch_.Path().c_str()));
  bool written = WriteFileBytes("rel.yml", kNew);
  SetCurrentDirectoryW(previous);
  EXPECT_TRUE(written);
  EXPECT_EQ(Read(In("rel.yml")), kNew);
  EXPECT_EQ(Left(), Names{L"rel.yml"});
}

TEST_F(FilesTest, ReadingWhatIsNotAFileFails) {
  ByteArray read{1};
  EXPECT_FALSE(ReadFileBytes(In("missing.dat"), read));
  EXPECT_TRUE(read.empty());
  EXPECT_FALSE(ReadFileBytes("", read));
  ASSERT_TRUE(CreateFolder(In("sub")));
  EXPECT_FALSE(FileExists(In("sub")));
  EXPECT_FALSE(FileExists(""));
}

TEST_F(FilesTest, WriteIntoMissingFolderFailsAndCreatesNothing) {
  EXPECT_FALSE(WriteFileBytes(In("missing\\a.yml"), kNew));
  EXPECT_TRUE(Left().empty());
}

TEST_F(FilesTest, WriteOverReadOnlyFileFailsAndKeepsTheOldBytes) {
  AnsiText path = In("locked.yml");
  ASSERT_TRUE(WriteFileBytes(path, kOld));
  ASSERT_TRUE(SetFileAttributesW(ToWide(path).c_str(), FILE_ATTRIBUTE_READONLY));
  EXPECT_FALSE(WriteFileBytes(path, kNew));
  EXPECT_EQ(Read(path), kOld);
  EXPECT_EQ(Left(), Names{L"locked.yml"});
}

TEST_F(FilesTest, WriteOverFileInUseFailsAndKeepsTheOldBytes) {
  AnsiText path = In("busy.yml");
  ASSERT_TRUE(WriteFileBytes(path, kOld));
  HANDLE holder = CreateFileW(ToWide(path).c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING,
                              FILE_ATTRIBUTE_NORMAL, nullptr);
  ASSERT_NE(holder, INVALID_HANDLE_VALUE);
  bool written = WriteFileBytes(path, kNew);
  CloseHandle(holder);
  EXPECT_FALSE(written);
  EXPECT_EQ(Read(path), kOld);
  EXPECT_EQ(Left(), Names{L"busy.yml"});
}

TEST_F(FilesTest, WriteToEmptyPathOrFolderFails) {
  EXPECT_FALSE(WriteFileBytes("", kNew));
  ASSERT_TRUE(CreateFolder(In("dir")));
  EXPECT_FALSE(WriteFileBytes(In("dir"), kNew));
  EXPECT_FALSE(WriteFileBytes(Folder() + "\\", kNew));
  EXPECT_EQ(Left(), Names{L"dir"});
}

TEST_F(FilesTest, CreateFolderMakesOneLevel) {
  EXPECT_TRUE(CreateFolder(In("Vekthorn")));
  EXPECT_FALSE(CreateFolder(In("Vekthorn")));  // already there: reported, harmless
  EXPECT_TRUE(CreateFolder(In("Vekthorn\\Items")));
  EXPECT_FALSE(CreateFolder(In("none\\Items")));
  EXPECT_FALSE(CreateFolder(""));
  EXPECT_NE(GetFileAttributesW((scratch_.Path() + L"\\Vekthorn\\Items").c_str()),
            INVALID_FILE_ATTRIBUTES);
}

TEST_F(FilesTest, ChinesePathsReachTheFileSystemAsTheirCharacters) {
  AnsiText folder = In("测试目录");
  ASSERT_TRUE(CreateFolder(folder));
  AnsiText path = folder + "\\物品.yml";
  ASSERT_TRUE(WriteFileBytes(path, kNew));
  EXPECT_TRUE(FileExists(path));
  EXPECT_EQ(Read(path), kNew);
  EXPECT_EQ(ScratchFolder::Names(scratch_.Path() + L"\\测试目录"), Names{L"物品.yml"});
  ASSERT_TRUE(WriteIniValue(folder + "\\color.ini", "color", "font", "123"));
  EXPECT_EQ(ReadIniValue(folder + "\\color.ini", "color", "font", "65408"), "123");
}

TEST_F(FilesTest, GetRunDirectoryIsTheProgramFolderWithoutBackslash) {
  wchar_t program[MAX_PATH];
  GetModuleFileNameW(nullptr, program, MAX_PATH);
  std::wstring folder = GetRunDirectoryWide();
  ASSERT_FALSE(folder.empty());
  EXPECT_NE(folder.back(), L'\\');
  EXPECT_EQ(std::wstring(program).rfind(folder + L"\\", 0), 0u);
  EXPECT_EQ(GetRunDirectory(), FromWide(folder));
}

TEST_F(FilesTest, IniValueDefaultsWhenFileSectionOrKeyIsMissing) {
  AnsiText ini = In("color.ini");
  EXPECT_EQ(ReadIniValue(ini, "color", "font", "65408"), "65408");
  ASSERT_TRUE(WriteIniValue(ini, "other", "font", "1"));
  EXPECT_EQ(ReadIniValue(ini, "color", "font", "65408"), "65408");
  ASSERT_TRUE(WriteIniValue(ini, "color", "size", "2"));
  EXPECT_EQ(ReadIniValue(ini, "color", "font", "65408"), "65408");
}

TEST_F(FilesTest, IniValueRoundTripKeepsOtherEntries) {
  AnsiText ini = In("color.ini");
  ASSERT_TRUE(WriteIniValue(ini, "color", "font", "65408"));
  ASSERT_TRUE(WriteIniValue(ini, "color", "size", "12"));
  ASSERT_TRUE(WriteIniValue(ini, "window", "x", "-5"));
  ASSERT_TRUE(WriteIniValue(ini, "color", "font", "16777215"));
  EXPECT_EQ(ReadIniValue(ini, "color", "font", "0"), "16777215");
  EXPECT_EQ(ReadIniValue(ini, "color", "size", "0"), "12");
  EXPECT_EQ(ReadIniValue(ini, "window", "x", "0"), "-5");
  ASSERT_TRUE(WriteIniValue(ini, "color", "font", ""));
  EXPECT_EQ(ReadIniValue(ini, "color", "font", "65408"), "");  // present but empty: no default
  AnsiText longValue(1000, '7');
  ASSERT_TRUE(WriteIniValue(ini, "color", "long", longValue));
  EXPECT_EQ(ReadIniValue(ini, "color", "long", ""), longValue);
}

// Fault injection: each file-system call of the save fails in turn, in the ways disks and
// scanners make them fail. Afterwards the old file must be whole and no temporary may remain.
BOOL WINAPI WriteHalfThenDiskFull(HANDLE file, LPCVOID data, DWORD size, LPDWORD written,
                                  LPOVERLAPPED) {
  WriteFile(file, data, size / 2, written, nullptr);
  SetLastError(ERROR_DISK_FULL);
  return FALSE;
}
BOOL WINAPI WriteShort(HANDLE file, LPCVOID data, DWORD size, LPDWORD written, LPOVERLAPPED) {
  return WriteFile(file, data, size - 1, written, nullptr);
}
BOOL WINAPI FlushFails(HANDLE) {
  SetLastError(ERROR_DISK_FULL);
  return FALSE;
}
HANDLE WINAPI CreateFails(LPCWSTR, DWORD, DWORD, LPSECURITY_ATTRIBUTES, DWORD, DWORD, HANDLE) {
  SetLastError(ERROR_DISK_FULL);
  return INVALID_HANDLE_VALUE;
}
template <DWORD kError>
BOOL WINAPI ReplaceFailsUntouched(LPCWSTR, LPCWSTR, LPCWSTR, DWORD, LPVOID, LPVOID) {
  SetLastError(kError);
  return FALSE;
}
// ERROR_UNABLE_TO_MOVE_REPLACEMENT_2: the old file already went to the backup name.
BOOL WINAPI ReplaceFailsAfterMovingTarget(LPCWSTR target, LPCWSTR, LPCWSTR backup, DWORD, LPVOID,
                                          LPVOID) {
  MoveFileExW(target, backup, 0);
  SetLastError(ERROR_UNABLE_TO_MOVE_REPLACEMENT_2);
  return FALSE;
}
BOOL WINAPI MoveFails(LPCWSTR, LPCWSTR, DWORD) {
  SetLastError(ERROR_ACCESS_DENIED);
  return FALSE;
}

TEST_F(FilesTest, EveryFailingStepLeavesTheOldFileAndNoTemporary) {
  struct Case {
    const char* name;
    SaveCalls calls;
    bool targetExists;
  };
  std::vector<Case> cases;
  auto add = [&](const char* name, bool exists, auto change) {
    Case c{name, SaveCalls{}, exists};
    change(c.calls);
    cases.push_back(c);
  };
  for (bool exists : {true, false}) {
    add("create temporary", exists, [](SaveCalls& c) { c.createFile = CreateFails; });
    add("write half, disk full", exists, [](SaveCalls& c) { c.writeFile = WriteHalfThenDiskFull; });
    add("short write", exists, [](SaveCalls& c) { c.writeFile = WriteShort; });
    add("flush", exists, [](SaveCalls& c) { c.flushFileBuffers = FlushFails; });
  }
  add("replace: unable to remove replaced", true, [](SaveCalls& c) {
    c.replaceFile = ReplaceFailsUntouched<ERROR_UNABLE_TO_REMOVE_REPLACED>;
  });
  add("replace: unable to move replacement", true, [](SaveCalls& c) {
    c.replaceFile = ReplaceFailsUntouched<ERROR_UNABLE_TO_MOVE_REPLACEMENT>;
  });
  add("replace: sharing violation throughout", true, [](SaveCalls& c) {
    c.replaceFile = ReplaceFailsUntouched<ERROR_SHARING_VIOLATION>;
  });
  add("replace: target moved to backup", true,
      [](SaveCalls& c) { c.replaceFile = ReplaceFailsAfterMovingTarget; });
  add("move into place", false, [](SaveCalls& c) { c.moveFileEx = MoveFails; });

  std::wstring target = scratch_.Path() + L"\\target.yml";
  for (const Case& c : cases) {
    DeleteFileW(target.c_str());
    if (c.targetExists) {
      ASSERT_TRUE(SaveFileSafely(target, kOld));
    }
    EXPECT_FALSE(SaveFileSafely(target, kNew, c.calls)) << c.name;
    if (c.targetExists) {
      EXPECT_EQ(Read(FromWide(target)), kOld) << c.name;
      EXPECT_EQ(Left(), Names{L"target.yml"}) << c.name;
    } else {
      EXPECT_TRUE(Left().empty()) << c.name;
    }
  }
}

int refusalsLeft = 0;
BOOL WINAPI ReplaceRefusedAtFirst(LPCWSTR target, LPCWSTR replacement, LPCWSTR backup,
                                  DWORD flags, LPVOID, LPVOID) {
  if (refusalsLeft > 0) {
    --refusalsLeft;
    SetLastError(ERROR_SHARING_VIOLATION);
    return FALSE;
  }
  return ReplaceFileW(target, replacement, backup, flags, nullptr, nullptr);
}

TEST_F(FilesTest, ShortRefusalOfTheSwapIsOutwaited) {
  std::wstring target = scratch_.Path() + L"\\target.yml";
  ASSERT_TRUE(SaveFileSafely(target, kOld));
  SaveCalls calls;
  calls.replaceFile = ReplaceRefusedAtFirst;
  refusalsLeft = 2;
  EXPECT_TRUE(SaveFileSafely(target, kNew, calls));
  EXPECT_EQ(refusalsLeft, 0);
  EXPECT_EQ(Read(FromWide(target)), kNew);
  EXPECT_EQ(Left(), Names{L"target.yml"});
}

}  // namespace
