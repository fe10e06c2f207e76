// The glow shadow on real top-level windows: attach, follow, hide, update and remove.
#include <cstdio>
#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

#include "tests/shadow/shadow_fixture.h"

namespace {
[[maybe_unused]] const auto* const environment =
    ::testing::AddGlobalTestEnvironment(new ShadowEnvironment);

int ownerCalls = 0;   // messages that reached the owner's own procedure
int laterCalls = 0;   // messages that reached a subclass installed after the shadow's
WNDPROC laterPrevious = nullptr;
constexpr UINT kProbe = WM_APP + 7;

LRESULT CALLBACK OwnerProcW(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == kProbe) ++ownerCalls;
  return DefWindowProcW(hwnd, message, wParam, lParam);
}

LRESULT CALLBACK OwnerProcA(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == kProbe) ++ownerCalls;
  return DefWindowProcA(hwnd, message, wParam, lParam);
}

LRESULT CALLBACK LaterSubclass(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == kProbe) ++laterCalls;
  return CallWindowProcW(laterPrevious, hwnd, message, wParam, lParam);
}

HWND ShadowOf(HWND owner) { return static_cast<HWND>(GetPropA(owner, "Nimbus.WndShadow")); }

std::uintptr_t Prop(HWND window, const char* name) {
  return reinterpret_cast<std::uintptr_t>(GetPropA(window, name));
}

// The window procedure as the owner's own character set sees it (the other gives a thunk).
LONG_PTR ProcOf(HWND owner) {
  return IsWindowUnicode(owner) ? GetWindowLongPtrW(owner, GWLP_WNDPROC)
                                : GetWindowLongPtrA(owner, GWLP_WNDPROC);
}

RECT RectOf(HWND window) {
  RECT r{};
  GetWindowRect(window, &r);
  return r;
}

// Whether shadow covers owner grown by size on every side.
::testing::AssertionResult Surrounds(HWND shadow, HWND owner, int size) {
  const RECT s = RectOf(shadow);
  const RECT o = RectOf(owner);
  if (s.left == o.left - size && s.top == o.top - size && s.right == o.right + size &&
      s.bottom == o.bottom + size)
    return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure()
         << "shadow (" << s.left << "," << s.top << ")-(" << s.right << "," << s.bottom
         << ") owner (" << o.left << "," << o.top << ")-(" << o.right << "," << o.bottom << ")";
}

// Lets Windows deliver what is queued, until done() holds or boundMs pass.
template <class Done>
bool WaitFor(Done done, ULONGLONG boundMs = 2000) {
  const ULONGLONG end = GetTickCount64() + boundMs;
  while (!done()) {
    MSG msg;
    while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
      TranslateMessage(&msg);
      DispatchMessageW(&msg);
    }
    if (GetTickCount64() > end) return done();
    MsgWaitForMultipleObjects(0, nullptr, FALSE, 10, QS_ALLINPUT);
  }
  return true;
}

// What the screen shows, as 0x00RRGGBB, in a rectangle given in screen coordinates.
// CAPTUREBLT takes layered windows in, as they are shown.
class ScreenPixels {
 public:
  explicit ScreenPixels(const RECT& area)
      : area_(area), width_(area.right - area.left), height_(area.bottom - area.top) {
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
    info.bmiHeader.biWidth = width_;
    info.bmiHeader.biHeight = -height_;  // top-down
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    HDC screen = GetDC(nullptr);
    HDC memory = CreateCompatibleDC(screen);
    void* bits = nullptr;
    HBITMAP bitmap = CreateDIBSection(memory, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    HGDIOBJ previous = SelectObject(memory, bitmap);
    BitBlt(memory, 0, 0, width_, height_, screen, area.left, area.top, SRCCOPY | CAPTUREBLT);
    GdiFlush();
    const auto* p = static_cast<const std::uint32_t*>(bits);
    pixels_.assign(p, p + static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_));
    SelectObject(memory, previous);
    DeleteObject(bitmap);
    DeleteDC(memory);
    ReleaseDC(nullptr, screen);
  }
  // The colour at screen point (x, y); 0xFF000000, no colour, outside the rectangle.
  std::uint32_t At(int x, int y) const {
    if (x < area_.left || y < area_.top || x >= area_.right || y >= area_.bottom)
      return 0xFF000000u;
    return pixels_[static_cast<std::size_t>(y - area_.top) * static_cast<std::size_t>(width_) +
                   static_cast<std::size_t>(x - area_.left)] &
           0x00FFFFFFu;
  }

