// The skill page's add buttons: first-empty-box messages in check order and the assembled lines.
#include "editor/formats/skill_lines.h"

#include <gtest/gtest.h>

#include "editor/formats/vocabulary.h"
#include "runtime/text.h"
#include "tests/formats/line_case.h"

namespace {

TEST(SkillLinesTest, LinesAndMessages) {
  // Each add button checks its boxes in a fixed order and gives either a message or a line, never
  // both. Push writes its horizontal value before its height although height is checked first;
  // near puts the range text after the damage, verbatim.
  const LineCase cases[] = {
      {"audio", [] { return AddSkillAudio({.sound = "entity.blaze.shoot"}); }, "",
       "audio ~ n=entity.blaze.shoot"},
      {"audio empty", [] { return AddSkillAudio({}); }, "请填写音效名", ""},
      {"message keeps a lone blank", [] { return AddSkillMessage({.text = " "}); }, "",
       "msg ~ m= "},
      {"message empty", [] { return AddSkillMessage({}); }, "请填写发送的信息", ""},
      {"delay as typed", [] { return AddSkillDelay({.delay = "abc"}); }, "", "delay ~ abc"},
      {"delay not converted", [] { return AddSkillDelay({.delay = "1.5"}); }, "", "delay ~ 1.5"},
      {"delay empty", [] { return AddSkillDelay({}); }, "延迟时间未填写", ""},
      {"particle call", [] { return AddSkillParticle({.group = "RingFx"}); }, "",
       "particle ~ n=RingFx"},
      {"particle call empty", [] { return AddSkillParticle({}); }, "粒子组名未填写", ""},
      {"push", [] { return AddSkillPush({.height = "1", .horizontal = "2"}); }, "",
       "push ~ dp=2;dh=1"},
      {"push both empty reports height", [] { return AddSkillPush({}); }, "推力高未填写", ""},
      {"push horizontal empty", [] { return AddSkillPush({.height = "1"}); }, "推力水平未填写", ""},
      {"near with initial range", [] { return AddSkillNear({.range = "x=10;y=10;z=10", .damage = "5"}); },
       "", "near ~ d=5;x=10;y=10;z=10"},
      {"near range emptied", [] { return AddSkillNear({.damage = "5"}); }, "范围未填写", ""},
      {"near both empty reports range", [] { return AddSkillNear({}); }, "范围未填写", ""},
      {"near damage empty", [] { return AddSkillNear({.range = "x=1"}); }, "伤害未填写", ""},
      {"reach", [] { return AddSkillReach({.radius = "3", .damage = "4"}); }, "", "reach ~ r=3;d=4"},
      {"reach both empty reports radius", [] { return AddSkillReach({}); }, "半径未填写", ""},
      {"reach damage empty", [] { return AddSkillReach({.radius = "3"}); }, "伤害未填写", ""},
  };
  // CheckLineCase traces each case by its name, so a failure points at the row.
  for (const LineCase& c : cases) CheckLineCase(c);
}

TEST(SkillLinesTest, CommandExecutorSuffix) {
  // A slash is always put before the command, even one that already starts with a slash. The
  // suffix comes from the ticked executor: with op and console both ticked, op wins. With none
  // ticked neither a message nor a line comes back, but an empty command is still reported first.
  const LineCase cases[] = {
      {"initial text, player",
       [] { return AddSkillCommand({.command = "不需要/", .player = true}); }, "",
       "command ~ c=/不需要/;t=player"},
      {"typed slash kept behind ours, op",
       [] { return AddSkillCommand({.command = "/say hi", .op = true}); }, "",
       "command ~ c=//say hi;t=op"},
      {"console", [] { return AddSkillCommand({.command = "time set day", .console = true}); }, "",
       "command ~ c=/time set day;t=console"},
      {"first selected decides",
       [] { return AddSkillCommand({.command = "x", .op = true, .console = true}); }, "",
       "command ~ c=/x;t=op"},
      {"empty command reported whatever is selected", [] { return AddSkillCommand({}); },
       "请填写执行命令", ""},
      {"no executor selected: nothing at all", [] { return AddSkillCommand({.command = "x"}); }, "",
       ""},
  };
  for (const LineCase& c : cases) CheckLineCase(c);
}

TEST(SkillLinesTest, LaunchTakesIdentifierOfSelection) {
  // Projectile identifiers split on "|", looked up by 1-based selection.
  const std::vector<AnsiText> ids = SplitText(ProjectileIdSource, "|");
  // Positions 14 and 16 share one label yet give different identifiers, so the line is built from
  // the position, not the label. Damage is copied as typed and only an empty damage becomes 0; a
  // lone blank stays a blank. Selection 0, 19 against the 18 entries, and an empty table each give
  // NoProjectileMessage, even with damage filled.
  const LineCase cases[] = {
      {"empty damage is 0", [&] { return AddSkillLaunch({.selection = 1}, ids); }, "",
       "launch ~ type=Arrow;d=0"},
      {"typed damage", [&] { return AddSkillLaunch({.damage = "12", .selection = 1}, ids); }, "",
       "launch ~ type=Arrow;d=12"},
      {"first of two equal labels", [&] { return AddSkillLaunch({.selection = 14}, ids); }, "",
       "launch ~ type=SplashPotion;d=0"},
      {"second of two equal labels", [&] { return AddSkillLaunch({.selection = 16}, ids); }, "",
       "launch ~ type=ThrownPotion;d=0"},
      {"last", [&] { return AddSkillLaunch({.damage = " ", .selection = 18}, ids); }, "",
       "launch ~ type=WitherSkull;d= "},
      {"no selection", [&] { return AddSkillLaunch({.damage = "1", .selection = 0}, ids); },
       NoProjectileMessage, ""},
      {"past the table", [&] { return AddSkillLaunch({.selection = 19}, ids); }, NoProjectileMessage,
       ""},
      {"table not loaded", [] { return AddSkillLaunch({.selection = 1}, {}); }, NoProjectileMessage,
       ""},
  };
  // No box is required on this page, so the selection alone decides between a line and the
  // message.
  for (const LineCase& c : cases) CheckLineCase(c);
}

}  // namespace
