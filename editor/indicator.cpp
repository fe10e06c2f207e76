// The side-menu indicator: the page shown and the slide of its marker between menu buttons.
#include "editor/indicator.h"

std::int32_t CurrentTab = 1;

void CreateIndicatorTween() {}

void FreeIndicatorTween() {}

void StartIndicatorSlide(std::int32_t) {}
