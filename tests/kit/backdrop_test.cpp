// The window's backdrop kept as narrow strips: wherever a container or control paints it, and
// whatever brush it hands out, the pixels are those of the whole backdrop at that place.
#include <gtest/gtest.h>
#include <windows.h>

#include <algorithm>

#include "kit/backdrop.h"
#include "kit/skin.h"
#include "tests/kit/canvas.h"

namespace {

using kit::detail::Backdrop;
using kit::detail::BackdropPlan;
using kittest::Canvas;

constexpr int kWidth = 300, kHeight = 200;
const RECT kPanel{0, 0, 80, 200};

BackdropPlan PanelPlan() {
  BackdropPlan plan;
  plan.width = kWidth;
  plan.height = kHeight;
  plan.panels.push_back(kPanel);
  return plan;
}

// Counts the pixels of piece (showing area of the window) that differ from whole, within the
// window.
int Differences(const Canvas& whole, const Canvas& piece, const RECT& area) {
  int differ = 0;
  for (int y = std::max<int>(area.top, 0); y < std::min<int>(area.bottom, kHeight); ++y) {
    for (int x = std::max<int>(area.left, 0); x < std::min<int>(area.right, kWidth); ++x) {
      if (piece.At(x - area.left, y - area.top) != whole.At(x, y)) ++differ;
    }
  }
  return differ;
}

class BackdropTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(backdrop.Compose(PanelPlan()));
    RECT all{0, 0, kWidth, kHeight};
    backdrop.Paint(whole.dc(), all, POINT{0, 0});
  }
  Backdrop backdrop;
  Canvas whole{kWidth, kHeight};
};

TEST_F(BackdropTest, WholeWindowShowsTheGradientAndThePanelWithItsEdge) {
  EXPECT_EQ(whole.At(kWidth - 1, 0), kit::skin::kSurfaceTop);
  EXPECT_EQ(whole.At(kWidth - 1, kHeight - 1), kit::skin::kSurfaceBottom);
  EXPECT_EQ(whole.At(kPanel.right - 1, 0), kit::skin::kPanelEdge);
  EXPECT_EQ(whole.At(kPanel.right - 1, kHeight - 1), kit::skin::kPanelEdge);
  // The panel is darker than the gradient beside it, and alike across its width.
  for (int y : {0, kHeight / 2, kHeight - 1}) {
    EXPECT_EQ(whole.At(0, y), whole.At(kPanel.right - 2, y)) << y;
    EXPECT_LT(GetRValue(whole.At(0, y)) + GetGValue(whole.At(0, y)) + GetBValue(whole.At(0, y)),
              GetRValue(whole.At(kPanel.right, y)) + GetGValue(whole.At(kPanel.right, y)) +
                  GetBValue(whole.At(kPanel.right, y)))
        << y;
  }
}

// Places of containers and controls: inside the panel, on its edge, across it, beside it, and
// across it reaching past the window's bottom.
const RECT kAreas[] = {
    {10, 30, 60, 70},     {0, 96, 80, 142},     {70, 20, 130, 90},
    {79, 0, 81, 200},     {150, 120, 290, 199}, {60, 180, 100, 230},
};

TEST_F(BackdropTest, PaintingAnyPartShowsThatPartOfTheWhole) {
  for (const RECT& area : kAreas) {
    Canvas piece(area.right - area.left, area.bottom - area.top);
    const RECT local{0, 0, area.right - area.left, area.bottom - area.top};
    backdrop.Paint(piece.dc(), local, POINT{area.left, area.top});
    EXPECT_EQ(Differences(whole, piece, area), 0) << area.left << "," << area.top;
  }
}

TEST_F(BackdropTest, BrushForAnyPlaceFillsThatPlaceAsTheWholeShowsIt) {
  for (const RECT& area : kAreas) {
    // Asked twice: a pattern made for a place is kept and handed out again.
    for (int again = 0; again < 2; ++again) {
      const Backdrop::Brush brush = backdrop.BrushFor(area);
      ASSERT_NE(brush.brush, nullptr);
      Canvas piece(area.right - area.left, area.bottom - area.top);
      // As a control does: its own DC, the brush origin set for the control's place.
      SetBrushOrgEx(piece.dc(), brush.anchor.x - area.left, brush.anchor.y - area.top, nullptr);
      const RECT local{0, 0, area.right - area.left, area.bottom - area.top};
      FillRect(piece.dc(), &local, brush.brush);
      EXPECT_EQ(Differences(whole, piece, area), 0) << area.left << "," << area.top;
    }
  }
}

TEST_F(BackdropTest, ANewSizeStretchesTheGradientOverTheNewHeight) {
  BackdropPlan taller = PanelPlan();
  taller.height = kHeight * 2;
  ASSERT_TRUE(backdrop.Compose(taller));
  Canvas column(1, kHeight * 2);
  const RECT local{0, 0, 1, kHeight * 2};
  backdrop.Paint(column.dc(), local, POINT{kWidth - 1, 0});
  EXPECT_EQ(column.At(0, 0), kit::skin::kSurfaceTop);
  EXPECT_EQ(column.At(0, kHeight * 2 - 1), kit::skin::kSurfaceBottom);
  EXPECT_NE(column.At(0, kHeight - 1), kit::skin::kSurfaceBottom);
}

}  // namespace
