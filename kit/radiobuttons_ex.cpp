// RadiobuttonsEx: a standard radio button on the window's backdrop. The kit keeps each group to
// one mark itself (a group runs from a kGroupStart row to the next within the same parent), so
// the grouping does not depend on the windows' z-order.
#include "kit/internal.h"
#include "kit/skin.h"
#include "runtime/wide.h"

#include <uxtheme.h>

namespace kit::detail {
namespace {

class RadiobuttonsExControl : public Control {
 public:
  using Control::Control;

  HWND Create(HWND parent) override {
    DWORD style = BS_RADIOBUTTON | WS_VISIBLE | WS_TABSTOP;
    if ((def_.flags & kGroupStart) != 0) style |= WS_GROUP;
    if (CreateChild(L"Button", style, 0, parent, ToWide(def_.caption)) == nullptr) return nullptr;
    ApplyThemeIfActive();
    if ((def_.flags & kChecked) != 0) SendMessageW(hwnd_, BM_SETCHECK, BST_CHECKED, 0);
    return hwnd_;
  }

  // Themed radio buttons ignore the text colour; the classic look honours it.
  void ApplyTheme() override { SetWindowTheme(hwnd_, L"", L""); }

  bool GetInt(int property, std::int32_t& value) const override {
    if (property != prop::RadiobuttonsSelected) return false;
    value = SendMessageW(hwnd_, BM_GETCHECK, 0, 0) == BST_CHECKED ? 1 : 0;
    return true;
  }

  bool SetInt(int property, std::int32_t value) override {
    if (property != prop::RadiobuttonsSelected) return false;
    if (value != 0) Select();
    else SendMessageW(hwnd_, BM_SETCHECK, BST_UNCHECKED, 0);
    return true;
  }

  bool OnCommand(WORD code) override {
    if (code != BN_CLICKED && code != BN_DOUBLECLICKED) return false;
    Select();
    return true;
  }

  HBRUSH OnCtlColor(UINT /*message*/, HDC dc) override {
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, skin::kText);
    return host_.BackdropBrush(hwnd_, dc);
  }

 private:
  // The row that starts this button's group (rows are compared by their place in the template).
  const ControlDef* GroupStart(const ControlDef& row) const {
    const ControlDef* start = nullptr;
    const WindowTemplate& tmpl = host_.tmpl();
    for (std::size_t i = 0; i < tmpl.count && &tmpl.controls[i] <= &row; ++i) {
      const ControlDef& other = tmpl.controls[i];
      if (other.kind == Kind::RadiobuttonsEx && other.parent == row.parent &&
          other.page == row.page && (other.flags & kGroupStart) != 0) {
        start = &other;
      }
    }
    return start;
  }

  void Select() {
    const ControlDef* group = GroupStart(def_);
    for (const auto& control : host_.controls()) {
      const ControlDef& other = control->def();
      if (other.kind != Kind::RadiobuttonsEx || other.parent != def_.parent ||
          other.page != def_.page || control.get() == this || GroupStart(other) != group) {
        continue;
      }
      SendMessageW(control->hwnd(), BM_SETCHECK, BST_UNCHECKED, 0);
    }
    SendMessageW(hwnd_, BM_SETCHECK, BST_CHECKED, 0);
  }
};

}  // namespace

std::unique_ptr<Control> MakeRadiobuttonsEx(Host& host, const ControlDef& def) {
  return std::make_unique<RadiobuttonsExControl>(host, def);
}

}  // namespace kit::detail
