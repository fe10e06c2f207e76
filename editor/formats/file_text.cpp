// What every generated file shares: CR LF line ends, the two header lines, YAML quote escaping.
#include "editor/formats/file_text.h"

#include "runtime/text.h"

FileText::FileText() {
  Add("");
  Add("#VKT编辑器自动生成 - BY 岚川舟客");
}

void FileText::Add(const AnsiText& line) {
  text_ += line;
  text_ += "\r\n";
}

ByteArray FileText::Bytes() const { return ToBytes(text_); }

// Doubling the quote byte by byte is safe in GBK: 0x27 is never a trail byte.
AnsiText QuoteEscaped(const AnsiText& text) {
  AnsiText out;
  out.reserve(text.size());
  for (char c : text) {
    out += c;
    if (c == '\'') out += '\'';
  }
  return out;
}
