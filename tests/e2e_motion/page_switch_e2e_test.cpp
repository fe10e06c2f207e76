// A page switch as the screen shows it: captured over and over from the click on, each capture
// shows the old page whole, or the new one whole or in part, never labels of the old page beside
// or under controls of the new one.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <windows.h>

#include <string>
#include <vector>

#include "tests/e2e/driver.h"
#include "tests/e2e_motion/switch_pictures.h"

namespace {

using e2e::Editor;
using e2e::ScreenPixels;
using namespace switch_pictures;

std::vector<RECT> LabelRects(const Editor& editor, const Page& page) {
  std::vector<RECT> rects;
  for (kit::ControlRef label : page.labels) {
    RECT rect{};
    GetWindowRect(editor.Control(label), &rect);
    rects.push_back(rect);
  }
  return rects;
}

bool IsShownAlone(const Editor& editor, const Page& page) {
  for (const Page* other : {&kItemPage, &kHitPage, &kParticlePage})
    if (editor.IsShown(other->box) != (other == &page)) return false;
  return true;
}

// The area as the screen shows it once the editor has painted it and it has stopped changing:
// the same pixels for 300 ms. Unchanged pixels alone would also be a busy machine holding the
// editor back between showing a page and painting it.
ScreenPixels AtRest(const Editor& editor, const RECT& area) {
  EXPECT_TRUE(editor.WaitUntilPainted());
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

void ShowAndSettle(Editor& editor, const Page& page) {
  editor.Click(page.button);
  ASSERT_TRUE(e2e::WaitUntil([&] { return IsShownAlone(editor, page); })) << page.number;
}

TEST(PageSwitch, NoCaptureShowsTheOldPagesLabelsWithTheNewPage) {
  Editor editor;
  ASSERT_TRUE(editor.Start());
  editor.MoveMouseAway();
  // The opening fade and first paint are over before the first click.
  AtRest(editor, Bounds(LabelRects(editor, kItemPage), LabelRects(editor, kHitPage)));
  for (const Switch& s : kSwitches) {
    SCOPED_TRACE(testing::Message() << "page " << s.from.number << " -> " << s.to.number);
    const std::vector<RECT> oldLabels = LabelRects(editor, s.from);
    const std::vector<RECT> newLabels = LabelRects(editor, s.to);
    const RECT area = Bounds(oldLabels, newLabels);
    // Rest pictures of both pages, then back to the first.
    ASSERT_NO_FATAL_FAILURE(ShowAndSettle(editor, s.to));
    const ScreenPixels newRest = AtRest(editor, area);
    ASSERT_NO_FATAL_FAILURE(ShowAndSettle(editor, s.from));
    const ScreenPixels oldRest = AtRest(editor, area);
    const std::vector<POINT> oldInk = OwnInk(oldLabels, oldRest, newRest);
    const std::vector<POINT> newInk = OwnInk(newLabels, newRest, oldRest);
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
    EXPECT_THAT(seen, OldThenNewWithoutMix());
  }
}

}  // namespace
