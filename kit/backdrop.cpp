// Composing a loaded window's backdrop, and painting it into controls and containers.
#include "kit/backdrop.h"

#include <algorithm>
#include <cstdint>

#include "kit/skin.h"

namespace kit::detail {
namespace {

constexpr int kStripWidth = 8;
// Controls across a panel's border are few and keep their places; the bound only keeps a
// control that keeps moving from gathering patterns.
constexpr std::size_t kMostAreas = 32;

// Blends colour over a 32-bit top-down DIB at the given opacity (0..255).
void BlendRect(std::uint32_t* bits, int width, int height, RECT rect, COLORREF colour,
               int alpha) {
  rect.left = std::max<LONG>(rect.left, 0);
  rect.top = std::max<LONG>(rect.top, 0);
  rect.right = std::min<LONG>(rect.right, width);
  rect.bottom = std::min<LONG>(rect.bottom, height);
  const int r = GetRValue(colour), g = GetGValue(colour), b = GetBValue(colour);
  for (LONG y = rect.top; y < rect.bottom; ++y) {
    std::uint32_t* row = bits + static_cast<std::size_t>(y) * width;
    for (LONG x = rect.left; x < rect.right; ++x) {
      std::uint32_t p = row[x];
      int pb = p & 0xFF, pg = (p >> 8) & 0xFF, pr = (p >> 16) & 0xFF;
      pb += (b - pb) * alpha / 255;
      pg += (g - pg) * alpha / 255;
      pr += (r - pr) * alpha / 255;
      row[x] = static_cast<std::uint32_t>((pr << 16) | (pg << 8) | pb);
    }
  }
}

std::uint32_t GradientPixel(int y, int height) {
  // A control may reach past the window's edge; what lies outside takes the nearest row.
  y = std::clamp(y, 0, std::max(height - 1, 0));
  const int t = height > 1 ? y * 255 / (height - 1) : 0;
  auto mix = [t](int a, int b) { return a + (b - a) * t / 255; };
  return static_cast<std::uint32_t>(
      (mix(GetRValue(skin::kSurfaceTop), GetRValue(skin::kSurfaceBottom)) << 16) |
      (mix(GetGValue(skin::kSurfaceTop), GetGValue(skin::kSurfaceBottom)) << 8) |
      mix(GetBValue(skin::kSurfaceTop), GetBValue(skin::kSurfaceBottom)));
}

// The part of a panel that holds its tint; its right-most column is its edge.
RECT Inside(const RECT& panel) {
  return RECT{panel.left, panel.top, panel.right - 1, panel.bottom};
}

bool Overlap(const RECT& a, const RECT& b) {
  RECT common;
  return IntersectRect(&common, &a, &b) != FALSE;
}

bool Within(const RECT& inner, const RECT& outer) {
  return inner.left >= outer.left && inner.top >= outer.top && inner.right <= outer.right &&
         inner.bottom <= outer.bottom;
}

}  // namespace

Backdrop::~Backdrop() { FreeAll(); }

void Backdrop::Free(Layer& layer) {
  if (layer.brush != nullptr) DeleteObject(layer.brush);
  if (layer.bitmap != nullptr) DeleteObject(layer.bitmap);
  layer = {};
}

void Backdrop::FreeAll() {
  Free(whole_);
  Free(strip_);
  Free(panelStrip_);
  for (auto& made : areas_) Free(made.second);
  areas_.clear();
}

// A layer covering extent of the window's client area (rows counted from the window's top, so
// that the gradient lines up). window: the plan whose picture, under a veil, fills the window
// and whose panels are tinted into the layer; tinted: the whole layer lies inside a panel.
Backdrop::Layer Backdrop::MakeLayer(const RECT& extent, int windowHeight,
                                    const BackdropPlan* window, bool tinted) {
  const int width = std::max<LONG>(extent.right - extent.left, 1);
  const int height = std::max<LONG>(extent.bottom - extent.top, 1);
  BITMAPINFO info{};
  info.bmiHeader.biSize = sizeof(info.bmiHeader);
  info.bmiHeader.biWidth = width;
  info.bmiHeader.biHeight = -height;
  info.bmiHeader.biPlanes = 1;
  info.bmiHeader.biBitCount = 32;
  info.bmiHeader.biCompression = BI_RGB;
  void* raw = nullptr;
  HBITMAP bitmap = CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &raw, nullptr, 0);
  if (bitmap == nullptr) return {};
  auto* bits = static_cast<std::uint32_t*>(raw);
  for (int y = 0; y < height; ++y) {
    std::fill_n(bits + static_cast<std::size_t>(y) * width, width,
                GradientPixel(static_cast<int>(extent.top) + y, windowHeight));
  }

