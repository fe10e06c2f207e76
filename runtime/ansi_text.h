// The editor's text and byte types: GBK (code page 936) bytes, counted, never re-encoded.
#pragma once
#include <string>
#include <vector>

// A text in the editor's ANSI code page (GBK). Lengths and positions count bytes.
using AnsiText = std::string;
// A counted byte buffer: file contents, pictures, generated files on their way to disk.
using ByteArray = std::vector<unsigned char>;
