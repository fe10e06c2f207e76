// SliderbarEx: a standard trackbar. A horizontal one is the user's slider (OnPositionChanged,
// event 0, at every change of its position); a vertical one with a marker length is an
// indicator that draws its marker ThumbPosition pixels from its top, beyond its ends included.
#include <algorithm>

#include "kit/internal.h"
#include "kit/skin.h"

namespace kit::detail {
namespace {

// The indicator's strip colour, painted under its marker.
constexpr skin::FixedColour kTrack = RGB(0x22, 0x25, 0x31);

class SliderbarExControl : public Control {
 public:
  using Control::Control;

  HWND Create(HWND parent) override {
    // Only a vertical trackbar with a positive marker length is an indicator. A vertical one
    // without a length stays an ordinary slider and is painted by the custom draw in OnNotify.
    indicator_ = (def_.flags & kVertical) != 0 && def_.extent > 0;
    DWORD style = WS_VISIBLE | TBS_NOTICKS | ((def_.flags & kVertical) != 0 ? TBS_VERT : TBS_HORZ);
    // An indicator gets no tab stop, so Tab and the arrow keys pass over it.
    if (!indicator_) style |= WS_TABSTOP;
    if (CreateChild(TRACKBAR_CLASSW, style, 0, parent, L"") == nullptr) return nullptr;
    SendMessageW(hwnd_, TBM_SETRANGEMIN, FALSE, def_.minimum);
    SendMessageW(hwnd_, TBM_SETRANGEMAX, FALSE, def_.maximum);
    // One line step is a 256th of the range and at least 1, and a page is 16 steps. For 0..100 the
    // step is 1 and the page 16; for 0..0xFFFFFF the step is 65535 and the page 1048560.
    const LPARAM step = std::max(1, (def_.maximum - def_.minimum) / 256);
    SendMessageW(hwnd_, TBM_SETLINESIZE, 0, step);
    SendMessageW(hwnd_, TBM_SETPAGESIZE, 0, step * 16);
    SendMessageW(hwnd_, TBM_SETPOS, TRUE, def_.value);
    // last_ holds the position last seen, read back from the trackbar itself rather than taken
    // from the template.
    last_ = Position();
    thumb_ = 0;
    // Only indicators are subclassed: IndicatorProc then does all of their painting and hit
    // testing.
    if (indicator_) Subclass(this, IndicatorProc);
    return hwnd_;
  }

  bool GetInt(int property, std::int32_t& value) const override {
    if (property == prop::SliderbarPosition) value = Position();
    else if (property == prop::SliderbarThumbPosition) value = thumb_;
    else return false;
    return true;
  }

  bool SetInt(int property, std::int32_t value) override {
    if (property == prop::SliderbarPosition) {
      // A position set by code also updates last_, so the next scroll message does not raise event
      // 0 for it; only moves made by the user are reported.
      SendMessageW(hwnd_, TBM_SETPOS, TRUE, value);
      last_ = Position();
    } else if (property == prop::SliderbarThumbPosition) {
      // thumb_ is stored as given, in 96-DPI pixels; PaintIndicator scales it and clips the marker
      // to the client area.
      thumb_ = value;
      // No erase is asked for, since the indicator paints its whole client area itself.
      InvalidateRect(hwnd_, nullptr, FALSE);
    } else {
      return false;
    }
    return true;
  }

  void OnScroll(WORD /*code*/) override {
    const std::int32_t position = Position();
    // Scroll messages also arrive when the position has not moved, for instance on releasing the
    // thumb. Comparing with last_ raises the event only for an actual change.
    if (position == last_) return;
    last_ = position;
    // Repaints so the accent part of the channel, and a colour thumb, follow the new position.
    InvalidateRect(hwnd_, nullptr, FALSE);
    Raise(0);
  }

  // The trackbar's background uses the host's backdrop brush, so it blends with whatever lies
  // behind it.
  HBRUSH OnCtlColor(UINT /*message*/, HDC dc) override { return host_.BackdropBrush(hwnd_, dc); }

  bool OnNotify(NMHDR* header, LRESULT& result) override {
    // Indicators paint in IndicatorProc, so their custom-draw notices are left to the default
    // handling.
    if (header->code != NM_CUSTOMDRAW || indicator_) return false;
    auto* draw = reinterpret_cast<NMCUSTOMDRAW*>(header);
    if (draw->dwDrawStage == CDDS_PREPAINT) {
      // Asking for item notices makes the trackbar send one CDDS_ITEMPREPAINT for each of its
      // parts.
      result = CDRF_NOTIFYITEMDRAW;
      return true;
    }
    if (draw->dwDrawStage != CDDS_ITEMPREPAINT) return false;
    if (draw->dwItemSpec == TBCD_CHANNEL) {
      DrawChannel(draw->hdc, draw->rc);
    } else if (draw->dwItemSpec == TBCD_THUMB) {
      DrawThumb(draw->hdc, draw->rc);
    }
    // Every part reaching this line is skipped by the trackbar's own painter, whether or not it
    // was drawn above.
    result = CDRF_SKIPDEFAULT;
    return true;
  }

