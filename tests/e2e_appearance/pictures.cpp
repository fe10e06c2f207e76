// Solid-colour pictures encoded in memory with GDI+, and whole-file reads and writes.
#include "tests/e2e_appearance/pictures.h"

#include <objidl.h>
#include <shlwapi.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
namespace Gdiplus {
using std::max;
using std::min;
}  // namespace Gdiplus
#include <gdiplus.h>

namespace pictures {
namespace {

// Looks up the installed GDI+ encoder whose MIME type equals format exactly, such as "image/png".
// It returns false when no encoder matches or either query fails, and in those cases clsid is left
// unchanged.
bool EncoderFor(const std::wstring& format, CLSID& clsid) {
  UINT count = 0, size = 0;
  // The buffer is sized in bytes by GetImageEncodersSize, not by count, because it holds the
  // ImageCodecInfo array together with the strings that the entries point into.
  if (Gdiplus::GetImageEncodersSize(&count, &size) != Gdiplus::Ok || size == 0) return false;
  std::vector<unsigned char> buffer(size);
  auto* encoders = reinterpret_cast<Gdiplus::ImageCodecInfo*>(buffer.data());
  if (Gdiplus::GetImageEncoders(count, size, encoders) != Gdiplus::Ok) return false;
  for (UINT i = 0; i < count; ++i) {
    if (format == encoders[i].MimeType) {
      clsid = encoders[i].Clsid;
      return true;
    }
  }
  return false;
}

}  // namespace

std::vector<unsigned char> Solid(const std::wstring& format, COLORREF colour, int width,
                                 int height) {
  // GDI+ is started once, on the first call, and the token is never shut down. If that start
  // fails, every call returns an empty vector.
  static const bool started = [] {
    Gdiplus::GdiplusStartupInput input;
    ULONG_PTR token = 0;
    return Gdiplus::GdiplusStartup(&token, &input, nullptr) == Gdiplus::Ok;
  }();
  CLSID encoder{};
  if (!started || !EncoderFor(format, encoder)) return {};
  std::vector<unsigned char> bytes;
  IStream* stream = SHCreateMemStream(nullptr, 0);
  if (stream == nullptr) return {};
  {
    Gdiplus::Bitmap bitmap(width, height, PixelFormat24bppRGB);
    Gdiplus::Graphics graphics(&bitmap);
    graphics.Clear(Gdiplus::Color(255, GetRValue(colour), GetGValue(colour), GetBValue(colour)));
    if (bitmap.Save(stream, &encoder, nullptr) == Gdiplus::Ok) {
      STATSTG stat{};
      LARGE_INTEGER start{};
      // Save leaves the stream's position at the end of what it wrote. The stream is rewound
      // before reading, and Stat supplies the total size to read.
      if (stream->Stat(&stat, STATFLAG_NONAME) == S_OK &&
          stream->Seek(start, STREAM_SEEK_SET, nullptr) == S_OK) {
        bytes.resize(static_cast<std::size_t>(stat.cbSize.QuadPart));
        ULONG read = 0;
        stream->Read(bytes.data(), static_cast<ULONG>(bytes.size()), &read);
        // Only the count that Read reports is kept, so a short or failed read gives a shorter or
        // empty picture rather than zero-filled bytes.
        bytes.resize(read);
      }
    }
  }
  stream->Release();
  return bytes;
}

// Creates the file or truncates an existing one. It returns false if the open or the write failed.
bool WriteFile(const std::wstring& path, const std::vector<unsigned char>& bytes) {
  std::ofstream out(std::filesystem::path(path), std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
  return bool(out);
}

// A missing file and an empty file both give an empty vector, so callers cannot tell them apart.
std::vector<unsigned char> ReadFile(const std::wstring& path) {
  std::ifstream in(std::filesystem::path(path), std::ios::binary);
  if (!in) return {};
  return std::vector<unsigned char>(std::istreambuf_iterator<char>(in), {});
}

}  // namespace pictures
