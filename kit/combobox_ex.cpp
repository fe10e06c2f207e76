// ComboboxEx: a standard drop-down list with a flat field of its own painting. The kit keeps the
// GBK bytes of every title it is given; positions are 1-based.
#include <algorithm>
#include <map>
#include <vector>

#include "kit/internal.h"
#include "kit/skin.h"
#include "runtime/wide.h"

namespace kit {
namespace detail {
namespace {

constexpr int kVisibleItems = 12;
constexpr int kItemMargin = 3;  // room the list leaves either side of an item's text

class ComboboxExControl : public Control {
 public:
  using Control::Control;

  HWND Create(HWND parent) override {
    const int dropHeight = skin::Px(def_.height) + kVisibleItems * skin::ItemHeight() + 2;
    if (CreateChild(L"ComboBox", CBS_DROPDOWNLIST | CBS_HASSTRINGS | WS_VSCROLL | WS_TABSTOP |
                                     WS_VISIBLE,
                    0, parent, L"", dropHeight) == nullptr) {
      return nullptr;
    }
    SendMessageW(hwnd_, CB_SETITEMHEIGHT, 0, skin::ItemHeight());
    // Common controls 6 ignore the height above and open to 30 rows, which on a 768-pixel
    // screen fit neither below nor above a box near the middle; the list is then laid over the
    // box, and the release of the opening click picks a row.
    SendMessageW(hwnd_, CB_SETMINVISIBLE, kVisibleItems, 0);
    // The closed box is exactly as tall as the template says. How the field height maps onto
    // the box's height differs between versions, so it is corrected until it fits; the field
    // height that fitted a box height is remembered, since every correction resizes the box.
    static std::map<int, LRESULT> fitted;
    const int wanted = skin::Px(def_.height);
    LRESULT field = SendMessageW(hwnd_, CB_GETITEMHEIGHT, static_cast<WPARAM>(-1), 0);
    if (auto known = fitted.find(wanted); known != fitted.end() && known->second != field) {
      field = known->second;
      SendMessageW(hwnd_, CB_SETITEMHEIGHT, static_cast<WPARAM>(-1), field);
    }
    for (int attempt = 0; attempt < 4 && field > 0; ++attempt) {
      RECT box;
      GetWindowRect(hwnd_, &box);
      const LONG error = wanted - (box.bottom - box.top);
      if (error == 0) {
        fitted[wanted] = field;
        break;
      }
      field += error;
      SendMessageW(hwnd_, CB_SETITEMHEIGHT, static_cast<WPARAM>(-1), field);
    }
    Subclass(this, FieldProc);
    return hwnd_;
  }

  int AddItem(const AnsiText& title) {
    const std::wstring text = ToWide(title);
    const LRESULT index =
        SendMessageW(hwnd_, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(text.c_str()));
    if (index < 0 || static_cast<std::size_t>(index) > titles_.size()) return 0;
    titles_.insert(titles_.begin() + index, title);
    WidenDropDownFor(text);
    return static_cast<int>(index) + 1;
  }

  int Count() const { return static_cast<int>(titles_.size()); }

  bool GetInt(int property, std::int32_t& value) const override {
    if (property != prop::ComboboxSelection) return false;
    value = Selection();
    return true;
  }

  // 1..count selects that item, 0 clears the selection; other positions change nothing.
  bool SetInt(int property, std::int32_t value) override {
    if (property != prop::ComboboxSelection) return false;
    if (value < 0 || value > Count()) return true;
    SendMessageW(hwnd_, CB_SETCURSEL, static_cast<WPARAM>(value - 1), 0);
    InvalidateRect(hwnd_, nullptr, FALSE);
    return true;
  }

  bool GetText(int property, AnsiText& value) const override {
    if (property != prop::ComboboxSelectedText) return false;
    const int selection = Selection();
    value = selection >= 1 ? titles_[static_cast<std::size_t>(selection - 1)] : AnsiText{};
    return true;
  }

  bool OnCommand(WORD code) override {
    if (code == CBN_SELCHANGE || code == CBN_DROPDOWN || code == CBN_CLOSEUP) {
      InvalidateRect(hwnd_, nullptr, FALSE);
    }
    return false;
  }

 private:
  int Selection() const {
    const LRESULT index = SendMessageW(hwnd_, CB_GETCURSEL, 0, 0);
    if (index < 0 || index >= Count()) return 0;
    return static_cast<int>(index) + 1;
  }

