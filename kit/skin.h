// The kit's one skin: a dark slate surface with an orange accent (the colour of the window's
// glow), its fonts and the few drawing helpers the controls share.
#pragma once
#include <windows.h>

namespace kit::skin {

// A colour the program is built with. Only these get a brush kept for the life of the process
// (SolidBrush), so the kept brushes are as few as the colours the source names, whatever a user
// picks. A colour that comes from a value (a slider's, a setting's) takes a ScopedBrush.
class FixedColour {
 public:
  consteval FixedColour(COLORREF colour) : colour_(colour) {}
  constexpr operator COLORREF() const { return colour_; }

 private:
  COLORREF colour_;
};

inline constexpr FixedColour kSurfaceTop = RGB(0x25, 0x28, 0x36);
inline constexpr FixedColour kSurfaceBottom = RGB(0x1A, 0x1C, 0x26);
inline constexpr FixedColour kPanel = RGB(0x14, 0x16, 0x1E);
inline constexpr FixedColour kPanelEdge = RGB(0x2E, 0x32, 0x42);
inline constexpr FixedColour kField = RGB(0x2C, 0x30, 0x40);
inline constexpr FixedColour kFieldEdge = RGB(0x45, 0x4A, 0x5E);
inline constexpr FixedColour kText = RGB(0xE4, 0xE7, 0xF0);
inline constexpr FixedColour kMutedText = RGB(0x9A, 0xA0, 0xB4);
inline constexpr FixedColour kAccent = RGB(0xFF, 0x80, 0x00);
inline constexpr FixedColour kAccentSoft = RGB(0x4A, 0x33, 0x1E);  // accent over the panel
inline constexpr FixedColour kHover = RGB(0x24, 0x27, 0x33);
inline constexpr FixedColour kButton = RGB(0x38, 0x3D, 0x52);
inline constexpr FixedColour kButtonHot = RGB(0x46, 0x4C, 0x66);
inline constexpr FixedColour kLink = RGB(0xFF, 0xA0, 0x40);

// Template positions and sizes are pixels at 96 DPI; on a denser screen they grow with it.
int Px(int logical);

enum class Font { Normal, Bold, Title, Link };
HFONT GetFont(Font font);
// Height of a line of the normal font, and of one list or combo item.
int TextHeight();
int ItemHeight();
// Kept for the life of the process and shared: callers never delete it.
HBRUSH SolidBrush(FixedColour colour);

// A brush of any colour for one drawing, deleted when it goes out of scope: it must be selected
// out of every DC by then.
class ScopedBrush {
 public:
  explicit ScopedBrush(COLORREF colour) : brush_(CreateSolidBrush(colour)) {}
  ~ScopedBrush() {
    if (brush_ != nullptr) DeleteObject(brush_);
  }
  ScopedBrush(const ScopedBrush&) = delete;
  ScopedBrush& operator=(const ScopedBrush&) = delete;
  HBRUSH get() const { return brush_; }

 private:
  HBRUSH brush_;
};

void FillSolid(HDC dc, const RECT& rect, FixedColour colour);
void FillRounded(HDC dc, const RECT& rect, int radius, FixedColour fill, COLORREF edge);
void Frame(HDC dc, const RECT& rect, FixedColour colour);
// Draws text with a transparent background.
void Text(HDC dc, const wchar_t* text, int length, RECT rect, UINT format, COLORREF colour,
          HFONT font);

// Double buffering for the custom-painted controls.
class Buffer {
 public:
  Buffer(HDC target, const RECT& rect);
  ~Buffer();
  Buffer(const Buffer&) = delete;
  Buffer& operator=(const Buffer&) = delete;
  HDC dc() const { return dc_; }

 private:
  HDC target_;
  RECT rect_;
  HDC dc_;
  HBITMAP bitmap_;
  HGDIOBJ old_;
};

}  // namespace kit::skin
