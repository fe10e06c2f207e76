// The loaded window's backdrop and the container plumbing: kit classes, message reflection to
// the control objects, and painting that makes containers and labels look transparent.
#include <algorithm>
#include <unordered_map>

#include "kit/internal.h"
#include "kit/skin.h"

#include <uxtheme.h>

namespace kit::detail {
namespace {

// Control and host objects by window, kept in the process: a window property would cost a round
// trip to the window server on every reflected message (each label, edit and button paint).
std::unordered_map<HWND, Control*>& Controls() {
  // Created on first use and shared by every host in the process. Entries are added by
  // InstallSubclass and CreateChild, and removed by ~Host and by a failed CreateChild.
  static std::unordered_map<HWND, Control*> controls;
  return controls;
}

// Top-level windows mapped to their hosts, filled and emptied by AttachHost and DetachHost.
std::unordered_map<HWND, Host*>& Hosts() {
  static std::unordered_map<HWND, Host*> hosts;
  return hosts;
}

// The order matters. The container's own control gets the first chance at a message, then the
// shared reflection in HandleContainerMessage, and only then the default handling.
LRESULT CALLBACK ContainerProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  LRESULT result = 0;
  if (Control* control = ControlFromHwnd(hwnd)) {
    if (control->OnOwnMessage(message, wParam, lParam, result)) return result;
  }
  if (HandleContainerMessage(hwnd, message, wParam, lParam, result)) return result;
  // A container is part of its window and is never closed on its own: a control that takes it
  // for a dialog posts it WM_CLOSE, which the default handling would answer by destroying it.
  if (message == WM_CLOSE) return 0;
  // BeginPaint sends WM_ERASEBKGND when an erase is pending, and HandleContainerMessage answers
  // that by painting the backdrop, so nothing is left to draw here.
  if (message == WM_PAINT) {
    PAINTSTRUCT paint;
    BeginPaint(hwnd, &paint);
    EndPaint(hwnd, &paint);
    return 0;
  }
  return DefWindowProcW(hwnd, message, wParam, lParam);
}

// Stands in for the control's original window procedure. It calls the stored SUBCLASSPROC with id
// 1 and the control as its data, which is how FieldProc finds its object. A window with no
// registered control or proc goes to DefWindowProcW.
LRESULT CALLBACK SubclassEntry(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  Control* control = ControlFromHwnd(hwnd);
  if (control == nullptr || control->subclassing().proc == nullptr) {
    return DefWindowProcW(hwnd, message, wParam, lParam);
  }
  return control->subclassing().proc(hwnd, message, wParam, lParam, 1,
                                     reinterpret_cast<DWORD_PTR>(control));
}

bool InstallSubclass(Control* control, HWND hwnd, SUBCLASSPROC proc) {
  // Registered before the procedure is swapped, so the first message SubclassEntry sees already
  // resolves to this control.
  Controls()[hwnd] = control;
  control->subclassing().proc = proc;
  control->subclassing().original = reinterpret_cast<WNDPROC>(
      SetWindowLongPtrW(hwnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(SubclassEntry)));
  return control->subclassing().original != nullptr;
}

// Hands a subclass request from CreateChild to the CBT hook. hwnd stays null until the hook has
// claimed a window.
struct PendingSubclass {
  Control* control = nullptr;
  SUBCLASSPROC proc = nullptr;
  HWND hwnd = nullptr;
};
PendingSubclass pendingSubclass;

LRESULT CALLBACK SubclassOnCreate(int code, WPARAM wParam, LPARAM lParam) {
  // Only the first window created after the request is armed gets claimed. Windows a control
  // creates during its own creation, such as a combo box's list, pass through untouched. The hook
  // runs before the window's first message, so FieldProc already sees the first WM_NCCALCSIZE.
  if (code == HCBT_CREATEWND && pendingSubclass.control != nullptr &&
      pendingSubclass.hwnd == nullptr) {
    pendingSubclass.hwnd = reinterpret_cast<HWND>(wParam);
    InstallSubclass(pendingSubclass.control, pendingSubclass.hwnd, pendingSubclass.proc);
  }
  return CallNextHookEx(nullptr, code, wParam, lParam);
}

// Windows of the hidden class only carry a control ID, so every message gets the default handling.
LRESULT CALLBACK HiddenProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  return DefWindowProcW(hwnd, message, wParam, lParam);
}

}  // namespace

