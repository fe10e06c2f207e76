// SelectthefolderEx: a tab control of the kit's own class whose pages are titled by its caption
// ("1|2|3|4|5|6|7"; seven pages "1" to "7" when it has none); CurrentTab n shows page n and hides
// the others. It draws no page headers: the side menu is the navigation.
#include <string>
#include <vector>

#include "kit/internal.h"
#include "kit/skin.h"
#include "runtime/wide.h"

namespace kit::detail {
namespace {

constexpr int kDefaultPageCount = 7;

std::vector<std::wstring> PageTitles(const std::wstring& caption) {
  std::vector<std::wstring> titles;
  if (caption.empty()) {
    for (int page = 1; page <= kDefaultPageCount; ++page) titles.push_back(std::to_wstring(page));
    return titles;
  }
  titles.emplace_back();
  for (wchar_t c : caption) {
    if (c == L'|') titles.emplace_back();
    else titles.back() += c;
  }
  return titles;
}

class SelectthefolderExControl : public Control {
 public:
  using Control::Control;

  HWND Create(HWND parent) override {
    if (CreateChild(kTabsClass, WS_VISIBLE | WS_CLIPCHILDREN, WS_EX_CONTROLPARENT, parent, L"") ==
        nullptr) {
      return nullptr;
    }
    const std::vector<std::wstring> titles = PageTitles(ToWide(def_.caption));
    const int count = static_cast<int>(titles.size());
    current_ = def_.value >= 1 && def_.value <= count ? def_.value : 1;
    pages_.resize(titles.size());
    for (int page = 1; page <= count; ++page) {
      pages_[page - 1] = CreateWindowExW(
          WS_EX_CONTROLPARENT, kPageClass, titles[page - 1].c_str(),
          WS_CHILD | WS_CLIPCHILDREN | WS_CLIPSIBLINGS | (page == current_ ? WS_VISIBLE : 0), 0,
          0, skin::Px(def_.width), skin::Px(def_.height), hwnd_,
          reinterpret_cast<HMENU>(static_cast<UINT_PTR>(page)), GetModuleHandleW(nullptr),
          nullptr);
    }
    return hwnd_;
  }

  HWND ChildParent(int page) const override {
    return page >= 1 && page <= PageCount() ? pages_[page - 1] : nullptr;
  }

  bool GetInt(int property, std::int32_t& value) const override {
    if (property != prop::SelectthefolderCurrentTab) return false;
    value = current_;
    return true;
  }

  bool SetInt(int property, std::int32_t value) override {
    if (property != prop::SelectthefolderCurrentTab) return false;
    if (value < 1 || value > PageCount()) return true;
    current_ = value;
    // Pages shown and hidden one by one would each repaint their part at once. With redraw off
    // the switch paints nothing until the new page is in place; then the whole area is cleared
    // in one blit, the places of the new page's controls included, and everything is painted
    // in one pass. Should the screen be updated in the middle of that pass, it shows part of
    // the new page, never the old page's labels where new controls are still unpainted.
    SendMessageW(hwnd_, WM_SETREDRAW, FALSE, 0);
    for (int page = 1; page <= PageCount(); ++page) {
      if (page != value) ShowWindow(pages_[page - 1], SW_HIDE);
    }
    ShowWindow(pages_[value - 1], SW_SHOWNA);
    SendMessageW(hwnd_, WM_SETREDRAW, TRUE, 0);
    if (HDC dc = GetDCEx(hwnd_, nullptr, DCX_CACHE | DCX_CLIPSIBLINGS)) {
      RECT client;
      GetClientRect(hwnd_, &client);
      host_.PaintBackdrop(hwnd_, dc, client);
      ReleaseDC(hwnd_, dc);
    }
    RedrawWindow(hwnd_, nullptr, nullptr,
                 RDW_ERASE | RDW_FRAME | RDW_INVALIDATE | RDW_ALLCHILDREN | RDW_UPDATENOW);
    return true;
  }

 private:
  int PageCount() const { return static_cast<int>(pages_.size()); }

  std::vector<HWND> pages_;
  int current_ = 1;
};

}  // namespace

std::unique_ptr<Control> MakeSelectthefolderEx(Host& host, const ControlDef& def) {
  return std::make_unique<SelectthefolderExControl>(host, def);
}

}  // namespace kit::detail
