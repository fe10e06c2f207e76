// GBK <-> UTF-16 through MultiByteToWideChar and WideCharToMultiByte with code page 936.
#include "runtime/wide.h"

#include <windows.h>

#include <utility>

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

bool ToGbkExactly(const std::wstring& text, AnsiText& out) {
  out.clear();
  if (text.empty()) return true;
  const int size = static_cast<int>(text.size());
  BOOL usedDefault = FALSE;
  const int length = WideCharToMultiByte(kTextCodePage, WC_NO_BEST_FIT_CHARS, text.data(), size,
                                         nullptr, 0, nullptr, &usedDefault);
  if (length <= 0 || usedDefault) return false;
  AnsiText narrow(static_cast<size_t>(length), '\0');
  WideCharToMultiByte(kTextCodePage, WC_NO_BEST_FIT_CHARS, text.data(), size, narrow.data(), length,
                      nullptr, &usedDefault);
  // The flag is not reported the same for every character on every system (surrogates, best-fit
  // tables): only a text that converts back to itself is known to be whole.
  if (usedDefault || ToWide(narrow) != text) return false;
  out = std::move(narrow);
  return true;
}