// Returns null for any window the kit has not registered.
Control* ControlFromHwnd(HWND hwnd) {
  auto found = Controls().find(hwnd);
  return found == Controls().end() ? nullptr : found->second;
}

Host* HostFromHwnd(HWND topLevel) {
  auto found = Hosts().find(topLevel);
  return found == Hosts().end() ? nullptr : found->second;
}

// A negative height takes the template height scaled by skin::Px. The template number becomes the
// child ID that WM_COMMAND and WM_NOTIFY carry. Children are always created with WS_CHILD and
// WS_CLIPSIBLINGS added.
HWND Control::CreateChild(const wchar_t* className, DWORD style, DWORD exStyle, HWND parent,
                          const std::wstring& text, int height, skin::Font font,
                          SUBCLASSPROC subclass) {
  // The hook sees the new window before its first message; only the first window made during
  // the call is the control's own (a control may make helper windows of its own afterwards).
  HHOOK hook = nullptr;
  if (subclass != nullptr) {
    // The hook is thread-local and removed right after CreateWindowExW, so only windows created
    // during this call can be claimed.
    pendingSubclass = PendingSubclass{this, subclass, nullptr};
    hook = SetWindowsHookExW(WH_CBT, SubclassOnCreate, nullptr, GetCurrentThreadId());
  }
  hwnd_ = CreateWindowExW(exStyle, className, text.c_str(), style | WS_CHILD | WS_CLIPSIBLINGS,
                          skin::Px(def_.x), skin::Px(def_.y), skin::Px(def_.width),
                          height < 0 ? skin::Px(def_.height) : height, parent,
                          reinterpret_cast<HMENU>(static_cast<UINT_PTR>(def_.number)),
                          GetModuleHandleW(nullptr), nullptr);
  if (hook != nullptr) UnhookWindowsHookEx(hook);
  const HWND subclassed = pendingSubclass.hwnd;
  // Cleared so that a later hook event cannot claim a window for this control.
  pendingSubclass = PendingSubclass{};
  // A window that was subclassed and then failed to be made leaves nothing behind.
  if (subclassed != nullptr && subclassed != hwnd_) Controls().erase(subclassed);
  // Without the hook the subclass comes late, and the frame is measured again with it.
  if (hwnd_ != nullptr && subclass != nullptr && subclassed == nullptr &&
      Subclass(this, subclass)) {
    // SWP_FRAMECHANGED makes the window send WM_NCCALCSIZE again, now through the late subclass.
    SetWindowPos(hwnd_, nullptr, 0, 0, 0, 0,
                 SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_FRAMECHANGED);
  }
  if (hwnd_ != nullptr) {
    Controls()[hwnd_] = this;
    // FALSE: no redraw is requested, since the window has not been painted yet.
    SendMessageW(hwnd_, WM_SETFONT, reinterpret_cast<WPARAM>(skin::GetFont(font)), FALSE);
  }
  return hwnd_;
}

void Control::ApplyThemeIfActive() {
  if (IsThemeActive()) ApplyTheme();
}

void Control::Raise(std::int32_t arg) const {
  // The call runs the local copy, so a handler that replaces handler_ during the call does not
  // change the callable already running.
  EventHandler handler = handler_;
  if (handler != nullptr) handler(arg);
}

Host::~Host() {
  // Without this, a later message to a window handle would resolve to a control object that has
  // been freed.
  for (const auto& control : controls_) Controls().erase(control->hwnd());
  // The host owns the bitmap given to SetPicture.
  if (picture_ != nullptr) DeleteObject(picture_);
}

Control* Host::Find(std::uint32_t number) const {
  auto found = byNumber_.find(number);
  return found == byNumber_.end() ? nullptr : found->second;
}

