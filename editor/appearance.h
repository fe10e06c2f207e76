// The appearance settings' steps at window creation: the stored text colour and background.
#pragma once

// OnMainWindowCreated, first step: read the stored text colour and apply it.
void RestoreFontColour();
// OnMainWindowCreated, second step: show the stored background picture when there is one.
void RestoreBackground();
