// ListboxEx: a standard owner-drawn list box. The kit keeps each item's GBK title and attached
// value; positions are 1-based. A right click on an item raises OnRightClick (event 4) with its
// position; a right click below the last item raises nothing.
#include <vector>

#include "kit/internal.h"
#include "kit/skin.h"
#include "runtime/wide.h"

#include <uxtheme.h>

namespace kit {
namespace detail {
namespace {

constexpr skin::FixedColour kSelection = RGB(0x5A, 0x3C, 0x20);

struct Item {
  AnsiText title;
  std::int32_t attached;
};

class ListboxExControl : public Control {
 public:
  using Control::Control;

  // Owner-drawn with fixed row heights, and LBS_NOINTEGRALHEIGHT keeps the template's height
  // instead of rounding it down to whole rows; the theme is applied before the subclass procedure
  // is installed.
  HWND Create(HWND parent) override {
    if (CreateChild(L"ListBox", LBS_OWNERDRAWFIXED | LBS_HASSTRINGS | LBS_NOTIFY |
                                    LBS_NOINTEGRALHEIGHT | WS_VSCROLL | WS_TABSTOP | WS_BORDER |
                                    WS_VISIBLE,
                    0, parent, L"") == nullptr) {
      return nullptr;
    }
    ApplyThemeIfActive();
    Subclass(this, ListProc);
    return hwnd_;
  }

  // Dark scroll bars where Windows has them (10 and later); elsewhere the usual ones.
  void ApplyTheme() override { SetWindowTheme(hwnd_, L"DarkMode_Explorer", nullptr); }

  // LB_ADDSTRING gives the new row's 0-based index, or a negative error code; the title is
  // inserted into items_ at that same index so that items_[i] always describes row i. With two
  // items present, the new row gets index 2 and the call returns position 3.
  int AddItem(const AnsiText& title, std::int32_t attached) {
    const LRESULT index =
        SendMessageW(hwnd_, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(ToWide(title).c_str()));
    // An index beyond items_ would mean the list and items_ are out of step, so the item is
    // refused and 0 is returned.
    if (index < 0 || static_cast<std::size_t>(index) > items_.size()) return 0;
    items_.insert(items_.begin() + index, Item{title, attached});
    SendMessageW(hwnd_, LB_SETITEMDATA, static_cast<WPARAM>(index), attached);
    return static_cast<int>(index) + 1;
  }

  int Count() const { return static_cast<int>(items_.size()); }
  // Position 1 maps to items_[0]; 0, negative or past-the-end positions give nullptr, which every
  // public accessor turns into 0, an empty text or false.
  const Item* At(int position) const {
    if (position < 1 || position > Count()) return nullptr;
    return &items_[static_cast<std::size_t>(position - 1)];
  }

  bool Delete(int position) {
    if (At(position) == nullptr) return false;
    // The row is removed from the list box before items_ is erased so both still hold the same
    // rows in the same order.
    SendMessageW(hwnd_, LB_DELETESTRING, static_cast<WPARAM>(position - 1), 0);
    items_.erase(items_.begin() + (position - 1));
    return true;
  }

  bool GetInt(int property, std::int32_t& value) const override {
    if (property != prop::ListboxTextColour) return false;
    value = static_cast<std::int32_t>(colour_);
    return true;
  }

  bool SetInt(int property, std::int32_t value) override {
    if (property != prop::ListboxTextColour) return false;
    colour_ = static_cast<COLORREF>(value);
    // The list is repainted in full because every row's text is drawn in colour_.
    InvalidateRect(hwnd_, nullptr, TRUE);
    return true;
  }

  // Covers the list's empty area below the rows, which is filled with the field colour.
  HBRUSH OnCtlColor(UINT /*message*/, HDC dc) override {
    SetTextColor(dc, colour_);
    SetBkColor(dc, skin::kField);
    return skin::SolidBrush(skin::kField);
  }

  bool OnDrawItem(const DRAWITEMSTRUCT& item) override {
    // itemID is -1 when an empty list is drawn (for instance, for its focus rectangle); only the
    // background is filled then.
    const Item* entry = item.itemID == static_cast<UINT>(-1)
                            ? nullptr
                            : At(static_cast<int>(item.itemID) + 1);
    const bool selected = (item.itemState & ODS_SELECTED) != 0;
    skin::FillSolid(item.hDC, item.rcItem, selected && entry != nullptr ? kSelection : skin::kField);
    if (entry != nullptr) {
      RECT text = item.rcItem;
      // The text is inset 6 px on the left and 4 px on the right, and an ellipsis cuts off a title
      // that is too long.
      text.left += 6;
      text.right -= 4;
      const std::wstring wide = ToWide(entry->title);
      skin::Text(item.hDC, wide.c_str(), static_cast<int>(wide.size()), text,
                 DT_LEFT | DT_VCENTER | DT_SINGLELINE | DT_END_ELLIPSIS, colour_,
                 skin::GetFont(skin::Font::Normal));
    }
    return true;
  }