 private:
  RECT area_;
  int width_;
  int height_;
  std::vector<std::uint32_t> pixels_;
};

constexpr std::uint32_t kBackdrop = 0xFFFFFF;  // white, what lies beneath the glow
constexpr std::uint32_t kOwnerFill = 0x306090;  // the owner's own surface, 0xRRGGBB
constexpr COLORREF kOrange = 0x000080FF;       // the editor's glow: red 255, green 128

RECT Grown(const RECT& r, int by) {
  return RECT{r.left - by, r.top - by, r.right + by, r.bottom + by};
}

std::string Hex(std::uint32_t colour) {
  char text[16];
  std::snprintf(text, sizeof text, "%06X", static_cast<unsigned>(colour));
  return text;
}

// Whether the screen shows the orange size-5 glow around the rectangle o: along the middle of
// every edge, from outside in, the backdrop, then rings of alpha 20 to 100, then `inside`.
// Without a compositor a layered window's partly transparent pixels show as they are held,
// premultiplied: red equals the ring's alpha and green 128/255 of it. Pixels the glow leaves at
// alpha 0 show what lies beneath. Corners are left out: Wine's GDI+ strokes them aliased.
::testing::AssertionResult ShowsOrangeGlowAround(const RECT& o,
                                                 std::uint32_t inside = kOwnerFill) {
  const ScreenPixels screen(Grown(o, 8));
  auto check = [&](int x, int y, int step) -> std::string {
    // step -1: just outside the glow; 0 to 4: the rings from outside in; 5: the owner's edge.
    const std::uint32_t got = screen.At(x, y);
    if (step < 0) return got == kBackdrop ? "" : "backdrop expected";
    if (step == 5) return got == inside ? "" : "inside colour expected";
    const int a = 20 * (step + 1);
    const int red = static_cast<int>(got >> 16), green = static_cast<int>((got >> 8) & 0xFF);
    const int expectedGreen = (128 * a + 127) / 255;
    if (red == a && std::abs(green - expectedGreen) <= 1 && (got & 0xFF) == 0) return "";
    return "ring of alpha " + std::to_string(a) + " expected";
  };
  for (int step = -1; step <= 5; ++step) {
    for (int y = o.top + 20; y < o.bottom - 20; ++y) {
      for (int x : {o.left - 5 + step, o.right + 4 - step}) {
        const std::string fault = check(x, y, step);
        if (!fault.empty())
          return ::testing::AssertionFailure() << fault << " at (" << x << "," << y << "), got "
                                               << Hex(screen.At(x, y));
      }
    }
    for (int x = o.left + 20; x < o.right - 20; ++x) {
      for (int y : {o.top - 5 + step, o.bottom + 4 - step}) {
        const std::string fault = check(x, y, step);
        if (!fault.empty())
          return ::testing::AssertionFailure() << fault << " at (" << x << "," << y << "), got "
                                               << Hex(screen.At(x, y));
      }
    }
  }
  return ::testing::AssertionSuccess();
}

// Whether the screen shows the rectangle all in one colour.
::testing::AssertionResult ShowsOnly(const RECT& r, std::uint32_t colour) {
  const ScreenPixels screen(r);
  int count = 0;
  for (int y = r.top; y < r.bottom; ++y)
    for (int x = r.left; x < r.right; ++x) count += screen.At(x, y) != colour;
  if (count == 0) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << count << " pixels of (" << r.left << "," << r.top
                                       << ")-(" << r.right << "," << r.bottom << ") are not "
                                       << Hex(colour);
}

