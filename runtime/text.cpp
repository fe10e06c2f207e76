// Text operations on GBK byte texts; every search walks characters, never raw bytes.
#include "runtime/text.h"

#include <cstddef>

namespace {

bool IsLeadByte(unsigned char b) { return b >= 0x81 && b <= 0xFE; }
bool IsTrailByte(unsigned char b) { return b >= 0x40 && b <= 0xFE && b != 0x7F; }

// Bytes taken by the character at pos: 2 for a lead byte followed by a valid trail byte, else 1
// (a stray lead byte stands alone rather than swallowing a CR, "|" or the end of the text).
size_t CharWidth(const AnsiText& text, size_t pos) {
  if (pos + 1 < text.size() && IsLeadByte(static_cast<unsigned char>(text[pos])) &&
      IsTrailByte(static_cast<unsigned char>(text[pos + 1]))) {
    return 2;
  }
  return 1;
}

// The first character start at or after from where what begins, or npos.
size_t FindAtCharacter(const AnsiText& text, const AnsiText& what, size_t from) {
  if (what.empty()) return AnsiText::npos;
  for (size_t pos = 0; pos + what.size() <= text.size(); pos += CharWidth(text, pos)) {
    if (pos >= from && text.compare(pos, what.size(), what) == 0) return pos;
  }
  return AnsiText::npos;
}

// The ASCII equivalent of the full-width character (lead, trail), or 0 when it has none.
char HalfWidthOf(unsigned char lead, unsigned char trail) {
  if (lead == 0xA3 && trail >= 0xA1 && trail <= 0xFE) return static_cast<char>(trail & 0x7F);
  if (lead == 0xA1) {
    switch (trail) {
      case 0xA1: return ' ';
      case 0xAB: return '~';
      case 0xEE:
      case 0xEF: return '*';
      default: break;
    }
  }
  return 0;
}

bool IsBlank(char c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

}  // namespace

std::vector<AnsiText> SplitText(const AnsiText& text, const AnsiText& separator) {
  std::vector<AnsiText> pieces;
  if (text.empty()) return pieces;
  if (separator.empty()) {
    pieces.push_back(text);
    return pieces;
  }
  size_t begin = 0;
  while (begin < text.size()) {
    size_t at = FindAtCharacter(text, separator, begin);
    if (at == AnsiText::npos) {
      pieces.push_back(text.substr(begin));
      break;
    }
    pieces.push_back(text.substr(begin, at - begin));
    begin = at + separator.size();
  }
  return pieces;
}

int TextLength(const AnsiText& text) { return static_cast<int>(text.size()); }

AnsiText RightOfText(const AnsiText& text, int count) {
  if (count <= 0) return {};
  size_t n = static_cast<size_t>(count);
  if (n >= text.size()) return text;
  return text.substr(text.size() - n);
}

AnsiText MiddleOfText(const AnsiText& text, int start, int count) {
  if (count <= 0) return {};
  size_t from = start < 1 ? 0 : static_cast<size_t>(start) - 1;
  if (from >= text.size()) return {};
  return text.substr(from, static_cast<size_t>(count));
}

int FindInText(const AnsiText& text, const AnsiText& what, int start) {
  size_t from = start < 1 ? 0 : static_cast<size_t>(start) - 1;
  size_t at = FindAtCharacter(text, what, from);
  return at == AnsiText::npos ? -1 : static_cast<int>(at) + 1;
}

int32_t ToInteger(const AnsiText& text) {
  AnsiText half;
  half.reserve(text.size());
  for (size_t pos = 0; pos < text.size();) {
    size_t width = CharWidth(text, pos);
    char ascii = width == 2 ? HalfWidthOf(static_cast<unsigned char>(text[pos]),
                                          static_cast<unsigned char>(text[pos + 1]))
                            : 0;
    if (ascii != 0) {
      half.push_back(ascii);
    } else {
      half.append(text, pos, width);
    }
    pos += width;
  }
  size_t pos = 0;
  while (pos < half.size() && IsBlank(half[pos])) ++pos;
  bool negative = false;
  if (pos < half.size() && (half[pos] == '-' || half[pos] == '+')) {
    negative = half[pos] == '-';
    ++pos;
  }
  // Unsigned arithmetic gives the two's-complement wrap without undefined behaviour.
  uint32_t value = 0;
  for (; pos < half.size() && half[pos] >= '0' && half[pos] <= '9'; ++pos) {
    value = value * 10u + static_cast<uint32_t>(half[pos] - '0');
  }
  if (negative) value = 0u - value;
  return static_cast<int32_t>(value);
}

AnsiText ToText(int32_t value) {
  uint32_t magnitude = value < 0 ? 0u - static_cast<uint32_t>(value) : static_cast<uint32_t>(value);
  AnsiText digits;
  do {
    digits.insert(digits.begin(), static_cast<char>('0' + magnitude % 10u));
    magnitude /= 10u;
  } while (magnitude != 0);
  return value < 0 ? "-" + digits : digits;
}

ByteArray ToBytes(const AnsiText& text) { return ByteArray(text.begin(), text.end()); }
