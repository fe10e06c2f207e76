// The item-hit page's add buttons: emptiness checks, line grammar, target and executor suffixes.
#include "editor/formats/hit_lines.h"

#include <gtest/gtest.h>

#include "editor/formats/skill_lines.h"

namespace {

// An accepted hit line has no message, and attached is 0 because hit lines carry no extra value.
void ExpectLine(const LineResult& r, const AnsiText& title) {
  EXPECT_EQ(r.message, "");
  EXPECT_EQ(r.title, title);
  EXPECT_EQ(r.attached, 0);
}

// attached is not checked when a line is refused.
void ExpectRefused(const LineResult& r, const AnsiText& message) {
  EXPECT_EQ(r.message, message);
  EXPECT_EQ(r.title, "");
}

TEST(HitLines, AudioAndMessageCopyTheTextAndMatchTheSkillPage) {
  ExpectLine(AddHitAudio({"entity.blaze.shoot"}), "audio ~ n=entity.blaze.shoot");
  ExpectLine(AddHitMessage({"你好;a=b"}), "msg ~ m=你好;a=b");
  // A single space counts as filled in; only the empty string is refused.
  ExpectLine(AddHitMessage({" "}), "msg ~ m= ");
  ExpectRefused(AddHitAudio({""}), "请填写音效名");
  ExpectRefused(AddHitMessage({""}), "请填写发送的信息");
  // The hit page and the skill page must produce identical titles for the same text.
  for (const AnsiText text : {"hit", " ", "a b"}) {
    EXPECT_EQ(AddHitAudio({text}).title, AddSkillAudio({text}).title);
    EXPECT_EQ(AddHitMessage({text}).title, AddSkillMessage({text}).title);
  }
}

TEST(HitLines, PushTestsHeightFirstWritesHorizontalFirstAndEndsWithTarget) {
  // The fields are height, then horizontal, then whether the target is self. The title writes dp
  // (horizontal) before dh (height), and false gives @target.
  ExpectLine(AddHitPush({"1", "2", false}), "push ~ dp=2;dh=1 @target");
  ExpectLine(AddHitPush({"1", "2", true}), "push ~ dp=2;dh=1 @self");
  ExpectRefused(AddHitPush({"", "", true}), "推力高未填写");
  // When both are empty, height is checked first, so its message wins over the horizontal one.
  ExpectRefused(AddHitPush({"", "2", false}), "推力高未填写");
  ExpectRefused(AddHitPush({"1", "", false}), "推力水平未填写");
}

TEST(HitLines, ParticleEndsWithTarget) {
  ExpectLine(AddHitParticle({"boom", false}), "particle ~ n=boom @target");
  ExpectLine(AddHitParticle({"boom", true}), "particle ~ n=boom @self");
  ExpectRefused(AddHitParticle({"", true}), "粒子组名未填写");
}

// The command text always gets a leading "/", even when it already has one ("//say hi"). Of
// player, op and console, the first one selected is used.
TEST(HitLines, CommandTakesTheFirstSelectedExecutor) {
  struct Case {
    HitCommandInputs in;
    AnsiText title;
  } const cases[] = {
      {{"不需要/", true, false, false}, "command ~ c=/不需要/;t=player"},
      {{"/say hi", false, true, false}, "command ~ c=//say hi;t=op"},
      {{"kill @p", false, false, true}, "command ~ c=/kill @p;t=console"},
      {{"x", true, true, true}, "command ~ c=/x;t=player"},
      {{"x", false, true, true}, "command ~ c=/x;t=op"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.title);
    ExpectLine(AddHitCommand(c.in), c.title);
  }
}

TEST(HitLines, CommandChecksTheTextBeforeTheExecutorAndIsSilentWithoutOne) {
  ExpectRefused(AddHitCommand({"", true, false, false}), "请填写执行命令");
  ExpectRefused(AddHitCommand({"", false, false, false}), "请填写执行命令");
  // With text but no executor, both message and title are empty, so nothing is added and nothing
  // is reported.
  const LineResult none = AddHitCommand({"say hi", false, false, false});
  EXPECT_EQ(none.message, "");
  EXPECT_EQ(none.title, "");
}

}  // namespace
