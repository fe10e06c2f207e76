// Tween: tick counts, final steps, refused starts, restarts and stopping, ticked as Windows does.
#include "effects/tween.h"

#include <gtest/gtest.h>
#include <windows.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <vector>

namespace {

// Records what one run reported: values and percents in step order, how many times done fired, and
// how many steps had arrived when it last fired.
struct Record {
  std::vector<double> values;
  std::vector<double> percents;
  int done = 0;
  std::size_t stepsBeforeDone = 0;
};
// Globals, because the callbacks are plain functions with no context; SetUp resets both.
Record steps;
Record otherSteps;

void RecordStep(double value, double percent) {
  steps.values.push_back(value);
  steps.percents.push_back(percent);
}
void RecordDone() {
  ++steps.done;
  steps.stepsBeforeDone = steps.values.size();
}
void RecordOtherStep(double value, double percent) {
  otherSteps.values.push_back(value);
  otherSteps.percents.push_back(percent);
}
void RecordOtherDone() { ++otherSteps.done; }

// Calls the Tween's timer procedure the way DispatchMessage does for a window-less timer.
void TickAsWindows(const Tween& tween) {
  // The stub supplies the Tween's object, so these arguments only imitate a window-less timer:
  // null window, WM_TIMER and the Tween's own timer id.
  const auto procedure = reinterpret_cast<TIMERPROC>(tween.TweenGetTimerThunk());
  procedure(nullptr, WM_TIMER, tween.TweenGetTimerId(), GetTickCount());
}

int TickToEnd(Tween& tween, int limit = 1000) {
  int ticks = 0;
  // The interval drops to 0 when a run ends; the limit keeps a run that never ends from hanging
  // the test.
  while (tween.TweenGetInterval() != 0 && ticks < limit) {
    TickAsWindows(tween);
    ++ticks;
  }
  return ticks;
}

// The values a run reports before its last tick: progress accumulated as the Tween does.
std::vector<double> EasedValues(std::int32_t from, std::int32_t to, std::int32_t kind,
                                std::int32_t duration, int count) {
  std::vector<double> values;
  double progress = 0.0;
  for (int i = 0; i < count; ++i) {
    // The step is 10.0 / duration per tick whatever the run's interval, so duration 200 gives 0.05
    // per tick. Summing rather than multiplying keeps the same rounding as repeated addition.
    progress += 10.0 / duration;
    values.push_back(Ease(progress, from, to, kind));
  }
  return values;
}

class TweenTest : public testing::Test {
 protected:
  void SetUp() override {
    steps = Record{};
    otherSteps = Record{};
  }
};

TEST_F(TweenTest, TicksPerDurationAndTheFinalStep) {
  // Each case gives the duration, the expected tick count and the percent reported with the final
  // step.
  const struct {
    std::int32_t duration;
    int ticks;
    double finalPercent;
  } cases[] = {
      {200, 20, 100.00000000000003},        {400, 40, 100.00000000000004},
      {100, 10, 99.99999999999999},         {25, 3, 120.00000000000001},
      {7, 1, 142.85714285714286},           {0, 1, std::numeric_limits<double>::infinity()},
  };
  // The final percent is the summed progress times 100, unclamped. Duration 25 adds 0.4 per tick,
  // so the third tick reports 120.00000000000001. Duration 7 ends on its first tick at 10/7.
  // Duration 0 adds 10/0, infinity. Duration 100 sums ten 0.1s to just under 1 and still ends on
  // the tenth tick.
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "duration " << c.duration);
    steps = Record{};
    Tween tween;
    ASSERT_NE(tween.TweenGetTimerThunk(), nullptr);
    ASSERT_TRUE(tween.TweenStart(3, 250, EasingKind::QuadIn, RecordStep, RecordDone, 10,
                                 c.duration));
    EXPECT_EQ(tween.TweenGetInterval(), 10);
    EXPECT_NE(tween.TweenGetTimerId(), 0u);

