// ChoiceboxEx: a standard check box on the window's backdrop; Ticked reads and writes its mark.
#include "kit/internal.h"
#include "kit/skin.h"
#include "runtime/wide.h"

#include <uxtheme.h>

namespace kit::detail {
namespace {

class ChoiceboxExControl : public Control {
 public:
  using Control::Control;

  HWND Create(HWND parent) override {
    if (CreateChild(L"Button", BS_AUTOCHECKBOX | WS_TABSTOP | WS_VISIBLE, 0, parent,
                    ToWide(def_.caption)) == nullptr) {
      return nullptr;
    }
    ApplyThemeIfActive();
    if ((def_.flags & kChecked) != 0) SendMessageW(hwnd_, BM_SETCHECK, BST_CHECKED, 0);
    return hwnd_;
  }

  // Themed check boxes ignore the text colour; the classic look honours it.
  void ApplyTheme() override { SetWindowTheme(hwnd_, L"", L""); }

  bool GetInt(int property, std::int32_t& value) const override {
    if (property != prop::ChoiceboxTicked) return false;
    value = SendMessageW(hwnd_, BM_GETCHECK, 0, 0) == BST_CHECKED ? 1 : 0;
    return true;
  }

  bool SetInt(int property, std::int32_t value) override {
    if (property != prop::ChoiceboxTicked) return false;
    SendMessageW(hwnd_, BM_SETCHECK, value != 0 ? BST_CHECKED : BST_UNCHECKED, 0);
    return true;
  }

  HBRUSH OnCtlColor(UINT /*message*/, HDC dc) override {
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, skin::kText);
    return host_.BackdropBrush(hwnd_, dc);
  }
};

}  // namespace

std::unique_ptr<Control> MakeChoiceboxEx(Host& host, const ControlDef& def) {
  return std::make_unique<ChoiceboxExControl>(host, def);
}

}  // namespace kit::detail