  // The picture is only ever drawn into a layer of the whole window.
  if (window != nullptr && window->picture != nullptr && window->pictureWidth > 0 &&
      window->pictureHeight > 0) {
    // Cover the whole window, keeping the picture's proportions and cropping the overflow.
    HDC target = CreateCompatibleDC(nullptr);
    HGDIOBJ oldTarget = SelectObject(target, bitmap);
    HDC source = CreateCompatibleDC(nullptr);
    HGDIOBJ oldSource = SelectObject(source, window->picture);
    const double scale = std::max(static_cast<double>(width) / window->pictureWidth,
                                  static_cast<double>(height) / window->pictureHeight);
    const int drawnWidth = static_cast<int>(window->pictureWidth * scale + 0.5);
    const int drawnHeight = static_cast<int>(window->pictureHeight * scale + 0.5);
    SetStretchBltMode(target, HALFTONE);
    SetBrushOrgEx(target, 0, 0, nullptr);
    StretchBlt(target, (width - drawnWidth) / 2, (height - drawnHeight) / 2, drawnWidth,
               drawnHeight, source, 0, 0, window->pictureWidth, window->pictureHeight,
               SRCCOPY);
    SelectObject(source, oldSource);
    DeleteDC(source);
    SelectObject(target, oldTarget);
    DeleteDC(target);
    GdiFlush();
    // A veil keeps every text readable whatever the picture.
    BlendRect(bits, width, height, RECT{0, 0, width, height}, skin::kSurfaceBottom, 110);
  }
  if (tinted) {
    BlendRect(bits, width, height, RECT{0, 0, width, height}, skin::kPanel, 225);
  } else if (window != nullptr) {
    for (RECT panel : window->panels) {
      OffsetRect(&panel, -extent.left, -extent.top);
      BlendRect(bits, width, height, panel, skin::kPanel, 225);
      BlendRect(bits, width, height, RECT{panel.right - 1, panel.top, panel.right, panel.bottom},
                skin::kPanelEdge, 255);
    }
  }
  return {bitmap, CreatePatternBrush(bitmap)};
}

bool Backdrop::Compose(const BackdropPlan& plan) {
  const int width = std::max(plan.width, 1), height = std::max(plan.height, 1);
  bool strips = plan.picture == nullptr;
  for (std::size_t i = 0; strips && i < plan.panels.size(); ++i) {
    for (std::size_t j = i + 1; j < plan.panels.size(); ++j) {
      if (Overlap(plan.panels[i], plan.panels[j])) strips = false;
    }
  }
  Layer whole, strip, panelStrip;
  if (strips) {
    const RECT extent{0, 0, kStripWidth, height};
    strip = MakeLayer(extent, height, nullptr, false);
    if (!plan.panels.empty()) panelStrip = MakeLayer(extent, height, nullptr, true);
    if (strip.bitmap == nullptr || (!plan.panels.empty() && panelStrip.bitmap == nullptr)) {
      Free(strip);
      Free(panelStrip);
      return false;
    }
  } else {
    whole = MakeLayer(RECT{0, 0, width, height}, height, &plan, false);
    if (whole.bitmap == nullptr) return false;
  }
  FreeAll();
  whole_ = whole;
  strip_ = strip;
  panelStrip_ = panelStrip;
  plan_ = plan;
  plan_.width = width;
  plan_.height = height;
  // Only the window's own picture is drawn; the strips never need it again.
  if (strips) plan_.picture = nullptr;
  return true;
}

void Backdrop::Paint(HDC dc, const RECT& rect, POINT origin) {
  if (whole_.bitmap != nullptr) {
    HDC source = CreateCompatibleDC(dc);
    HGDIOBJ old = SelectObject(source, whole_.bitmap);
    BitBlt(dc, rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top, source,
           origin.x + rect.left, origin.y + rect.top, SRCCOPY);
    SelectObject(source, old);
    DeleteDC(source);
    return;
  }
  if (strip_.bitmap == nullptr) {
    skin::FillSolid(dc, rect, skin::kSurfaceBottom);
    return;
  }
  POINT oldOrigin{};
  SetBrushOrgEx(dc, -origin.x, -origin.y, &oldOrigin);
  FillRect(dc, &rect, strip_.brush);
  for (const RECT& panel : plan_.panels) {
    RECT inside = Inside(panel), edge{panel.right - 1, panel.top, panel.right, panel.bottom};
    OffsetRect(&inside, -origin.x, -origin.y);
    OffsetRect(&edge, -origin.x, -origin.y);
    RECT part;
    if (IntersectRect(&part, &inside, &rect)) FillRect(dc, &part, panelStrip_.brush);
    if (IntersectRect(&part, &edge, &rect)) skin::FillSolid(dc, part, skin::kPanelEdge);
  }
  SetBrushOrgEx(dc, oldOrigin.x, oldOrigin.y, nullptr);
}

Backdrop::Brush Backdrop::BrushFor(const RECT& area) {
  if (whole_.bitmap != nullptr || strip_.bitmap == nullptr) return {whole_.brush, {0, 0}};
  bool acrossBorder = false;
  for (const RECT& panel : plan_.panels) {
    if (Within(area, Inside(panel))) return {panelStrip_.brush, {0, 0}};
    acrossBorder = acrossBorder || Overlap(area, panel);
  }
  if (!acrossBorder) return {strip_.brush, {0, 0}};
  // Across a panel's border no strip serves: a pattern of just that area is made, once.
  for (const auto& [made, layer] : areas_) {
    if (EqualRect(&made, &area)) return {layer.brush, {area.left, area.top}};
  }
  if (areas_.size() >= kMostAreas) {
    for (auto& made : areas_) Free(made.second);
    areas_.clear();
  }
  Layer layer = MakeLayer(area, plan_.height, &plan_, false);
  if (layer.bitmap == nullptr) return {strip_.brush, {0, 0}};
  areas_.emplace_back(area, layer);
  return {layer.brush, {area.left, area.top}};
}

}  // namespace kit::detail
