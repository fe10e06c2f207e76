// ButtonEx: an owner-drawn push button; OnClick is its event 0.
#include "kit/internal.h"
#include "kit/skin.h"
#include "runtime/wide.h"

namespace kit::detail {
namespace {

class ButtonExControl : public Control {
 public:
  using Control::Control;

  HWND Create(HWND parent) override {
    if (CreateChild(L"Button", BS_OWNERDRAW | WS_TABSTOP | WS_VISIBLE, 0, parent,
                    ToWide(def_.caption)) == nullptr) {
      return nullptr;
    }
    Subclass(this, HoverProc);
    return hwnd_;
  }

  bool OnCommand(WORD code) override {
    // An owner-drawn button reports the second click of a double click as BN_DOUBLECLICKED;
    // a user clicking twice quickly means two clicks.
    if (code != BN_CLICKED && code != BN_DOUBLECLICKED) return false;
    Raise(0);
    return true;
  }

  bool OnDrawItem(const DRAWITEMSTRUCT& item) override {
    skin::Buffer buffer(item.hDC, item.rcItem);
    HDC dc = buffer.dc();
    host_.PaintBackdrop(hwnd_, dc, item.rcItem);
    const bool pressed = (item.itemState & ODS_SELECTED) != 0;
    const bool disabled = (item.itemState & ODS_DISABLED) != 0;
    COLORREF fill = pressed ? skin::kAccent : (hot_ ? skin::kButtonHot : skin::kButton);
    COLORREF edge = (item.itemState & ODS_FOCUS) != 0 ? skin::kAccent : fill;
    skin::FillRounded(dc, item.rcItem, 8, fill, edge);
    wchar_t text[256];
    int length = GetWindowTextW(hwnd_, text, 256);
    skin::Text(dc, text, length, item.rcItem, DT_CENTER | DT_VCENTER | DT_SINGLELINE,
               disabled ? skin::kMutedText : (pressed ? skin::kPanel : skin::kText),
               skin::GetFont(skin::Font::Normal));
    return true;
  }

 private:
  static LRESULT CALLBACK HoverProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam,
                                    UINT_PTR, DWORD_PTR data) {
    auto* self = reinterpret_cast<ButtonExControl*>(data);
    if (message == WM_MOUSEMOVE && !self->hot_) {
      self->hot_ = true;
      TRACKMOUSEEVENT track{sizeof(track), TME_LEAVE, hwnd, 0};
      TrackMouseEvent(&track);
      InvalidateRect(hwnd, nullptr, FALSE);
    } else if (message == WM_MOUSELEAVE) {
      self->hot_ = false;
      InvalidateRect(hwnd, nullptr, FALSE);
    }
    return DefControlProc(hwnd, message, wParam, lParam);
  }

  bool hot_ = false;
};

}  // namespace

std::unique_ptr<Control> MakeButtonEx(Host& host, const ControlDef& def) {
  return std::make_unique<ButtonExControl>(host, def);
}

}  // namespace kit::detail
