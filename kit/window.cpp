// Window templates and loaded windows: registration, LoadWindow, the borderless top-level
// window, its transition, property access by number and the message box.
#include <string>
#include <unordered_map>

#include "kit/internal.h"
#include "kit/skin.h"
#include "runtime/app.h"
#include "runtime/wide.h"

namespace kit {
namespace detail {
namespace {

// The window's own timer id, checked against wParam in WM_TIMER.
constexpr UINT_PTR kFadeTimer = 0x4B01;
// The fade is timed by the clock rather than by counting ticks, so late timer messages shorten the
// steps instead of stretching the fade.
constexpr ULONGLONG kOpeningMilliseconds = 180;
// Eight steps of 15 ms: alpha falls through 223, 191, 159, 127, 95, 63, 31 and 0.
constexpr int kClosingSteps = 8;
constexpr DWORD kClosingStepMilliseconds = 15;

struct Registered {
  WindowTemplate tmpl{};
  // Handlers by the event name used in a row's event field.
  std::unordered_map<std::string, EventHandler> handlers;
};

struct Registry {
  std::unordered_map<std::uint32_t, Registered> templates;
  // Loaded windows by number; LoadWindow refuses a number already held here.
  std::unordered_map<std::uint32_t, Host*> loaded;
};

Registry& State() {
  static Registry registry;
  return registry;
}

EventHandler Lookup(const Registered& registered, const char* name) {
  // A row with no event name, or whose name was never registered, gets no handler.
  if (name == nullptr) return nullptr;
  auto found = registered.handlers.find(name);
  return found == registered.handlers.end() ? nullptr : found->second;
}

using Factory = std::unique_ptr<Control> (*)(Host&, const ControlDef&);

Factory FactoryFor(Kind kind) {
  switch (kind) {
    case Kind::WindowEx: return MakeWindowEx;
    case Kind::ButtonEx: return MakeButtonEx;
    case Kind::LabelEx: return MakeLabelEx;
    case Kind::SuperbuttonEx: return MakeSuperbuttonEx;
    case Kind::ChoiceboxEx: return MakeChoiceboxEx;
    case Kind::RadiobuttonsEx: return MakeRadiobuttonsEx;
    case Kind::SliderbarEx: return MakeSliderbarEx;
    case Kind::EditboxEx: return MakeEditboxEx;
    case Kind::ComboboxEx: return MakeComboboxEx;
    case Kind::MinutesboxEx: return MakeMinutesboxEx;
    case Kind::SelectthefolderEx: return MakeSelectthefolderEx;
    case Kind::ListboxEx: return MakeListboxEx;
    case Kind::CommonDlg: return MakeCommonDlg;
    // The window itself and menu rows make no child control, so they have no factory.
    case Kind::Window:
    case Kind::PopupMenu:
    case Kind::MenuItem: break;
  }
  return nullptr;
}

bool Contains(const RECT& outer, const RECT& inner) {
  // Edges count as inside, so a rectangle equal to outer is contained.
  return inner.left >= outer.left && inner.top >= outer.top && inner.right <= outer.right &&
         inner.bottom <= outer.bottom;
}

// Rows may name a parent that comes later in the template, so rows are built in passes until
// no further row can be placed; a row whose parent never appears is left out.
void BuildControls(Host& host, const Registered& registered) {
  const WindowTemplate& tmpl = host.tmpl();
  std::vector<bool> placed(tmpl.count, false);
  for (bool progress = true; progress;) {
    progress = false;
    for (std::size_t i = 1; i < tmpl.count; ++i) {
      if (placed[i]) continue;
      const ControlDef& row = tmpl.controls[i];
      // These rows make no window. A menu item only has its handler stored under its number, for
      // kMenuCommandMessage.
      if (row.kind == Kind::MenuItem || row.kind == Kind::PopupMenu || row.kind == Kind::Window) {
        if (row.kind == Kind::MenuItem) host.SetRowHandler(row.number, Lookup(registered, row.event));
        placed[i] = true;
        continue;
      }
      HWND parent = nullptr;
      if (row.parent == host.number()) {
        parent = host.hwnd();
      } else if (Control* owner = host.Find(row.parent)) {
        // A child of a SelectthefolderEx is placed on its page window; other containers pick their
        // own parent window for the page.
        parent = owner->ChildParent(row.page);
      } else {
        // The parent's control is not built yet, so the row waits for a later pass.
        continue;
      }
      // The row counts as placed even if it fails below, so a failing row cannot keep the passes
      // going; progress lets its children be tried in another pass.
      placed[i] = true;
      progress = true;
      Factory factory = FactoryFor(row.kind);
      // A row is dropped when its parent gives no window (a page out of range), when its kind has
      // no factory, or when a control with its number already exists.
      if (parent == nullptr || factory == nullptr || host.Find(row.number) != nullptr) continue;
      std::unique_ptr<Control> control = factory(host, row);
      // On failure the control object is freed as control goes out of scope.
      if (control->Create(parent) == nullptr) continue;
      control->SetHandler(Lookup(registered, row.event));
      host.Add(std::move(control));
    }
  }

  // Earlier rows lie above later ones, as in a dialog: a new child window goes to the bottom of
  // its siblings, so creation order gives that already. A control placed wholly inside an
  // earlier sibling (a link on a text block) is meant to be seen, so it goes on top.
  const auto& controls = host.controls();
  for (std::size_t later = 0; later < controls.size(); ++later) {
    const ControlDef& b = controls[later]->def();
    RECT inner{b.x, b.y, b.x + b.width, b.y + b.height};
    for (std::size_t earlier = 0; earlier < later; ++earlier) {
      const ControlDef& a = controls[earlier]->def();
      if (a.parent != b.parent || a.page != b.page) continue;
      if (Contains(RECT{a.x, a.y, a.x + a.width, a.y + a.height}, inner)) {
        // SWP_NOREDRAW because the window is not shown yet and nothing needs painting.
        SetWindowPos(controls[later]->hwnd(), HWND_TOP, 0, 0, 0, 0,
                     SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE | SWP_NOREDRAW);
        break;
      }
    }
  }
  // AfterAllCreated runs only once every row has been tried, so a control may look up its siblings
  // there.
  for (const auto& control : host.controls()) control->AfterAllCreated();
}

void SetAlpha(HWND window, BYTE alpha) {
  LONG_PTR exStyle = GetWindowLongPtrW(window, GWL_EXSTYLE);
  // WS_EX_LAYERED is added only when it is missing, so repeated fade steps leave the style alone.
  if ((exStyle & WS_EX_LAYERED) == 0) SetWindowLongPtrW(window, GWL_EXSTYLE, exStyle | WS_EX_LAYERED);
  SetLayeredWindowAttributes(window, 0, alpha, LWA_ALPHA);
}

void EndOpeningTransition(Host& host) {
  KillTimer(host.hwnd(), kFadeTimer);
  host.fadingIn = false;
  LONG_PTR exStyle = GetWindowLongPtrW(host.hwnd(), GWL_EXSTYLE);
  // Dropping the layered style returns the window to normal drawing, so the window and all its
  // children are invalidated and repainted.
  SetWindowLongPtrW(host.hwnd(), GWL_EXSTYLE, exStyle & ~WS_EX_LAYERED);
  RedrawWindow(host.hwnd(), nullptr, nullptr,
               RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_FRAME);
}

void OnFadeTick(Host& host) {
  if (!IsWindowVisible(host.hwnd())) return;
  ULONGLONG now = GetTickCount64();
  // Ticks that arrive while the window is hidden start nothing; the clock starts at the first
  // visible tick.
  if (host.fadeStart == 0) host.fadeStart = now;
  ULONGLONG elapsed = now - host.fadeStart;
  if (elapsed >= kOpeningMilliseconds) {
    EndOpeningTransition(host);
    return;
  }
  // Alpha grows linearly with elapsed time: 90 ms into the fade gives 127.
  SetAlpha(host.hwnd(), static_cast<BYTE>(elapsed * 255 / kOpeningMilliseconds));
}

LRESULT CALLBACK WindowProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_NCCREATE) {
    auto* create = reinterpret_cast<CREATESTRUCTW*>(lParam);
    // The host comes from CreateWindowExW's last argument and is attached before any later message
    // looks it up.
    auto* host = static_cast<Host*>(create->lpCreateParams);
    host->set_hwnd(hwnd);
    AttachHost(hwnd, host);
    return DefWindowProcW(hwnd, message, wParam, lParam);
  }
  Host* host = HostFromHwnd(hwnd);
  // Messages that arrive before WM_NCCREATE, or after DetachHost, have no host and go to the
  // default procedure.
  if (host == nullptr) return DefWindowProcW(hwnd, message, wParam, lParam);
  LRESULT result = 0;
  if (HandleContainerMessage(hwnd, message, wParam, lParam, result)) return result;
  switch (message) {
    case WM_PAINT: {
      PAINTSTRUCT paint;
      // The window paints nothing itself here; BeginPaint and EndPaint only validate the update
      // region so WM_PAINT stops coming.
      BeginPaint(hwnd, &paint);
      EndPaint(hwnd, &paint);
      return 0;
    }
    case WM_SIZE:
      // Sizes reported before the controls exist are ignored; LoadWindow builds the backdrop
      // itself once they do.
      if (!host->built) return 0;
      host->RebuildBackdrop();
      InvalidateRect(hwnd, nullptr, TRUE);
      return 0;
    case WM_TIMER:
      if (wParam == kFadeTimer) {
        OnFadeTick(*host);
        return 0;
      }
      break;
    case WM_THEMECHANGED:
      ApplyThemes(*host);
      break;
    case kMenuCommandMessage: {
      // wParam is the menu item's row number, as stored by BuildControls.
      EventHandler handler = host->RowHandler(static_cast<std::uint32_t>(wParam));
      if (handler != nullptr) handler(0);
      return 0;
    }
    case WM_DESTROY:
      KillTimer(hwnd, kFadeTimer);
      NoteWindowClosed();
      return 0;
    case WM_NCDESTROY: {
      DetachHost(hwnd);
      // After this the number is free, and LoadWindow can load the window again.
      State().loaded.erase(host->number());
      delete host;
      return DefWindowProcW(hwnd, message, wParam, lParam);
    }
    default:
      break;
  }
  return DefWindowProcW(hwnd, message, wParam, lParam);
}

void RegisterWindowClass() {
  static bool registered = false;
  // Registers the class only on the first call; RegisterClassExW's result is not checked here, so
  // a failure shows up as CreateWindowExW returning null.
  if (registered) return;
  registered = true;
  WNDCLASSEXW wc{};
  wc.cbSize = sizeof(wc);
  wc.hInstance = GetModuleHandleW(nullptr);
  wc.hCursor = LoadCursorW(nullptr, IDC_ARROW);
  // The icon is the executable's resource 1.
  wc.hIcon = LoadIconW(wc.hInstance, MAKEINTRESOURCEW(1));
  wc.lpfnWndProc = WindowProc;
  wc.lpszClassName = kWindowClass;
  RegisterClassExW(&wc);
}

// Tab and arrow keys move between the controls of a loaded window.
bool DialogKeys(MSG* msg) {
  if (msg->message < WM_KEYFIRST || msg->message > WM_KEYLAST) return false;
  HWND root = GetAncestor(msg->hwnd, GA_ROOT);
  // Only keys aimed at a loaded kit window, or at a control inside one, get dialog navigation.
  if (HostFromHwnd(root) == nullptr) return false;
  // A true result means IsDialogMessageW has consumed the key, and the message must not be
  // dispatched again.
  return IsDialogMessageW(root, msg) != FALSE;
}

}  // namespace

