// The reference for the glow's rings: each ring stroked as one closed rounded-rectangle outline.
#pragma once
#include <cstdint>

#include "effects/shadow_render.h"

// Paints the rings of a colour x size glow into the zeroed bitmap, each ring stroked whole with
// AddRoundedRectPath, with the pen, clip, smoothing and compositing settings DrawShadow uses and
// straight onto the bitmap's pixels as DrawShadow draws them. DrawShadow cuts every ring into
// pieces so Wine's GDI+ works on small strips; the pieces must give exactly these pixels.
void PaintWholeOutlines(const ShadowBitmap& bitmap, std::uint32_t colour, int size);