// The screen lags behind the windows (painting is queued, the X server draws): waits, bounded,
// until check() holds, and gives its last result.
template <class Check>
::testing::AssertionResult OnScreenSoon(Check check) {
  WaitFor([&] { return static_cast<bool>(check()); }, 10000);
  return check();
}

class WindowShadowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ownerCalls = 0;
    laterCalls = 0;
    WNDCLASSW wc{};
    wc.lpfnWndProc = OwnerProcW;
    wc.hInstance = GetModuleHandleW(nullptr);
    wc.lpszClassName = L"ShadowOwnerW";
    RegisterClassW(&wc);
    WNDCLASSA wca{};
    wca.lpfnWndProc = OwnerProcA;
    wca.hInstance = GetModuleHandleA(nullptr);
    wca.lpszClassName = "ShadowOwnerA";
    RegisterClassA(&wca);
  }
  void TearDown() override {
    for (HWND w : made) DestroyWindow(w);
    if (brushes[0]) DeleteObject(brushes[0]);
    if (brushes[1]) DeleteObject(brushes[1]);
  }
  // A window the test needs, passed through; a failure is reported at once, with the system's
  // reason before anything else can overwrite it.
  static HWND Checked(HWND window, const char* what) {
    if (window == nullptr) ADD_FAILURE() << what << " was not made, error " << GetLastError();
    return window;
  }

  // A white backdrop under the whole glow, then a solid-coloured owner at (x, y) on top of it,
  // both painted before this returns.
  HWND MakeOwnerOnBackdrop(int x, int y, int width, int height) {
    brushes[0] = CreateSolidBrush(RGB(0xFF, 0xFF, 0xFF));
    brushes[1] = CreateSolidBrush(RGB(0x30, 0x60, 0x90));
    const wchar_t* names[] = {L"ShadowBackdrop", L"ShadowSolidOwner"};
    for (int i = 0; i < 2; ++i) {
      WNDCLASSW wc{};
      wc.lpfnWndProc = OwnerProcW;
      wc.hInstance = GetModuleHandleW(nullptr);
      wc.lpszClassName = names[i];
      wc.hbrBackground = brushes[i];
      UnregisterClassW(names[i], wc.hInstance);
      RegisterClassW(&wc);
    }
    HWND backdrop = Checked(
        CreateWindowExW(WS_EX_NOACTIVATE, names[0], L"", WS_POPUP | WS_VISIBLE, 0, 0,
                        GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN), nullptr,
                        nullptr, GetModuleHandleW(nullptr), nullptr),
        "the backdrop");
    made.push_back(backdrop);
    HWND owner = Checked(CreateWindowExW(0, names[1], L"VKT", WS_POPUP | WS_VISIBLE, x, y, width,
                                         height, nullptr, nullptr, GetModuleHandleW(nullptr),
                                         nullptr),
                         "the owner window");
    made.insert(made.begin(), owner);
    UpdateWindow(backdrop);
    UpdateWindow(owner);
    return owner;
  }
  HBRUSH brushes[2] = {};
  HWND MakeOwner(bool visible = true, bool unicode = true, DWORD style = WS_POPUP) {
    if (visible) style |= WS_VISIBLE;
    HWND w = Checked(
        unicode ? CreateWindowExW(0, L"ShadowOwnerW", L"VKT", style, 100, 120, 960, 540, nullptr,
                                  nullptr, GetModuleHandleW(nullptr), nullptr)
                : CreateWindowExA(0, "ShadowOwnerA", "VKT", style, 100, 120, 960, 540, nullptr,
                                  nullptr, GetModuleHandleA(nullptr), nullptr),
        "the owner window");
    made.push_back(w);
    return w;
  }
  std::vector<HWND> made;
};
}  // namespace