Control* FindControl(ControlRef ref) {
  auto found = State().loaded.find(ref.window);
  // Null when the window is not loaded or has no control with that number.
  return found == State().loaded.end() ? nullptr : found->second->Find(ref.control);
}

void StartOpeningTransition(HWND window) {
  Host* host = HostFromHwnd(window);
  if (host == nullptr) return;
  host->fadingIn = true;
  host->fadeStart = 0;
  // The window starts fully transparent; the timer ticks every 15 ms until the fade has run its
  // length.
  SetAlpha(window, 0);
  SetTimer(window, kFadeTimer, 15, nullptr);
}

void RunClosingTransition(HWND window) {
  if (!IsWindowVisible(window)) return;
  // An opening fade still running is stopped, so its timer cannot raise the alpha during the
  // fade-out.
  if (Host* host = HostFromHwnd(window); host != nullptr && host->fadingIn) {
    KillTimer(window, kFadeTimer);
    host->fadingIn = false;
  }
  SetAlpha(window, 255);
  // Painted at full opacity first, so the fade-out shows the finished content.
  RedrawWindow(window, nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN);
  for (int step = kClosingSteps - 1; step >= 0; --step) {
    // Sleeps on the user-interface thread: no other message is handled for about 120 ms.
    Sleep(kClosingStepMilliseconds);
    SetAlpha(window, static_cast<BYTE>(255 * step / kClosingSteps));
  }
}

}  // namespace detail

