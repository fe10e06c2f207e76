// What the page tests add to the e2e driver: opening pages, right clicks, the popup menu, the
// colour a button's caption is drawn in, and GBK expectations.
#pragma once
#include <windows.h>

#include <string>
#include <vector>

#include "kit/template.h"
#include "tests/e2e/driver.h"

namespace pages {

// Clicks side-menu button n (1 to 6) and waits until its page is shown; a page already shown
// is left as it is.
bool OpenPage(e2e::Editor& editor, int page);

// Every item title of a list, top to bottom.
std::vector<std::wstring> ListTitles(const e2e::Editor& editor, kit::ControlRef list);

// Screen point in the middle of item index (0-based) of a list; the row below the last item
// when index equals the item count.
POINT ItemPoint(const e2e::Editor& editor, kit::ControlRef list, int index);

// A real right click at a screen point (the editor window is brought to the front first).
bool RightClickAt(const e2e::Editor& editor, POINT point);

// The editor's visible popup menu window (class "#32768"), or nullptr.
HWND PopupMenuWindow(const e2e::Editor& editor);
// Chooses the menu's only item with a left click on it and waits for the menu to close.
bool ChooseOnlyMenuItem(HWND menu);

// Whether the control shows pixels of the colour (COLORREF), as text drawn in it does.
bool ShowsColour(const e2e::Editor& editor, kit::ControlRef control, COLORREF colour);

// The bytes of a narrow literal (GBK, as the test sources are compiled).
std::vector<unsigned char> Bytes(const std::string& gbk);
// A generated file as the test expects it: the shared header, then each line with CR LF.
std::vector<unsigned char> ExpectedFile(const std::vector<std::string>& linesAfterHeader);

inline constexpr COLORREF kErrorColour = 0x0000FF;
inline constexpr COLORREF kSuccessColour = 0x80E000;

}  // namespace pages
