// Tween: timer handling and the per-tick step along the easing curve.
#include "effects/tween.h"

#include <windows.h>

#include "effects/method_stub.h"

Tween::Tween() : timerThunk_(BuildMethodThunk(this, &Tween::TickFromTimer)) {}

Tween::~Tween() {
  if (timerId_ != 0) KillTimer(nullptr, timerId_);
}

void Tween::TickFromTimer(void* object) { static_cast<Tween*>(object)->TweenTick(); }

bool Tween::TweenStart(std::int32_t from, std::int32_t to, std::int32_t kind,
                       TweenStepCallback stepCallback, TweenDoneCallback doneCallback,
                       std::int32_t interval, std::int32_t duration) {
  if (interval == 0) return false;
  if (TweenGetInterval() != 0) return false;
  progress_ = 0.0;
  value_ = 0.0;
  from_ = from;
  to_ = to;
  stepCallback_ = stepCallback;
  doneCallback_ = doneCallback;
  kind_ = kind;
  duration_ = duration;
  TweenSetInterval(interval);
  return true;
}

void Tween::TweenSetInterval(std::int32_t ms) {
  if (ms == interval_) return;
  if (timerId_ != 0) {
    KillTimer(nullptr, timerId_);
    timerId_ = 0;
  }
  // Without a stub nothing could tick, so the Tween must not count as running.
  if (timerThunk_ == nullptr) return;
  if (ms != 0) {
    timerId_ = SetTimer(nullptr, 0, static_cast<UINT>(ms),
                        reinterpret_cast<TIMERPROC>(timerThunk_));
  }
  // Recorded even when SetTimer failed: the Tween then counts as running until stopped.
  interval_ = ms;
}

void Tween::TweenTick() {
  // Progress counts ticks, not elapsed time: late ticks lengthen the animation, none is skipped.
  progress_ += 10.0 / duration_;
  const TweenStepCallback step = stepCallback_;
  if (progress_ - 1.0 < -1e-7) {
    value_ = Ease(progress_, from_, to_, kind_);
    if (step != nullptr) step(value_, progress_ * 100);
    return;
  }
  // Taken now: a step callback that starts a new run must not get that run's done callback.
  const TweenDoneCallback done = doneCallback_;
  TweenSetInterval(0);
  value_ = to_;
  if (step != nullptr) step(value_, progress_ * 100);
  if (done != nullptr) done();
}
