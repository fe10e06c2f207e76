// What a picture of the labels' area shows of two pages during a switch, for the test that
// watches the screen and the one that reads the window's surface: the pages switched, where each
// page's labels are inked, and what one picture shows.
#pragma once
#include <gmock/gmock.h>

#include <windows.h>

#include <cstdint>
#include <ostream>
#include <vector>

#include "kit/template.h"
#include "resources/main_window_ids.h"

namespace switch_pictures {

struct Page {
  int number;
  kit::ControlRef button;
  kit::ControlRef box;
  // Labels in the page's upper part, where the other pages of the table draw no label text.
  std::vector<kit::ControlRef> labels;
};

inline const Page kItemPage{1, ui::超级按钮EX1, ui::分组框EX1, {ui::标签_1, ui::标签_6, ui::标签_2}};
inline const Page kHitPage{4, ui::超级按钮EX4, ui::分组框EX6, {ui::标签_61, ui::标签_57, ui::标签_63}};
inline const Page kParticlePage{3, ui::超级按钮EX3, ui::分组框EX5, {ui::标签_47, ui::标签_40}};

struct Switch {
  const Page& from;
  const Page& to;
};
inline const Switch kSwitches[] = {{kItemPage, kHitPage},
                                   {kHitPage, kItemPage},
                                   {kItemPage, kParticlePage},
                                   {kParticlePage, kHitPage}};

// The sum of a pixel's red, green and blue.
inline int Brightness(std::uint32_t pixel) {
  return static_cast<int>(((pixel >> 16) & 0xFF) + ((pixel >> 8) & 0xFF) + (pixel & 0xFF));
}

// Light text on the dark skin.
inline bool Inked(std::uint32_t pixel) { return Brightness(pixel) > 3 * 128; }

// The smallest rectangle holding the labels of two pages.
inline RECT Bounds(const std::vector<RECT>& a, const std::vector<RECT>& b) {
  RECT area = a.front();
  for (const std::vector<RECT>* rects : {&a, &b})
    for (const RECT& rect : *rects) UnionRect(&area, &area, &rect);
  return area;
}

// Points of a page's label rectangles where its own rest picture is clearly inked and the other
// page's is clearly plain. Picture: anything with At(POINT) giving 0x00RRGGBB, in the rectangles'
// coordinates.
template <class Picture>
std::vector<POINT> OwnInk(const std::vector<RECT>& labels, const Picture& own,
                          const Picture& other) {
  std::vector<POINT> points;
  for (const RECT& rect : labels)
    for (LONG y = rect.top; y < rect.bottom; ++y)
      for (LONG x = rect.left; x < rect.right; ++x)
        if (Brightness(own.At({x, y})) > 3 * 170 && Brightness(other.At({x, y})) < 3 * 90)
          points.push_back({x, y});
  return points;
}

// What one picture shows of the two pages. A repaint caught half done shows part of the new
// page; any label ink of the old page then is a mix of the two.
enum class Shows { OldPage, NewPageInPart, NewPage, Mix };

inline void PrintTo(Shows shows, std::ostream* out) {
  const char* const names[] = {"old page", "new page in part", "new page", "mix"};
  *out << names[static_cast<int>(shows)];
}

template <class Picture>
Shows Classify(const Picture& shot, const std::vector<POINT>& oldInk,
               const std::vector<POINT>& newInk) {
  size_t oldInked = 0, newInked = 0;
  for (POINT p : oldInk) oldInked += Inked(shot.At(p));
  for (POINT p : newInk) newInked += Inked(shot.At(p));
  if (oldInked == oldInk.size() && newInked == 0) return Shows::OldPage;
  if (oldInked > 0) return Shows::Mix;
  return newInked == newInk.size() ? Shows::NewPage : Shows::NewPageInPart;
}

// What a switch may show in turn, each change of picture once: the old page, perhaps part of the
// new one, then the new one whole.
inline testing::Matcher<const std::vector<Shows>&> OldThenNewWithoutMix() {
  using testing::ElementsAre;
  return testing::AnyOf(ElementsAre(Shows::OldPage, Shows::NewPage),
                        ElementsAre(Shows::OldPage, Shows::NewPageInPart, Shows::NewPage));
}

}  // namespace switch_pictures
