// PopupMenu: a PopupMenu row of the template shown at the cursor; the chosen item's handler
// runs from the window's message queue, after the caller's handler has returned.
#include <vector>

#include "kit/internal.h"
#include "runtime/wide.h"

namespace kit {

void PopupMenu(std::uint32_t windowNumber, std::uint32_t menuNumber) {
  HWND owner = GetWindowHandle(windowNumber);
  detail::Host* host = detail::HostFromHwnd(owner);
  if (host == nullptr) return;
  const WindowTemplate& tmpl = host->tmpl();
  bool found = false;
  for (std::size_t i = 0; i < tmpl.count && !found; ++i) {
    found = tmpl.controls[i].kind == Kind::PopupMenu && tmpl.controls[i].number == menuNumber;
  }
  if (!found) return;

  // Menu commands are small local numbers; the items' own numbers do not fit WM_COMMAND.
  HMENU menu = CreatePopupMenu();
  std::vector<std::uint32_t> items;
  for (std::size_t i = 0; i < tmpl.count; ++i) {
    const ControlDef& row = tmpl.controls[i];
    if (row.kind != Kind::MenuItem || row.parent != menuNumber) continue;
    items.push_back(row.number);
    AppendMenuW(menu, MF_STRING, items.size(), ToWide(row.caption).c_str());
  }
  if (items.empty()) {
    DestroyMenu(menu);
    return;
  }
  POINT cursor{};
  GetCursorPos(&cursor);
  // The menu closes on a click elsewhere only while its owner is in the foreground.
  SetForegroundWindow(owner);
  const UINT chosen = static_cast<UINT>(TrackPopupMenu(menu, TPM_RIGHTBUTTON | TPM_RETURNCMD |
                                                                 TPM_NONOTIFY,
                                                       cursor.x + 3, cursor.y + 3, 0, owner,
                                                       nullptr));
  PostMessageW(owner, WM_NULL, 0, 0);
  DestroyMenu(menu);
  if (chosen >= 1 && chosen <= items.size()) {
    PostMessageW(owner, detail::kMenuCommandMessage, items[chosen - 1], 0);
  }
}

}  // namespace kit
