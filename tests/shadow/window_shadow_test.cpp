// The glow shadow on real top-level windows: attach, follow, hide, update and remove.
#include <string>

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

// Lets Windows deliver what is queued, until done() holds or two seconds pass.
template <class Done>
bool WaitFor(Done done) {
  const ULONGLONG end = GetTickCount64() + 2000;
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
  }
  HWND MakeOwner(bool visible = true, bool unicode = true, DWORD style = WS_POPUP) {
    if (visible) style |= WS_VISIBLE;
    HWND w = unicode ? CreateWindowExW(0, L"ShadowOwnerW", L"VKT", style, 100, 120, 960, 540,
                                       nullptr, nullptr, GetModuleHandleW(nullptr), nullptr)
                     : CreateWindowExA(0, "ShadowOwnerA", "VKT", style, 100, 120, 960, 540,
                                       nullptr, nullptr, GetModuleHandleA(nullptr), nullptr);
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

TEST_F(WindowShadowTest, RenderShadowWithoutAShadowOrSizeDoesNothingHarmful) {
  HWND owner = MakeOwner();
  RenderShadow(owner, 970, 550);
  EXPECT_EQ(Prop(owner, "Nimbus.WndShadow"), 0u);
  ASSERT_TRUE(SetWindowShadow(owner, 0x000080FF, 5));
  // Size 0 takes the shadow window's own size.
  RenderShadow(owner, 0, 0);
  EXPECT_TRUE(Surrounds(ShadowOf(owner), owner, 5));
}