TEST_F(WindowShadowTest, AttachMakesALayeredGlowWindowAroundTheOwner) {
  HWND owner = MakeOwner();
  const auto original = GetWindowLongPtrW(owner, GWLP_WNDPROC);
  ASSERT_TRUE(SetWindowShadow(owner, 0x000080FF, 5));
  HWND shadow = ShadowOf(owner);
  ASSERT_TRUE(IsWindow(shadow));
  char className[64] = {};
  GetClassNameA(shadow, className, sizeof className);
  EXPECT_STREQ(className, "Nimbus.Shadow");
  EXPECT_EQ(GetWindow(shadow, GW_OWNER), owner);
  EXPECT_EQ(GetWindowLongPtrA(shadow, GWL_EXSTYLE) &
                (WS_EX_LAYERED | WS_EX_TRANSPARENT | WS_EX_NOACTIVATE),
            WS_EX_LAYERED | WS_EX_TRANSPARENT | WS_EX_NOACTIVATE);
  EXPECT_EQ(static_cast<DWORD>(GetWindowLongPtrA(shadow, GWL_STYLE)) &
                (WS_POPUP | WS_DISABLED | WS_VISIBLE),
            static_cast<DWORD>(WS_POPUP | WS_DISABLED | WS_VISIBLE));
  EXPECT_EQ(Prop(shadow, "Nimbus.WndShadow.Color"), 0x000080FFu);
  EXPECT_EQ(Prop(shadow, "Nimbus.WndShadow.Size"), 5u);
  EXPECT_EQ(Prop(owner, "Nimbus.WndShadow.Proc"), static_cast<std::uintptr_t>(original));
  EXPECT_NE(GetWindowLongPtrW(owner, GWLP_WNDPROC), original);
  EXPECT_TRUE(IsWindowUnicode(owner)) << "the owner keeps its character set";
  // The editor's case: 970 x 550, 5 pixels left of and above the 960 x 540 owner.
  const RECT s = RectOf(shadow);
  EXPECT_EQ(s.left, 95);
  EXPECT_EQ(s.top, 115);
  EXPECT_EQ(s.right - s.left, 970);
  EXPECT_EQ(s.bottom - s.top, 550);
  EXPECT_TRUE(IsWindowVisible(shadow));

  // The bitmap RenderShadow hands to the layered window for that shadow.
  ShadowBitmap bitmap(nullptr, 970, 550);
  PaintShadowBitmap(shadow, bitmap);
  for (int d = 0; d < 5; ++d) {
    EXPECT_EQ(AlphaOf(bitmap.Pixel(d, 275)), 20 * (d + 1));
    EXPECT_EQ(AlphaOf(bitmap.Pixel(969 - d, 275)), 20 * (d + 1));
    EXPECT_EQ(AlphaOf(bitmap.Pixel(485, d)), 20 * (d + 1));
    EXPECT_EQ(AlphaOf(bitmap.Pixel(485, 549 - d)), 20 * (d + 1));
  }
  EXPECT_NEAR(RedOf(bitmap.Pixel(4, 275)), 100, 1);
  EXPECT_NEAR(GreenOf(bitmap.Pixel(4, 275)), 50, 1);
  EXPECT_EQ(OpaquePixels(bitmap, 5, 5, 965, 545), 0);
}

TEST_F(WindowShadowTest, OmittedColourAndSizeStoreBlackAndFive) {
  HWND owner = MakeOwner();
  ASSERT_TRUE(SetWindowShadow(owner));
  HWND shadow = ShadowOf(owner);
  EXPECT_EQ(Prop(shadow, "Nimbus.WndShadow.Color"), 0u);
  EXPECT_EQ(Prop(shadow, "Nimbus.WndShadow.Size"), 5u);
  EXPECT_TRUE(Surrounds(shadow, owner, 5));
}

TEST_F(WindowShadowTest, UpdateKeepsTheShadowWindowAndSubclassesOnce) {
  HWND owner = MakeOwner();
  ASSERT_TRUE(SetWindowShadow(owner, 0x000080FF, 5));
  HWND shadow = ShadowOf(owner);
  const auto saved = Prop(owner, "Nimbus.WndShadow.Proc");
  const auto installed = GetWindowLongPtrW(owner, GWLP_WNDPROC);
  ASSERT_TRUE(SetWindowShadow(owner, 0x00FF0000, 12));
  EXPECT_EQ(ShadowOf(owner), shadow);
  EXPECT_EQ(Prop(shadow, "Nimbus.WndShadow.Color"), 0x00FF0000u);
  EXPECT_EQ(Prop(shadow, "Nimbus.WndShadow.Size"), 12u);
  EXPECT_TRUE(Surrounds(shadow, owner, 12));
  EXPECT_EQ(Prop(owner, "Nimbus.WndShadow.Proc"), saved);
  EXPECT_EQ(GetWindowLongPtrW(owner, GWLP_WNDPROC), installed);
  SendMessageW(owner, kProbe, 0, 0);
  EXPECT_EQ(ownerCalls, 1) << "each message reaches the owner's procedure exactly once";
}