 private:
  // The item under a client point, 0 when the point lies on no item.
  int PositionAt(POINT point) const {
    // The row is computed from the top index and the fixed row height. With top 5, height 20 and y
    // 45, index is 5 + 2 = 7, which is position 8.
    const LRESULT top = SendMessageW(hwnd_, LB_GETTOPINDEX, 0, 0);
    const LRESULT height = SendMessageW(hwnd_, LB_GETITEMHEIGHT, 0, 0);
    if (top < 0 || height <= 0 || point.y < 0) return 0;
    const LRESULT index = top + point.y / height;
    if (index >= Count()) return 0;
    RECT rect{};
    // The item rectangle confirms that the point really lies inside that row, not merely in its
    // band.
    if (SendMessageW(hwnd_, LB_GETITEMRECT, static_cast<WPARAM>(index),
                     reinterpret_cast<LPARAM>(&rect)) == LB_ERR ||
        !PtInRect(&rect, point)) {
      return 0;
    }
    return static_cast<int>(index) + 1;
  }

  static LRESULT CALLBACK ListProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam,
                                   UINT_PTR, DWORD_PTR data) {
    auto* self = reinterpret_cast<ListboxExControl*>(data);
    switch (message) {
      case WM_RBUTTONDOWN: {
        // The coordinates are cast to short so that negative positions stay negative.
        const int position = self->PositionAt(
            POINT{static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam))});
        // A click on no item is swallowed, so nothing is selected and nothing is raised.
        if (position == 0) return 0;
        // The row is selected before Raise, because the handler may destroy the window and nothing
        // follows Raise but the return.
        SendMessageW(hwnd, LB_SETCURSEL, static_cast<WPARAM>(position - 1), 0);
        self->Raise(position);
        return 0;
      }
      case WM_NCPAINT:
        // The default handling draws the scroll bar first; the field border is then painted over
        // the WS_BORDER frame.
        DefControlProc(hwnd, message, wParam, lParam);
        PaintFieldBorder(hwnd);
        return 0;
      case WM_SETFOCUS:
      case WM_KILLFOCUS: {
        LRESULT result = DefControlProc(hwnd, message, wParam, lParam);
        // The border colour depends on focus, so the frame is redrawn after every focus change.
        RedrawWindow(hwnd, nullptr, nullptr, RDW_FRAME | RDW_INVALIDATE);
        return result;
      }
      default:
        return DefControlProc(hwnd, message, wParam, lParam);
    }
  }

  std::vector<Item> items_;
  COLORREF colour_ = skin::kText;
};

ListboxExControl* Find(ControlRef control) {
  // A reference to a control of another kind yields nullptr, which every wrapper below treats as
  // "no list".
  return dynamic_cast<ListboxExControl*>(FindControl(control));
}

}  // namespace

std::unique_ptr<Control> MakeListboxEx(Host& host, const ControlDef& def) {
  return std::make_unique<ListboxExControl>(host, def);
}

}  // namespace detail

int ListboxEx::AddItem(ControlRef control, const AnsiText& title, std::int32_t attached) {
  auto* list = detail::Find(control);
  return list != nullptr ? list->AddItem(title, attached) : 0;
}

int ListboxEx::GetTotalItemCount(ControlRef control) {
  auto* list = detail::Find(control);
  return list != nullptr ? list->Count() : 0;
}

AnsiText ListboxEx::GetTitle(ControlRef control, int position) {
  auto* list = detail::Find(control);
  const detail::Item* item = list != nullptr ? list->At(position) : nullptr;
  return item != nullptr ? item->title : AnsiText{};
}

std::int32_t ListboxEx::GetAttachedValue(ControlRef control, int position) {
  auto* list = detail::Find(control);
  const detail::Item* item = list != nullptr ? list->At(position) : nullptr;
  return item != nullptr ? item->attached : 0;
}

bool ListboxEx::DeleteItem(ControlRef control, int position) {
  auto* list = detail::Find(control);
  return list != nullptr && list->Delete(position);
}

}  // namespace kit
