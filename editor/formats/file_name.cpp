// File-name rule of the three generators: a typed name never reaches outside its folder.
#include "editor/formats/file_name.h"

#include <cstring>

const char InvalidFileNameMessage[] = "文件名无效";

namespace {

bool IsLeadByte(unsigned char b) { return b >= 0x81 && b <= 0xFE; }

bool IsTrailByte(unsigned char b) { return b >= 0x40 && b <= 0xFE && b != 0x7F; }

bool IsForbiddenByte(unsigned char b) {
  return b < 0x20 || b == 0x7F || std::strchr("\\/:*?\"<>|", b) != nullptr;
}

char Upper(char c) { return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c; }

// Windows reads a device name from the part before the first "." with trailing blanks dropped.
// "." and " " are single-byte characters and never GBK trail bytes, so plain byte search is safe.
bool IsDeviceName(const AnsiText& name) {
  AnsiText base = name.substr(0, name.find('.'));
  while (!base.empty() && base.back() == ' ') base.pop_back();
  for (char& c : base) c = Upper(c);
  if (base == "CON" || base == "PRN" || base == "AUX" || base == "NUL") return true;
  return base.size() == 4 && (base.starts_with("COM") || base.starts_with("LPT")) &&
         base[3] >= '1' && base[3] <= '9';
}

}  // namespace

bool IsPlainFileName(const AnsiText& name) {
  if (name.empty() || name == "." || name == "..") return false;
  for (size_t i = 0; i < name.size(); ++i) {
    const auto b = static_cast<unsigned char>(name[i]);
    if (IsLeadByte(b) && i + 1 < name.size() && IsTrailByte(static_cast<unsigned char>(name[i + 1]))) {
      ++i;
      continue;
    }
    if (IsForbiddenByte(b)) return false;
  }
  return !IsDeviceName(name);
}

std::wstring OutputFilePath(const std::wstring& folder, const std::wstring& typedName) {
  return folder + typedName + L".yml";
}
