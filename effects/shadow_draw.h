// Painting a shadow window's glow: concentric rings, or a built-in picture for black sizes 5 and 10.
#pragma once
#include <windows.h>

#include <memory>
#include <span>

#include "effects/shadow_image.h"

// The built-in 100 x 100 black glow pictures (PNG bytes) for shadow sizes 5 and 10.
std::span<const unsigned char> SmallGlowPicture();
std::span<const unsigned char> LargeGlowPicture();

// The objects holding the two built-in pictures. The program makes both (empty) at start-up and
// resets them at its end; DrawShadow loads each the first time a black shadow of its size is
// drawn. While one is absent, the picture way draws nothing.
extern std::unique_ptr<ShadowImage> SmallShadowImage;
extern std::unique_ptr<ShadowImage> LargeShadowImage;

// Paints the glow of the shadow window into dc, which holds a zeroed 32-bit bitmap of
// width x height pixels, as premultiplied pixels; colour and size come from the shadow window's
// "Nimbus.WndShadow.Color" and "Nimbus.WndShadow.Size" properties. The band of `size` pixels
// along the edges is painted; the rectangle inside it is left untouched (transparent).
void DrawShadow(HWND shadow, HDC dc, int width, int height);

// Draws a GDI+ image (GpImage*) over the destination in nine pieces (see NineSlicePieces).
void DrawNineSlice(void* graphics, void* image, int x, int y, float width, float height);

// A new GDI+ path (GpPath*, the caller deletes it): a rectangle with rounded corners, the radius
// clamped to 100; a radius of 0 or below gives a plain rectangle.
void* AddRoundedRectPath(float x, float y, float width, float height, int radius);