using detail::State;

void RegisterWindowTemplate(const WindowTemplate& tmpl, const HandlerBinding* handlers,
                            std::size_t handlerCount) {
  detail::Registered registered;
  registered.tmpl = tmpl;
  for (std::size_t i = 0; handlers != nullptr && i < handlerCount; ++i) {
    // Entries with a null name are skipped; a later entry with a repeated name replaces the
    // earlier one.
    if (handlers[i].name != nullptr) registered.handlers[handlers[i].name] = handlers[i].handler;
  }
  // Registering the same window number again replaces the stored template and handlers.
  State().templates[tmpl.number] = std::move(registered);
}

// The editor loads no modal window; a modal request is shown like any other window.
bool LoadWindow(std::uint32_t windowNumber, std::uint32_t parentWindow, bool /*modal*/) {
  auto found = State().templates.find(windowNumber);
  if (found == State().templates.end()) return false;
  const detail::Registered& registered = found->second;
  const WindowTemplate& tmpl = registered.tmpl;
  if (tmpl.controls == nullptr || tmpl.count == 0 || tmpl.controls[0].kind != Kind::Window) {
    return false;
  }
  // A window number addresses one window: a second load while it exists is refused.
  if (State().loaded.count(windowNumber) != 0) return false;

  detail::RegisterKitClasses();
  detail::RegisterWindowClass();
  const ControlDef& row = tmpl.controls[0];
  // Once the window exists, it owns the host, which is deleted in WM_NCDESTROY.
  auto* host = new detail::Host(windowNumber, tmpl);
  // An unloaded parent number gives a null owner, and the window is then shown unowned.
  HWND owner = parentWindow != 0 ? GetWindowHandle(parentWindow) : nullptr;
  HWND hwnd = CreateWindowExW(0, detail::kWindowClass, ToWide(row.caption).c_str(),
                              WS_POPUP | WS_CLIPCHILDREN | WS_SYSMENU | WS_MINIMIZEBOX,
                              skin::Px(row.x), skin::Px(row.y), skin::Px(row.width),
                              skin::Px(row.height), owner, nullptr,
                              GetModuleHandleW(nullptr), host);
  if (hwnd == nullptr) {
    // The caller may report why; freeing the host must not overwrite the reason.
    const DWORD error = GetLastError();
    delete host;
    SetLastError(error);
    return false;
  }
  // Recorded before BuildControls, so FindControl can already reach this window's controls from
  // code run while they are built.
  State().loaded[windowNumber] = host;
  NoteWindowLoaded();
  SetMessageFilter(detail::DialogKeys);
  // built is still false during the build, so WM_SIZE messages sent meanwhile are ignored.
  detail::BuildControls(*host, registered);
  host->built = true;
  host->RebuildBackdrop();

  // The creation handler may show a message box or end the program; it runs before showing.
  if (EventHandler created = detail::Lookup(registered, row.event)) created(0);
  // A creation handler that closed the window still counts as a successful load.
  if (!IsWindow(hwnd)) return true;
  ShowWindow(hwnd, SW_SHOW);
  UpdateWindow(hwnd);
  return true;
}

