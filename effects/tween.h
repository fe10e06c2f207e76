// Tween: moves an integer quantity along an easing curve, one step per tick of a thread timer.
#pragma once
#include <cstdint>

#include "effects/easing.h"

// Called on every tick with the current value and the progress in percent (the last tick
// passes exactly the end value; the percentage is not capped at 100).
using TweenStepCallback = void (*)(double value, double percent);
// Called once after the last step of an animation that ran to its end.
using TweenDoneCallback = void (*)();

// Runs on the thread that starts it: ticks are WM_TIMER messages of a window-less timer,
// dispatched by that thread's message loop to an executable stub bound to this object. The stub
// holds the object's address, so a Tween can be neither copied nor moved.
class Tween {
 public:
  // Builds the object's timer stub; without one (no executable memory) the Tween never ticks.
  Tween();
  // Stops a running timer. The stub itself stays: Windows may have a tick of it queued.
  ~Tween();
  Tween(const Tween&) = delete;
  Tween& operator=(const Tween&) = delete;

  // Starts an animation from `from` to `to` whose progress grows by 10 / duration per tick,
  // whatever the interval. Refused (false, nothing changes) when interval is 0 or an animation
  // is running. A kind outside 1 to 33 is kept and makes every step but the last 0.0.
  bool TweenStart(std::int32_t from, std::int32_t to, std::int32_t kind = EasingKind::QuadIn,
                  TweenStepCallback stepCallback = nullptr,
                  TweenDoneCallback doneCallback = nullptr, std::int32_t interval = 10,
                  std::int32_t duration = 400);
  // Starts, replaces (new period, progress kept) or, with 0, stops the timer without a final
  // step or done callback. The current interval again does nothing.
  void TweenSetInterval(std::int32_t ms);
  // Non-zero exactly while an animation runs.
  std::int32_t TweenGetInterval() const { return interval_; }
  std::uintptr_t TweenGetTimerId() const { return timerId_; }
  TweenStepCallback TweenGetStepCallback() const { return stepCallback_; }
  // The last value computed and reported.
  double TweenGetValue() const { return value_; }
  // The timer procedure handed to SetTimer (a TIMERPROC), or nullptr when none could be made.
  void* TweenGetTimerThunk() const { return timerThunk_; }
  static double TweenEase(std::int32_t kind, double t, std::int32_t from, std::int32_t to) {
    return Ease(t, from, to, kind);
  }
  // One animation step; the timer stub calls it. The step and done callbacks may start the
  // Tween again from the last tick, since the timer is stopped before they run; nothing of the
  // object is touched after a callback.
  void TweenTick();

 protected:
  // For a Tween that behaves as one whose stub could not be made.
  struct WithoutTimerThunk {};
  explicit Tween(WithoutTimerThunk) {}

 private:
  static void TickFromTimer(void* object);

  std::uintptr_t timerId_ = 0;
  std::int32_t interval_ = 0;
  void* timerThunk_ = nullptr;
  std::int32_t from_ = 0;
  std::int32_t to_ = 0;
  double progress_ = 0.0;
  std::int32_t kind_ = 0;
  std::int32_t duration_ = 0;
  TweenStepCallback stepCallback_ = nullptr;
  TweenDoneCallback doneCallback_ = nullptr;
  double value_ = 0.0;
};
