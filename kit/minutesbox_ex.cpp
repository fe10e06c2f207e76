// MinutesboxEx: a group box of the kit's own class that holds controls. One placed directly on
// the window is a side panel (tinted in the backdrop); a smaller one on a page gets a frame and
// its caption.
#include "kit/internal.h"
#include "kit/skin.h"
#include "runtime/wide.h"

namespace kit::detail {
namespace {

class MinutesboxExControl : public Control {
 public:
  using Control::Control;

  HWND Create(HWND parent) override {
    RECT area;
    GetClientRect(parent, &area);
    // A box filling (nearly) its page is the page's body and needs no frame.
    framed_ = def_.parent != host_.number() &&
              (skin::Px(def_.width) < area.right - skin::Px(8) ||
               skin::Px(def_.height) < area.bottom - skin::Px(16));
    return CreateChild(kGroupClass, WS_VISIBLE | WS_CLIPCHILDREN, WS_EX_CONTROLPARENT, parent,
                       ToWide(def_.caption));
  }

  HWND ChildParent(int /*page*/) const override { return hwnd_; }

  bool OnOwnMessage(UINT message, WPARAM /*wParam*/, LPARAM /*lParam*/,
                    LRESULT& result) override {
    if (message != WM_PAINT) return false;
    PAINTSTRUCT paint;
    HDC dc = BeginPaint(hwnd_, &paint);
    if (framed_) {
      RECT client;
      GetClientRect(hwnd_, &client);
      HGDIOBJ oldBrush = SelectObject(dc, GetStockObject(NULL_BRUSH));
      HPEN pen = CreatePen(PS_SOLID, 1, skin::kFieldEdge);
      HGDIOBJ oldPen = SelectObject(dc, pen);
      RoundRect(dc, client.left, client.top, client.right, client.bottom, 8, 8);
      SelectObject(dc, oldPen);
      SelectObject(dc, oldBrush);
      DeleteObject(pen);
      const std::wstring caption = ToWide(def_.caption);
      if (!caption.empty()) {
        RECT text{client.left + 8, client.top, client.right - 8, client.top + 16};
        skin::Text(dc, caption.c_str(), static_cast<int>(caption.size()), text,
                   DT_LEFT | DT_SINGLELINE, skin::kMutedText, skin::GetFont(skin::Font::Normal));
      }
    }
    EndPaint(hwnd_, &paint);
    result = 0;
    return true;
  }

 private:
  bool framed_ = false;
};

}  // namespace

std::unique_ptr<Control> MakeMinutesboxEx(Host& host, const ControlDef& def) {
  return std::make_unique<MinutesboxExControl>(host, def);
}

}  // namespace kit::detail