  // The closed box keeps its template width and cuts a long title with an ellipsis, but the
  // opened list shows every item whole, or two long labels could look alike there.
  void WidenDropDownFor(const std::wstring& text) {
    // Measured on one memory device context of the screen's kind, kept for the process: a
    // window's own context costs the window server a round trip per item, and the vocabularies
    // are added item by item at start.
    static const HDC dc = CreateCompatibleDC(nullptr);
    const auto font = reinterpret_cast<HFONT>(SendMessageW(hwnd_, WM_GETFONT, 0, 0));
    HGDIOBJ old = SelectObject(dc, font != nullptr ? font : skin::GetFont(skin::Font::Normal));
    SIZE extent{};
    GetTextExtentPoint32W(dc, text.c_str(), static_cast<int>(text.size()), &extent);
    SelectObject(dc, old);
    // The list indents its text a little on both sides, has a frame, and has room for its
    // scroll bar, which it shows once it holds more items than it can show at once.
    const int needed = extent.cx + 2 * skin::Px(kItemMargin) +
                       2 * GetSystemMetrics(SM_CXBORDER) + GetSystemMetrics(SM_CXVSCROLL);
    if (needed > SendMessageW(hwnd_, CB_GETDROPPEDWIDTH, 0, 0)) {
      SendMessageW(hwnd_, CB_SETDROPPEDWIDTH, static_cast<WPARAM>(needed), 0);
    }
  }

  void Paint(HDC target) const {
    RECT client;
    GetClientRect(hwnd_, &client);
    skin::Buffer buffer(target, client);
    HDC dc = buffer.dc();
    host_.PaintBackdrop(hwnd_, dc, client);
    const bool active = GetFocus() == hwnd_ || SendMessageW(hwnd_, CB_GETDROPPEDSTATE, 0, 0) != 0;
    skin::FillRounded(dc, client, 6, skin::kField, active ? skin::kAccent : skin::kFieldEdge);
    const int arrowWidth = 22;
    const int selection = Selection();
    if (selection >= 1) {
      const std::wstring text = ToWide(titles_[static_cast<std::size_t>(selection - 1)]);
      RECT textRect{client.left + 6, client.top, client.right - arrowWidth, client.bottom};
      skin::Text(dc, text.c_str(), static_cast<int>(text.size()), textRect,
                 DT_LEFT | DT_VCENTER | DT_SINGLELINE | DT_END_ELLIPSIS,
                 IsWindowEnabled(hwnd_) ? skin::kText : skin::kMutedText,
                 skin::GetFont(skin::Font::Normal));
    }
    // A small chevron.
    const int cx = client.right - arrowWidth / 2 - 2, cy = (client.top + client.bottom) / 2;
    POINT chevron[3] = {{cx - 4, cy - 2}, {cx, cy + 2}, {cx + 4, cy - 2}};
    HPEN pen = CreatePen(PS_SOLID, 2, skin::kMutedText);
    HGDIOBJ old = SelectObject(dc, pen);
    Polyline(dc, chevron, 3);
    SelectObject(dc, old);
    DeleteObject(pen);
  }

  static LRESULT CALLBACK FieldProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam,
                                    UINT_PTR, DWORD_PTR data) {
    auto* self = reinterpret_cast<ComboboxExControl*>(data);
    switch (message) {
      case WM_PAINT: {
        PAINTSTRUCT paint;
        HDC dc = BeginPaint(hwnd, &paint);
        self->Paint(dc);
        EndPaint(hwnd, &paint);
        return 0;
      }
      case WM_PRINTCLIENT:
        self->Paint(reinterpret_cast<HDC>(wParam));
        return 0;
      case WM_ERASEBKGND:
        return 1;
      case WM_CTLCOLORLISTBOX: {
        // The drop-down list asks its combo box for its colours.
        auto dc = reinterpret_cast<HDC>(wParam);
        SetTextColor(dc, skin::kText);
        SetBkColor(dc, skin::kField);
        return reinterpret_cast<LRESULT>(skin::SolidBrush(skin::kField));
      }
      case WM_SETFOCUS:
      case WM_KILLFOCUS: {
        LRESULT result = DefControlProc(hwnd, message, wParam, lParam);
        InvalidateRect(hwnd, nullptr, FALSE);
        return result;
      }
      default:
        return DefControlProc(hwnd, message, wParam, lParam);
    }
  }

  std::vector<AnsiText> titles_;
};

ComboboxExControl* Find(ControlRef control) {
  return dynamic_cast<ComboboxExControl*>(FindControl(control));
}

}  // namespace

std::unique_ptr<Control> MakeComboboxEx(Host& host, const ControlDef& def) {
  return std::make_unique<ComboboxExControl>(host, def);
}

}  // namespace detail

int ComboboxEx::AddItem(ControlRef control, const AnsiText& title) {
  auto* combo = detail::Find(control);
  return combo != nullptr ? combo->AddItem(title) : 0;
}

int ComboboxEx::GetItemCount(ControlRef control) {
  auto* combo = detail::Find(control);
  return combo != nullptr ? combo->Count() : 0;
}

}  // namespace kit
