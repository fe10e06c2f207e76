// Files, folders and INI settings through the W functions, and the safe replace-in-one-step save.
#include "runtime/files.h"

#include <windows.h>

#include <algorithm>
#include <cwchar>

#include "runtime/ini_check.h"
#include "runtime/safe_save.h"
#include "runtime/wide.h"

namespace {

std::wstring ProgramPath() {
  std::wstring path(MAX_PATH, L'\0');
  for (;;) {
    DWORD length = GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size()));
    if (length == 0) return {};
    if (length < path.size()) {
      path.resize(length);
      return path;
    }
    path.resize(path.size() * 2);
  }
}

std::wstring FullPathOf(const std::wstring& path) {
  DWORD length = GetFullPathNameW(path.c_str(), 0, nullptr, nullptr);
  if (length == 0) return {};
  std::wstring full(length, L'\0');
  length = GetFullPathNameW(path.c_str(), length, full.data(), nullptr);
  if (length == 0 || length >= full.size()) return {};
  full.resize(length);
  return full;
}

bool PathExists(const std::wstring& path) {
  return GetFileAttributesW(path.c_str()) != INVALID_FILE_ATTRIBUTES;
}

// Whether the folder lists a file under path's own last name, compared as Windows compares names.
// A file reached through another name does not count: a Windows short name ("ABCDEF~1.yml"), or
// a name that Wine cuts to the 255 bytes a Linux name can hold, which the listing does not find.
bool ListedUnderItsOwnName(const std::wstring& path) {
  WIN32_FIND_DATAW found;
  HANDLE search = FindFirstFileW(path.c_str(), &found);
  if (search == INVALID_HANDLE_VALUE) return false;
  FindClose(search);
  const std::wstring name = path.substr(path.find_last_of(L"\\/") + 1);
  return CompareStringOrdinal(found.cFileName, -1, name.c_str(), -1, TRUE) == CSTR_EQUAL;
}

// Antivirus scanners and indexers hold freshly written files for a moment; such refusals pass.
bool IsPassingRefusal(DWORD error) {
  return error == ERROR_SHARING_VIOLATION || error == ERROR_ACCESS_DENIED ||
         error == ERROR_LOCK_VIOLATION;
}

template <class Call>
bool WithRetries(Call call) {
  constexpr int kAttempts = 5;
  for (int attempt = 1;; ++attempt) {
    if (call()) return true;
    if (attempt == kAttempts || !IsPassingRefusal(GetLastError())) return false;
    Sleep(static_cast<DWORD>(25 * attempt));
  }
}

// A name in folder that no file has yet, for the temporary file or the backup.
std::wstring SideName(const std::wstring& folder, const wchar_t* extension, unsigned attempt) {
  wchar_t name[64];
  swprintf(name, 64, L"~vkt%lx-%llx-%x.%ls", GetCurrentProcessId(),
           static_cast<unsigned long long>(GetTickCount64()), attempt, extension);
  return folder + L"\\" + name;
}

bool WriteAll(HANDLE file, const ByteArray& bytes, const SaveCalls& calls) {
  size_t done = 0;
  while (done < bytes.size()) {
    DWORD chunk = static_cast<DWORD>(std::min<size_t>(bytes.size() - done, 1u << 30));
    DWORD written = 0;
    if (!calls.writeFile(file, bytes.data() + done, chunk, &written, nullptr) || written != chunk) {
      return false;
    }
    done += chunk;
  }
  return true;
}

// Makes the temporary file with every byte on disk; its name goes to temporary.
bool WriteTemporary(const std::wstring& folder, const ByteArray& bytes, const SaveCalls& calls,
                    std::wstring& temporary) {
  HANDLE file = INVALID_HANDLE_VALUE;
  for (unsigned attempt = 0; attempt < 100 && file == INVALID_HANDLE_VALUE; ++attempt) {
    temporary = SideName(folder, L"tmp", attempt);
    file = calls.createFile(temporary.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                            FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE && GetLastError() != ERROR_FILE_EXISTS) break;
  }
  if (file == INVALID_HANDLE_VALUE) {
    temporary.clear();
    return false;
  }
  bool ok = WriteAll(file, bytes, calls) && calls.flushFileBuffers(file);
  CloseHandle(file);
  return ok;
}

// Puts the temporary in the target's place. ReplaceFileW keeps the target's attributes and
// security; with a backup name each of its failures leaves the old file under the target's name
// or the backup's, and the backup is moved back in the second case.
bool SwapIn(const std::wstring& target, const std::wstring& temporary, const std::wstring& folder,
            const SaveCalls& calls) {
  if (!PathExists(target)) {
    const bool moved = WithRetries([&] {
      return calls.moveFileEx(temporary.c_str(), target.c_str(),
                              MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH) != FALSE;
    });
    if (!moved || ListedUnderItsOwnName(target)) return moved;
    // The file system stored it under another name, where nothing was before: take it back.
    DeleteFileW(target.c_str());
    return false;
  }
  std::wstring backup;
  for (unsigned attempt = 0; attempt < 100; ++attempt) {
    backup = SideName(folder, L"bak", attempt);
    if (!PathExists(backup)) break;
  }
  bool replaced = WithRetries([&] {
    return calls.replaceFile(target.c_str(), temporary.c_str(), backup.c_str(),
                             REPLACEFILE_IGNORE_MERGE_ERRORS, nullptr, nullptr) != FALSE;
  });
  if (!replaced && !PathExists(target) && PathExists(backup)) {
    MoveFileExW(backup.c_str(), target.c_str(), MOVEFILE_WRITE_THROUGH);
  }
  if (PathExists(target)) DeleteFileW(backup.c_str());
  return replaced;
}

