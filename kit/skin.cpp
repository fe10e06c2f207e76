// The skin's fonts, brushes and drawing helpers.
#include "kit/skin.h"

#include <map>

namespace kit::skin {
namespace {

// Enumeration callback for ChooseFace: the first font reported for the queried face sets the flag
// that found points to, and returning 0 stops the enumeration there, since one match is enough.
int CALLBACK NoteFace(const LOGFONTW*, const TEXTMETRICW*, DWORD, LPARAM found) {
  *reinterpret_cast<bool*>(found) = true;
  return 0;
}

// The first installed face that renders Chinese well: YaHei on Windows, WenQuanYi under Wine.
const wchar_t* ChooseFace() {
  // Faces are tried in this order and the first one the screen DC can enumerate wins; if none of
  // them is installed, the dialog face below is kept.
  static const wchar_t* const kFaces[] = {L"Microsoft YaHei UI", L"Microsoft YaHei",
                                          L"WenQuanYi Micro Hei", L"Noto Sans CJK SC",
                                          L"SimSun"};
  HDC dc = GetDC(nullptr);
  const wchar_t* chosen = L"MS Shell Dlg 2";
  for (const wchar_t* face : kFaces) {
    LOGFONTW query{};
    query.lfCharSet = DEFAULT_CHARSET;
    lstrcpynW(query.lfFaceName, face, LF_FACESIZE);
    bool found = false;
    // EnumFontFamiliesExW reports only fonts whose face matches lfFaceName, so found stays false
    // when the face is absent.
    EnumFontFamiliesExW(dc, &query, NoteFace, reinterpret_cast<LPARAM>(&found), 0);
    if (found) {
      chosen = face;
      break;
    }
  }
  ReleaseDC(nullptr, dc);
  return chosen;
}

HFONT MakeFont(int height, int weight, bool underline) {
  // The face is chosen once, when the first font is made, and every later font reuses it.
  static const wchar_t* face = ChooseFace();
  // A negative height asks for the character height rather than the cell height, already scaled by
  // Px: 13 at 120 DPI gives -16.
  return CreateFontW(-Px(height), 0, 0, 0, weight, FALSE, underline ? TRUE : FALSE, FALSE,
                     DEFAULT_CHARSET, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, CLEARTYPE_QUALITY,
                     DEFAULT_PITCH | FF_SWISS, face);
}

}  // namespace

int Px(int logical) {
  // The screen's vertical DPI is read once; a zero or failed reading falls back to 96, which makes
  // Px return its argument unchanged.
  static const int dpi = [] {
    HDC dc = GetDC(nullptr);
    int value = GetDeviceCaps(dc, LOGPIXELSY);
    ReleaseDC(nullptr, dc);
    return value > 0 ? value : 96;
  }();
  // MulDiv multiplies before it divides, so nothing is lost to an early integer division: at 144
  // DPI, 10 logical pixels become 15.
  return MulDiv(logical, dpi, 96);
}

HFONT GetFont(Font font) {
  // Each font is made once on first use and shared for the life of the process, so deleting one
  // would break every other user.
  static HFONT normal = MakeFont(13, FW_NORMAL, false);
  static HFONT bold = MakeFont(13, FW_BOLD, false);
  static HFONT title = MakeFont(26, FW_BOLD, false);
  static HFONT link = MakeFont(13, FW_NORMAL, true);
  // Font::Normal, and any value not named in the switch, fall through to the normal font.
  switch (font) {
    case Font::Bold: return bold;
    case Font::Title: return title;
    case Font::Link: return link;
    case Font::Normal: break;
  }
  return normal;
}

int TextHeight() {
  // Measured once, with the normal font selected into a screen DC; the previous font is put back
  // before the DC is released.
  static int height = [] {
    HDC dc = GetDC(nullptr);
    HGDIOBJ old = SelectObject(dc, GetFont(Font::Normal));
    TEXTMETRICW metrics{};
    GetTextMetricsW(dc, &metrics);
    SelectObject(dc, old);
    ReleaseDC(nullptr, dc);
    return static_cast<int>(metrics.tmHeight);
  }();
  return height;
}

// Six pixels of padding over a line: a 17-pixel line gives items 23 pixels high.
int ItemHeight() { return TextHeight() + 6; }

HBRUSH SolidBrush(FixedColour colour) {
  // Keyed by COLORREF. Only FixedColour values reach this map, so it grows only with the colours
  // the program is built with.
  static std::map<COLORREF, HBRUSH> brushes;
  auto found = brushes.find(colour);
  if (found != brushes.end()) return found->second;
  HBRUSH brush = CreateSolidBrush(colour);
  // A brush that could not be made is asked for again next time, not remembered as none.
  if (brush != nullptr) brushes.emplace(colour, brush);
  return brush;
}

void FillSolid(HDC dc, const RECT& rect, FixedColour colour) {
  FillRect(dc, &rect, SolidBrush(colour));
}

void FillRounded(HDC dc, const RECT& rect, int radius, FixedColour fill, COLORREF edge) {
  HGDIOBJ oldBrush = SelectObject(dc, SolidBrush(fill));
  // The edge may be any COLORREF, so its pen is made for this call. It is selected out again
  // before DeleteObject, so the pen is no longer in the DC when it is deleted.
  HPEN pen = CreatePen(PS_SOLID, 1, edge);
  HGDIOBJ oldPen = SelectObject(dc, pen);
  // RoundRect fills with the selected brush and outlines with the pen. The radius is used as both
  // the width and height of the corner ellipse.
  RoundRect(dc, rect.left, rect.top, rect.right, rect.bottom, radius, radius);
  SelectObject(dc, oldPen);
  SelectObject(dc, oldBrush);
  DeleteObject(pen);
}

void Frame(HDC dc, const RECT& rect, FixedColour colour) {
  FrameRect(dc, &rect, SolidBrush(colour));
}

void Text(HDC dc, const wchar_t* text, int length, RECT rect, UINT format, COLORREF colour,
          HFONT font) {
  // The font, background mode and text colour are each restored after drawing, so the caller's DC
  // is left as it was.
  HGDIOBJ old = SelectObject(dc, font);
  int oldMode = SetBkMode(dc, TRANSPARENT);
  COLORREF oldColour = SetTextColor(dc, colour);
  // DT_NOPREFIX is always added, so an ampersand in a caption is drawn as itself rather than
  // turned into an underline.
  DrawTextW(dc, text, length, &rect, format | DT_NOPREFIX);
  SetTextColor(dc, oldColour);
  SetBkMode(dc, oldMode);
  SelectObject(dc, old);
}

Buffer::Buffer(HDC target, const RECT& rect) : target_(target), rect_(rect) {
  // The memory bitmap covers only rect. The viewport origin is shifted by -left and -top so that
  // callers draw in the target's coordinates: with rect at left 40 and top 10, a point drawn at
  // (40,10) lands on the bitmap's pixel (0,0).
  dc_ = CreateCompatibleDC(target);
  bitmap_ = CreateCompatibleBitmap(target, rect.right - rect.left, rect.bottom - rect.top);
  old_ = SelectObject(dc_, bitmap_);
  SetViewportOrgEx(dc_, -rect.left, -rect.top, nullptr);
}

Buffer::~Buffer() {
  SetViewportOrgEx(dc_, 0, 0, nullptr);
  // The finished picture is copied over rect in one blit, so the target never shows a half-drawn
  // state. The origin is reset first so the copy starts at the bitmap's pixel (0,0).
  BitBlt(target_, rect_.left, rect_.top, rect_.right - rect_.left, rect_.bottom - rect_.top, dc_,
         0, 0, SRCCOPY);
  // The DC's original bitmap is selected back before the memory bitmap is deleted.
  SelectObject(dc_, old_);
  DeleteObject(bitmap_);
  DeleteDC(dc_);
}

}  // namespace kit::skin