void Host::Add(std::unique_ptr<Control> control) {
  // byNumber_ only indexes; controls_ owns the objects. With a duplicate number the later control
  // wins lookups, but both stay owned.
  byNumber_[control->def().number] = control.get();
  controls_.push_back(std::move(control));
}

void Host::SetPicture(HBITMAP picture, int width, int height) {
  // Takes ownership of the new bitmap and frees the old one. A null picture also sets both sizes
  // to 0.
  if (picture_ != nullptr) DeleteObject(picture_);
  picture_ = picture;
  pictureWidth_ = picture != nullptr ? width : 0;
  pictureHeight_ = picture != nullptr ? height : 0;
  RebuildBackdrop();
  if (hwnd_ != nullptr) {
    // RDW_FRAME and RDW_ALLCHILDREN also repaint the field frames that PaintFieldBorder draws in
    // the children's non-client areas.
    RedrawWindow(hwnd_, nullptr, nullptr,
                 RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_FRAME);
  }
}

BackdropPlan Host::Plan() const {
  BackdropPlan plan;
  RECT client{};
  GetClientRect(hwnd_, &client);
  // Clamped to at least 1, because a minimized window reports an empty client area.
  plan.width = std::max<LONG>(client.right, 1);
  plan.height = std::max<LONG>(client.bottom, 1);
  plan.picture = picture_;
  plan.pictureWidth = pictureWidth_;
  plan.pictureHeight = pictureHeight_;
  // Side panels: group boxes placed directly on the window.
  for (std::size_t i = 1; i < tmpl_.count; ++i) {
    const ControlDef& def = tmpl_.controls[i];
    // Only MinutesboxEx entries whose parent is this host's own number become panels.
    if (def.kind != Kind::MinutesboxEx || def.parent != number_) continue;
    // The right and bottom edges are scaled from the template's summed coordinates, not by adding
    // a separately scaled width.
    plan.panels.push_back(RECT{skin::Px(def.x), skin::Px(def.y), skin::Px(def.x + def.width),
                               skin::Px(def.y + def.height)});
  }
  return plan;
}

void Host::RebuildBackdrop() {
  // Skipped until the window exists. SetPicture calls it again once there is one.
  if (hwnd_ != nullptr) backdrop_.Compose(Plan());
}

void Host::PaintBackdrop(HWND child, HDC dc, const RECT& rect) {
  POINT origin{0, 0};
  // Moves the child's client origin into host coordinates. A child at (40, 30) gets origin (40,
  // 30), so its pixel (0, 0) shows backdrop pixel (40, 30).
  MapWindowPoints(child, hwnd_, &origin, 1);
  PaintBackdropAt(dc, rect, origin);
}

void Host::PaintBackdropAt(HDC dc, const RECT& rect, POINT origin) {
  backdrop_.Paint(dc, rect, origin);
}

HBRUSH Host::BackdropBrush(HWND child, HDC dc) {
  RECT area{};
  GetWindowRect(child, &area);
  MapWindowPoints(nullptr, hwnd_, reinterpret_cast<POINT*>(&area), 2);
  POINT origin{0, 0};
  MapWindowPoints(child, hwnd_, &origin, 1);
  const Backdrop::Brush brush = backdrop_.BrushFor(area);
  if (brush.brush == nullptr) return skin::SolidBrush(skin::kSurfaceBottom);
  // The brush origin is given in the child's DC, so the anchor is shifted by the child's offset to
  // keep the pattern aligned with the window backdrop.
  SetBrushOrgEx(dc, brush.anchor.x - origin.x, brush.anchor.y - origin.y, nullptr);
  return brush.brush;
}