// The full path of a file to be replaced and its folder; false for a path that names no file
// (empty, a folder, ending in a backslash), a read-only file, or another file than its own name
// says.
bool SplitTarget(const std::wstring& path, std::wstring& target, std::wstring& folder) {
  if (path.empty()) return false;
  target = FullPathOf(path);
  size_t slash = target.find_last_of(L"\\/");
  if (target.empty() || slash == std::wstring::npos || slash + 1 == target.size()) return false;
  DWORD attributes = GetFileAttributesW(target.c_str());
  if (attributes != INVALID_FILE_ATTRIBUTES &&
      ((attributes & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_READONLY)) != 0 ||
       !ListedUnderItsOwnName(target))) {
    return false;
  }
  folder = target.substr(0, slash);
  return true;
}

// The profile functions write without flushing: the edited copy goes to disk before the swap.
bool FlushToDisk(const std::wstring& path, const SaveCalls& calls) {
  HANDLE file = calls.createFile(path.c_str(), GENERIC_WRITE, 0, nullptr, OPEN_EXISTING,
                                 FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) return false;
  bool ok = calls.flushFileBuffers(file) != FALSE;
  CloseHandle(file);
  return ok;
}

// Wine's profile functions report success when a full disk cut the file they wrote, so the copy
// is read back from the disk before it may replace the file.
bool CopyHoldsTheEdit(const ByteArray& old, const std::wstring& copy, const AnsiText& section,
                      const AnsiText& key, const AnsiText& value) {
  ByteArray edited;
  return ReadFileBytes(copy, edited) &&
         IsWholeIniEdit(AnsiText(old.begin(), old.end()), AnsiText(edited.begin(), edited.end()),
                        section, key, value);
}

}  // namespace

bool SaveFileSafely(const std::wstring& path, const ByteArray& bytes, const SaveCalls& calls) {
  std::wstring target, folder;
  if (!SplitTarget(path, target, folder)) return false;
  std::wstring temporary;
  bool ok = WriteTemporary(folder, bytes, calls, temporary) &&
            SwapIn(target, temporary, folder, calls);
  if (!temporary.empty() && PathExists(temporary)) DeleteFileW(temporary.c_str());
  return ok;
}

bool CreateFolder(const std::wstring& path) {
  return !path.empty() && CreateDirectoryW(path.c_str(), nullptr) != FALSE;
}

std::wstring GetRunDirectory() {
  std::wstring path = ProgramPath();
  size_t slash = path.find_last_of(L"\\/");
  return slash == std::wstring::npos ? std::wstring() : path.substr(0, slash);
}

bool FileExists(const std::wstring& path) {
  if (path.empty()) return false;
  DWORD attributes = GetFileAttributesW(path.c_str());
  return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) == 0;
}

bool ReadFileBytes(const std::wstring& path, ByteArray& out) {
  out.clear();
  if (path.empty()) return false;
  HANDLE file = CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE,
                            nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) return false;
  LARGE_INTEGER size{};
  bool ok = GetFileSizeEx(file, &size) != FALSE;
  if (ok) {
    out.resize(static_cast<size_t>(size.QuadPart));
    size_t done = 0;
    while (ok && done < out.size()) {
      DWORD chunk = static_cast<DWORD>(std::min<size_t>(out.size() - done, 1u << 30));
      DWORD read = 0;
      ok = ReadFile(file, out.data() + done, chunk, &read, nullptr) != FALSE;
      if (read == 0) break;
      done += read;
    }
    out.resize(done);
  }
  CloseHandle(file);
  if (!ok) out.clear();
  return ok;
}

bool WriteFileBytes(const std::wstring& path, const ByteArray& bytes) {
  return SaveFileSafely(path, bytes);
}

AnsiText ReadIniValue(const std::wstring& file, const AnsiText& section, const AnsiText& key,
                      const AnsiText& defaultValue) {
  std::wstring wideSection = ToWide(section), wideKey = ToWide(key);
  std::wstring wideDefault = ToWide(defaultValue);
  std::wstring value(256, L'\0');
  for (;;) {
    DWORD length = GetPrivateProfileStringW(wideSection.c_str(), wideKey.c_str(),
                                            wideDefault.c_str(), value.data(),
                                            static_cast<DWORD>(value.size()), file.c_str());
    // A value that filled the buffer may have been cut: read again with more room.
    if (length + 1 < value.size()) {
      value.resize(length);
      return FromWide(value);
    }
    value.resize(value.size() * 2);
  }
}

bool WriteIniValue(const std::wstring& file, const AnsiText& section, const AnsiText& key,
                   const AnsiText& value) {
  return WriteIniValueSafely(file, section, key, value);
}

bool WriteIniValueSafely(const std::wstring& file, const AnsiText& section, const AnsiText& key,
                         const AnsiText& value, const SaveCalls& calls) {
  std::wstring target, folder;
  if (!SplitTarget(file, target, folder)) return false;
  ByteArray old;
  if (PathExists(target) && !ReadFileBytes(target, old)) return false;
  std::wstring copy;
  bool ok = WriteTemporary(folder, old, calls, copy);
  if (ok) {
    const std::wstring wideValue = ToWide(value);
    ok = calls.writeProfileString(ToWide(section).c_str(), ToWide(key).c_str(),
                                    wideValue.c_str(), copy.c_str()) != FALSE &&
         FlushToDisk(copy, calls) && CopyHoldsTheEdit(old, copy, section, key, value) &&
         SwapIn(target, copy, folder, calls);
  }
  if (!copy.empty() && PathExists(copy)) DeleteFileW(copy.c_str());
  return ok;
}
