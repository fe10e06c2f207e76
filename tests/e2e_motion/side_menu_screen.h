// The side menu of the running editor as the screen shows it: the page shown, the marker's place
// on the indicator bar and which menu buttons carry the selected look.
#pragma once
#include <windows.h>

#include <array>
#include <vector>

#include "kit/skin.h"
#include "resources/main_window_ids.h"
#include "tests/e2e/driver.h"

namespace side_menu {

inline constexpr int kBarHeight = 276;
inline constexpr int kMarkerLength = 46;
// What ScreenMarker and SettledMarker give when no single marker can be read.
inline constexpr int kNoMarker = -1000;

inline constexpr kit::ControlRef kPageButtons[] = {ui::超级按钮EX1, ui::超级按钮EX2,
                                                   ui::超级按钮EX3, ui::超级按钮EX4,
                                                   ui::超级按钮EX5, ui::超级按钮EX6};
inline constexpr kit::ControlRef kPageBoxes[] = {ui::分组框EX1, ui::分组框EX2, ui::分组框EX5,
                                                 ui::分组框EX6, ui::分组框EX7, ui::分组框EX3};

// The one page of the six that is shown, 0 when none or several are.
inline int ShownPage(const e2e::Editor& editor) {
  int shown = 0;
  for (int i = 0; i < 6; ++i) {
    if (!editor.IsShown(kPageBoxes[i])) continue;
    if (shown) return 0;
    shown = i + 1;
  }
  return shown;
}

inline void ClickPage(e2e::Editor& editor, int page) { editor.Click(kPageButtons[page - 1]); }

// The marker's offset as the screen shows it: the bar is one colour with a run of another, the
// marker, 46 rows long unless cut by an end of the bar. A run cut at the top is placed by its
// bottom. kNoMarker when the column does not read as one marker.
inline int ScreenMarker(const e2e::Editor& editor) {
  HWND bar = editor.Control(ui::滑块条EX1);
  RECT box{};
  if (!bar || !GetWindowRect(bar, &box) || box.bottom - box.top != kBarHeight) return kNoMarker;
  const int x = (box.left + box.right) / 2;
  const e2e::ScreenPixels shot = e2e::CaptureScreen({x, box.top, x + 1, box.bottom});
  if (shot.pixels.size() != std::size_t(kBarHeight)) return kNoMarker;
  const std::vector<std::uint32_t>& rows = shot.pixels;

  const std::uint32_t track = rows[0] == rows[kBarHeight - 1] ? rows[0] : rows[kBarHeight / 2];
  int first = -1, last = -1;
  for (int y = 0; y < kBarHeight; ++y) {
    if (rows[y] == track) continue;
    if (first < 0) first = y;
    else if (last != y - 1) return kNoMarker;
    last = y;
  }
  if (first < 0) return kNoMarker;
  const int length = last - first + 1;
  if (length == kMarkerLength) return first;
  if (first == 0 && length < kMarkerLength) return last + 1 - kMarkerLength;
  if (last == kBarHeight - 1 && length < kMarkerLength) return first;
  return kNoMarker;
}

// The marker once it has stopped: the same reading for 400 ms on end, far longer than the spring
// ever holds one offset while it moves. kNoMarker when it does not settle within 5 s.
inline int SettledMarker(const e2e::Editor& editor) {
  int seen = ScreenMarker(editor);
  ULONGLONG since = GetTickCount64();
  int settled = kNoMarker;
  e2e::WaitUntil([&] {
    const int now = ScreenMarker(editor);
    if (now != seen) {
      seen = now;
      since = GetTickCount64();
      return false;
    }
    if (GetTickCount64() - since < 400) return false;
    settled = now;
    return true;
  });
  return settled;
}

// Each menu button's colour right of its caption, where the selected and the hover look fill the
// button and the plain look shows the panel.
using ButtonLooks = std::array<COLORREF, 6>;
inline ButtonLooks MenuButtonLooks(const e2e::Editor& editor) {
  ButtonLooks looks{};
  for (int i = 0; i < 6; ++i) looks[i] = editor.PixelAt(kPageButtons[i], 170, 23);
  return looks;
}

// The pages whose buttons do not look plain: selected, or hovered with no pointer over them.
// Known colours rather than a reading of the plain look, which may catch a button that the
// pointer was over when the window opened before it has learnt that the pointer has gone.
inline std::vector<int> MarkedPages(const e2e::Editor& editor) {
  const ButtonLooks now = MenuButtonLooks(editor);
  std::vector<int> marked;
  for (int i = 0; i < 6; ++i) {
    if (now[i] == kit::skin::kAccentSoft || now[i] == kit::skin::kHover) marked.push_back(i + 1);
  }
  return marked;
}

}  // namespace side_menu