// Returns true only when it handled the message and set result. Otherwise the caller falls back to
// default handling.
bool HandleContainerMessage(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam,
                            LRESULT& result) {
  switch (message) {
    case WM_COMMAND: {
      Control* control = ControlFromHwnd(reinterpret_cast<HWND>(lParam));
      // Menu and accelerator commands carry no child window, so they find no control and go
      // unhandled.
      if (control == nullptr) return false;
      control->OnCommand(HIWORD(wParam));
      result = 0;
      return true;
    }
    case WM_NOTIFY: {
      auto* header = reinterpret_cast<NMHDR*>(lParam);
      Control* control = header != nullptr ? ControlFromHwnd(header->hwndFrom) : nullptr;
      if (control == nullptr) return false;
      // Zeroed first, so OnNotify only has to set result when it needs something else.
      result = 0;
      return control->OnNotify(header, result);
    }
    case WM_CTLCOLOREDIT:
    case WM_CTLCOLORLISTBOX:
    case WM_CTLCOLORBTN:
    case WM_CTLCOLORSTATIC:
    case WM_CTLCOLORSCROLLBAR: {
      HWND child = reinterpret_cast<HWND>(lParam);
      Control* control = ControlFromHwnd(child);
      if (control == nullptr) return false;
      auto dc = reinterpret_cast<HDC>(wParam);
      HBRUSH brush = control->OnCtlColor(message, dc);
      // A control that returns no brush gets transparent text in the kit's text colour over the
      // backdrop brush, which makes it look see-through.
      if (brush == nullptr) {
        Host* host = HostFromHwnd(GetAncestor(hwnd, GA_ROOT));
        if (host == nullptr) return false;
        SetBkMode(dc, TRANSPARENT);
        SetTextColor(dc, skin::kText);
        brush = host->BackdropBrush(child, dc);
      }
      result = reinterpret_cast<LRESULT>(brush);
      return true;
    }
    case WM_DRAWITEM: {
      const auto* item = reinterpret_cast<const DRAWITEMSTRUCT*>(lParam);
      Control* control = item != nullptr ? ControlFromHwnd(item->hwndItem) : nullptr;
      if (control == nullptr || !control->OnDrawItem(*item)) return false;
      result = TRUE;
      return true;
    }
    case WM_MEASUREITEM: {
      // Sent while the list is being created, before its object is attached: every list and
      // combo of the kit uses the same item height.
      auto* item = reinterpret_cast<MEASUREITEMSTRUCT*>(lParam);
      if (item == nullptr || (item->CtlType != ODT_LISTBOX && item->CtlType != ODT_COMBOBOX)) {
        return false;
      }
      item->itemHeight = static_cast<UINT>(skin::ItemHeight());
      result = TRUE;
      return true;
    }
    case WM_HSCROLL:
    case WM_VSCROLL: {
      Control* control = ControlFromHwnd(reinterpret_cast<HWND>(lParam));
      if (control == nullptr) return false;
      // Trackbars report through WM_HSCROLL and WM_VSCROLL with their own window in lParam, and
      // LOWORD holds the scroll code.
      control->OnScroll(LOWORD(wParam));
      result = 0;
      return true;
    }
    case WM_ERASEBKGND:
    case WM_PRINTCLIENT: {
      Host* host = HostFromHwnd(GetAncestor(hwnd, GA_ROOT));
      if (host == nullptr) return false;
      RECT client;
      GetClientRect(hwnd, &client);
      // For both messages wParam is the DC to paint into.
      host->PaintBackdrop(hwnd, reinterpret_cast<HDC>(wParam), client);
      result = 1;
      return true;
    }
    case WM_NCHITTEST: {
      result = DefWindowProcW(hwnd, message, wParam, lParam);
      // Empty areas of the borderless window drag it; containers pass the test to the window.
      if (result == HTCLIENT) {
        // A child returns HTTRANSPARENT, so the test falls through to the parent. The top-level
        // window returns HTCAPTION, so empty client areas drag it.
        result = (GetWindowLongW(hwnd, GWL_STYLE) & WS_CHILD) != 0 ? HTTRANSPARENT : HTCAPTION;
      }
      return true;
    }
    default:
      return false;
  }
}

