// The control kit: skinned standard Win32 controls built from window templates, addressed by
// template number, with properties read and written by the kit's property numbers.
#pragma once
#include <windows.h>

#include <cstdint>
#include <string>

#include "kit/template.h"
#include "runtime/ansi_text.h"

namespace kit {

// Property numbers per kind (a number means something only together with the control's kind).
namespace prop {
inline constexpr int EditboxText = 8;
inline constexpr int EditboxTextColour = 20;
inline constexpr int ListboxTextColour = 19;
inline constexpr int ChoiceboxTicked = 10;
inline constexpr int RadiobuttonsSelected = 10;
inline constexpr int ComboboxSelection = 8;
inline constexpr int ComboboxSelectedText = 15;
inline constexpr int SuperbuttonCaption = 8;
inline constexpr int SuperbuttonSelected = 14;
inline constexpr int SuperbuttonTextColour = 18;
inline constexpr int SelectthefolderCurrentTab = 8;
inline constexpr int WindowExBackgroundPicture = 12;
inline constexpr int SliderbarPosition = 8;
inline constexpr int SliderbarThumbPosition = 12;
inline constexpr int CommonDlgFileName = 10;
}  // namespace prop

// Templates and windows.
void RegisterWindowTemplate(const WindowTemplate& tmpl, const HandlerBinding* handlers,
                            std::size_t handlerCount);
// Creates the window and all its controls, raises the window's OnCreated binding (name
// "OnCreated" row event of the Window row) before showing it, then shows it. Not modal.
// False when the window was not made; GetLastError then tells why, when the system said.
bool LoadWindow(std::uint32_t windowNumber, std::uint32_t parentWindow, bool modal);
HWND GetWindowHandle(std::uint32_t windowNumber);
HWND GetControlHandle(ControlRef control);

// Generic property access by number.
std::int32_t GetIntProperty(ControlRef control, int property);   // bools as 0/1
void SetIntProperty(ControlRef control, int property, std::int32_t value);
AnsiText GetTextProperty(ControlRef control, int property);
void SetTextProperty(ControlRef control, int property, const AnsiText& value);
void SetBytesProperty(ControlRef control, int property, const ByteArray& value);
// The bytes a bytes property holds now (a refused background picture reads back empty).
ByteArray GetBytesProperty(ControlRef control, int property);

void SetMultiThreadCompatibilityLevel(int level);

// Message box: OK only, MB_TASKMODAL, no owner.
void ShowMessageBox(const AnsiText& message, const AnsiText& title);
// Pops up a PopupMenu row at the cursor (+3, +3); the chosen item's event runs after the
// caller's handler has returned.
void PopupMenu(std::uint32_t windowNumber, std::uint32_t menuNumber);

// Operations of the kinds, positions 1-based.
struct WindowEx {
  // Command 20019 is the window transition: param2 1 fades the window in once it is shown,
  // 2 fades it out before returning and leaves it transparent (the program ends next).
  static void ExecuteCommand(ControlRef control, int command, int param1, int param2);
};
struct EditboxEx {
  // The box's text in GBK; false, with text empty, when it holds a character GBK cannot (the
  // Text property would give "?" in its place). A number that names no edit box reads as empty.
  static bool GetTextExactly(ControlRef control, AnsiText& text);
};
struct ComboboxEx {
  static int AddItem(ControlRef control, const AnsiText& title);  // new 1-based position
  static int GetItemCount(ControlRef control);
};
struct ListboxEx {
  static int AddItem(ControlRef control, const AnsiText& title, std::int32_t attached = 0);
  static int GetTotalItemCount(ControlRef control);
  static AnsiText GetTitle(ControlRef control, int position);
  static std::int32_t GetAttachedValue(ControlRef control, int position);
  static bool DeleteItem(ControlRef control, int position);
};
struct CommonDlg {
  // Shows the open-file dialog; true when a file was chosen (then FileName holds its path).
  static bool Open(ControlRef control);
  // The path of the file last chosen, exact whatever its characters (FileName gives it in GBK).
  static std::wstring ChosenPath(ControlRef control);
};

}  // namespace kit
