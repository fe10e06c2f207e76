// The part ButtonEx and SuperbuttonEx share: an owner-drawn Button with hover tracking.
#include "kit/internal.h"

namespace kit::detail {

HWND OwnerDrawnButton::CreateButton(HWND parent, const std::wstring& caption) {
  if (CreateChild(L"Button", BS_OWNERDRAW | WS_TABSTOP | WS_VISIBLE, 0, parent, caption) ==
      nullptr) {
    return nullptr;
  }
  Subclass(this, HoverProc);
  return hwnd_;
}

bool OwnerDrawnButton::OnCommand(WORD code) {
  // An owner-drawn button reports the second click of a double click as BN_DOUBLECLICKED;
  // a user clicking twice quickly means two clicks.
  if (code != BN_CLICKED && code != BN_DOUBLECLICKED) return false;
  Raise(0);
  return true;
}

LRESULT CALLBACK OwnerDrawnButton::HoverProc(HWND hwnd, UINT message, WPARAM wParam,
                                             LPARAM lParam, UINT_PTR, DWORD_PTR data) {
  auto* self = reinterpret_cast<OwnerDrawnButton*>(data);
  if (message == WM_MOUSEMOVE && !self->hot_) {
    TRACKMOUSEEVENT track{sizeof(track), TME_LEAVE, hwnd, 0};
    TrackMouseEvent(&track);
    // A move handled late, once the pointer has gone on (fast moves on a busy machine): Windows
    // then posts the leave at once, but Wine tracks nothing and no leave would ever end the hover
    // look. The button is hot only while its leave is tracked.
    TRACKMOUSEEVENT tracking{sizeof(tracking), TME_QUERY, nullptr, 0};
    if (TrackMouseEvent(&tracking) && tracking.hwndTrack == hwnd &&
        (tracking.dwFlags & TME_LEAVE) != 0) {
      self->hot_ = true;
      InvalidateRect(hwnd, nullptr, FALSE);
    }
  } else if (message == WM_MOUSELEAVE) {
    self->hot_ = false;
    InvalidateRect(hwnd, nullptr, FALSE);
  }
  return DefControlProc(hwnd, message, wParam, lParam);
}

}  // namespace kit::detail
