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
  IndicatorTween->TweenStart(MarkerOffset(CurrentTab), MarkerOffset(page), EasingKind::Spring,
                             OnIndicatorStep, nullptr, 10, kSlideMs);
}

void OnIndicatorStep(double value, double) { SetIndicatorPosition(value); }

void SetIndicatorPosition(double value) {
  kit::SetIntProperty(ui::滑块条EX1, kit::prop::SliderbarThumbPosition,
                      static_cast<std::int32_t>(value));
}