    EXPECT_EQ(TickToEnd(tween), c.ticks);
    ASSERT_EQ(steps.values.size(), static_cast<std::size_t>(c.ticks));
    std::vector<double> expected = EasedValues(3, 250, EasingKind::QuadIn, c.duration,
                                               c.ticks - 1);
    expected.push_back(250.0);
    EXPECT_EQ(steps.values, expected);
    EXPECT_EQ(steps.percents.back(), c.finalPercent);
    EXPECT_EQ(steps.done, 1);
    EXPECT_EQ(steps.stepsBeforeDone, steps.values.size()) << "done comes after the last step";
    // Once finished, the value is the target and both the interval and the timer id are back to 0.
    EXPECT_EQ(tween.TweenGetValue(), 250.0);
    EXPECT_EQ(tween.TweenGetInterval(), 0);
    EXPECT_EQ(tween.TweenGetTimerId(), 0u);
  }
}

TEST_F(TweenTest, DefaultsAreKindOneIntervalTenDurationFourHundred) {
  // Every optional argument omitted: no callback either, so the values are read off the Tween.
  Tween tween;
  // The two-argument start uses the default kind, interval and duration named in the test.
  ASSERT_TRUE(tween.TweenStart(0, 100));
  EXPECT_EQ(tween.TweenGetInterval(), 10);
  const std::vector<double> quadIn = EasedValues(0, 100, EasingKind::QuadIn, 400, 39);
  std::vector<double> values;
  while (tween.TweenGetInterval() != 0 && values.size() < 1000) {
    TickAsWindows(tween);
    values.push_back(tween.TweenGetValue());
  }
  ASSERT_EQ(values.size(), 40u) << "duration 400 at 10.0 / 400 per tick";
  EXPECT_EQ(std::vector<double>(values.begin(), values.end() - 1), quadIn);
  EXPECT_EQ(values.back(), 100.0);
  // The quarter-way value tells the curve apart: 6.25 on QuadIn, 25 on a straight line.
  EXPECT_NEAR(values[9], 6.25, 1e-9);
  // The static TweenEase takes the kind first but must agree with the free Ease function.
  EXPECT_EQ(Tween::TweenEase(EasingKind::Spring, 0.5, 0, 46), Ease(0.5, 0, 46, EasingKind::Spring));
}

// The side-menu indicator: kind 32 over 200 ms, each value truncated toward zero.
TEST_F(TweenTest, IndicatorSlidesAlongTheSpring) {
  const struct {
    std::int32_t from, to;
    std::vector<int> positions;
  } cases[] = {
      {0, 46, {7, 14, 20, 25, 30, 35, 39, 42, 46, 48, 49, 49, 48, 47, 45, 44, 45, 46, 46, 46}},
      {0, 92, {15, 28, 40, 51, 61, 70, 78, 85, 92, 96, 99, 99, 97, 94, 90, 89, 90, 92, 92, 92}},
      {46, 0, {38, 31, 25, 20, 15, 10, 6, 3, 0, -2, -3, -3, -2, -1, 0, 1, 0, 0, 0, 0}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.from << " to " << c.to);
    steps = Record{};
    Tween tween;
    ASSERT_TRUE(tween.TweenStart(c.from, c.to, EasingKind::Spring, RecordStep, nullptr, 10, 200));
    EXPECT_EQ(TickToEnd(tween), 20);
    std::vector<int> positions;
    // static_cast truncates toward zero, so negative overshoot in the third case moves toward 0.
    for (double value : steps.values) positions.push_back(static_cast<int>(value));
    // The spring overshoots and settles back: from 0 to 46 it peaks at 49 before ending on 46.
    EXPECT_EQ(positions, c.positions);
    EXPECT_EQ(steps.values.back(), static_cast<double>(c.to));
  }
}

