// The indicator's and the glow's hooks in process, against the main window loaded from its
// template: what each slide writes to the marker tick by tick, page switches with real timer
// ticks, a switch asked for inside another's wait, what the window's surface holds wherever a
// switch could reach the screen, the glow's attach and removal, and the globals.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <windows.h>

#include <functional>
#include <vector>

#include "editor/editor_app.h"
#include "editor/glow.h"
#include "editor/indicator.h"
#include "effects/shadow_draw.h"
#include "kit/kit.h"
#include "resources/main_window_ids.h"
#include "tests/e2e/driver.h"
#include "tests/e2e/main_window_in_process.h"
#include "tests/e2e_motion/switch_pictures.h"

namespace {

using e2e::Pump;

class MotionHooks : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { e2e::LoadMainWindowInProcess(); }

  void SetUp() override {
    ASSERT_NE(MainWindow(), nullptr);
    ASSERT_NE(IndicatorTween, nullptr);
    ASSERT_TRUE(Pump([] { return IndicatorTween->TweenGetInterval() == 0; }));
  }

  static HWND MainWindow() { return kit::GetWindowHandle(ui::MainWindowNumber); }

  static std::int32_t Marker() {
    return kit::GetIntProperty(ui::滑块条EX1, kit::prop::SliderbarThumbPosition);
  }
  static std::int32_t ShownPage() {
    return kit::GetIntProperty(ui::选择夹EX1, kit::prop::SelectthefolderCurrentTab);
  }
  static bool SlideEnded() { return IndicatorTween->TweenGetInterval() == 0; }

  // The page shown and the marker where a finished switch to page leaves them.
  static void PlaceOn(std::int32_t page) {
    CurrentTab = page;
    SetIndicatorPosition((page - 1) * 46);
  }
};

struct Slide {
  std::int32_t from;
  std::int32_t to;
  std::vector<std::int32_t> marks;
};

// Ticked by hand so that every value written reaches the marker and can be read back.
TEST_F(MotionHooks, EachTickWritesTheSpringValueTruncatedToTheMarker) {
  const Slide slides[] = {
      {1, 2, {7, 14, 20, 25, 30, 35, 39, 42, 46, 48, 49, 49, 48, 47, 45, 44, 45, 46, 46, 46}},
      {1, 3, {15, 28, 40, 51, 61, 70, 78, 85, 92, 96, 99, 99, 97, 94, 90, 89, 90, 92, 92, 92}},
      {2, 1, {38, 31, 25, 20, 15, 10, 6, 3, 0, -2, -3, -3, -2, -1, 0, 1, 0, 0, 0, 0}},
      {2, 2, std::vector<std::int32_t>(20, 46)},
  };
  for (const Slide& slide : slides) {
    SCOPED_TRACE(testing::Message() << slide.from << " -> " << slide.to);
    PlaceOn(slide.from);
    StartIndicatorSlide(slide.to);
    ASSERT_EQ(IndicatorTween->TweenGetInterval(), 10);
    EXPECT_EQ(IndicatorTween->TweenGetStepCallback(), &OnIndicatorStep);
    std::vector<std::int32_t> marks;
    for (int tick = 0; tick < 20 && !SlideEnded(); ++tick) {
      IndicatorTween->TweenTick();
      marks.push_back(Marker());
    }
    EXPECT_EQ(marks, slide.marks);
    EXPECT_TRUE(SlideEnded());
  }
}

TEST_F(MotionHooks, PositionsTruncateTowardZeroAndPassTheBarEnds) {
  const struct {
    double value;
    std::int32_t marker;
  } cases[] = {{45.9, 45}, {-2.3, -2}, {-0.7, 0}, {230.0, 230}, {240.6, 240}};
  for (const auto& c : cases) {
    SetIndicatorPosition(c.value);
    EXPECT_EQ(Marker(), c.marker) << c.value;
  }
}

TEST_F(MotionHooks, SwitchShowsThePageRecordsItAndTheMarkerEndsBesideItsButton) {
  PlaceOn(1);
  const struct {
    std::int32_t page;
    std::int32_t marker;
  } switches[] = {{2, 46}, {6, 230}, {1, 0}};
  for (const auto& s : switches) {
    SwitchTab(s.page);
    EXPECT_EQ(ShownPage(), s.page);
    EXPECT_EQ(CurrentTab, s.page);
    ASSERT_TRUE(Pump(SlideEnded)) << s.page;
    EXPECT_EQ(Marker(), s.marker) << s.page;
  }
}

