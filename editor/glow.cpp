// The main window's glow shadow, attached at window creation and removed by the exit button.
#include "editor/glow.h"

void StartGlowModule() {}

void CreateShadowImages() {}

void FreeShadowImages() {}

void AttachMainWindowGlow() {}

void RemoveMainWindowGlow() {}
