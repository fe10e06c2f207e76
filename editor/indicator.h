// The side-menu indicator's places in start-up, page switching and clean-up.
#pragma once
#include <cstdint>

// The page shown; 1 at start.
extern std::int32_t CurrentTab;

// InitGlobals, right after ParticleLabels is made.
void CreateIndicatorTween();
// FreeGlobals, right after ParticleLabels is released.
void FreeIndicatorTween();
// SwitchTab, after the menu buttons lose their marks and before the wait: slide towards page.
void StartIndicatorSlide(std::int32_t page);
