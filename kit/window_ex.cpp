// WindowEx: the window's skin carrier. It has no body of its own; it holds the background
// picture (decoded with GDI+ from bytes) and plays the window transition.
#include "kit/internal.h"
#include "kit/skin.h"

#include <objidl.h>
#include <shlwapi.h>

#include <algorithm>
namespace Gdiplus {
using std::max;
using std::min;
}  // namespace Gdiplus
#include <gdiplus.h>

namespace kit {
namespace detail {
namespace {

constexpr int kTransitionCommand = 20019;

bool StartGdiplus() {
  static const bool started = [] {
    Gdiplus::GdiplusStartupInput input;
    ULONG_PTR token = 0;
    return Gdiplus::GdiplusStartup(&token, &input, nullptr) == Gdiplus::Ok;
  }();
  return started;
}

// PNG, JPEG, BMP, GIF or any other format GDI+ knows; nullptr for bytes that are no picture.
HBITMAP DecodePicture(const ByteArray& bytes, int& width, int& height) {
  if (bytes.empty() || bytes.size() > 0x7FFFFFFFu || !StartGdiplus()) return nullptr;
  IStream* stream = SHCreateMemStream(bytes.data(), static_cast<UINT>(bytes.size()));
  if (stream == nullptr) return nullptr;
  HBITMAP result = nullptr;
  {
    Gdiplus::Bitmap bitmap(stream, FALSE);
    if (bitmap.GetLastStatus() == Gdiplus::Ok && bitmap.GetWidth() > 0 &&
        bitmap.GetHeight() > 0) {
      // Transparent parts of the picture show the skin's surface.
      const Gdiplus::Color surface(255, GetRValue(skin::kSurfaceBottom),
                                   GetGValue(skin::kSurfaceBottom),
                                   GetBValue(skin::kSurfaceBottom));
      if (bitmap.GetHBITMAP(surface, &result) == Gdiplus::Ok) {
        width = static_cast<int>(bitmap.GetWidth());
        height = static_cast<int>(bitmap.GetHeight());
      } else {
        result = nullptr;
      }
    }
  }
  stream->Release();
  return result;
}

class WindowExControl : public Control {
 public:
  using Control::Control;

  HWND Create(HWND parent) override { return CreateChild(kHiddenClass, 0, 0, parent, L""); }

  bool GetBytes(int property, ByteArray& value) const override {
    if (property != prop::WindowExBackgroundPicture) return false;
    value = picture_;
    return true;
  }

  bool SetBytes(int property, const ByteArray& value) override {
    if (property != prop::WindowExBackgroundPicture) return false;
    int width = 0, height = 0;
    HBITMAP decoded = DecodePicture(value, width, height);
    // Bytes that are no picture take the old picture away and show none.
    picture_ = decoded != nullptr ? value : ByteArray{};
    host_.SetPicture(decoded, width, height);
    return true;
  }

 private:
  ByteArray picture_;
};

}  // namespace

std::unique_ptr<Control> MakeWindowEx(Host& host, const ControlDef& def) {
  return std::make_unique<WindowExControl>(host, def);
}

}  // namespace detail

void WindowEx::ExecuteCommand(ControlRef control, int command, int /*param1*/, int param2) {
  if (command != detail::kTransitionCommand) return;
  HWND hwnd = GetControlHandle(control);
  if (hwnd == nullptr) return;
  HWND window = GetAncestor(hwnd, GA_ROOT);
  if (param2 == 1) detail::StartOpeningTransition(window);
  if (param2 == 2) detail::RunClosingTransition(window);
}

}  // namespace kit