// The nested switch comes from a message posted before the first switch starts: its wait takes
// that message first, however late the thread gets to run, while the slide it started still
// runs. The nested switch returns at once, turning the slide towards its page; the first
// switch's wait then ends without showing its page, and the nested one shows its own from a
// timer.
TEST_F(MotionHooks, SwitchInsideAnotherSwitchsWaitShowsTheLaterPageWithTheMarkerBesideIt) {
  PlaceOn(1);
  static struct {
    bool ran = false;
    bool slideRunning = false;
    std::int32_t shownAfter = 0;
  } nested;
  nested = {};
  WNDCLASSW poster{};
  poster.lpfnWndProc = [](HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) -> LRESULT {
    if (message != WM_APP) return DefWindowProcW(hwnd, message, wParam, lParam);
    nested.ran = true;
    nested.slideRunning = !SlideEnded();
    SwitchTab(3);
    nested.shownAfter = ShownPage();
    return 0;
  };
  poster.hInstance = GetModuleHandleW(nullptr);
  poster.lpszClassName = L"NestedSwitchPoster";
  RegisterClassW(&poster);
  HWND window = CreateWindowExW(0, poster.lpszClassName, L"", 0, 0, 0, 0, 0, HWND_MESSAGE,
                                nullptr, poster.hInstance, nullptr);
  ASSERT_NE(window, nullptr);
  ASSERT_TRUE(PostMessageW(window, WM_APP, 0, 0));
  SwitchTab(2);
  DestroyWindow(window);
  ASSERT_TRUE(nested.ran);
  EXPECT_TRUE(nested.slideRunning);
  EXPECT_EQ(nested.shownAfter, 1);
  EXPECT_NE(ShownPage(), 2);
  ASSERT_TRUE(Pump([] { return ShownPage() == 3; }));
  EXPECT_EQ(CurrentTab, 3);
  ASSERT_TRUE(Pump(SlideEnded));
  EXPECT_EQ(Marker(), 92);
  EXPECT_EQ(ShownPage(), 3);
}

// An area of the main window, in client coordinates, as its surface holds it: painted, child
// windows' places included, whether or not it has reached the screen yet.
e2e::ScreenPixels ReadSurface(HWND window, const RECT& area) {
  HDC dc = GetDC(window);
  e2e::ScreenPixels surface = e2e::CopyPixels(dc, area);
  ReleaseDC(window, dc);
  return surface;
}

// Readings of the surface wherever Wine may hand it to the screen: at the end of a paint (once
// the thread has been busy for 50 ms) and when the thread runs out of messages; in between, the
// screen keeps what it had. A reading before each message the thread takes covers the end of
// every dispatched paint and of every wait; one after each sent paint covers a synchronous
// repaint.
class SurfaceReadings {
 public:
  SurfaceReadings(HWND window, const RECT& area) : window_(window), area_(area) {
    active_ = this;
    const DWORD thread = GetCurrentThreadId();
    beforeMessage_ = SetWindowsHookExW(WH_GETMESSAGE, BeforeMessage, nullptr, thread);
    afterSent_ = SetWindowsHookExW(WH_CALLWNDPROCRET, AfterSentPaint, nullptr, thread);
  }
  ~SurfaceReadings() {
    if (beforeMessage_ != nullptr) UnhookWindowsHookEx(beforeMessage_);
    if (afterSent_ != nullptr) UnhookWindowsHookEx(afterSent_);
    active_ = nullptr;
  }
  SurfaceReadings(const SurfaceReadings&) = delete;
  SurfaceReadings& operator=(const SurfaceReadings&) = delete;

  bool Hooked() const { return beforeMessage_ != nullptr && afterSent_ != nullptr; }
  // The readings so far, then one of the surface as it is now.
  std::vector<e2e::ScreenPixels> Take() {
    Read();
    return std::move(readings_);
  }

 private:
  void Read() { readings_.push_back(ReadSurface(window_, area_)); }

  static LRESULT CALLBACK BeforeMessage(int code, WPARAM wParam, LPARAM lParam) {
    if (code == HC_ACTION && active_ != nullptr) active_->Read();
    return CallNextHookEx(nullptr, code, wParam, lParam);
  }
  static LRESULT CALLBACK AfterSentPaint(int code, WPARAM wParam, LPARAM lParam) {
    const auto* sent = reinterpret_cast<const CWPRETSTRUCT*>(lParam);
    if (code == HC_ACTION && active_ != nullptr && sent->message == WM_PAINT) active_->Read();
    return CallNextHookEx(nullptr, code, wParam, lParam);
  }

  static inline SurfaceReadings* active_ = nullptr;
  HWND window_;
  RECT area_;
  HHOOK beforeMessage_ = nullptr;
  HHOOK afterSent_ = nullptr;
  std::vector<e2e::ScreenPixels> readings_;
};

std::vector<RECT> LabelRects(HWND window, const switch_pictures::Page& page) {
  std::vector<RECT> rects;
  for (kit::ControlRef label : page.labels) {
    RECT rect{};
    GetWindowRect(kit::GetControlHandle(label), &rect);
    MapWindowPoints(nullptr, window, reinterpret_cast<POINT*>(&rect), 2);
    rects.push_back(rect);
  }
  return rects;
}

