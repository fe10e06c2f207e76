// Files, folders and INI values through the W functions, and the save that never leaves a partial file.
#include "runtime/files.h"

#include <gtest/gtest.h>

#include "runtime/safe_save.h"
#include "runtime/wide.h"
#include "tests/runtime/scratch_folder.h"

namespace {

using Names = std::vector<std::wstring>;

// Plain ASCII ending in CRLF: the content an earlier save leaves behind.
const ByteArray kOld = {'o', 'l', 'd', '\r', '\n'};
// Starts with CRLF and holds high bytes and a zero byte, so a write or read that stopped at a zero
// or rewrote line ends would give different bytes.
const ByteArray kNew = {'\r', '\n', 0xC9, 0xFA, 0xB3, 0xC9, 0x00, 'x'};

// A failed read empties the array, as ReadingWhatIsNotAFileFails checks, so a missing file reads
// as empty here.
ByteArray Read(const std::wstring& path) {
  ByteArray bytes;
  ReadFileBytes(path, bytes);
  return bytes;
}

// Each test gets a fresh ScratchFolder. Left lists what is in it, which is how tests prove that no
// temporary or side file remains.
class FilesTest : public ::testing::Test {
 protected:
  std::wstring Folder() const { return scratch_.Path(); }
  std::wstring In(const std::wstring& name) const { return Folder() + L"\\" + name; }
  Names Left() const { return ScratchFolder::Names(scratch_.Path()); }

