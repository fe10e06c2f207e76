// The line-by-line comparison of an INI file before and after one key was set.
#include "runtime/ini_check.h"

#include <cstddef>
#include <vector>

#include "runtime/text.h"

namespace {

// Blanks and CR are never a GBK trail byte, so trimming bytes cuts no character.
AnsiText Trim(const AnsiText& text) {
  const size_t first = text.find_first_not_of(" \t\r");
  if (first == AnsiText::npos) return {};
  return text.substr(first, text.find_last_not_of(" \t\r") - first + 1);
}

bool SameName(const AnsiText& a, const AnsiText& b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    char x = a[i], y = b[i];
    if (x >= 'A' && x <= 'Z') x = static_cast<char>(x - 'A' + 'a');
    if (y >= 'A' && y <= 'Z') y = static_cast<char>(y - 'A' + 'a');
    if (x != y) return false;
  }
  return true;
}

struct Line {
  AnsiText text;     // as compared
  bool header;       // "[name]"
  AnsiText name;     // the section's name, or the key's
};

// "=" (3D) is never a trail byte; "]" (5D) can be one, so it is searched by character.
std::vector<Line> Lines(const AnsiText& file) {
  std::vector<Line> lines;
  for (const AnsiText& raw : SplitText(file, "\n")) {
    const AnsiText line = Trim(raw);
    if (line.empty()) continue;
    if (line[0] == '[') {
      const int close = FindInText(line, "]");
      const AnsiText name = Trim(close > 0 ? line.substr(1, close - 2) : line.substr(1));
      lines.push_back({"[" + name + "]", true, name});
      continue;
    }
    const size_t equals = line.find('=');
    if (equals == AnsiText::npos) {
      lines.push_back({line, false, line});  // a key without a value
      continue;
    }
    const AnsiText name = Trim(line.substr(0, equals));
    lines.push_back({name + "=" + Trim(line.substr(equals + 1)), false, name});
  }
  return lines;
}

// The key's first value in a section of that name, as the profile functions read it.
bool HoldsValue(const std::vector<Line>& lines, const AnsiText& section, const AnsiText& key,
                const AnsiText& value) {
  bool inSection = false;
  for (const Line& line : lines) {
    if (line.header) inSection = SameName(line.name, section);
    else if (inSection && SameName(line.name, key))
      return line.text == line.name + "=" + Trim(value);
  }
  return false;
}

}  // namespace

bool IsWholeIniEdit(const AnsiText& before, const AnsiText& after, const AnsiText& section,
                    const AnsiText& key, const AnsiText& value) {
  const std::vector<Line> kept = Lines(after);
  if (!HoldsValue(kept, section, key, value)) return false;
  size_t next = 0;
  bool inSection = false;
  for (const Line& line : Lines(before)) {
    if (line.header) inSection = SameName(line.name, section);
    else if (inSection && SameName(line.name, key)) continue;
    while (next < kept.size() && kept[next].text != line.text) ++next;
    if (next == kept.size()) return false;
    ++next;
  }
  return true;
}
