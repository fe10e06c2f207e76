// The window shadow: a layered glow window that follows a top-level owner window.
#include "effects/window_shadow.h"

#include <objidl.h>
#include <gdiplus.h>

#include "effects/shadow_render.h"

namespace {
constexpr char kShadowClass[] = "Nimbus.Shadow";
constexpr char kShadowProp[] = "Nimbus.WndShadow";
constexpr char kProcProp[] = "Nimbus.WndShadow.Proc";
constexpr char kColourProp[] = "Nimbus.WndShadow.Color";
constexpr char kSizeProp[] = "Nimbus.WndShadow.Size";

// Non-zero once GDI+ has started; StartGdiplus checks it so startup runs only once.
ULONG_PTR GdiplusToken = 0;

HANDLE AsProperty(std::uintptr_t value) { return reinterpret_cast<HANDLE>(value); }

LRESULT CALLBACK ShadowClassProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  return DefWindowProcA(hwnd, message, wParam, lParam);
}

// Succeeds at once when the class is already registered for this module, so later shadows reuse
// it.
bool RegisterShadowClass(const char* className) {
  WNDCLASSEXA wc{};
  HINSTANCE instance = GetModuleHandleA(nullptr);
  if (GetClassInfoExA(instance, className, &wc)) return true;
  wc = WNDCLASSEXA{};
  wc.cbSize = sizeof(WNDCLASSEXA);
  wc.hInstance = instance;
  wc.lpszClassName = className;
  wc.lpfnWndProc = ShadowClassProc;
  return RegisterClassExA(&wc) != 0;
}

HWND GetOrCreateShadowWindow(HWND owner) {
  // A handle in the property is reused only while it still names a window; a stale one is
  // overwritten below.
  HWND existing = static_cast<HWND>(GetPropA(owner, kShadowProp));
  if (IsWindow(existing)) return existing;
  if (!RegisterShadowClass(kShadowClass)) return nullptr;
  // Layered for UpdateLayeredWindow, transparent and disabled so the mouse passes through, and
  // never activated. It starts at zero size, owned by the owner.
  HWND shadow = CreateWindowExA(WS_EX_LAYERED | WS_EX_TRANSPARENT | WS_EX_NOACTIVATE,
                                kShadowClass, "", WS_POPUP | WS_VISIBLE | WS_DISABLED, 0, 0, 0,
                                0, owner, nullptr, GetModuleHandleA(nullptr), nullptr);
  if (!shadow) return nullptr;
  SetPropA(owner, kShadowProp, shadow);
  return shadow;
}

// The owner keeps its character set: a Unicode window subclassed through the ANSI functions
// would become an ANSI window, and its Chinese caption and texts would pass through the system
// code page on the way to its own procedure.
LRESULT CallPreviousProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  // Null when the owner was never subclassed; default processing is used then.
  auto proc = reinterpret_cast<WNDPROC>(GetPropA(hwnd, kProcProp));
  const bool unicode = IsWindowUnicode(hwnd);
  if (proc) {
    return unicode ? CallWindowProcW(proc, hwnd, message, wParam, lParam)
                   : CallWindowProcA(proc, hwnd, message, wParam, lParam);
  }
  return unicode ? DefWindowProcW(hwnd, message, wParam, lParam)
                 : DefWindowProcA(hwnd, message, wParam, lParam);
}

LRESULT ShadowSubclassProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  // The previous procedure runs first, so the owner has already moved, resized or changed
  // visibility before the shadow reads its window rectangle.
  LRESULT result = CallPreviousProc(hwnd, message, wParam, lParam);
  switch (message) {
    case WM_MOVE:
    case WM_SIZE:
      UpdateShadow(hwnd);
      break;
    case WM_SHOWWINDOW:
      // wParam gives the new state, which the owner's visibility flag may not yet show while this
      // message is handled.
      UpdateShadow(hwnd, wParam != 0);
      break;
  }
  return result;
}

LRESULT CALLBACK ShadowSubclassEntry(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  return ShadowSubclassProc(hwnd, message, wParam, lParam);
}

// Uses the W or A setter to match the owner so that subclassing does not change its character set;
// returns the procedure it replaces.
LONG_PTR SetOwnerProc(HWND owner, LONG_PTR proc) {
  return IsWindowUnicode(owner) ? SetWindowLongPtrW(owner, GWLP_WNDPROC, proc)
                                : SetWindowLongPtrA(owner, GWLP_WNDPROC, proc);
}

