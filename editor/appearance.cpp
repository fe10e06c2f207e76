// Appearance settings: the text colour of inputs and lists, and the window's background picture.
#include "editor/appearance.h"

void RestoreFontColour() {}

void RestoreBackground() {}