void RegisterKitClasses() {
  static bool registered = false;
  if (registered) return;
  // Set before registering, so a failed registration is not retried.
  registered = true;
  // The trackbar and the version 6 standard classes are registered on request.
  INITCOMMONCONTROLSEX common{sizeof(common), ICC_STANDARD_CLASSES | ICC_BAR_CLASSES};
  InitCommonControlsEx(&common);
  HINSTANCE instance = GetModuleHandleW(nullptr);
  WNDCLASSEXW wc{};
  wc.cbSize = sizeof(wc);
  wc.hInstance = instance;
  wc.hCursor = LoadCursorW(nullptr, IDC_ARROW);
  wc.lpfnWndProc = ContainerProc;
  // All three container classes share ContainerProc and differ only in name.
  for (const wchar_t* name : {kGroupClass, kTabsClass, kPageClass}) {
    wc.lpszClassName = name;
    RegisterClassExW(&wc);
  }
  wc.lpfnWndProc = HiddenProc;
  wc.lpszClassName = kHiddenClass;
  RegisterClassExW(&wc);
}

bool Subclass(Control* control, SUBCLASSPROC proc) {
  return InstallSubclass(control, control->hwnd(), proc);
}

// Forwards to the procedure that InstallSubclass replaced, or to DefWindowProcW when there is
// none.
LRESULT DefControlProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  Control* control = ControlFromHwnd(hwnd);
  WNDPROC original = control != nullptr ? control->subclassing().original : nullptr;
  if (original == nullptr) return DefWindowProcW(hwnd, message, wParam, lParam);
  return CallWindowProcW(original, hwnd, message, wParam, lParam);
}

void ApplyThemes(const Host& host) {
  // Without an active theme no control gets its theme call.
  if (!IsThemeActive()) return;
  for (const auto& control : host.controls()) control->ApplyTheme();
}

void PaintFieldBorder(HWND hwnd, int boxHeight) {
  RECT window, client;
  GetWindowRect(hwnd, &window);
  GetClientRect(hwnd, &client);
  // The client rectangle is taken in screen coordinates and then made window-relative, so it can
  // be excluded from the window DC and only the frame gets painted.
  MapWindowPoints(hwnd, nullptr, reinterpret_cast<POINT*>(&client), 2);
  HWND root = GetAncestor(hwnd, GA_ROOT);
  POINT origin{window.left, window.top};
  // The window's top-left in root client coordinates, used to line up the backdrop strip.
  ScreenToClient(root, &origin);
  OffsetRect(&client, -window.left, -window.top);
  RECT scroll{};
  SCROLLBARINFO bar{};
  bar.cbSize = sizeof(bar);
  if ((GetWindowLongPtrW(hwnd, GWL_STYLE) & WS_VSCROLL) != 0 &&
      GetScrollBarInfo(hwnd, OBJID_VSCROLL, &bar) &&
      (bar.rgstate[0] & STATE_SYSTEM_INVISIBLE) == 0) {
    scroll = bar.rcScrollBar;
    OffsetRect(&scroll, -window.left, -window.top);
  }
  OffsetRect(&window, -window.left, -window.top);

  HDC dc = GetWindowDC(hwnd);
  ExcludeClipRect(dc, client.left, client.top, client.right, client.bottom);
  // Scroll bars live in the frame too; they stay the control's own.
  if (!IsRectEmpty(&scroll)) ExcludeClipRect(dc, scroll.left, scroll.top, scroll.right, scroll.bottom);
  RECT box = window;
  // Only the bottom boxHeight pixels form the field. For a 30-pixel window with boxHeight 24,
  // box.top is 6 and rows 0 to 6 show the backdrop.
  if (boxHeight > 0 && boxHeight < window.bottom) {
    box.top = window.bottom - boxHeight;
    RECT above{window.left, window.top, window.right, box.top};
    if (Host* host = HostFromHwnd(root)) host->PaintBackdropAt(dc, above, origin);
  }
  skin::FillSolid(dc, box, skin::kField);
  skin::Frame(dc, box, GetFocus() == hwnd ? skin::kAccent : skin::kFieldEdge);
  ReleaseDC(hwnd, dc);
}

// AttachHost must run before children send reflected colour or erase messages, because those
// messages look up the host through the root window.
void AttachHost(HWND topLevel, Host* host) { Hosts()[topLevel] = host; }
void DetachHost(HWND topLevel) { Hosts().erase(topLevel); }

}  // namespace kit::detail
