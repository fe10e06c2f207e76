// SuperbuttonEx: an owner-drawn button with a caption, a text colour and a selected state. On the
// side panel it is a flat menu entry; elsewhere an outlined button. OnClick is its event 0.
#include <algorithm>

#include "kit/internal.h"
#include "kit/skin.h"
#include "runtime/wide.h"

namespace kit::detail {
namespace {

// A length of zero or less returns 0 without touching the DC, so a caption without leading blanks
// adds no indent.
int TextWidth(HDC dc, const wchar_t* text, int length, skin::Font font) {
  if (length <= 0) return 0;
  HGDIOBJ old = SelectObject(dc, skin::GetFont(font));
  SIZE extent{};
  GetTextExtentPoint32W(dc, text, length, &extent);
  SelectObject(dc, old);
  return extent.cx;
}

class SuperbuttonExControl : public OwnerDrawnButton {
 public:
  using OwnerDrawnButton::OwnerDrawnButton;

  HWND Create(HWND parent) override {
    caption_ = def_.caption;
    if (Control* owner = host_.Find(def_.parent)) {
      // It is a menu entry only when its owner is a MinutesboxEx placed directly on this window.
      // When no control is found for the parent number, menuEntry_ stays false and the button is
      // outlined.
      menuEntry_ = owner->def().kind == Kind::MinutesboxEx && owner->def().parent == host_.number();
    }
    return CreateButton(parent, ToWide(caption_));
  }

  bool GetInt(int property, std::int32_t& value) const override {
    // Selected is reported as 0 or 1, and the text colour as its COLORREF bits.
    if (property == prop::SuperbuttonSelected) value = selected_ ? 1 : 0;
    else if (property == prop::SuperbuttonTextColour) value = static_cast<std::int32_t>(colour_);
    else return false;
    return true;
  }

  bool SetInt(int property, std::int32_t value) override {
    if (property == prop::SuperbuttonSelected) selected_ = value != 0;
    else if (property == prop::SuperbuttonTextColour) colour_ = static_cast<COLORREF>(value);
    else return false;
    // Both properties change only how the button looks, so it is repainted without an erase.
    InvalidateRect(hwnd_, nullptr, FALSE);
    return true;
  }

  bool GetText(int property, AnsiText& value) const override {
    if (property != prop::SuperbuttonCaption) return false;
    value = caption_;
    return true;
  }

  bool SetText(int property, const AnsiText& value) override {
    if (property != prop::SuperbuttonCaption) return false;
    // caption_ keeps the ANSI text that OnDrawItem draws; the window text is updated alongside it.
    caption_ = value;
    SetWindowTextW(hwnd_, ToWide(value).c_str());
    InvalidateRect(hwnd_, nullptr, FALSE);
    return true;
  }

  bool OnDrawItem(const DRAWITEMSTRUCT& item) override {
    skin::Buffer buffer(item.hDC, item.rcItem);
    HDC dc = buffer.dc();
    // The backdrop is painted first, so the corners left outside the rounded box show the surface
    // behind it.
    host_.PaintBackdrop(hwnd_, dc, item.rcItem);
    const bool pressed = (item.itemState & ODS_SELECTED) != 0;
    const std::wstring text = ToWide(caption_);
    const int length = static_cast<int>(text.size());
    if (menuEntry_) {
      // A selected or pressed entry gets the accent fill ahead of the hover fill.
      if (selected_ || pressed) skin::FillSolid(dc, item.rcItem, skin::kAccentSoft);
      else if (hot()) skin::FillSolid(dc, item.rcItem, skin::kHover);
      // The captions carry their own leading blanks that indent them. The indent is measured
      // in the normal font in both states: bold blanks are wider and would push the selected
      // entry's text to the right.
      const int blanks = static_cast<int>(std::min(text.find_first_not_of(L' '), text.size()));
      RECT textRect = item.rcItem;
      // For "  Files", blanks is 2: the left edge moves by 8 pixels plus the width of two normal
      // blanks, and "Files" is drawn from index 2. An all-blank caption takes every character as
      // indent and draws nothing.
      textRect.left += 8 + TextWidth(dc, text.c_str(), blanks, skin::Font::Normal);
      skin::Text(dc, text.c_str() + blanks, length - blanks, textRect,
                 DT_LEFT | DT_VCENTER | DT_SINGLELINE, colour_,
                 skin::GetFont(selected_ ? skin::Font::Bold : skin::Font::Normal));
    } else {
      RECT box = item.rcItem;
      // Pressed beats hot, and hot beats plain. The outline turns to the accent when the button is
      // selected or has the focus.
      const skin::FixedColour fill =
          pressed ? skin::kAccentSoft : (hot() ? skin::kButtonHot : skin::kButton);
      skin::FillRounded(dc, box, 8, fill, selected_ || (item.itemState & ODS_FOCUS) != 0
                                              ? skin::kAccent
                                              : skin::kFieldEdge);
      skin::Text(dc, text.c_str(), length, box, DT_CENTER | DT_VCENTER | DT_SINGLELINE, colour_,
                 skin::GetFont(skin::Font::Bold));
    }
    return true;
  }

 private:
  AnsiText caption_;
  COLORREF colour_ = skin::kText;
  bool selected_ = false;
  bool menuEntry_ = false;
};

}  // namespace

std::unique_ptr<Control> MakeSuperbuttonEx(Host& host, const ControlDef& def) {
  return std::make_unique<SuperbuttonExControl>(host, def);
}

}  // namespace kit::detail
