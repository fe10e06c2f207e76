// ShadowImage: a GDI+ bitmap decoded from bytes, kept alive with the memory and stream it came from.
#include "effects/shadow_image.h"

#include <objidl.h>
#include <gdiplus.h>

#include <cstring>

using namespace Gdiplus;
using namespace Gdiplus::DllExports;

ShadowImage::~ShadowImage() { Clear(); }

bool ShadowImage::Load(std::span<const unsigned char> bytes) {
  Clear();
  const std::size_t n = bytes.size();
  // This return comes after Clear, so even a rejected short input drops the previous picture.
  if (n <= 4) return false;
  memory = GlobalAlloc(GMEM_MOVEABLE, n);
  if (!memory) return false;
  // The stream must not free the block: this object does, after the image is gone.
  if (CreateStreamOnHGlobal(memory, FALSE, stream.Receive()) != S_OK) stream.Clear();
  if (stream.IsEmpty()) return false;
  // The bytes go into the block after the stream has been made over it; the stream reads them from
  // there when GDI+ decodes.
  void* target = GlobalLock(memory);
  if (!target) return false;
  std::memcpy(target, bytes.data(), n);
  GlobalUnlock(memory);
  GpBitmap* bitmap = nullptr;
  if (GdipCreateBitmapFromStream(stream.Get(), &bitmap) != Ok) bitmap = nullptr;
  image = bitmap;
  return image != nullptr;
}

// Released in reverse order of dependency: the bitmap reads through the stream, which reads the
// memory.
void ShadowImage::Clear() {
  if (image) {
    GdipDisposeImage(static_cast<GpImage*>(image));
    image = nullptr;
  }
  if (!stream.IsEmpty()) stream.Clear();
  if (memory) {
    GlobalFree(memory);
    memory = nullptr;
  }
  width = 0;
  height = 0;
}

void ShadowImage::Size(std::int32_t& outWidth, std::int32_t& outHeight) {
  // width == 0 marks the size as not yet read; since Clear resets both sides to 0, a discarded
  // picture reports 0 x 0.
  if (image && width == 0) {
    UINT w = 0;
    UINT h = 0;
    GdipGetImageWidth(static_cast<GpImage*>(image), &w);
    GdipGetImageHeight(static_cast<GpImage*>(image), &h);
    width = static_cast<std::int32_t>(w);
    height = static_cast<std::int32_t>(h);
    if (w == 0 || h == 0) Clear();
  }
  outWidth = width;
  outHeight = height;
}

std::int32_t ShadowImage::Width() {
  std::int32_t w = 0;
  std::int32_t h = 0;
  // Width tests width and Height tests height, so each reads from GDI+ only while its own side is
  // still 0.
  if (image && width == 0) Size(w, h);
  return width;
}

std::int32_t ShadowImage::Height() {
  std::int32_t w = 0;
  std::int32_t h = 0;
  if (image && height == 0) Size(w, h);
  return height;
}
