// Files, folders and INI settings; paths are GBK texts handed to the W functions as UTF-16.
#pragma once
#include <string>

#include "runtime/ansi_text.h"

// Creates one folder (its parent must exist); false when it exists already or cannot be made.
bool CreateFolder(const AnsiText& path);

// The folder of the program file, without a trailing backslash.
AnsiText GetRunDirectory();
// The same in UTF-16, exact even for characters GBK cannot hold.
std::wstring GetRunDirectoryWide();

// True when path names an existing file (a folder does not count).
bool FileExists(const AnsiText& path);

// The whole file into out; false, with out empty, when it cannot be opened or read.
bool ReadFileBytes(const AnsiText& path, ByteArray& out);

// Creates the file or replaces its contents with bytes (an empty array leaves an empty file).
// The bytes go to a temporary file in the same folder that then takes the target's place in one
// step, so a failure never leaves a partial file: the old file stays as it was, the temporary is
// removed and the result is false. Fails, too, for an empty path, a missing folder, a read-only
// target or one that is in use.
bool WriteFileBytes(const AnsiText& path, const ByteArray& bytes);

// The value of key in section of the INI file, or defaultValue when the file, the section or the
// key is missing (Windows profile functions, so their parsing rules apply).
AnsiText ReadIniValue(const AnsiText& file, const AnsiText& section, const AnsiText& key,
                      const AnsiText& defaultValue);

// Sets key in section, creating the file, the section or the key when missing and keeping
// everything else in the file.
bool WriteIniValue(const AnsiText& file, const AnsiText& section, const AnsiText& key,
                   const AnsiText& value);
