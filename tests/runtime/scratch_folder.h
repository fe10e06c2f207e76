// A fresh folder under the temporary directory for one test, removed with everything in it.
#pragma once
#include <windows.h>

#include <string>
#include <vector>

// Owns one directory for its lifetime. Copying is deleted, so only one object removes the
// directory.
class ScratchFolder {
 public:
  ScratchFolder() {
    wchar_t base[MAX_PATH];
    GetTempPathW(MAX_PATH, base);
    // Tries numbered names until CreateDirectoryW succeeds, so a leftover folder of the same name
    // only moves n on. The process id keeps the names of concurrent test processes apart.
    for (unsigned n = 0; path_.empty(); ++n) {
      std::wstring candidate = std::wstring(base) + L"vkt-runtime-" +
                               std::to_wstring(GetCurrentProcessId()) + L"-" + std::to_wstring(n);
      if (CreateDirectoryW(candidate.c_str(), nullptr)) path_ = candidate;
    }
  }
  // The destructor removes the folder and everything in it.
  ~ScratchFolder() { RemoveTree(path_); }
  ScratchFolder(const ScratchFolder&) = delete;
  ScratchFolder& operator=(const ScratchFolder&) = delete;

  const std::wstring& Path() const { return path_; }

  // Names in the folder, for checking that nothing was left behind.
  static std::vector<std::wstring> Names(const std::wstring& folder) {
    std::vector<std::wstring> names;
    WIN32_FIND_DATAW found;
    // When the search cannot start, for example because the folder is missing, the list comes back
    // empty.
    HANDLE search = FindFirstFileW((folder + L"\\*").c_str(), &found);
    if (search == INVALID_HANDLE_VALUE) return names;
    do {
      std::wstring name = found.cFileName;
      if (name != L"." && name != L"..") names.push_back(name);
    } while (FindNextFileW(search, &found));
    FindClose(search);
    return names;
  }

 private:
  // Goes depth first, removing the contents before the folder itself, since RemoveDirectoryW only
  // removes an empty directory.
  static void RemoveTree(const std::wstring& folder) {
    for (const std::wstring& name : Names(folder)) {
      std::wstring path = folder + L"\\" + name;
      DWORD attributes = GetFileAttributesW(path.c_str());
      if (attributes & FILE_ATTRIBUTE_DIRECTORY) {
        RemoveTree(path);
      } else {
        // Clearing the attributes first lets read-only files be deleted too.
        SetFileAttributesW(path.c_str(), FILE_ATTRIBUTE_NORMAL);
        DeleteFileW(path.c_str());
      }
    }
    RemoveDirectoryW(folder.c_str());
  }

  std::wstring path_;
};
