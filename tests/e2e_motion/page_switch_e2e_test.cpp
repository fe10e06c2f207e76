// A page switch as the screen shows it: captured over and over from the click on, each capture
// shows the old page whole, or the new one whole or in part, never labels of the old page beside
// or under controls of the new one.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <windows.h>

#include <ostream>
#include <string>
#include <vector>

#include "resources/main_window_ids.h"
#include "tests/e2e/driver.h"

namespace {

using e2e::Editor;
using e2e::ScreenPixels;

struct Page {
  int number;
  kit::ControlRef button;
  kit::ControlRef box;
  // Labels in the page's upper part, where the other pages of the table draw no label text.
  std::vector<kit::ControlRef> labels;
};

const Page kItemPage{1, ui::超级按钮EX1, ui::分组框EX1, {ui::标签_1, ui::标签_6, ui::标签_2}};
const Page kHitPage{4, ui::超级按钮EX4, ui::分组框EX6, {ui::标签_61, ui::标签_57, ui::标签_63}};
const Page kParticlePage{3, ui::超级按钮EX3, ui::分组框EX5, {ui::标签_47, ui::标签_40}};

RECT ScreenRect(const Editor& editor, kit::ControlRef control) {
  RECT rect{};
  GetWindowRect(editor.Control(control), &rect);
  return rect;
}

// The sum of a pixel's red, green and blue.
int Brightness(std::uint32_t pixel) {
  return static_cast<int>(((pixel >> 16) & 0xFF) + ((pixel >> 8) & 0xFF) + (pixel & 0xFF));
}

// Light text on the dark skin.
bool Inked(std::uint32_t pixel) { return Brightness(pixel) > 3 * 128; }

// Points of the page's labels where its own rest picture is clearly inked and the other page's
// is clearly plain.
std::vector<POINT> OwnInk(const Editor& editor, const Page& page, const ScreenPixels& own,
                          const ScreenPixels& other) {
  std::vector<POINT> points;
  for (kit::ControlRef label : page.labels) {
    const RECT rect = ScreenRect(editor, label);
    for (LONG y = rect.top; y < rect.bottom; ++y)
      for (LONG x = rect.left; x < rect.right; ++x)
        if (Brightness(own.At({x, y})) > 3 * 170 && Brightness(other.At({x, y})) < 3 * 90)
          points.push_back({x, y});
  }
  return points;
}

// What one capture shows of the two pages. A repaint that the screen catches half done shows
// part of the new page; any label ink of the old page then is a mix of the two.
enum class Shows { OldPage, NewPageInPart, NewPage, Mix };

void PrintTo(Shows shows, std::ostream* out) {
  const char* const names[] = {"old page", "new page in part", "new page", "mix"};
  *out << names[static_cast<int>(shows)];
}

Shows Classify(const ScreenPixels& shot, const std::vector<POINT>& oldInk,
               const std::vector<POINT>& newInk) {
  size_t oldInked = 0, newInked = 0;
  for (POINT p : oldInk) oldInked += Inked(shot.At(p));
  for (POINT p : newInk) newInked += Inked(shot.At(p));
  if (oldInked == oldInk.size() && newInked == 0) return Shows::OldPage;
  if (oldInked > 0) return Shows::Mix;
  return newInked == newInk.size() ? Shows::NewPage : Shows::NewPageInPart;
}

bool IsShownAlone(const Editor& editor, const Page& page) {
  for (const Page* other : {&kItemPage, &kHitPage, &kParticlePage})
    if (editor.IsShown(other->box) != (other == &page)) return false;
  return true;
}

// The area as the screen shows it once it has stopped changing: the same pixels for 300 ms.
ScreenPixels AtRest(const RECT& area) {
  ScreenPixels last = e2e::CaptureScreen(area);
  ULONGLONG since = GetTickCount64();
  e2e::WaitUntil([&] {
    ScreenPixels now = e2e::CaptureScreen(area);
    if (now.pixels != last.pixels) {
      last = std::move(now);
      since = GetTickCount64();
      return false;
    }
    return GetTickCount64() - since >= 300;
  });
  return last;
}

RECT Union(const Editor& editor, const Page& a, const Page& b) {
  RECT area = ScreenRect(editor, a.labels.front());
  for (const Page* page : {&a, &b})
    for (kit::ControlRef label : page->labels) {
      const RECT rect = ScreenRect(editor, label);
      UnionRect(&area, &area, &rect);
    }
  return area;
}

void ShowAndSettle(Editor& editor, const Page& page) {
  editor.Click(page.button);
  ASSERT_TRUE(e2e::WaitUntil([&] { return IsShownAlone(editor, page); })) << page.number;
}

TEST(PageSwitch, NoCaptureShowsTheOldPagesLabelsWithTheNewPage) {
  Editor editor;
  ASSERT_TRUE(editor.Start());
  editor.MoveMouseAway();
  const struct {
    const Page& from;
    const Page& to;
  } switches[] = {{kItemPage, kHitPage}, {kHitPage, kItemPage}, {kItemPage, kParticlePage},
                  {kParticlePage, kHitPage}};
  // The opening fade and first paint are over before the first click.
  AtRest(Union(editor, kItemPage, kHitPage));
  for (const auto& s : switches) {
    SCOPED_TRACE(testing::Message() << "page " << s.from.number << " -> " << s.to.number);
    const RECT area = Union(editor, s.from, s.to);
    // Rest pictures of both pages, then back to the first.
    ASSERT_NO_FATAL_FAILURE(ShowAndSettle(editor, s.to));
    const ScreenPixels newRest = AtRest(area);
    ASSERT_NO_FATAL_FAILURE(ShowAndSettle(editor, s.from));
    const ScreenPixels oldRest = AtRest(area);
    const std::vector<POINT> oldInk = OwnInk(editor, s.from, oldRest, newRest);
    const std::vector<POINT> newInk = OwnInk(editor, s.to, newRest, oldRest);
    ASSERT_GT(oldInk.size(), 30u);
    ASSERT_GT(newInk.size(), 30u);

    editor.Click(s.to.button);
    std::vector<Shows> seen;
    ULONGLONG newSince = 0;
    const ULONGLONG deadline = GetTickCount64() + 5000;
    // Until the new page has shown whole for 300 ms.
    while (GetTickCount64() < deadline) {
      const ScreenPixels shot = e2e::CaptureScreen(area);
      ASSERT_FALSE(shot.pixels.empty());
      const Shows shows = Classify(shot, oldInk, newInk);
      if (seen.empty() || seen.back() != shows) {
        if (shows == Shows::Mix) editor.SaveScreenshot(L"page-switch-mix");
        seen.push_back(shows);
        newSince = GetTickCount64();
      }
      if (shows == Shows::NewPage && GetTickCount64() - newSince >= 300) break;
    }
    using testing::ElementsAre;
    EXPECT_THAT(seen, testing::AnyOf(ElementsAre(Shows::OldPage, Shows::NewPage),
                                     ElementsAre(Shows::OldPage, Shows::NewPageInPart,
                                                 Shows::NewPage)));
  }
}

}  // namespace