TEST_F(TweenTest, StartIsRefusedWhileRunningOrWithIntervalZero) {
  Tween tween;
  // Interval 0 is refused and leaves the Tween untouched, with no timer and no stored step
  // callback.
  EXPECT_FALSE(tween.TweenStart(0, 100, EasingKind::QuadIn, RecordStep, RecordDone, 0, 100));
  EXPECT_EQ(tween.TweenGetInterval(), 0);
  EXPECT_EQ(tween.TweenGetTimerId(), 0u);
  EXPECT_EQ(tween.TweenGetStepCallback(), nullptr);

  ASSERT_TRUE(tween.TweenStart(0, 100, EasingKind::QuadIn, RecordStep, RecordDone, 10, 100));
  for (int i = 0; i < 3; ++i) TickAsWindows(tween);
  const std::uintptr_t timer = tween.TweenGetTimerId();
  // A start while running is refused and changes nothing: interval, timer id and step callback
  // stay those of the first run.
  EXPECT_FALSE(tween.TweenStart(500, 600, EasingKind::CubicOut, RecordOtherStep, RecordOtherDone,
                                20, 50));
  EXPECT_EQ(tween.TweenGetInterval(), 10);
  EXPECT_EQ(tween.TweenGetTimerId(), timer);
  EXPECT_EQ(tween.TweenGetStepCallback(), &RecordStep);

  // The first run goes on to its own target, at its own pace, with its own callbacks.
  EXPECT_EQ(TickToEnd(tween), 7);
  std::vector<double> expected = EasedValues(0, 100, EasingKind::QuadIn, 100, 9);
  expected.push_back(100.0);
  EXPECT_EQ(steps.values, expected);
  EXPECT_EQ(steps.done, 1);
  EXPECT_TRUE(otherSteps.values.empty());
  EXPECT_EQ(otherSteps.done, 0);
}

Tween* restarting = nullptr;
bool restartAccepted = false;
void RestartOnLastStep(double value, double percent) {
  RecordStep(value, percent);
  // QuadIn from 0 stays below 100 until the last tick, so only the final step reports exactly
  // 100.0.
  if (value == 100.0) {
    restartAccepted = restarting->TweenStart(100, 0, EasingKind::QuadOut, RecordOtherStep,
                                             RecordOtherDone, 10, 100);
  }
}
void RestartWhenDone() {
  RecordDone();
  restartAccepted = restarting->TweenStart(100, 0, EasingKind::QuadOut, RecordOtherStep,
                                           RecordOtherDone, 10, 100);
}

TEST_F(TweenTest, StepCallbackCanStartTheNextRunFromTheLastStep) {
  Tween tween;
  restarting = &tween;
  restartAccepted = false;
  ASSERT_TRUE(tween.TweenStart(0, 100, EasingKind::QuadIn, RestartOnLastStep, RecordDone, 10, 100));
  for (int i = 0; i < 10; ++i) TickAsWindows(tween);
  // A start from inside the final step callback is accepted, so the run already counts as idle
  // when its last step is reported.
  EXPECT_TRUE(restartAccepted);
  EXPECT_EQ(tween.TweenGetInterval(), 10);
  EXPECT_NE(tween.TweenGetTimerId(), 0u);
  // The finished run's done callback, not the new run's.
  EXPECT_EQ(steps.done, 1);
  EXPECT_EQ(otherSteps.done, 0);

  // The new run takes its own ten ticks, and the first run adds no steps after its last.
  EXPECT_EQ(TickToEnd(tween), 10);
  std::vector<double> expected = EasedValues(100, 0, EasingKind::QuadOut, 100, 9);
  expected.push_back(0.0);
  EXPECT_EQ(otherSteps.values, expected);
  EXPECT_EQ(otherSteps.done, 1);
  EXPECT_EQ(steps.values.size(), 10u);
}

