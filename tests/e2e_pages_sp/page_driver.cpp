// Page-test helpers over the e2e driver: pages, lists, right clicks, the popup menu, colours.
#include "tests/e2e_pages_sp/page_driver.h"

#include "resources/main_window_ids.h"

namespace pages {
namespace {

using e2e::MouseAt;
using e2e::Send;

bool Near(BYTE a, BYTE b) { return (a > b ? a - b : b - a) <= 24; }

// Pixels of the screen rectangle that show the colour (COLORREF), within a small tolerance.
int CountColour(const RECT& box, COLORREF colour) {
  const int width = box.right - box.left, height = box.bottom - box.top;
  if (width <= 0 || height <= 0) return 0;
  HDC screen = GetDC(nullptr);
  HDC memory = CreateCompatibleDC(screen);
  HBITMAP bitmap = CreateCompatibleBitmap(screen, width, height);
  HGDIOBJ old = SelectObject(memory, bitmap);
  BitBlt(memory, 0, 0, width, height, screen, box.left, box.top, SRCCOPY);
  SelectObject(memory, old);
  BITMAPINFOHEADER info{};
  info.biSize = sizeof info;
  info.biWidth = width;
  info.biHeight = -height;  // top-down rows
  info.biPlanes = 1;
  info.biBitCount = 32;
  info.biCompression = BI_RGB;
  std::vector<RGBQUAD> pixels(size_t(width) * size_t(height));
  const bool read = GetDIBits(memory, bitmap, 0, UINT(height), pixels.data(),
                              reinterpret_cast<BITMAPINFO*>(&info), DIB_RGB_COLORS) != 0;
  DeleteObject(bitmap);
  DeleteDC(memory);
  ReleaseDC(nullptr, screen);
  if (!read) return 0;
  int matching = 0;
  for (const RGBQUAD& pixel : pixels) {
    if (Near(pixel.rgbRed, GetRValue(colour)) && Near(pixel.rgbGreen, GetGValue(colour)) &&
        Near(pixel.rgbBlue, GetBValue(colour)))
      ++matching;
  }
  return matching;
}

}  // namespace

bool OpenPage(e2e::Editor& editor, int page) {
  static constexpr kit::ControlRef kButtons[] = {ui::超级按钮EX1, ui::超级按钮EX2, ui::超级按钮EX3,
                                                 ui::超级按钮EX4, ui::超级按钮EX5, ui::超级按钮EX6};
  static constexpr kit::ControlRef kBoxes[] = {ui::分组框EX1, ui::分组框EX2, ui::分组框EX5,
                                               ui::分组框EX6, ui::分组框EX7, ui::分组框EX3};
  if (page < 1 || page > 6) return false;
  // A switch to the page already shown changes nothing that could be waited for; a user would
  // not press that button.
  if (editor.IsShown(kBoxes[page - 1])) return true;
  editor.Click(kButtons[page - 1]);
  return e2e::WaitUntil([&] { return editor.IsShown(kBoxes[page - 1]); });
}

std::vector<std::wstring> ListTitles(const e2e::Editor& editor, kit::ControlRef list) {
  std::vector<std::wstring> titles;
  const int count = editor.ListCount(list);
  for (int i = 0; i < count; ++i) titles.push_back(editor.ListItem(list, i));
  return titles;
}

POINT ItemPoint(const e2e::Editor& editor, kit::ControlRef list, int index) {
  HWND box = editor.Control(list);
  const int top = int(Send(box, LB_GETTOPINDEX));
  const int height = int(Send(box, LB_GETITEMHEIGHT, 0));
  RECT client{};
  GetClientRect(box, &client);
  POINT point{client.right / 2, (index - top) * height + height / 2};
  ClientToScreen(box, &point);
  return point;
}

bool RightClickAt(const e2e::Editor& editor, POINT point) {
  if (!editor.Foreground(2000)) return false;
  MouseAt(point, MOUSEEVENTF_RIGHTDOWN, MOUSEEVENTF_RIGHTUP);
  return true;
}

HWND PopupMenuWindow(const e2e::Editor& editor) {
  return e2e::ShownWindowOfClass(editor.ProcessId(), L"#32768");
}

bool ChooseOnlyMenuItem(HWND menu) {
  RECT box{};
  if (!GetWindowRect(menu, &box)) return false;
  // The menu's only item fills it but for a thin border: its middle is the item. A click that
  // comes before the menu's loop has taken the mouse closes it without a choice, so the pointer
  // rests on the item until the menu draws it highlighted.
  const POINT middle{(box.left + box.right) / 2, (box.top + box.bottom) / 2};
  MouseAt(middle, 0, 0);
  e2e::WaitUntil([&] {
    return CountColour(box, GetSysColor(COLOR_HIGHLIGHT)) > 0 ||
           CountColour(box, GetSysColor(COLOR_MENUHILIGHT)) > 0;
  });
  MouseAt(middle, MOUSEEVENTF_LEFTDOWN, MOUSEEVENTF_LEFTUP);
  return e2e::WaitUntil([&] { return !IsWindow(menu) || !IsWindowVisible(menu); });
}

bool ShowsColour(const e2e::Editor& editor, kit::ControlRef control, COLORREF colour) {
  RECT box{};
  if (!GetWindowRect(editor.Control(control), &box)) return false;
  // A caption's strokes, not a stray pixel of the skin.
  return CountColour(box, colour) >= 12;
}

std::vector<unsigned char> Bytes(const std::string& gbk) { return {gbk.begin(), gbk.end()}; }

std::vector<unsigned char> ExpectedFile(const std::vector<std::string>& linesAfterHeader) {
  std::string text = "\r\n#VKT编辑器自动生成 - BY 岚川舟客\r\n";
  for (const std::string& line : linesAfterHeader) text += line + "\r\n";
  return Bytes(text);
}

}  // namespace pages
