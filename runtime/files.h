// Files, folders and INI settings; paths are UTF-16 from the module path to the file call, so a
// folder name GBK cannot hold works too. Only file contents and INI texts are GBK.
#pragma once
#include <string>

#include "runtime/ansi_text.h"

// Creates one folder (its parent must exist); false when it exists already or cannot be made.
bool CreateFolder(const std::wstring& path);

// The folder of the program file, without a trailing backslash.
std::wstring GetRunDirectory();

// True when path names an existing file (a folder does not count).
bool FileExists(const std::wstring& path);

// The whole file into out; false, with out empty, when it cannot be opened or read.
bool ReadFileBytes(const std::wstring& path, ByteArray& out);

// Creates the file or replaces its contents with bytes (an empty array leaves an empty file).
// The bytes go to a temporary file in the same folder that then takes the target's place in one
// step, so a failure never leaves a partial file: the old file stays as it was, the temporary is
// removed and the result is false. Fails, too, for an empty path, a missing folder, a read-only
// target or one that is in use, and for a name the file system takes to another file (a file's
// Windows short name, a name Wine cuts to the 255 bytes a Linux name holds): only a file listed
// under the asked name, regardless of case, is written, and nothing else is left or replaced.
bool WriteFileBytes(const std::wstring& path, const ByteArray& bytes);

// The value of key in section of the INI file, or defaultValue when the file, the section or the
// key is missing (Windows profile functions, so their parsing rules apply).
AnsiText ReadIniValue(const std::wstring& file, const AnsiText& section, const AnsiText& key,
                      const AnsiText& defaultValue);

// Sets key in section, creating the file, the section or the key when missing and keeping
// everything else in the file. The profile functions edit a copy, which is read back from the
// disk and replaces the file in one step, as WriteFileBytes does, only when it holds the new value
// and every other line of the file: a failure (a full disk, which Wine's profile functions do not
// report) leaves the old file whole and no copy beside it.
bool WriteIniValue(const std::wstring& file, const AnsiText& section, const AnsiText& key,
                   const AnsiText& value);
