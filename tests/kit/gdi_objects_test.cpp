// The GDI object count that the leak tests rely on: it must follow real objects, or a count
// stuck at one value would let every leak pass.
#include <gtest/gtest.h>
#include <windows.h>

#include <functional>
#include <vector>

#include "tests/kit/gdi_objects.h"

namespace {

using kittest::GdiObjectCount;

TEST(GdiObjectCountTest, FollowsObjectsOfEveryKindAsTheyAreMadeAndDeleted) {
  HDC screen = GetDC(nullptr);
  ASSERT_NE(screen, nullptr);
  // Each kind is made 150 times and deleted again; the count must rise by exactly 150 and come
  // back, so a count that misses a kind or stays fixed fails.
  struct Kind {
    const char* name;
    std::function<HGDIOBJ(int)> make;
    std::function<void(HGDIOBJ)> remove;
  };
  // Every kind but the memory DC is freed with DeleteObject; a memory DC needs DeleteDC.
  const auto deleteObject = [](HGDIOBJ object) { DeleteObject(object); };
  // Each i gives a different colour, size or height, so no two objects made in a round ask for the
  // same thing.
  const Kind kinds[] = {
      {"brush", [](int i) -> HGDIOBJ { return CreateSolidBrush(RGB(i, 7, 9)); }, deleteObject},
      {"pen", [](int i) -> HGDIOBJ { return CreatePen(PS_SOLID, 1, RGB(3, i, 5)); },
       deleteObject},
      {"font",
       [](int i) -> HGDIOBJ {
         return CreateFontW(-(8 + i), 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, DEFAULT_CHARSET,
                            0, 0, 0, 0, L"SimSun");
       },
       deleteObject},
      {"bitmap", [&](int i) -> HGDIOBJ { return CreateCompatibleBitmap(screen, 4 + i, 4); },
       deleteObject},
      {"region", [](int i) -> HGDIOBJ { return CreateRectRgn(0, 0, 1 + i, 1); }, deleteObject},
      {"memory DC", [&](int) -> HGDIOBJ { return CreateCompatibleDC(screen); },
       [](HGDIOBJ dc) { DeleteDC(static_cast<HDC>(dc)); }},
  };
  constexpr int kMade = 150;
  for (const Kind& kind : kinds) {
    SCOPED_TRACE(kind.name);
    const int before = GdiObjectCount();
    std::vector<HGDIOBJ> made;
    for (int i = 0; i < kMade; ++i) made.push_back(kind.make(i));
    // All 150 must exist before the count is compared.
    for (HGDIOBJ object : made) ASSERT_NE(object, nullptr);
    EXPECT_EQ(GdiObjectCount(), before + kMade);
    for (HGDIOBJ object : made) kind.remove(object);
    EXPECT_EQ(GdiObjectCount(), before);
  }
  // The screen DC is kept until every kind has been made, since bitmaps and memory DCs are created
  // compatible with it.
  ReleaseDC(nullptr, screen);
}

}  // namespace
