// What the kit's files share: the control base class, the loaded window that owns the controls,
// and the container plumbing that hands child notifications back to their control objects.
#pragma once
#include <windows.h>
#include <commctrl.h>

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "kit/backdrop.h"
#include "kit/kit.h"
#include "kit/skin.h"

namespace kit::detail {

class Host;

class Control {
 public:
  Control(Host& host, const ControlDef& def) : host_(host), def_(def) {}
  virtual ~Control() = default;
  Control(const Control&) = delete;
  Control& operator=(const Control&) = delete;

  // Makes the real window inside parent; returns it (nullptr on failure).
  virtual HWND Create(HWND parent) = 0;
  // Where children of this control live (a tab control answers with the window of that page).
  virtual HWND ChildParent(int /*page*/) const { return nullptr; }
  // Called once every control of the window exists.
  virtual void AfterAllCreated() {}
  // Sets the control's own visual style; called while visual styles are on (see ApplyThemes).
  virtual void ApplyTheme() {}

  virtual bool GetInt(int /*property*/, std::int32_t& /*value*/) const { return false; }
  virtual bool SetInt(int /*property*/, std::int32_t /*value*/) { return false; }
  virtual bool GetText(int /*property*/, AnsiText& /*value*/) const { return false; }
  virtual bool SetText(int /*property*/, const AnsiText& /*value*/) { return false; }
  virtual bool GetBytes(int /*property*/, ByteArray& /*value*/) const { return false; }
  virtual bool SetBytes(int /*property*/, const ByteArray& /*value*/) { return false; }

  // Notifications the container reflects back; true when handled.
  virtual bool OnCommand(WORD /*code*/) { return false; }
  virtual bool OnNotify(NMHDR* /*header*/, LRESULT& /*result*/) { return false; }
  // nullptr leaves the message to the default handling.
  virtual HBRUSH OnCtlColor(UINT /*message*/, HDC /*dc*/) { return nullptr; }
  virtual bool OnDrawItem(const DRAWITEMSTRUCT& /*item*/) { return false; }
  virtual void OnScroll(WORD /*code*/) {}
  // Messages to a kit-class window of this control itself (containers); true when handled.
  virtual bool OnOwnMessage(UINT /*message*/, WPARAM /*wParam*/, LPARAM /*lParam*/,
                            LRESULT& /*result*/) {
    return false;
  }

  // The kit's own procedure on a standard control (see Subclass) and the one it replaced.
  struct Subclassing {
    SUBCLASSPROC proc = nullptr;
    WNDPROC original = nullptr;
  };
  Subclassing& subclassing() { return subclassing_; }

  const ControlDef& def() const { return def_; }
  HWND hwnd() const { return hwnd_; }
  Host& host() const { return host_; }
  void SetHandler(EventHandler handler) { handler_ = handler; }

 protected:
  // A standard or kit class child window with the template's rectangle and number as its ID.
  // With subclass, the window is subclassed before its first message, so that the procedure
  // sees the creation messages too (WM_NCCALCSIZE of a field with its own frame).
  HWND CreateChild(const wchar_t* className, DWORD style, DWORD exStyle, HWND parent,
                   const std::wstring& text, int height = -1,
                   skin::Font font = skin::Font::Normal, SUBCLASSPROC subclass = nullptr);
  // Calls ApplyTheme when visual styles are on. Setting a theme costs several round trips to
  // the window server and changes nothing while they are off; the window applies every
  // control's theme again when they are switched on (WM_THEMECHANGED).
  void ApplyThemeIfActive();
  // Calls the bound handler. The handler may pump messages or destroy the window, so callers
  // return right after Raise without touching the object again.
  void Raise(std::int32_t arg) const;

  Host& host_;
  const ControlDef& def_;
  HWND hwnd_ = nullptr;
  EventHandler handler_ = nullptr;
  Subclassing subclassing_;
};

// An owner-drawn Button that tracks the mouse for its hover look and raises event 0 on a click
// (ButtonEx, SuperbuttonEx).
class OwnerDrawnButton : public Control {
 public:
  using Control::Control;
  bool OnCommand(WORD code) override;

 protected:
  HWND CreateButton(HWND parent, const std::wstring& caption);
  bool hot() const { return hot_; }

 private:
  static LRESULT CALLBACK HoverProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam,
                                    UINT_PTR, DWORD_PTR data);
  bool hot_ = false;
};

Control* ControlFromHwnd(HWND hwnd);
// The control a reference names in a loaded window, nullptr when there is none.
Control* FindControl(ControlRef ref);

// One loaded top-level window: its controls and the composed background ("backdrop") that the
// transparent-looking controls and containers paint from.
class Host {
 public:
  Host(std::uint32_t number, const WindowTemplate& tmpl) : number_(number), tmpl_(tmpl) {}
  Host(const Host&) = delete;
  Host& operator=(const Host&) = delete;
  ~Host();

  std::uint32_t number() const { return number_; }
  HWND hwnd() const { return hwnd_; }
  void set_hwnd(HWND hwnd) { hwnd_ = hwnd; }
  const WindowTemplate& tmpl() const { return tmpl_; }
  Control* Find(std::uint32_t number) const;
  void Add(std::unique_ptr<Control> control);
  const std::vector<std::unique_ptr<Control>>& controls() const { return controls_; }
  // Handlers of the rows that are no controls: the window itself and its menu items.
  void SetRowHandler(std::uint32_t number, EventHandler handler) { rowHandlers_[number] = handler; }
  EventHandler RowHandler(std::uint32_t number) const {
    auto found = rowHandlers_.find(number);
    return found == rowHandlers_.end() ? nullptr : found->second;
  }