HWND GetWindowHandle(std::uint32_t windowNumber) {
  auto found = State().loaded.find(windowNumber);
  return found == State().loaded.end() ? nullptr : found->second->hwnd();
}

HWND GetControlHandle(ControlRef control) {
  detail::Control* found = detail::FindControl(control);
  return found != nullptr ? found->hwnd() : nullptr;
}

std::int32_t GetIntProperty(ControlRef control, int property) {
  std::int32_t value = 0;
  detail::Control* found = detail::FindControl(control);
  // An unknown control or property gives 0, which looks the same as a real value of 0.
  if (found == nullptr || !found->GetInt(property, value)) return 0;
  return value;
}

void SetIntProperty(ControlRef control, int property, std::int32_t value) {
  // An unknown control or property is ignored without notice.
  if (detail::Control* found = detail::FindControl(control)) found->SetInt(property, value);
}

AnsiText GetTextProperty(ControlRef control, int property) {
  AnsiText value;
  detail::Control* found = detail::FindControl(control);
  if (found == nullptr || !found->GetText(property, value)) return {};
  return value;
}

void SetTextProperty(ControlRef control, int property, const AnsiText& value) {
  if (detail::Control* found = detail::FindControl(control)) found->SetText(property, value);
}

ByteArray GetBytesProperty(ControlRef control, int property) {
  ByteArray value;
  detail::Control* found = detail::FindControl(control);
  if (found == nullptr || !found->GetBytes(property, value)) return {};
  return value;
}

void SetBytesProperty(ControlRef control, int property, const ByteArray& value) {
  if (detail::Control* found = detail::FindControl(control)) found->SetBytes(property, value);
}

// Every window and event of the kit lives on the one user-interface thread, so any level is
// accepted and changes nothing.
void SetMultiThreadCompatibilityLevel(int /*level*/) {}

void ShowMessageBox(const AnsiText& message, const AnsiText& title) {
  // With no owner, MB_TASKMODAL disables the thread's top-level windows while the box is open.
  MessageBoxW(nullptr, ToWide(message).c_str(), ToWide(title).c_str(), MB_OK | MB_TASKMODAL);
}

}  // namespace kit
