// The floor of the start-up benchmark: a program that only makes the editor's window and its
// child windows, one per template row, of the same standard classes, sizes and parents, with one
// font and no painting of its own; whatever Wine spends on that, the editor cannot avoid.
// Started with "-glow", it also gives its window the editor's glow, which the editor must show
// with its window: the floor of what the editor cannot avoid, the glow included.
#include <windows.h>
#include <commctrl.h>

#include <unordered_map>

#include "effects/window_shadow.h"
#include "resources/main_window.h"

namespace {

constexpr wchar_t kContainerClass[] = L"VktFloorContainer";

LRESULT CALLBACK Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_DESTROY && GetParent(window) == nullptr) {
    PostQuitMessage(0);
    return 0;
  }
  return DefWindowProcW(window, message, wParam, lParam);
}

struct Made {
  const wchar_t* className;
  DWORD style;
};

Made ClassFor(const kit::ControlDef& row) {
  const bool multiline = (row.flags & kit::kMultiline) != 0;
  switch (row.kind) {
    case kit::Kind::ButtonEx:
    case kit::Kind::SuperbuttonEx: return {L"Button", BS_OWNERDRAW | WS_TABSTOP | WS_VISIBLE};
    case kit::Kind::LabelEx: return {L"Static", SS_LEFT | WS_VISIBLE};
    case kit::Kind::ChoiceboxEx: return {L"Button", BS_AUTOCHECKBOX | WS_TABSTOP | WS_VISIBLE};
    case kit::Kind::RadiobuttonsEx: return {L"Button", BS_AUTORADIOBUTTON | WS_VISIBLE};
    case kit::Kind::SliderbarEx: return {TRACKBAR_CLASSW, TBS_HORZ | WS_TABSTOP | WS_VISIBLE};
    case kit::Kind::EditboxEx:
      return {L"Edit", static_cast<DWORD>((multiline ? ES_MULTILINE | WS_VSCROLL : ES_AUTOHSCROLL) |
                                          WS_BORDER | WS_TABSTOP | WS_VISIBLE)};
    case kit::Kind::ComboboxEx:
      return {L"ComboBox", CBS_DROPDOWNLIST | CBS_HASSTRINGS | WS_VSCROLL | WS_TABSTOP | WS_VISIBLE};
    case kit::Kind::ListboxEx:
      return {L"ListBox", LBS_NOTIFY | LBS_HASSTRINGS | WS_VSCROLL | WS_BORDER | WS_VISIBLE};
    case kit::Kind::MinutesboxEx:
    case kit::Kind::SelectthefolderEx: return {kContainerClass, WS_VISIBLE | WS_CLIPCHILDREN};
    case kit::Kind::WindowEx:
    case kit::Kind::CommonDlg: return {kContainerClass, 0};
    case kit::Kind::Window:
    case kit::Kind::PopupMenu:
    case kit::Kind::MenuItem: break;
  }
  return {nullptr, 0};
}

}  // namespace

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR arguments, int show) {
  const bool glow = arguments != nullptr && wcsstr(arguments, L"-glow") != nullptr;
  if (glow) ShadowModuleInit();
  INITCOMMONCONTROLSEX common{sizeof(common), ICC_STANDARD_CLASSES | ICC_BAR_CLASSES};
  InitCommonControlsEx(&common);
  WNDCLASSW windowClass{};
  windowClass.lpfnWndProc = Procedure;
  windowClass.hInstance = instance;
  windowClass.lpszClassName = kContainerClass;
  windowClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
  windowClass.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_WINDOW + 1);
  RegisterClassW(&windowClass);

  const kit::WindowTemplate& tmpl = ui::MainWindowTemplate();
  const kit::ControlDef& top = tmpl.controls[0];
  HWND window = CreateWindowExW(0, kContainerClass, L"VKT编辑器", WS_POPUP | WS_CLIPCHILDREN,
                                top.x, top.y, top.width, top.height, nullptr, nullptr, instance,
                                nullptr);
  HFONT font = static_cast<HFONT>(GetStockObject(DEFAULT_GUI_FONT));
  // Parents come before their children in the template; a tab control's rows go on its pages.
  std::unordered_map<std::uint32_t, HWND> made{{top.number, window}};
  std::unordered_map<std::uint64_t, HWND> pages;
  for (std::size_t i = 1; i < tmpl.count; ++i) {
    const kit::ControlDef& row = tmpl.controls[i];
    const Made kind = ClassFor(row);
    auto parentFound = made.find(row.parent);
    if (kind.className == nullptr || parentFound == made.end()) continue;
    HWND parent = parentFound->second;
    if (row.page > 0) {
      const std::uint64_t key = (std::uint64_t{row.parent} << 8) | std::uint64_t(row.page);
      HWND& page = pages[key];
      if (page == nullptr) {
        RECT area;
        GetClientRect(parent, &area);
        page = CreateWindowExW(0, kContainerClass, L"", WS_CHILD | WS_CLIPCHILDREN |
                                   (row.page == 1 ? WS_VISIBLE : 0),
                               0, 0, area.right, area.bottom, parent, nullptr, instance, nullptr);
      }
      parent = page;
    }
    wchar_t caption[256] = {};
    MultiByteToWideChar(936, 0, row.caption, -1, caption, 255);
    HWND child = CreateWindowExW(0, kind.className, caption, kind.style | WS_CHILD | WS_CLIPSIBLINGS,
                                 row.x, row.y, row.width, row.height, parent,
                                 reinterpret_cast<HMENU>(static_cast<UINT_PTR>(row.number)),
                                 instance, nullptr);
    SendMessageW(child, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
    made[row.number] = child;
  }
  // The editor's colour and size, attached while the window is hidden, as the editor does.
  if (glow) SetWindowShadow(window, 0x000080FF, 5);
  ShowWindow(window, show);
  UpdateWindow(window);
  MSG message;
  while (GetMessageW(&message, nullptr, 0, 0) > 0) {
    TranslateMessage(&message);
    DispatchMessageW(&message);
  }
  return 0;
}
