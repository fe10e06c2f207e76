// The item page's add buttons: enchantment items and skill-group call items.
#include "editor/formats/item_lines.h"

#include <gtest/gtest.h>

namespace {

// Pairs each input with the complete LineResult it should produce.
struct EnchantmentCase {
  EnchantmentInputs in;
  LineResult expected;
};

TEST(AddEnchantment, TitleIsLabelColonLevelAndAttachedIsThePosition) {
  // The inputs are level, label and position. The level is checked first, so empty level and label
  // together give the level message, with attached 0.
  const EnchantmentCase cases[] = {
      {{"5", "锋利", 6}, {"", "锋利:5", 6}},
      {{"III", "力量 (弓)", 1}, {"", "力量 (弓):III", 1}},
      {{" ", "锋利", 6}, {"", "锋利: ", 6}},
      {{"", "锋利", 6}, {"请填写附魔等级", "", 0}},
      {{"", "", 0}, {"请填写附魔等级", "", 0}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.in.level + "|" + c.in.label);
    const LineResult r = AddEnchantment(c.in);
    EXPECT_EQ(r.message, c.expected.message);
    EXPECT_EQ(r.title, c.expected.title);
    EXPECT_EQ(r.attached, c.expected.attached);
  }
}

TEST(AddSkillGroupCall, PrefixesTheButtonAndAttachesIt) {
  struct Case {
    SkillGroupCallInputs in;
    LineResult expected;
  } const cases[] = {
      {{"fireball", false}, {"", "右键 fireball", 2}},
      {{"fireball", true}, {"", "左键 fireball", 1}},
      {{"a b", false}, {"", "右键 a b", 2}},
      {{"", true}, {"请填写技能组名", "", 0}},
      {{"", false}, {"请填写技能组名", "", 0}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.in.name);
    const LineResult r = AddSkillGroupCall(c.in);
    EXPECT_EQ(r.message, c.expected.message);
    EXPECT_EQ(r.title, c.expected.title);
    EXPECT_EQ(r.attached, c.expected.attached);
  }
}

// The item file drops exactly five bytes, so the prefixes must be these GBK bytes.
TEST(AddSkillGroupCall, PrefixesAreFiveGbkBytes) {
  // The two prefixes differ only in their first four bytes, and both end in a space before the
  // name.
  EXPECT_EQ(AddSkillGroupCall({"x", true}).title, "\xD7\xF3\xBC\xFC\x20x");
  EXPECT_EQ(AddSkillGroupCall({"x", false}).title, "\xD3\xD2\xBC\xFC\x20x");
}

}  // namespace
