// LabelEx: a static text on the window's backdrop; a link label is underlined and clickable, and
// OnClick (event 4) is raised for any label with a bound handler.
#include <cstring>

#include "kit/internal.h"
#include "kit/skin.h"
#include "runtime/wide.h"

namespace kit::detail {
namespace {

class LabelExControl : public Control {
 public:
  using Control::Control;

  HWND Create(HWND parent) override {
    const bool multiline =
        (def_.flags & kMultiline) != 0 || std::strchr(def_.caption, '\n') != nullptr;
    const bool link = (def_.flags & kLink) != 0;
    DWORD style = WS_VISIBLE | SS_NOPREFIX | (multiline ? SS_LEFT : SS_LEFTNOWORDWRAP);
    if (!multiline) style |= SS_CENTERIMAGE;
    if (link || def_.event != nullptr) style |= SS_NOTIFY;
    // A tall one-line label is a heading.
    const skin::Font font = link ? skin::Font::Link
                                 : (!multiline && def_.height >= 40 ? skin::Font::Title
                                                                     : skin::Font::Normal);
    if (CreateChild(L"Static", style, 0, parent, ToWide(def_.caption), -1, font) == nullptr) {
      return nullptr;
    }
    if (link) Subclass(this, LinkProc);
    return hwnd_;
  }

  bool OnCommand(WORD code) override {
    if (code != STN_CLICKED) return false;
    Raise(0);
    return true;
  }

  HBRUSH OnCtlColor(UINT /*message*/, HDC dc) override {
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, (def_.flags & kLink) != 0 ? skin::kLink : skin::kText);
    return host_.BackdropBrush(hwnd_, dc);
  }

 private:
  static LRESULT CALLBACK LinkProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam,
                                   UINT_PTR, DWORD_PTR) {
    if (message == WM_SETCURSOR) {
      SetCursor(LoadCursorW(nullptr, IDC_HAND));
      return TRUE;
    }
    return DefControlProc(hwnd, message, wParam, lParam);
  }
};

}  // namespace

std::unique_ptr<Control> MakeLabelEx(Host& host, const ControlDef& def) {
  return std::make_unique<LabelExControl>(host, def);
}

}  // namespace kit::detail
