// Conversion between GBK texts and the UTF-16 of the Win32 W functions, always code page 936.
#pragma once
#include <string>

#include "runtime/ansi_text.h"

// Code page 936 whatever the system's code page, so texts and paths mean the same on every Windows.
inline constexpr unsigned kTextCodePage = 936;

std::wstring ToWide(const AnsiText& text);
// Characters GBK cannot hold become "?".
AnsiText FromWide(const std::wstring& text);
// The same conversion, refused instead: false, with out empty, when a character of text (a
// surrogate pair, a lone surrogate, a character without a GBK code) would not come back as itself.
bool ToGbkExactly(const std::wstring& text, AnsiText& out);
