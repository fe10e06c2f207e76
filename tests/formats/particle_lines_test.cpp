// The particle page's add buttons: shapes with the selected particle, and the integer delay.
#include "editor/formats/particle_lines.h"

#include <gtest/gtest.h>

#include "editor/formats/vocabulary.h"
#include "runtime/text.h"
#include "tests/formats/line_case.h"

namespace {

class ParticleLinesTest : public testing::Test {
 protected:
  // Particle identifiers split on "|"; a selection is a 1-based position into this array, and the
  // cases that pass {} instead stand for a table that was never loaded.
  const std::vector<AnsiText> ids = SplitText(ParticleIdSource, "|");
};

TEST_F(ParticleLinesTest, ShapeLinesAndMessages) {
  // The type= value is the identifier at the selected position: 1 gives EXPLOSION_NORMAL, 2
  // EXPLOSION_LARGE, 15 SPELL_MOB, 45 SWEEP. Point and radius text is copied verbatim, blanks
  // included.
  const LineCase cases[] = {
      {"line with initial points",
       [&] { return AddParticleLine({.pointA = "(2,0,2)", .pointB = "(-2,0,-2)", .selection = 1}, ids); },
       "", "line ~ A=(2,0,2);B=(-2,0,-2);type=EXPLOSION_NORMAL"},
      {"line keeps blanks in points",
       [&] { return AddParticleLine({.pointA = "1, 2, 3", .pointB = "4", .selection = 15}, ids); },
       "", "line ~ A=1, 2, 3;B=4;type=SPELL_MOB"},
      {"line A empty", [&] { return AddParticleLine({.pointB = "(1,1,1)", .selection = 1}, ids); },
       "A坐标未填写", ""},
      {"line B empty", [&] { return AddParticleLine({.pointA = "(1,1,1)", .selection = 1}, ids); },
       "B坐标未填写", ""},
      {"circle",
       [&] { return AddParticleCircle({.pointA = "(2,0,2)", .radius = "3", .selection = 45}, ids); },
       "", "circle ~ centre=(2,0,2);r=3;type=SWEEP"},
      {"circle radius empty", [&] { return AddParticleCircle({.pointA = "(2,0,2)", .selection = 45}, ids); },
       "半径未填写", ""},
      {"circle A empty whatever the radius",
       [&] { return AddParticleCircle({.radius = "3", .selection = 45}, ids); }, "A坐标未填写", ""},
      {"function unticked",
       [&] {
         // symmetric is left at its default, so the line says symmetric=false.
         return AddParticleFunction({.startX = "-5", .endX = "5", .expression = "x*x", .selection = 2}, ids);
       },
       "", "f ~ start=-5;end=5;ex=x*x;symmetric=false;type=EXPLOSION_LARGE"},
      {"function ticked",
       [&] {
         return AddParticleFunction(
             {.startX = "-5", .endX = "5", .expression = "x*x", .symmetric = true, .selection = 2}, ids);
       },
       "", "f ~ start=-5;end=5;ex=x*x;symmetric=true;type=EXPLOSION_LARGE"},
      {"function all empty reports start", [&] { return AddParticleFunction({.selection = 1}, ids); },
       "开始X坐标未填写", ""},
      {"function end empty",
       [&] { return AddParticleFunction({.startX = "0", .expression = "x", .selection = 1}, ids); },
       "终止X坐标未填写", ""},
      {"function expression empty",
       [&] { return AddParticleFunction({.startX = "0", .endX = "1", .selection = 1}, ids); },
       "函数表达式未填写", ""},
  };
  // CheckLineCase also requires the attached value to be 0, for lines and messages alike.
  for (const LineCase& c : cases) CheckLineCase(c);
}

TEST_F(ParticleLinesTest, SelectionOutsideTheTableRefusesTheLine) {
  // A selection of 0 (left at its default), 46 past the 45 entries, or any selection on an empty
  // table is refused with NoParticleMessage; the last case shows an empty box is reported before
  // the selection is looked at.
  const LineCase cases[] = {
      {"line, no selection", [&] { return AddParticleLine({.pointA = "a", .pointB = "b"}, ids); },
       NoParticleMessage, ""},
      {"circle past the table",
       [&] { return AddParticleCircle({.pointA = "a", .radius = "1", .selection = 46}, ids); },
       NoParticleMessage, ""},
      {"function, table not loaded",
       [] { return AddParticleFunction({.startX = "0", .endX = "1", .expression = "x", .selection = 1}, {}); },
       NoParticleMessage, ""},
      {"empty box still reported first", [&] { return AddParticleLine({.pointB = "b"}, ids); },
       "A坐标未填写", ""},
  };
  for (const LineCase& c : cases) CheckLineCase(c);
}

TEST(ParticleDelayTest, DelayGoesThroughAnInteger) {
  // Each typed delay and the line it must give: leading blanks are skipped, reading stops at the
  // first non-digit, no digits give 0, a sign is kept, and 2147483648 wraps to the 32-bit minimum.
  const struct {
    const char* typed;
    const char* line;
  } cases[] = {
      {"500", "delay ~ 500"},
      {"abc", "delay ~ 0"},
      {" 20ms", "delay ~ 20"},
      {"007", "delay ~ 7"},
      {"1.9", "delay ~ 1"},
      {"-3", "delay ~ -3"},
      {"+4", "delay ~ 4"},
      {"\xA3\xB1\xA3\xB2", "delay ~ 12"},
      {"2147483648", "delay ~ -2147483648"},
      {" ", "delay ~ 0"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.typed);
    // Only the delay field is filled; a delay needs no selection or table.
    const LineResult r = AddParticleDelay({.delay = c.typed});
    EXPECT_EQ(r.message, "");
    EXPECT_EQ(r.title, c.line);
  }
  // Only an empty field is refused; a lone blank still gives a line with 0, as the last case above
  // shows.
  const LineResult empty = AddParticleDelay({});
  EXPECT_EQ(empty.message, "延迟时间未填写");
  EXPECT_EQ(empty.title, "");
}

}  // namespace
