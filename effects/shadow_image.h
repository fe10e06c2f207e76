// ShadowImage: a GDI+ bitmap decoded from bytes, kept alive with the memory and stream it came from.
#pragma once
#include <windows.h>
#include <objidl.h>

#include <cstdint>
#include <span>

#include "runtime/com_object.h"

// One picture of the window shadow. A bitmap made from a stream must keep that stream, and the
// global memory under it, for its whole life; this object owns all three and releases them
// together (image, stream, memory). GDI+ must be started before Load. Not copyable: no image
// handle or memory block ever has two owners.
class ShadowImage {
 public:
  ShadowImage() = default;
  ShadowImage(const ShadowImage&) = delete;
  ShadowImage& operator=(const ShadowImage&) = delete;
  ~ShadowImage();

  // Releases whatever was held, then decodes a copy of bytes. True when a bitmap was made.
  // Fewer than 5 bytes fail at once; a later failure may leave the memory and stream held (with
  // no image) until the next Load, Clear or destruction.
  bool Load(std::span<const unsigned char> bytes);
  void Clear();
  // The size in pixels, read from GDI+ once and cached; 0 when there is no image. A picture that
  // reports a zero side is discarded.
  std::int32_t Width();
  std::int32_t Height();
  void Size(std::int32_t& width, std::int32_t& height);
  // The GDI+ image (a GpImage*), null when none is loaded.
  void* Handle() const { return image; }

  // What the object holds, for tests of its states.
  bool HoldsMemory() const { return memory != nullptr; }
  bool HoldsStream() const { return !stream.IsEmpty(); }

 private:
  HGLOBAL memory = nullptr;
  ComObject<IStream> stream;
  void* image = nullptr;
  std::int32_t width = 0;
  std::int32_t height = 0;
};