  ScratchFolder scratch_;
};

// The array starts non-empty to show that a read replaces its contents rather than appending to
// them.
TEST_F(FilesTest, WriteThenReadGivesTheSameBytes) {
  std::wstring path = In(L"a.yml");
  EXPECT_FALSE(FileExists(path));
  ASSERT_TRUE(WriteFileBytes(path, kNew));
  EXPECT_TRUE(FileExists(path));
  ByteArray read{1, 2, 3};
  EXPECT_TRUE(ReadFileBytes(path, read));
  EXPECT_EQ(read, kNew);
  EXPECT_EQ(Left(), Names{L"a.yml"});
}

// Going from 100000 bytes to 5 shows the file is cut to the new length. The empty write then
// leaves an existing zero-byte file, not no file.
TEST_F(FilesTest, ReplacingKeepsOnlyTheNewBytesAndLeavesNoSideFiles) {
  std::wstring path = In(L"a.yml");
  ASSERT_TRUE(WriteFileBytes(path, ByteArray(100000, 'x')));
  ASSERT_TRUE(WriteFileBytes(path, kOld));
  EXPECT_EQ(Read(path), kOld);
  ASSERT_TRUE(WriteFileBytes(path, {}));
  EXPECT_TRUE(FileExists(path));
  EXPECT_TRUE(Read(path).empty());
  EXPECT_EQ(Left(), Names{L"a.yml"});
}

// The old directory is restored before anything is checked, so a failing check cannot leave the
// process elsewhere.
TEST_F(FilesTest, RelativePathLandsInTheCurrentDirectory) {
  wchar_t previous[MAX_PATH];
  GetCurrentDirectoryW(MAX_PATH, previous);
  ASSERT_TRUE(SetCurrentDirectoryW(scratch_.Path().c_str()));
  bool written = WriteFileBytes(L"rel.yml", kNew);
  SetCurrentDirectoryW(previous);
  EXPECT_TRUE(written);
  EXPECT_EQ(Read(In(L"rel.yml")), kNew);
  EXPECT_EQ(Left(), Names{L"rel.yml"});
}

// A missing file, an empty path and a folder all fail. A failed read still clears its output, from
// one byte to none.
TEST_F(FilesTest, ReadingWhatIsNotAFileFails) {
  ByteArray read{1};
  EXPECT_FALSE(ReadFileBytes(In(L"missing.dat"), read));
  EXPECT_TRUE(read.empty());
  EXPECT_FALSE(ReadFileBytes(L"", read));
  ASSERT_TRUE(CreateFolder(In(L"sub")));
  EXPECT_FALSE(FileExists(In(L"sub")));
  EXPECT_FALSE(FileExists(L""));
}

// An empty listing means neither the folder nor any temporary was created.
TEST_F(FilesTest, WriteIntoMissingFolderFailsAndCreatesNothing) {
  EXPECT_FALSE(WriteFileBytes(In(L"missing\\a.yml"), kNew));
  EXPECT_TRUE(Left().empty());
}

TEST_F(FilesTest, WriteOverReadOnlyFileFailsAndKeepsTheOldBytes) {
  std::wstring path = In(L"locked.yml");
  ASSERT_TRUE(WriteFileBytes(path, kOld));
  ASSERT_TRUE(SetFileAttributesW(path.c_str(), FILE_ATTRIBUTE_READONLY));
  EXPECT_FALSE(WriteFileBytes(path, kNew));
  EXPECT_EQ(Read(path), kOld);
  EXPECT_EQ(Left(), Names{L"locked.yml"});
}

// Share mode 0 keeps this handle exclusive, so the save cannot open or replace the file while it
// is held.
TEST_F(FilesTest, WriteOverFileInUseFailsAndKeepsTheOldBytes) {
  std::wstring path = In(L"busy.yml");
  ASSERT_TRUE(WriteFileBytes(path, kOld));
  HANDLE holder = CreateFileW(path.c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING,
                              FILE_ATTRIBUTE_NORMAL, nullptr);
  ASSERT_NE(holder, INVALID_HANDLE_VALUE);
  bool written = WriteFileBytes(path, kNew);
  CloseHandle(holder);
  EXPECT_FALSE(written);
  EXPECT_EQ(Read(path), kOld);
  EXPECT_EQ(Left(), Names{L"busy.yml"});
}

// A trailing backslash names the scratch folder itself, which must not be written as a file.
TEST_F(FilesTest, WriteToEmptyPathOrFolderFails) {
  EXPECT_FALSE(WriteFileBytes(L"", kNew));
  ASSERT_TRUE(CreateFolder(In(L"dir")));
  EXPECT_FALSE(WriteFileBytes(In(L"dir"), kNew));
  EXPECT_FALSE(WriteFileBytes(Folder() + L"\\", kNew));
  EXPECT_EQ(Left(), Names{L"dir"});
}

// A count of zero or less gives an empty string.
std::wstring Repeat(const wchar_t* text, int times) {
  std::wstring repeated;
  while (times-- > 0) repeated += text;
  return repeated;
}

// Names the file system takes to another file. Under Wine a Linux name holds 255 bytes, and a
// longer one is cut to that: 86 "剑" and ".yml" are 262 bytes, cut to the first 85 "剑". Every
// Windows file also answers to its short name. Such a write fails, writes nothing and overwrites
// nothing; only a file under the asked name (in any case) counts.
TEST_F(FilesTest, NameThatTheFileSystemTakesElsewhereWritesNothing) {
  // 85 "剑" are exactly 255 bytes, the name a longer one is cut to.
  const std::wstring cut = Repeat(L"剑", 85);
  // Each length is tried twice: first with the cut name absent, then with it present, to show the
  // existing file is not overwritten.
  for (int length : {86, 100, 130}) {
    SCOPED_TRACE(length);
    EXPECT_FALSE(WriteFileBytes(In(Repeat(L"剑", length) + L".yml"), kNew));
    EXPECT_TRUE(Left().empty());
    ASSERT_TRUE(WriteFileBytes(In(cut), kOld));
    EXPECT_FALSE(WriteFileBytes(In(Repeat(L"剑", length) + L".yml"), kNew));
    EXPECT_EQ(Read(In(cut)), kOld);
    EXPECT_EQ(Left(), Names{cut});
    // Removed so the next length starts from an empty folder.
    ASSERT_TRUE(DeleteFileW(In(cut).c_str()));
  }

  // A 14-letter stem exceeds the 8.3 form, so the file gets a different short name.
  const std::wstring longName = L"abcdefghijklmn.yml";
  ASSERT_TRUE(WriteFileBytes(In(longName), kOld));
  wchar_t shortPath[MAX_PATH];
  const DWORD length = GetShortPathNameW(In(longName).c_str(), shortPath, MAX_PATH);
  ASSERT_GT(length, 0u);
  ASSERT_LT(length, DWORD{MAX_PATH});
  std::wstring shortName = shortPath;
  // Keeps only the text after the last backslash; with none, npos + 1 wraps to 0 and nothing is
  // erased.
  shortName.erase(0, shortName.find_last_of(L'\\') + 1);
  ASSERT_NE(shortName, longName);
  EXPECT_FALSE(WriteFileBytes(In(shortName), kNew)) << shortName;
  EXPECT_EQ(Read(In(longName)), kOld);
  EXPECT_EQ(Left(), Names{longName});
  ASSERT_TRUE(DeleteFileW(In(longName).c_str()));

  // The same name in other letters is the same file to Windows.
  ASSERT_TRUE(WriteFileBytes(In(L"Fire.yml"), kOld));
  // A case-only change counts as the same file, so the write succeeds and replaces its bytes.
  EXPECT_TRUE(WriteFileBytes(In(L"FIRE.YML"), kNew));
  EXPECT_EQ(Read(In(L"fire.yml")), kNew);
  ASSERT_EQ(Left().size(), 1u);
  // Compared ignoring case, so the check holds whichever spelling the folder keeps.
  EXPECT_EQ(CompareStringOrdinal(Left()[0].c_str(), -1, L"fire.yml", -1, TRUE), CSTR_EQUAL);
  ASSERT_TRUE(DeleteFileW(In(L"fire.yml").c_str()));

  // The longest name Wine stores whole.
  const std::wstring longest = Repeat(L"剑", 83) + L".yml";
  // 83 × 3 + 4 = 253 bytes, under the 255 limit, so the name is kept whole.
  EXPECT_TRUE(WriteFileBytes(In(longest), kNew));
  EXPECT_EQ(Read(In(longest)), kNew);
  EXPECT_EQ(Left(), Names{longest});
}

// Only the last level is made: an existing folder or a missing parent makes the call return false.
TEST_F(FilesTest, CreateFolderMakesOneLevel) {
  EXPECT_TRUE(CreateFolder(In(L"Vekthorn")));
  EXPECT_FALSE(CreateFolder(In(L"Vekthorn")));  // already there: reported, harmless
  EXPECT_TRUE(CreateFolder(In(L"Vekthorn\\Items")));
  EXPECT_FALSE(CreateFolder(In(L"none\\Items")));
  EXPECT_FALSE(CreateFolder(L""));
  EXPECT_NE(GetFileAttributesW((scratch_.Path() + L"\\Vekthorn\\Items").c_str()),
            INVALID_FILE_ATTRIBUTES);
}

// The INI value goes through a Chinese folder as well, read back with a default that does not
// match.
TEST_F(FilesTest, ChinesePathsReachTheFileSystemAsTheirCharacters) {
  std::wstring folder = In(L"测试目录");
  ASSERT_TRUE(CreateFolder(folder));
  std::wstring path = folder + L"\\物品.yml";
  ASSERT_TRUE(WriteFileBytes(path, kNew));
  EXPECT_TRUE(FileExists(path));
  EXPECT_EQ(Read(path), kNew);
  EXPECT_EQ(ScratchFolder::Names(scratch_.Path() + L"\\测试目录"), Names{L"物品.yml"});
  ASSERT_TRUE(WriteIniValue(folder + L"\\color.ini", "color", "font", "123"));
  EXPECT_EQ(ReadIniValue(folder + L"\\color.ini", "color", "font", "65408"), "123");
}

// rfind with position 0 equals 0 only when the program path starts with the folder plus a
// backslash.
TEST_F(FilesTest, GetRunDirectoryIsTheProgramFolderWithoutBackslash) {
  wchar_t program[MAX_PATH];
  GetModuleFileNameW(nullptr, program, MAX_PATH);
  std::wstring folder = GetRunDirectory();
  ASSERT_FALSE(folder.empty());
  EXPECT_NE(folder.back(), L'\\');
  EXPECT_EQ(std::wstring(program).rfind(folder + L"\\", 0), 0u);
}

// A missing file, a missing section and a missing key each give the default.
TEST_F(FilesTest, IniValueDefaultsWhenFileSectionOrKeyIsMissing) {
  std::wstring ini = In(L"color.ini");
  EXPECT_EQ(ReadIniValue(ini, "color", "font", "65408"), "65408");
  ASSERT_TRUE(WriteIniValue(ini, "other", "font", "1"));
  EXPECT_EQ(ReadIniValue(ini, "color", "font", "65408"), "65408");
  ASSERT_TRUE(WriteIniValue(ini, "color", "size", "2"));
  EXPECT_EQ(ReadIniValue(ini, "color", "font", "65408"), "65408");
}

// Rewriting one key keeps the other keys and sections. A key set to empty reads back as empty, and
// a 1000-byte value survives whole.
TEST_F(FilesTest, IniValueRoundTripKeepsOtherEntries) {
  std::wstring ini = In(L"color.ini");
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
  // Leaves half the bytes in the temporary, then reports a full disk, so the save has a partial
  // file to clear away.
  WriteFile(file, data, size / 2, written, nullptr);
  SetLastError(ERROR_DISK_FULL);
  return FALSE;
}
// Reports success while writing one byte fewer than asked, so only the written count shows the
// loss.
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
// For errors after which both files are untouched; the error code is chosen per instance.
template <DWORD kError>
BOOL WINAPI ReplaceFailsUntouched(LPCWSTR, LPCWSTR, LPCWSTR, DWORD, LPVOID, LPVOID) {
  SetLastError(kError);
  return FALSE;
}
// ERROR_UNABLE_TO_MOVE_REPLACEMENT_2: the old file already went to the backup name.
BOOL WINAPI ReplaceFailsAfterMovingTarget(LPCWSTR target, LPCWSTR, LPCWSTR backup, DWORD, LPVOID,
                                          LPVOID) {
  // The target is already at the backup name when this fails, so the old bytes are expected back
  // under the target name afterwards.
  MoveFileExW(target, backup, 0);
  SetLastError(ERROR_UNABLE_TO_MOVE_REPLACEMENT_2);
  return FALSE;
}
// Used only when there is no target, where the temporary is moved into place instead of swapped.
BOOL WINAPI MoveFails(LPCWSTR, LPCWSTR, DWORD) {
  SetLastError(ERROR_ACCESS_DENIED);
  return FALSE;
}

struct FailureCase {
  const char* name;
  SaveCalls calls;
  // Whether an old file is saved before the failing save, which decides what the folder must hold
  // afterwards.
  bool targetExists;
};

std::vector<FailureCase> FailureCases() {
  std::vector<FailureCase> cases;
  auto add = [&](const char* name, bool exists, auto change) {
    FailureCase c{name, SaveCalls{}, exists};
    change(c.calls);
    cases.push_back(c);
  };
  // The four steps before the swap fail both with and without an existing target.
  for (bool exists : {true, false}) {
    add("create temporary", exists, [](SaveCalls& c) { c.createFile = CreateFails; });
    add("write half, disk full", exists, [](SaveCalls& c) { c.writeFile = WriteHalfThenDiskFull; });
    add("short write", exists, [](SaveCalls& c) { c.writeFile = WriteShort; });
    add("flush", exists, [](SaveCalls& c) { c.flushFileBuffers = FlushFails; });
  }
  // The replace failures apply only when a target exists, and the move failure only when none
  // does: 13 cases in all.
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
  return cases;
}

TEST_F(FilesTest, EveryFailingStepLeavesTheOldFileAndNoTemporary) {
  const std::vector<FailureCase> cases = FailureCases();
  std::wstring target = scratch_.Path() + L"\\target.yml";
  for (const FailureCase& c : cases) {
    // Each case starts from no target, so leftovers from the previous case cannot count.
    DeleteFileW(target.c_str());
    if (c.targetExists) {
      ASSERT_TRUE(SaveFileSafely(target, kOld));
    }
    EXPECT_FALSE(SaveFileSafely(target, kNew, c.calls)) << c.name;
    if (c.targetExists) {
      EXPECT_EQ(Read(target), kOld) << c.name;
      EXPECT_EQ(Left(), Names{L"target.yml"}) << c.name;
    } else {
      EXPECT_TRUE(Left().empty()) << c.name;
    }
  }
}

// Wine's profile functions on a full disk: the edited copy is cut short, and success is reported.
BOOL WINAPI ProfileWriteCutShort(LPCWSTR section, LPCWSTR key, LPCWSTR value, LPCWSTR file) {
  // The real write runs first. Then three bytes are cut from the file, yet TRUE is returned, so
  // only the file's content can show the loss.
  if (!WritePrivateProfileStringW(section, key, value, file)) return FALSE;
  HANDLE copy = CreateFileW(file, GENERIC_WRITE, 0, nullptr, OPEN_EXISTING, 0, nullptr);
  LARGE_INTEGER size{};
  GetFileSizeEx(copy, &size);
  size.QuadPart -= 3;
  SetFilePointerEx(copy, size, nullptr, FILE_BEGIN);
  SetEndOfFile(copy);
  CloseHandle(copy);
  return TRUE;
}

// A full disk while the colour is stored: the settings file keeps every byte it had, in every
// section, and no copy is left beside it. A missing file stays missing.
TEST_F(FilesTest, FailingIniWriteLeavesTheOldFileWhole) {
  const std::wstring ini = In(L"color.ini");
  const AnsiText oldText = "[color]\r\nfont=65408\r\n[window]\r\nx=-5\r\nname=环\r\n";
  const ByteArray old(oldText.begin(), oldText.end());
  std::vector<FailureCase> cases = FailureCases();
  for (bool exists : {true, false}) {
    // The cut-short case is added both with and without an existing file.
    FailureCase cut{"profile write cut short, reported done", SaveCalls{}, exists};
    cut.calls.writeProfileString = ProfileWriteCutShort;
    cases.push_back(cut);
  }
  for (const FailureCase& c : cases) {
    // Without an old file there is nothing to copy, so no write to fail.
    if (!c.targetExists && c.calls.writeFile != SaveCalls{}.writeFile) continue;
    DeleteFileW(ini.c_str());
    if (c.targetExists) {
      ASSERT_TRUE(SaveFileSafely(ini, old));
    }
    EXPECT_FALSE(WriteIniValueSafely(ini, "color", "font", "16777215", c.calls)) << c.name;
    if (c.targetExists) {
      EXPECT_EQ(Read(ini), old) << c.name;
      EXPECT_EQ(ReadIniValue(ini, "color", "font", "0"), "65408") << c.name;
      EXPECT_EQ(Left(), Names{L"color.ini"}) << c.name;
    } else {
      EXPECT_TRUE(Left().empty()) << c.name;
    }
  }
  // After every failure a plain write still succeeds, and the non-ASCII value in another section
  // survives.
  ASSERT_TRUE(SaveFileSafely(ini, old));
  ASSERT_TRUE(WriteIniValue(ini, "color", "font", "16777215"));
  EXPECT_EQ(ReadIniValue(ini, "color", "font", "0"), "16777215");
  EXPECT_EQ(ReadIniValue(ini, "window", "name", ""), "环");
  EXPECT_EQ(Left(), Names{L"color.ini"});
}

// How many more swap attempts ReplaceRefusedAtFirst refuses before passing to ReplaceFileW.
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

// Two sharing violations come before the real swap. refusalsLeft reaching 0 with the new bytes in
// place shows the save tried again rather than giving up.
TEST_F(FilesTest, ShortRefusalOfTheSwapIsOutwaited) {
  std::wstring target = scratch_.Path() + L"\\target.yml";
  ASSERT_TRUE(SaveFileSafely(target, kOld));
  SaveCalls calls;
  calls.replaceFile = ReplaceRefusedAtFirst;
  refusalsLeft = 2;
  EXPECT_TRUE(SaveFileSafely(target, kNew, calls));
  EXPECT_EQ(refusalsLeft, 0);
  EXPECT_EQ(Read(target), kNew);
  EXPECT_EQ(Left(), Names{L"target.yml"});
}

}  // namespace
