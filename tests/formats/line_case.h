// A row of an add-line table: what the builder is given, and the message or line it must give.
#pragma once
#include <functional>

#include <gtest/gtest.h>

#include "editor/formats/line_result.h"

struct LineCase {
  const char* what;
  std::function<LineResult()> add;
  const char* message;  // expected "提示：" text, or "" when a line is expected
  const char* title;    // expected line, or "" when nothing is added
};

inline void CheckLineCase(const LineCase& c) {
  SCOPED_TRACE(c.what);
  const LineResult r = c.add();
  EXPECT_EQ(r.message, c.message);
  EXPECT_EQ(r.title, c.title);
  EXPECT_EQ(r.attached, 0);
}
