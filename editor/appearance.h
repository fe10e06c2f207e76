// The appearance settings: the text colour of every input box and list, and the main window's
// background picture, both kept in the Tools folder and restored at every start.
#pragma once
#include <cstdint>

// OnMainWindowCreated, first step: read the stored text colour and apply it.
void RestoreFontColour();
// OnMainWindowCreated, second step: show the stored background picture when there is one.
void RestoreBackground();

// Writes colour (a COLORREF) as the text colour of the 50 edit boxes and the 5 lists.
void ApplyFontColour(std::int32_t colour);

// The colour page's slider: stores its position as the colour and applies it.
void OnFontColourChanged();
// "背景图修改": copies the chosen picture file to the Tools folder and shows the stored copy.
void OnChangeBackground();
