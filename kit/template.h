// Window templates as plain data: one row per control, read by the kit to build real windows.
// No Win32 here, so the template can be checked by native tests too.
#pragma once
#include <cstddef>
#include <cstdint>

namespace kit {

// The kinds of the template's rows; each control kind has one file in kit/.
enum class Kind : std::uint8_t {
  Window,            // the top-level window itself (row 0 of its template)
  PopupMenu,         // a menu never shown in a menu bar, popped up by PopupMenu
  MenuItem,          // an item of a popup menu
  WindowEx,
  ButtonEx,
  LabelEx,
  SuperbuttonEx,
  ChoiceboxEx,
  RadiobuttonsEx,
  SliderbarEx,
  EditboxEx,
  ComboboxEx,
  MinutesboxEx,
  SelectthefolderEx,
  ListboxEx,
  CommonDlg,
};

// A control as the editor addresses it: its window's number and its own template number.
struct ControlRef {
  std::uint32_t window;
  std::uint32_t control;
};

// Row flags.
enum : std::uint32_t {
  kChecked = 1u << 0,    // ChoiceboxEx ticked / RadiobuttonsEx selected at start
  kVertical = 1u << 1,   // SliderbarEx runs top to bottom
  kMultiline = 1u << 2,  // EditboxEx / LabelEx text spans lines
  kLink = 1u << 3,       // LabelEx drawn and clickable as a link
  kGroupStart = 1u << 4, // first RadiobuttonsEx of a group (groups end at the next start or parent)
};

struct ControlDef {
  const char* name;          // template name (GBK), e.g. "按钮EX1"
  Kind kind;
  std::uint32_t number;      // the control ID of the real child window
  std::uint32_t parent;      // parent's number; the window's own number for top-level controls
  int page = 0;              // 1-based page when the parent is a SelectthefolderEx, else 0
  int x = 0, y = 0, width = 0, height = 0;
  const char* caption = "";  // caption or initial text; a CommonDlg's filter text
  std::uint32_t flags = 0;
  int minimum = 0, maximum = 0, value = 0, extent = 0;  // SliderbarEx scale, position, marker length
  const char* event = nullptr;  // name of the bound handler, nullptr for none
};

struct WindowTemplate {
  std::uint32_t number;
  const ControlDef* controls;  // controls[0] is the Window row (caption, position, size)
  std::size_t count;
};

// What a bound event calls. arg: a list's right click passes the 1-based item position,
// every other event passes 0. Handlers never look at which control raised the event.
using EventHandler = void (*)(std::int32_t arg);

struct HandlerBinding {
  const char* name;
  EventHandler handler;
};

}  // namespace kit