 private:
  std::int32_t Position() const {
    return static_cast<std::int32_t>(SendMessageW(hwnd_, TBM_GETPOS, 0, 0));
  }

  void DrawChannel(HDC dc, RECT channel) const {
    RECT thumb{};
    SendMessageW(hwnd_, TBM_GETTHUMBRECT, 0, reinterpret_cast<LPARAM>(&thumb));
    // The track is a band about 4 pixels high, centred vertically on the channel. The accent part
    // runs from the channel's left end to the thumb's centre and is left out when the thumb's
    // centre lies at or before that end.
    const int middle = (channel.top + channel.bottom) / 2;
    RECT track{channel.left, middle - 2, channel.right, middle + 2};
    skin::FillRounded(dc, track, 4, skin::kField, skin::kFieldEdge);
    RECT done{channel.left, middle - 2, (thumb.left + thumb.right) / 2, middle + 2};
    if (done.right > done.left) skin::FillRounded(dc, done, 4, skin::kAccent, skin::kAccent);
  }

  // The thumb shows the value itself when the slider picks a colour.
  void DrawThumb(HDC dc, const RECT& rect) const {
    // The circle is 4 pixels wider than the thumb's shorter side and centred on the thumb: a
    // 10-by-20 thumb gives a 14-pixel circle.
    const int size = std::min<int>(rect.right - rect.left, rect.bottom - rect.top) + 4;
    const int cx = (rect.left + rect.right) / 2, cy = (rect.top + rect.bottom) / 2;
    RECT circle{cx - size / 2, cy - size / 2, cx - size / 2 + size, cy - size / 2 + size};
    // A range of exactly 0 to 0xFFFFFF is taken as a colour scale, and the position itself is used
    // as the thumb's COLORREF.
    const bool colourScale = def_.minimum == 0 && def_.maximum == 0xFFFFFF;
    // Any of 16.7 million colours: its brush is made for this drawing and deleted after it.
    const skin::ScopedBrush fill(colourScale ? static_cast<COLORREF>(Position())
                                             : COLORREF{skin::kAccent});
    // The brush is selected back out before fill goes out of scope, as ScopedBrush requires.
    HGDIOBJ oldBrush = SelectObject(dc, fill.get());
    HPEN pen = CreatePen(PS_SOLID, 2, skin::kText);
    HGDIOBJ oldPen = SelectObject(dc, pen);
    Ellipse(dc, circle.left, circle.top, circle.right, circle.bottom);
    SelectObject(dc, oldPen);
    SelectObject(dc, oldBrush);
    DeleteObject(pen);
  }

  void PaintIndicator(HDC target) const {
    RECT client;
    GetClientRect(hwnd_, &client);
    // Everything is drawn into a buffer the size of the client area and blitted when buffer goes
    // out of scope.
    skin::Buffer buffer(target, client);
    HDC dc = buffer.dc();
    skin::FillSolid(dc, client, kTrack);
    const bool vertical = (def_.flags & kVertical) != 0;
    RECT marker = client;
    if (vertical) {
      // Offset and length are 96-DPI values scaled with Px: at 144 DPI, a thumb_ of 50 and an
      // extent of 20 cover pixels 75 to 105 from the top.
      marker.top = client.top + skin::Px(thumb_);
      marker.bottom = marker.top + skin::Px(def_.extent);
    } else {
      marker.left = client.left + skin::Px(thumb_);
      marker.right = marker.left + skin::Px(def_.extent);
    }
    RECT visible;
    // A marker that lies wholly outside the client area intersects nothing and is not drawn; one
    // that lies partly outside is cut at the edge.
    if (IntersectRect(&visible, &marker, &client)) skin::FillSolid(dc, visible, skin::kAccent);
  }

  static LRESULT CALLBACK IndicatorProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam,
                                        UINT_PTR, DWORD_PTR data) {
    // data is the control pointer that Create handed to Subclass.
    auto* self = reinterpret_cast<SliderbarExControl*>(data);
    switch (message) {
      case WM_PAINT: {
        PAINTSTRUCT paint;
        HDC dc = BeginPaint(hwnd, &paint);
        self->PaintIndicator(dc);
        EndPaint(hwnd, &paint);
        return 0;
      }
      case WM_PRINTCLIENT:
        // Paints into the DC passed in wParam, so a request to print the client area gets the same
        // picture as WM_PAINT.
        self->PaintIndicator(reinterpret_cast<HDC>(wParam));
        return 0;
      case WM_ERASEBKGND:
        // Reports the erase as done: the paint covers the whole client area, so an erase would
        // only flicker.
        return 1;
      case WM_NCHITTEST:
        // The indicator only shows; clicks go to the menu buttons beneath it.
        return HTTRANSPARENT;
      default:
        return DefControlProc(hwnd, message, wParam, lParam);
    }
  }

  bool indicator_ = false;
  std::int32_t last_ = 0;
  std::int32_t thumb_ = 0;
};

}  // namespace

std::unique_ptr<Control> MakeSliderbarEx(Host& host, const ControlDef& def) {
  return std::make_unique<SliderbarExControl>(host, def);
}

}  // namespace kit::detail
