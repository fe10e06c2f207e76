// GBK <-> UTF-16 through MultiByteToWideChar and WideCharToMultiByte with code page 936.
#include "runtime/wide.h"

#include <windows.h>

std::wstring ToWide(const AnsiText& text) {
  if (text.empty()) return {};
  int size = static_cast<int>(text.size());
  int length = MultiByteToWideChar(kTextCodePage, 0, text.data(), size, nullptr, 0);
  if (length <= 0) return {};
  std::wstring wide(static_cast<size_t>(length), L'\0');
  MultiByteToWideChar(kTextCodePage, 0, text.data(), size, wide.data(), length);
  return wide;
}

AnsiText FromWide(const std::wstring& text) {
  if (text.empty()) return {};
  int size = static_cast<int>(text.size());
  int length =
      WideCharToMultiByte(kTextCodePage, 0, text.data(), size, nullptr, 0, nullptr, nullptr);
  if (length <= 0) return {};
  AnsiText narrow(static_cast<size_t>(length), '\0');
  WideCharToMultiByte(kTextCodePage, 0, text.data(), size, narrow.data(), length, nullptr,
                      nullptr);
  return narrow;
}