// The screen test sees what Wine happened to hand to the screen while it looked; this one reads
// the surface at every point that could happen, so no mix slips by because of timing.
TEST_F(MotionHooks, NoPointWhereASwitchCouldReachTheScreenShowsTheOldPagesLabelsWithTheNew) {
  using namespace switch_pictures;
  HWND window = MainWindow();
  // The opening fade has ended and repainted the window plain.
  ASSERT_TRUE(Pump([&] { return (GetWindowLongPtrW(window, GWL_EXSTYLE) & WS_EX_LAYERED) == 0; }));
  const auto switchTo = [](const Page& page) {
    SwitchTab(page.number);
    return Pump(SlideEnded);
  };
  for (const Switch& s : kSwitches) {
    SCOPED_TRACE(testing::Message() << "page " << s.from.number << " -> " << s.to.number);
    const std::vector<RECT> oldLabels = LabelRects(window, s.from);
    const std::vector<RECT> newLabels = LabelRects(window, s.to);
    const RECT area = Bounds(oldLabels, newLabels);
    // Rest pictures of both pages, then back to the first.
    ASSERT_TRUE(switchTo(s.to));
    const e2e::ScreenPixels newRest = ReadSurface(window, area);
    ASSERT_TRUE(switchTo(s.from));
    const e2e::ScreenPixels oldRest = ReadSurface(window, area);
    ASSERT_FALSE(oldRest.pixels.empty());
    const std::vector<POINT> oldInk = OwnInk(oldLabels, oldRest, newRest);
    const std::vector<POINT> newInk = OwnInk(newLabels, newRest, oldRest);
    ASSERT_GT(oldInk.size(), 30u);
    ASSERT_GT(newInk.size(), 30u);

    SurfaceReadings readings(window, area);
    ASSERT_TRUE(readings.Hooked());
    const bool switched = switchTo(s.to);
    const std::vector<e2e::ScreenPixels> shots = readings.Take();
    ASSERT_TRUE(switched);
    std::vector<Shows> seen{Shows::OldPage};
    for (const e2e::ScreenPixels& shot : shots) {
      ASSERT_FALSE(shot.pixels.empty());
      const Shows shows = Classify(shot, oldInk, newInk);
      if (seen.back() != shows) seen.push_back(shows);
    }
    EXPECT_THAT(seen, OldThenNewWithoutMix());
  }
}

TEST_F(MotionHooks, GlowIsOrangeFivePixelsAroundTheWindowAndRemovedAgain) {
  HWND window = MainWindow();
  const auto shadowOf = [&] { return static_cast<HWND>(GetPropA(window, "Nimbus.WndShadow")); };
  const auto expectGlow = [&] {
    HWND shadow = shadowOf();
    ASSERT_TRUE(IsWindow(shadow));
    char className[64] = {};
    GetClassNameA(shadow, className, sizeof className);
    EXPECT_STREQ(className, "Nimbus.Shadow");
    EXPECT_EQ(reinterpret_cast<std::uintptr_t>(GetPropA(shadow, "Nimbus.WndShadow.Color")),
              0x000080FFu);
    EXPECT_EQ(reinterpret_cast<std::uintptr_t>(GetPropA(shadow, "Nimbus.WndShadow.Size")), 5u);
    EXPECT_TRUE(IsWindowVisible(shadow));
    RECT owner{}, glow{};
    GetWindowRect(window, &owner);
    GetWindowRect(shadow, &glow);
    EXPECT_EQ(glow.left, owner.left - 5);
    EXPECT_EQ(glow.top, owner.top - 5);
    EXPECT_EQ(glow.right, owner.right + 5);
    EXPECT_EQ(glow.bottom, owner.bottom + 5);
  };
  expectGlow();

  HWND shadow = shadowOf();
  RemoveMainWindowGlow();
  EXPECT_FALSE(IsWindow(shadow));
  EXPECT_EQ(GetPropA(window, "Nimbus.WndShadow"), nullptr);
  EXPECT_EQ(GetPropA(window, "Nimbus.WndShadow.Proc"), nullptr);

  AttachMainWindowGlow();
  expectGlow();
}

TEST_F(MotionHooks, GlobalsAreMadeEmptyAndReleasedAtTheEnd) {
  const auto expectMade = [] {
    ASSERT_NE(IndicatorTween, nullptr);
    EXPECT_TRUE(SlideEnded());
    EXPECT_NE(IndicatorTween->TweenGetTimerThunk(), nullptr);
    EXPECT_EQ(CurrentTab, 1);
    for (ShadowImage* image : {SmallShadowImage.get(), LargeShadowImage.get()}) {
      ASSERT_NE(image, nullptr);
      EXPECT_EQ(image->Handle(), nullptr);
      EXPECT_FALSE(image->HoldsMemory());
    }
  };
  CurrentTab = 4;
  FreeGlobals();
  EXPECT_EQ(IndicatorTween, nullptr);
  EXPECT_EQ(SmallShadowImage, nullptr);
  EXPECT_EQ(LargeShadowImage, nullptr);
  InitGlobals();
  expectMade();
}

}  // namespace
