// Picture files for the background tests: one solid colour, encoded by GDI+ as PNG, JPEG or BMP.
#pragma once
#include <windows.h>

#include <string>
#include <vector>

namespace pictures {

// format: the GDI+ encoder's MIME type, "image/png", "image/jpeg" or "image/bmp".
// Empty when GDI+ cannot encode it.
std::vector<unsigned char> Solid(const std::wstring& format, COLORREF colour, int width = 64,
                                 int height = 36);

bool WriteFile(const std::wstring& path, const std::vector<unsigned char>& bytes);
std::vector<unsigned char> ReadFile(const std::wstring& path);  // empty when missing

}  // namespace pictures
