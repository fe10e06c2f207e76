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
  BOOL(WINAPI* writeProfileString)(LPCWSTR, LPCWSTR, LPCWSTR, LPCWSTR) =
      WritePrivateProfileStringW;
};

// WriteFileBytes, with the calls it makes.
bool SaveFileSafely(const std::wstring& path, const ByteArray& bytes,
                    const SaveCalls& calls = SaveCalls{});

// WriteIniValue, with the calls it makes: the profile functions edit a copy of the file written
// through calls, which then replaces the file as SaveFileSafely does.
bool WriteIniValueSafely(const std::wstring& file, const AnsiText& section, const AnsiText& key,
                         const AnsiText& value, const SaveCalls& calls = SaveCalls{});
