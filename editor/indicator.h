// The side-menu indicator's places in start-up, page switching and clean-up.
#pragma once
#include <cstdint>
#include <memory>

#include "effects/tween.h"

// The editor's one tween, sliding the marker of 滑块条EX1; exists from InitGlobals to FreeGlobals.
extern std::unique_ptr<Tween> IndicatorTween;
// The page shown; 1 at start.
extern std::int32_t CurrentTab;

// InitGlobals, right after ParticleLabels is made.
void CreateIndicatorTween();
// FreeGlobals, right after ParticleLabels is released.
void FreeIndicatorTween();
// SwitchTab, after the menu buttons lose their marks and before the wait: slide from where the
// marker stands towards page. An earlier slide still running stops where it is.
void StartIndicatorSlide(std::int32_t page);

// The tween's step callback: moves the marker to value.
void OnIndicatorStep(double value, double percent);
// The marker's offset from the top of the bar, truncated toward zero; the spring's overshoot
// beyond either end is written as it comes.
void SetIndicatorPosition(double value);
