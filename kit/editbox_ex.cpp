// EditboxEx: a standard edit box in a flat field; Text reads and writes its text, TextColour
// the colour it is drawn in.
#include <algorithm>

#include "kit/internal.h"
#include "kit/skin.h"
#include "runtime/wide.h"

#include <uxtheme.h>

namespace kit::detail {
namespace {

class EditboxExControl : public Control {
 public:
  using Control::Control;

  HWND Create(HWND parent) override {
    // No WS_BORDER: an edit draws that border inside its text area; the frame is the kit's.
    DWORD style = WS_VISIBLE | WS_TABSTOP;
    if ((def_.flags & kMultiline) != 0) {
      style |= ES_MULTILINE | ES_AUTOVSCROLL | ES_WANTRETURN | WS_VSCROLL;
    } else {
      style |= ES_AUTOHSCROLL;
    }
    // Subclassed from the start: the field's padding is part of its first frame measurement.
    if (CreateChild(L"Edit", style, 0, parent, ToWide(def_.caption), -1, skin::Font::Normal,
                    FieldProc) == nullptr) {
      return nullptr;
    }
    // The edit's default limit of 30,000 characters would cut a longer paste without a word.
    SendMessageW(hwnd_, EM_SETLIMITTEXT, 0, 0);
    ApplyThemeIfActive();
    return hwnd_;
  }

  // Dark scroll bars where Windows has them (10 and later); elsewhere the usual ones. Only a
  // multi-line field has scroll bars, and the frame is the kit's, so a one-line field is left
  // alone: each theme change costs the window server several round trips.
  void ApplyTheme() override {
    if ((def_.flags & kMultiline) != 0) SetWindowTheme(hwnd_, L"DarkMode_Explorer", nullptr);
  }

  bool GetInt(int property, std::int32_t& value) const override {
    if (property != prop::EditboxTextColour) return false;
    value = static_cast<std::int32_t>(colour_);
    return true;
  }

  bool SetInt(int property, std::int32_t value) override {
    if (property != prop::EditboxTextColour) return false;
    colour_ = static_cast<COLORREF>(value);
    InvalidateRect(hwnd_, nullptr, TRUE);
    return true;
  }

  bool GetText(int property, AnsiText& value) const override {
    if (property != prop::EditboxText) return false;
    value = FromWide(WideText());
    return true;
  }

  std::wstring WideText() const {
    const int length = GetWindowTextLengthW(hwnd_);
    std::wstring text(static_cast<std::size_t>(length) + 1, L'\0');
    text.resize(static_cast<std::size_t>(GetWindowTextW(hwnd_, text.data(), length + 1)));
    return text;
  }

  bool SetText(int property, const AnsiText& value) override {
    if (property != prop::EditboxText) return false;
    SetWindowTextW(hwnd_, ToWide(value).c_str());
    return true;
  }

  HBRUSH OnCtlColor(UINT /*message*/, HDC dc) override {
    SetTextColor(dc, colour_);
    SetBkColor(dc, skin::kField);
    return skin::SolidBrush(skin::kField);
  }

 private:
  static LRESULT CALLBACK FieldProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam,
                                    UINT_PTR, DWORD_PTR data) {
    auto* self = reinterpret_cast<EditboxExControl*>(data);
    switch (message) {
      case WM_NCCALCSIZE: {
        LRESULT result = DefControlProc(hwnd, message, wParam, lParam);
        auto* rect = reinterpret_cast<RECT*>(lParam);
        const int height = static_cast<int>(rect->bottom - rect->top);
        const int box = self->BoxHeight(height);
        int top = 2, bottom = 2;
        if ((self->def_.flags & kMultiline) == 0) {
          // One line of text sits in the middle of the field at the bottom of the window.
          const int text = skin::TextHeight();
          top = std::max(1, height - box + (box - text) / 2);
          bottom = std::max(1, height - top - text);
        }
        rect->top += top;
        rect->bottom = std::max(rect->top, rect->bottom - bottom);
        rect->left += 5;
        rect->right = std::max(rect->left, rect->right - 5);
        return result;
      }
      case WM_NCPAINT: {
        if ((GetWindowLongPtrW(hwnd, GWL_STYLE) & WS_VSCROLL) != 0) {
          DefControlProc(hwnd, message, wParam, lParam);
        }
        RECT window;
        GetWindowRect(hwnd, &window);
        PaintFieldBorder(hwnd, self->BoxHeight(static_cast<int>(window.bottom - window.top)));
        return 0;
      }
      case WM_GETDLGCODE: {
        // Asked by the dialog filter, a multi-line edit claims every key and then behaves as if
        // in a dialog: on Escape it posts WM_CLOSE to its parent (a page, or the window itself)
        // and on Tab it asks the parent for the next control. Left to the filter, both keys do
        // what they do in every other box.
        LRESULT code = DefControlProc(hwnd, message, wParam, lParam);
        const auto* key = reinterpret_cast<const MSG*>(lParam);
        if ((self->def_.flags & kMultiline) != 0 && key != nullptr &&
            key->message == WM_KEYDOWN && (key->wParam == VK_ESCAPE || key->wParam == VK_TAB)) {
          code &= ~(DLGC_WANTALLKEYS | DLGC_WANTTAB);
        }
        return code;
      }
      case WM_SETFOCUS:
      case WM_KILLFOCUS: {
        LRESULT result = DefControlProc(hwnd, message, wParam, lParam);
        RedrawWindow(hwnd, nullptr, nullptr, RDW_FRAME | RDW_INVALIDATE);
        return result;
      }
      default:
        return DefControlProc(hwnd, message, wParam, lParam);
    }
  }

  // A one-line field is only as tall as its text needs, so that the label the template places
  // over the top of the box stays readable.
  int BoxHeight(int height) const {
    if ((def_.flags & kMultiline) != 0) return height;
    return std::min(height, skin::TextHeight() + 5);
  }

  COLORREF colour_ = skin::kText;
};

}  // namespace

std::unique_ptr<Control> MakeEditboxEx(Host& host, const ControlDef& def) {
  return std::make_unique<EditboxExControl>(host, def);
}

}  // namespace kit::detail

namespace kit {

bool EditboxEx::GetTextExactly(ControlRef control, AnsiText& text) {
  text.clear();
  // A box that is not there reads as empty, as its Text property does.
  auto* box = dynamic_cast<detail::EditboxExControl*>(detail::FindControl(control));
  return box == nullptr || ToGbkExactly(box->WideText(), text);
}

}  // namespace kit