TEST_F(TweenTest, DoneCallbackCanStartTheNextRun) {
  Tween tween;
  restarting = &tween;
  restartAccepted = false;
  ASSERT_TRUE(tween.TweenStart(0, 100, EasingKind::QuadIn, RecordStep, RestartWhenDone, 10, 100));
  // Ten ticks for the first run and ten for the run started from its done callback; TickToEnd
  // never sees interval 0 between them.
  EXPECT_EQ(TickToEnd(tween), 10 + 10);
  EXPECT_TRUE(restartAccepted);
  EXPECT_EQ(steps.done, 1);
  EXPECT_EQ(otherSteps.values.back(), 0.0);
  EXPECT_EQ(otherSteps.done, 1);
}

TEST_F(TweenTest, RunsWithoutAStepCallback) {
  Tween tween;
  ASSERT_TRUE(tween.TweenStart(0, 100, EasingKind::CubicIn, nullptr, RecordDone, 10, 100));
  for (int i = 0; i < 4; ++i) TickAsWindows(tween);
  // Without a step callback the value is still tracked: after four ticks it equals the fourth
  // eased value.
  EXPECT_EQ(tween.TweenGetValue(), EasedValues(0, 100, EasingKind::CubicIn, 100, 4).back());
  EXPECT_EQ(TickToEnd(tween), 6);
  EXPECT_EQ(tween.TweenGetValue(), 100.0);
  EXPECT_EQ(steps.done, 1);
}

TEST_F(TweenTest, KindOutsideTheRangeStepsAtZeroAndEndsOnTarget) {
  Tween tween;
  // Kind 0 eases every step to 0, and only the final step jumps to the target 20.
  ASSERT_TRUE(tween.TweenStart(10, 20, 0, RecordStep, nullptr, 10, 100));
  EXPECT_EQ(TickToEnd(tween), 10);
  EXPECT_EQ(steps.values, (std::vector<double>{0, 0, 0, 0, 0, 0, 0, 0, 0, 20}));
}

TEST_F(TweenTest, SetIntervalZeroFromOutsideStopsWithoutAFinalStep) {
  Tween tween;
  ASSERT_TRUE(tween.TweenStart(0, 100, EasingKind::QuadIn, RecordStep, RecordDone, 10, 100));
  for (int i = 0; i < 5; ++i) TickAsWindows(tween);
  const std::uintptr_t timer = tween.TweenGetTimerId();
  // Stopping from outside kills the timer at once and skips both the final step and the done
  // callback.
  tween.TweenSetInterval(0);
  EXPECT_EQ(tween.TweenGetInterval(), 0);
  EXPECT_EQ(tween.TweenGetTimerId(), 0u);
  EXPECT_FALSE(KillTimer(nullptr, timer)) << "the timer is already gone";
  EXPECT_EQ(steps.values.size(), 5u);
  EXPECT_EQ(steps.done, 0);
  // The value stays where the fifth tick left it.
  EXPECT_EQ(tween.TweenGetValue(), steps.values.back());

  // The next start begins again at progress 0.
  ASSERT_TRUE(tween.TweenStart(0, 100, EasingKind::QuadIn, RecordStep, RecordDone, 10, 100));
  TickAsWindows(tween);
  // The first tick of the new run is at progress 0.1, so nothing carries over from the stopped
  // run.
  EXPECT_EQ(steps.values.back(), Ease(0.1, 0, 100, EasingKind::QuadIn));
}