TEST_F(WindowShadowTest, ShadowFollowsMovesAndResizes) {
  HWND owner = MakeOwner();
  ASSERT_TRUE(SetWindowShadow(owner, 0x000080FF, 5));
  HWND shadow = ShadowOf(owner);
  SetWindowPos(owner, nullptr, 300, 40, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
  EXPECT_TRUE(WaitFor([&] { return Surrounds(shadow, owner, 5); })) << Surrounds(shadow, owner, 5);
  SetWindowPos(owner, nullptr, 0, 0, 400, 300, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
  EXPECT_TRUE(WaitFor([&] { return Surrounds(shadow, owner, 5); })) << Surrounds(shadow, owner, 5);
  EXPECT_EQ(RectOf(shadow).right - RectOf(shadow).left, 410);
}

TEST_F(WindowShadowTest, HiddenOwnerGetsAHiddenShadowShownWithIt) {
  HWND owner = MakeOwner(false);
  ASSERT_TRUE(SetWindowShadow(owner, 0x000080FF, 5));
  HWND shadow = ShadowOf(owner);
  ASSERT_TRUE(IsWindow(shadow));
  EXPECT_FALSE(IsWindowVisible(shadow));
  ShowWindow(owner, SW_SHOWNA);
  EXPECT_TRUE(WaitFor([&] { return IsWindowVisible(shadow) != FALSE; }));
  EXPECT_TRUE(Surrounds(shadow, owner, 5));
  ShowWindow(owner, SW_HIDE);
  EXPECT_TRUE(WaitFor([&] { return !IsWindowVisible(shadow); }));
}

TEST_F(WindowShadowTest, MaximisedOrMinimisedOwnerHidesTheShadowUntilRestored) {
  HWND owner = MakeOwner(true, true, WS_OVERLAPPEDWINDOW);
  ASSERT_TRUE(SetWindowShadow(owner, 0x000080FF, 5));
  HWND shadow = ShadowOf(owner);
  ASSERT_TRUE(IsWindowVisible(shadow));
  for (int command : {SW_MAXIMIZE, SW_MINIMIZE}) {
    SCOPED_TRACE(command);
    ShowWindow(owner, command);
    EXPECT_TRUE(WaitFor([&] { return !IsWindowVisible(shadow); }));
    ShowWindow(owner, SW_RESTORE);
    EXPECT_TRUE(WaitFor([&] { return IsWindowVisible(shadow) && Surrounds(shadow, owner, 5); }))
        << Surrounds(shadow, owner, 5);
  }
}

TEST_F(WindowShadowTest, ZeroSizedOwnerLeavesTheShadowWhereItWas) {
  HWND owner = MakeOwner();
  ASSERT_TRUE(SetWindowShadow(owner, 0x000080FF, 5));
  HWND shadow = ShadowOf(owner);
  const RECT before = RectOf(shadow);
  SetWindowPos(owner, nullptr, 0, 0, 0, 300, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
  ASSERT_EQ(RectOf(owner).right - RectOf(owner).left, 0);
  const RECT after = RectOf(shadow);
  EXPECT_TRUE(EqualRect(&before, &after));
  EXPECT_TRUE(IsWindowVisible(shadow));
}

TEST_F(WindowShadowTest, RemovalDestroysTheShadowAndRestoresTheProcedure) {
  for (bool unicode : {true, false}) {
    SCOPED_TRACE(unicode ? "unicode owner" : "ansi owner");
    HWND owner = MakeOwner(true, unicode);
    const auto original = ProcOf(owner);
    ASSERT_TRUE(SetWindowShadow(owner, 0x000080FF, 5));
    EXPECT_EQ(IsWindowUnicode(owner) != FALSE, unicode);
    HWND shadow = ShadowOf(owner);
    EXPECT_FALSE(SetWindowShadow(owner, 0xFF000000, 0));
    EXPECT_FALSE(IsWindow(shadow));
    EXPECT_EQ(Prop(owner, "Nimbus.WndShadow"), 0u);
    EXPECT_EQ(Prop(owner, "Nimbus.WndShadow.Proc"), 0u);
    EXPECT_EQ(ProcOf(owner), original);
    EXPECT_EQ(IsWindowUnicode(owner) != FALSE, unicode);
    // Nothing attached: a removal changes nothing and still says false.
    EXPECT_FALSE(SetWindowShadow(owner, 0, -3));
    EXPECT_EQ(ProcOf(owner), original);
    // Attaching again makes a new shadow window and subclasses again.
    ASSERT_TRUE(SetWindowShadow(owner, 0x000080FF, 5));
    EXPECT_TRUE(IsWindow(ShadowOf(owner)));
    EXPECT_EQ(Prop(owner, "Nimbus.WndShadow.Proc"), static_cast<std::uintptr_t>(original));
    EXPECT_NE(ProcOf(owner), original);
    ownerCalls = 0;
    SendMessageW(owner, kProbe, 0, 0);
    EXPECT_EQ(ownerCalls, 1);
  }
}

TEST_F(WindowShadowTest, RemovalPutsBackTheProcedureSavedAtAttach) {
  HWND owner = MakeOwner();
  const auto original = GetWindowLongPtrW(owner, GWLP_WNDPROC);
  ASSERT_TRUE(SetWindowShadow(owner, 0x000080FF, 5));
  laterPrevious = reinterpret_cast<WNDPROC>(
      SetWindowLongPtrW(owner, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(LaterSubclass)));
  SendMessageW(owner, kProbe, 0, 0);
  EXPECT_EQ(laterCalls, 1);
  EXPECT_FALSE(SetWindowShadow(owner, 0, 0));
  EXPECT_EQ(GetWindowLongPtrW(owner, GWLP_WNDPROC), original);
  SendMessageW(owner, kProbe, 0, 0);
  EXPECT_EQ(laterCalls, 1) << "the later subclass is no longer called";
  EXPECT_EQ(ownerCalls, 2);
}

TEST_F(WindowShadowTest, StaleShadowHandleIsReplaced) {
  HWND owner = MakeOwner();
  HWND gone = CreateWindowExA(0, "STATIC", "", WS_POPUP, 0, 0, 1, 1, nullptr, nullptr, nullptr,
                              nullptr);
  DestroyWindow(gone);
  SetPropA(owner, "Nimbus.WndShadow", gone);
  ASSERT_TRUE(SetWindowShadow(owner, 0x000080FF, 5));
  HWND shadow = ShadowOf(owner);
  EXPECT_NE(shadow, gone);
  EXPECT_TRUE(IsWindow(shadow));
  EXPECT_TRUE(Surrounds(shadow, owner, 5));
}

TEST_F(WindowShadowTest, NotAWindowIsRefused) {
  EXPECT_FALSE(SetWindowShadow(nullptr, 0x000080FF, 5));
  HWND gone = CreateWindowExA(0, "STATIC", "", WS_POPUP, 0, 0, 1, 1, nullptr, nullptr, nullptr,
                              nullptr);
  DestroyWindow(gone);
  EXPECT_FALSE(SetWindowShadow(gone, 0x000080FF, 5));
  EXPECT_FALSE(SetWindowShadow(gone, 0, 0));
}

TEST_F(WindowShadowTest, DestroyingTheOwnerDestroysItsShadow) {
  HWND owner = MakeOwner();
  ASSERT_TRUE(SetWindowShadow(owner, 0x000080FF, 5));
  HWND shadow = ShadowOf(owner);
  DestroyWindow(owner);
  EXPECT_FALSE(IsWindow(shadow));
}

TEST_F(WindowShadowTest, GlowOnTheScreenFollowsTheOwnerAndANewSizeKeepsNoTraceOfTheOld) {
  HWND owner = MakeOwnerOnBackdrop(100, 120, 300, 200);
  ASSERT_TRUE(SetWindowShadow(owner, kOrange, 5));
  ASSERT_TRUE(OnScreenSoon([&] { return ShowsOrangeGlowAround(RectOf(owner)); }));

  const RECT before = RectOf(owner);
  SetWindowPos(owner, nullptr, 380, 260, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
  EXPECT_TRUE(OnScreenSoon([&] { return ShowsOrangeGlowAround(RectOf(owner)); }));
  // Where the glow was, the backdrop shows again.
  const RECT oldLeft{before.left - 5, before.top + 20, before.left, before.bottom - 20};
  EXPECT_TRUE(OnScreenSoon([&] { return ShowsOnly(oldLeft, kBackdrop); }));

  // Larger: the first picture's right and bottom rings would now lie over the owner.
  SetWindowPos(owner, nullptr, 0, 0, 600, 420, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
  EXPECT_TRUE(OnScreenSoon([&] { return ShowsOrangeGlowAround(RectOf(owner)); }));
  EXPECT_TRUE(OnScreenSoon([&] { return ShowsOnly(RectOf(owner), kOwnerFill); }));
  // And smaller again: nothing of the larger picture stays outside the new glow.
  SetWindowPos(owner, nullptr, 0, 0, 200, 150, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
  EXPECT_TRUE(OnScreenSoon([&] { return ShowsOrangeGlowAround(RectOf(owner)); }));
  const RECT glow = Grown(RectOf(owner), 5);
  const RECT right{glow.right, glow.top, glow.right + 420, glow.bottom + 290};
  const RECT below{glow.left, glow.bottom, glow.right, glow.bottom + 290};
  EXPECT_TRUE(OnScreenSoon([&] { return ShowsOnly(right, kBackdrop); }));
  EXPECT_TRUE(OnScreenSoon([&] { return ShowsOnly(below, kBackdrop); }));
}

TEST_F(WindowShadowTest, RenderShadowWithoutAShadowOrSizeDoesNothingHarmful) {
  HWND owner = MakeOwner();
  RenderShadow(owner, 970, 550);
  EXPECT_EQ(Prop(owner, "Nimbus.WndShadow"), 0u);
}

TEST_F(WindowShadowTest, RenderShadowOfSizeZeroTakesTheShadowWindowsRectangle) {
  HWND owner = MakeOwnerOnBackdrop(100, 120, 300, 200);
  ASSERT_TRUE(SetWindowShadow(owner, kOrange, 5));
  HWND shadow = ShadowOf(owner);
  ASSERT_TRUE(OnScreenSoon([&] { return ShowsOrangeGlowAround(RectOf(owner)); }));
  // The shadow window alone is moved and made larger; only a render of its own size fits it.
  SetWindowPos(shadow, nullptr, 455, 215, 510, 410, SWP_NOZORDER | SWP_NOACTIVATE);
  const RECT placed = RectOf(shadow);
  for (const auto& size : {std::pair{0, 0}, std::pair{0, 999}, std::pair{999, 0}}) {
    SCOPED_TRACE(testing::Message() << size.first << " x " << size.second);
    RenderShadow(owner, size.first, size.second);
    const RECT now = RectOf(shadow);
    EXPECT_TRUE(EqualRect(&now, &placed));
    // The glow fits the shadow window: its rings end where the window ends.
    EXPECT_TRUE(OnScreenSoon([&] { return ShowsOrangeGlowAround(Grown(placed, -5), kBackdrop); }));
  }
  // An empty rectangle: nothing is rendered, so the window is not given any size either.
  SetWindowPos(shadow, nullptr, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
  RenderShadow(owner, 0, 0);
  const RECT empty = RectOf(shadow);
  EXPECT_EQ(empty.right - empty.left, 0);
  EXPECT_EQ(empty.bottom - empty.top, 0);
}
