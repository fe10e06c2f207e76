// The indicator's and the glow's hooks in process, against the main window loaded from its
// template: what each slide writes to the marker tick by tick, page switches with real timer
// ticks, a switch nested in another's wait, the glow's attach and removal, and the globals.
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
#include "tests/e2e/main_window_in_process.h"

namespace {

class MotionHooks : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { e2e::LoadMainWindowInProcess(); }

  void SetUp() override {
    ASSERT_NE(MainWindow(), nullptr);
    ASSERT_NE(IndicatorTween, nullptr);
    ASSERT_TRUE(Pump([] { return IndicatorTween->TweenGetInterval() == 0; }));
  }

  static HWND MainWindow() { return kit::GetWindowHandle(ui::MainWindowNumber); }

  // Dispatches this thread's messages until condition holds; false after timeoutMs.
  static bool Pump(const std::function<bool()>& condition, DWORD timeoutMs = 5000) {
    const ULONGLONG deadline = GetTickCount64() + timeoutMs;
    for (;;) {
      MSG msg;
      while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
        TranslateMessage(&msg);
        DispatchMessageW(&msg);
      }
      if (condition()) return true;
      if (GetTickCount64() >= deadline) return false;
      MsgWaitForMultipleObjects(0, nullptr, FALSE, 5, QS_ALLINPUT);
    }
  }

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

// Ticks come no faster than every 10 ms, so 30 ms into the first switch its slide still runs:
// the nested switch's start is refused, it shows and records its page, and then the first
// switch resumes and shows its own.
TEST_F(MotionHooks, SwitchInsideAnotherSwitchsWaitLeavesTheMarkerOnTheFirstTarget) {
  PlaceOn(1);
  static struct {
    bool ran = false;
    bool slideRunning = false;
    std::int32_t shownAfter = 0;
    std::int32_t currentAfter = 0;
  } nested;
  nested = {};
  const UINT_PTR timer = SetTimer(nullptr, 0, 30, [](HWND, UINT, UINT_PTR id, DWORD) {
    KillTimer(nullptr, id);
    nested.ran = true;
    nested.slideRunning = !SlideEnded();
    SwitchTab(3);
    nested.shownAfter = ShownPage();
    nested.currentAfter = CurrentTab;
  });
  ASSERT_NE(timer, 0u);
  SwitchTab(2);
  ASSERT_TRUE(nested.ran);
  EXPECT_TRUE(nested.slideRunning);
  EXPECT_EQ(nested.shownAfter, 3);
  EXPECT_EQ(nested.currentAfter, 3);
  EXPECT_EQ(ShownPage(), 2);
  EXPECT_EQ(CurrentTab, 2);
  ASSERT_TRUE(Pump(SlideEnded));
  EXPECT_EQ(Marker(), 46);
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