TEST_F(TweenTest, NewIntervalReplacesTheTimerButNotTheProgress) {
  Tween tween;
  ASSERT_TRUE(tween.TweenStart(0, 46, EasingKind::Spring, RecordStep, nullptr, 20, 200));
  EXPECT_EQ(tween.TweenGetInterval(), 20);
  for (int i = 0; i < 5; ++i) TickAsWindows(tween);
  const std::uintptr_t timer = tween.TweenGetTimerId();
  tween.TweenSetInterval(20);
  EXPECT_EQ(tween.TweenGetTimerId(), timer) << "the same interval must not restart the timer";
  // A different interval swaps in a new timer id, but progress continues from the five ticks
  // already taken.
  tween.TweenSetInterval(35);
  EXPECT_EQ(tween.TweenGetInterval(), 35);
  EXPECT_NE(tween.TweenGetTimerId(), 0u);
  EXPECT_FALSE(KillTimer(nullptr, timer)) << "the old timer is replaced";
  // Progress counts ticks whatever the interval: still 20 for duration 200.
  EXPECT_EQ(TickToEnd(tween), 15);
  // Nineteen eased values, then the target, exactly as if the interval had never changed.
  std::vector<double> expected = EasedValues(0, 46, EasingKind::Spring, 200, 19);
  expected.push_back(46.0);
  EXPECT_EQ(steps.values, expected);
}

class StublessTween : public Tween {
 public:
  // A Tween built with WithoutTimerThunk has no stub.
  StublessTween() : Tween(WithoutTimerThunk{}) {}
};

TEST_F(TweenTest, WithoutAStubNothingRuns) {
  StublessTween tween;
  EXPECT_EQ(tween.TweenGetTimerThunk(), nullptr);
  // The start reports success but sets up no timer, so the interval and timer id stay 0 and the
  // Tween stays idle.
  EXPECT_TRUE(tween.TweenStart(0, 100, EasingKind::QuadIn, RecordStep, RecordDone, 10, 100));
  EXPECT_EQ(tween.TweenGetInterval(), 0);
  EXPECT_EQ(tween.TweenGetTimerId(), 0u);
  EXPECT_TRUE(tween.TweenStart(0, 50, EasingKind::QuadIn, RecordStep, RecordDone, 10, 100))
      << "an idle Tween accepts every start";
}

TEST_F(TweenTest, DestroyingARunningTweenStopsItsTimer) {
  std::uintptr_t timer = 0;
  {
    Tween tween;
    ASSERT_TRUE(tween.TweenStart(0, 100, EasingKind::QuadIn, RecordStep, RecordDone, 10, 100));
    timer = tween.TweenGetTimerId();
    ASSERT_NE(timer, 0u);
  }
  // The destructor already killed the timer, so killing it again fails.
  EXPECT_FALSE(KillTimer(nullptr, timer));
}

// Processes this thread's messages until done() holds or the deadline passes.
template <typename Condition>
bool PumpUntil(Condition done, DWORD timeoutMs) {
  // GetTickCount64 avoids the 32-bit wraparound of GetTickCount when computing the deadline.
  const ULONGLONG deadline = GetTickCount64() + timeoutMs;
  while (!done()) {
    const ULONGLONG now = GetTickCount64();
    if (now >= deadline) return false;
    // Waits until any message arrives for this thread or the remaining time runs out; the loop
    // below then dispatches them so timer procedures run.
    MsgWaitForMultipleObjects(0, nullptr, FALSE, static_cast<DWORD>(deadline - now), QS_ALLINPUT);
    MSG msg;
    while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) DispatchMessageW(&msg);
  }
  return true;
}

TEST_F(TweenTest, RealTimerTicksThroughTheMessageLoop) {
  Tween tween;
  ASSERT_TRUE(tween.TweenStart(0, 46, EasingKind::Spring, RecordStep, RecordDone, 10, 200));
  // The ten-second limit leaves ample room over the 200 ms a run needs at a 10 ms interval, even
  // on a slow machine.
  ASSERT_TRUE(PumpUntil([] { return steps.done > 0; }, 10000));
  // Real ticks give the same count as simulated ones, because progress depends on ticks, not on
  // elapsed time.
  EXPECT_EQ(steps.values.size(), 20u);
  EXPECT_EQ(steps.values.back(), 46.0);
  EXPECT_EQ(tween.TweenGetInterval(), 0);
}

}  // namespace
