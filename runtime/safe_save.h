// The replace-in-one-step save behind WriteFileBytes, with the file-system calls it makes passed
// in so that tests can make any one of them fail.
#pragma once
#include <windows.h>

#include <string>

#include "runtime/ansi_text.h"

struct SaveCalls {
  HANDLE(WINAPI* createFile)(LPCWSTR, DWORD, DWORD, LPSECURITY_ATTRIBUTES, DWORD, DWORD,
                             HANDLE) = CreateFileW;
  BOOL(WINAPI* writeFile)(HANDLE, LPCVOID, DWORD, LPDWORD, LPOVERLAPPED) = WriteFile;
  BOOL(WINAPI* flushFileBuffers)(HANDLE) = FlushFileBuffers;
  BOOL(WINAPI* replaceFile)(LPCWSTR, LPCWSTR, LPCWSTR, DWORD, LPVOID, LPVOID) = ReplaceFileW;
  BOOL(WINAPI* moveFileEx)(LPCWSTR, LPCWSTR, DWORD) = MoveFileExW;
};

// WriteFileBytes for a UTF-16 path.
bool SaveFileSafely(const std::wstring& path, const ByteArray& bytes,
                    const SaveCalls& calls = SaveCalls{});