  // The picture drawn behind every control; nullptr clears it.
  void SetPicture(HBITMAP picture, int width, int height);
  void RebuildBackdrop();
  // Fills rect of child with the backdrop as it lies under that child.
  void PaintBackdrop(HWND child, HDC dc, const RECT& rect);
  // The same for a DC whose point (0,0) lies at origin of the window's client area.
  void PaintBackdropAt(HDC dc, const RECT& rect, POINT origin);
  // A brush painting the backdrop aligned to child (for WM_CTLCOLOR*).
  HBRUSH BackdropBrush(HWND child, HDC dc);

  // Every control of the template exists: until then a size change makes no backdrop, since
  // the one made once they exist replaces it.
  bool built = false;

  // The opening transition: when it began (0 while the window is not yet visible).
  bool fadingIn = false;
  ULONGLONG fadeStart = 0;

 private:
  // What the backdrop is made of now: the window's size, its picture and its side panels.
  BackdropPlan Plan() const;

  std::uint32_t number_;
  WindowTemplate tmpl_;
  HWND hwnd_ = nullptr;
  std::unordered_map<std::uint32_t, EventHandler> rowHandlers_;
  std::vector<std::unique_ptr<Control>> controls_;
  std::unordered_map<std::uint32_t, Control*> byNumber_;
  HBITMAP picture_ = nullptr;
  int pictureWidth_ = 0, pictureHeight_ = 0;
  Backdrop backdrop_;
};

Host* HostFromHwnd(HWND topLevel);
void AttachHost(HWND topLevel, Host* host);
void DetachHost(HWND topLevel);

// Shared by every container window procedure (the window, group boxes, tab pages): reflects
// WM_COMMAND, WM_NOTIFY, WM_CTLCOLOR*, WM_DRAWITEM, WM_MEASUREITEM and WM_H/VSCROLL to the
// control of the child HWND, paints the backdrop, and lets clicks on empty areas drag the window.
bool HandleContainerMessage(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam,
                            LRESULT& result);
// Registers the kit's own window classes once.
void RegisterKitClasses();
inline constexpr wchar_t kWindowClass[] = L"VktKitWindow";
inline constexpr wchar_t kGroupClass[] = L"VktKitGroup";
inline constexpr wchar_t kTabsClass[] = L"VktKitTabs";
inline constexpr wchar_t kPageClass[] = L"VktKitPage";
inline constexpr wchar_t kHiddenClass[] = L"VktKitHidden";

// Private messages.
inline constexpr UINT kMenuCommandMessage = WM_APP + 0x4B0;  // wParam: the menu item's number

// One factory per kind.
std::unique_ptr<Control> MakeWindowEx(Host& host, const ControlDef& def);
std::unique_ptr<Control> MakeButtonEx(Host& host, const ControlDef& def);
std::unique_ptr<Control> MakeLabelEx(Host& host, const ControlDef& def);
std::unique_ptr<Control> MakeSuperbuttonEx(Host& host, const ControlDef& def);
std::unique_ptr<Control> MakeChoiceboxEx(Host& host, const ControlDef& def);
std::unique_ptr<Control> MakeRadiobuttonsEx(Host& host, const ControlDef& def);
std::unique_ptr<Control> MakeSliderbarEx(Host& host, const ControlDef& def);
std::unique_ptr<Control> MakeEditboxEx(Host& host, const ControlDef& def);
std::unique_ptr<Control> MakeComboboxEx(Host& host, const ControlDef& def);
std::unique_ptr<Control> MakeMinutesboxEx(Host& host, const ControlDef& def);
std::unique_ptr<Control> MakeSelectthefolderEx(Host& host, const ControlDef& def);
std::unique_ptr<Control> MakeListboxEx(Host& host, const ControlDef& def);
std::unique_ptr<Control> MakeCommonDlg(Host& host, const ControlDef& def);

// The window transition of WindowEx::ExecuteCommand: 1 fades the window in once it is shown,
// 2 fades it out before the caller goes on.
void StartOpeningTransition(HWND window);
void RunClosingTransition(HWND window);

// The open dialog's filter (description and pattern pairs, each ended by a NUL, then a final
// NUL) from the template's text. "a|*.x|b|*.y" is taken as pairs; a text that is no list of
// pairs, such as "图片文件(*.png|*.jpg|*.bmp)", becomes one entry described by the whole text
// and matching every "*.ext" it names.
std::wstring OpenDialogFilter(const std::wstring& text);

// Subclassing for the standard controls: proc receives the Control* it was installed with as its
// last argument and hands what it leaves to DefControlProc. The kit replaces the window
// procedure itself: SetWindowSubclass keeps its bookkeeping in a window property that is read on
// every message, and under Wine each read is a round trip to the window server.
bool Subclass(Control* control, SUBCLASSPROC proc);
LRESULT DefControlProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
// Applies every control's own theme again (visual styles have just been switched on).
void ApplyThemes(const Host& host);
// The frame of edits and lists: a flat field with a border in the accent colour while focused.
// With boxHeight > 0 the field is that tall at the bottom of the window, the backdrop above it.
void PaintFieldBorder(HWND hwnd, int boxHeight = 0);

}  // namespace kit::detail
