// The rule that keeps a typed file name inside its output folder, and the output path built from it.
#pragma once
#include <string>

#include "runtime/ansi_text.h"

// Shown in red on the generate button when IsPlainFileName refuses the typed name.
extern const char InvalidFileNameMessage[];

// True when the GBK name can only name a file directly inside the folder: not empty, not "." or
// "..", no "\\ / : * ? \" < > |" and no control character outside a double-byte character, and not
// a Windows device name (CON, PRN, AUX, NUL, COM1-COM9, LPT1-LPT9, any case), which Windows also
// finds behind an extension ("con.txt") and in front of trailing blanks ("CON ").
bool IsPlainFileName(const AnsiText& name);

// The file a generator writes: the folder (ending in "\\") + the typed name + ".yml"; a typed
// "fire.yml" gives "fire.yml.yml". UTF-16, as every path is up to the file call.
std::wstring OutputFilePath(const std::wstring& folder, const std::wstring& typedName);
