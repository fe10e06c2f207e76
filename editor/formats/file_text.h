// What every generated file shares: CR LF line ends, the two header lines, YAML quote escaping.
#pragma once
#include "runtime/ansi_text.h"

// A generated file's text, begun with the shared header (an empty line, then the header line).
class FileText {
 public:
  FileText();
  // Appends the line and its CR LF.
  void Add(const AnsiText& line);
  ByteArray Bytes() const;

 private:
  AnsiText text_;
};

// A text for between single quotes: each "'" doubled, so the plugin reads back what was typed.
AnsiText QuoteEscaped(const AnsiText& text);