void StartGdiplus() {
  if (GdiplusToken != 0) return;
  Gdiplus::GdiplusStartupInput input;
  input.GdiplusVersion = 1;
  input.DebugEventCallback = nullptr;
  input.SuppressBackgroundThread = FALSE;
  input.SuppressExternalCodecs = FALSE;
  Gdiplus::GdiplusStartup(&GdiplusToken, &input, nullptr);
}

void ShadowModuleInitTail() {}
}  // namespace

std::int32_t ShadowModuleInit() {
  StartGdiplus();
  ShadowModuleInitTail();
  return 0;
}

void UpdateShadow(HWND owner, std::optional<bool> visible) {
  HWND shadow = static_cast<HWND>(GetPropA(owner, kShadowProp));
  if (!shadow) return;
  const bool shown = visible.has_value() ? *visible : IsWindowVisible(owner) != FALSE;
  if (!shown || IsZoomed(owner) || IsIconic(owner)) {
    ShowWindow(shadow, SW_HIDE);
    return;
  }
  // SW_SHOWNA shows the shadow without activating it or taking focus from the owner.
  if (!IsWindowVisible(shadow)) ShowWindow(shadow, SW_SHOWNA);
  RECT r{};
  GetWindowRect(owner, &r);
  const long long w = static_cast<long long>(r.right) - r.left;
  const long long h = static_cast<long long>(r.bottom) - r.top;
  // An empty owner rectangle leaves the shadow where and as it was.
  if (w == 0 || h == 0) return;
  // The size is stored as a 32-bit value and read back signed. For example, an 800 x 600 owner at
  // (100, 100) with s = 5 gives a shadow at (95, 95) of 810 x 610.
  const long long s =
      static_cast<std::int32_t>(reinterpret_cast<std::uintptr_t>(GetPropA(shadow, kSizeProp)));
  // Wide arithmetic: an absurd size must not overflow; the window simply cannot be that large.
  const int width = static_cast<int>(w + 2 * s);
  const int height = static_cast<int>(h + 2 * s);
  SetWindowPos(shadow, nullptr, static_cast<int>(r.left - s), static_cast<int>(r.top - s), width,
               height, SWP_NOZORDER | SWP_NOACTIVATE);
  // The new size is passed in, so RenderShadow does not depend on reading back the rectangle
  // SetWindowPos just set.
  RenderShadow(owner, width, height);
}

bool SetWindowShadow(HWND window, std::optional<COLORREF> colour,
                     std::optional<std::int32_t> size) {
  if (!IsWindow(window)) return false;
  // The colour and size properties go before the window is destroyed. This path returns false even
  // when a shadow was removed.
  if (size.has_value() && *size < 1) {
    HWND shadow = static_cast<HWND>(GetPropA(window, kShadowProp));
    if (IsWindow(shadow)) {
      RemovePropA(shadow, kColourProp);
      RemovePropA(shadow, kSizeProp);
      DestroyWindow(shadow);
    }
    RemovePropA(window, kShadowProp);
    // The procedure saved at attach goes back whatever the owner holds now.
    if (HANDLE proc = GetPropA(window, kProcProp)) {
      SetOwnerProc(window, reinterpret_cast<LONG_PTR>(proc));
      RemovePropA(window, kProcProp);
    }
    return false;
  }
  HWND shadow = GetOrCreateShadowWindow(window);
  if (!shadow) return false;
  // Omitted values store their defaults, so a call without colour or size resets an existing
  // shadow to colour 0 and size 5.
  SetPropA(shadow, kColourProp, AsProperty(colour.value_or(0)));
  SetPropA(shadow, kSizeProp,
           AsProperty(static_cast<std::uint32_t>(size.value_or(5))));
  UpdateShadow(window);
  // A stored previous procedure marks the owner as subclassed already, so ShadowSubclassEntry is
  // never chained onto itself.
  if (!GetPropA(window, kProcProp)) {
    LONG_PTR old = SetOwnerProc(window, reinterpret_cast<LONG_PTR>(&ShadowSubclassEntry));
    SetPropA(window, kProcProp, AsProperty(static_cast<std::uintptr_t>(old)));
  }
  return true;
}
