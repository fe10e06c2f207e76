// The composed background of a loaded window: its vertical gradient, the picture under a veil,
// and the side panels, painted into any DC and handed out as brushes for WM_CTLCOLOR*.
#pragma once

#include <windows.h>

#include <utility>
#include <vector>

namespace kit::detail {

struct BackdropPlan {
  int width = 1, height = 1;
  // Drawn to cover the window when set; read, never changed or freed.
  HBITMAP picture = nullptr;
  int pictureWidth = 0, pictureHeight = 0;
  std::vector<RECT> panels;
};

// Without a picture every column of the gradient is alike, and so is every column inside a
// panel: the backdrop is then kept as one narrow strip of each, not as a window-sized bitmap.
// Under Wine every fresh page of a bitmap costs a fault, and a window-sized one and its brush
// copy add about 6 MB to each start.
class Backdrop {
 public:
  Backdrop() = default;
  Backdrop(const Backdrop&) = delete;
  Backdrop& operator=(const Backdrop&) = delete;
  ~Backdrop();

  // Replaces what was composed; false, keeping the old, when no bitmap could be made.
  bool Compose(const BackdropPlan& plan);
  // Fills rect of dc, whose point (0,0) lies at origin of the window's client area.
  void Paint(HDC dc, const RECT& rect, POINT origin);
  // A brush painting the backdrop under area (client coordinates of the window): its pattern
  // begins at anchor of the window's client area. A null brush when nothing is composed.
  struct Brush {
    HBRUSH brush = nullptr;
    POINT anchor{0, 0};
  };
  Brush BrushFor(const RECT& area);

 private:
  struct Layer {
    HBITMAP bitmap = nullptr;
    HBRUSH brush = nullptr;  // a pattern of bitmap
  };
  static Layer MakeLayer(const RECT& extent, int windowHeight, const BackdropPlan* window,
                         bool tinted);
  static void Free(Layer& layer);
  void FreeAll();

  BackdropPlan plan_;
  Layer whole_;       // the whole window, with a picture
  Layer strip_;       // one strip of the plain gradient
  Layer panelStrip_;  // one strip of the gradient inside a panel
  std::vector<std::pair<RECT, Layer>> areas_;  // controls across a panel's border
};

}  // namespace kit::detail
