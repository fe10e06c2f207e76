// The side-menu indicator: the page shown and the slide of its marker between menu buttons.
#include "editor/indicator.h"

#include "kit/kit.h"
#include "resources/main_window_ids.h"

std::unique_ptr<Tween> IndicatorTween;
std::int32_t CurrentTab = 1;

namespace {
// One menu button's height: page n's marker sits at (n - 1) * 46.
constexpr std::int32_t kButtonHeight = 46;
constexpr std::int32_t kSlideMs = 200;

std::int32_t MarkerOffset(std::int32_t page) { return (page - 1) * kButtonHeight; }
}  // namespace

void CreateIndicatorTween() {
  IndicatorTween = std::make_unique<Tween>();
  CurrentTab = 1;
}

void FreeIndicatorTween() { IndicatorTween.reset(); }

void StartIndicatorSlide(std::int32_t page) {
  if (!IndicatorTween) return;
  // A slide still running is cut short and the new one sets off from where the marker stands,
  // so the marker ends beside the page asked for last. Once a slide has ended the marker stands
  // at its page's offset, where a slide nothing interrupted starts anyway.
  IndicatorTween->TweenSetInterval(0);
  const std::int32_t from = kit::GetIntProperty(ui::滑块条EX1, kit::prop::SliderbarThumbPosition);
  IndicatorTween->TweenStart(from, MarkerOffset(page), EasingKind::Spring, OnIndicatorStep, nullptr,
                             10, kSlideMs);
}

void OnIndicatorStep(double value, double) { SetIndicatorPosition(value); }

void SetIndicatorPosition(double value) {
  kit::SetIntProperty(ui::滑块条EX1, kit::prop::SliderbarThumbPosition,
                      static_cast<std::int32_t>(value));
}
