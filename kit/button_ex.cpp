// ButtonEx: an owner-drawn push button; OnClick is its event 0.
#include "kit/internal.h"
#include "kit/skin.h"
#include "runtime/wide.h"

namespace kit::detail {
namespace {

class ButtonExControl : public OwnerDrawnButton {
 public:
  using OwnerDrawnButton::OwnerDrawnButton;

  // The caption from the control definition becomes the button's wide window text.
  HWND Create(HWND parent) override { return CreateButton(parent, ToWide(def_.caption)); }

  bool OnDrawItem(const DRAWITEMSTRUCT& item) override {
    skin::Buffer buffer(item.hDC, item.rcItem);
    HDC dc = buffer.dc();
    // The backdrop is painted first so that the area outside the rounded shape shows the window's
    // background.
    host_.PaintBackdrop(hwnd_, dc, item.rcItem);
    const bool pressed = (item.itemState & ODS_SELECTED) != 0;
    const bool disabled = (item.itemState & ODS_DISABLED) != 0;
    // Pressed wins over hot. The edge takes the accent only while focused; otherwise it equals the
    // fill and no border shows.
    const skin::FixedColour fill =
        pressed ? skin::kAccent : (hot() ? skin::kButtonHot : skin::kButton);
    const skin::FixedColour edge = (item.itemState & ODS_FOCUS) != 0 ? skin::kAccent : fill;
    skin::FillRounded(dc, item.rcItem, 8, fill, edge);
    wchar_t text[256];
    // The text is read back from the window, so later caption changes are drawn; at most 255
    // characters are shown.
    int length = GetWindowTextW(hwnd_, text, 256);
    skin::Text(dc, text, length, item.rcItem, DT_CENTER | DT_VCENTER | DT_SINGLELINE,
               disabled ? skin::kMutedText : (pressed ? skin::kPanel : skin::kText),
               skin::GetFont(skin::Font::Normal));
    // Returning true reports that the item was drawn here.
    return true;
  }
};

}  // namespace

std::unique_ptr<Control> MakeButtonEx(Host& host, const ControlDef& def) {
  return std::make_unique<ButtonExControl>(host, def);
}

}  // namespace kit::detail
