// The item file: required inputs, every line kind in its order, and the level digits.
#include "editor/formats/item_file.h"

#include <gtest/gtest.h>

#include "editor/formats/item_lines.h"
#include "editor/formats/vocabulary.h"
#include "runtime/text.h"
#include "tests/formats/sword_example.h"

namespace {

// The header every assembled file starts with, as source text; its bytes are checked separately
// below.
const char kHeader[] = "\r\n#VKT编辑器自动生成 - BY 岚川舟客\r\n";

// Passes the same enchantment and particle tables to both CheckItemFileInputs and
// AssembleItemFile, so tests see the table lookups that the page uses.
class ItemFile : public ::testing::Test {
 protected:
  // The four boxes the generator requires: file a, identifier k, name n, ID 1.
  static ItemFileInputs Minimal() {
    ItemFileInputs in;
    in.fileName = "a";
    in.identifier = "k";
    in.name = "n";
    in.id = "1";
    return in;
  }

  // Copies the bytes into a std::string so they can be compared byte for byte with string
  // literals.
  std::string Assemble(const ItemFileInputs& in) const {
    const ByteArray bytes = AssembleItemFile(in, enchantmentIds_, particleIds_);
    return std::string(bytes.begin(), bytes.end());
  }

  // Returns an empty text when the inputs are accepted; otherwise it returns the message for the
  // first problem found.
  AnsiText Check(const ItemFileInputs& in) const {
    return CheckItemFileInputs(in, enchantmentIds_, particleIds_);
  }

  // The file of Minimal() up to "  Skills:", for tests that only add to its end.
  static std::string MinimalText() {
    // Skills: comes last, so tests that add skill calls simply append their lines.
    return std::string(kHeader) + "k:\r\n  name: 'n'\r\n  id: 1\r\n  Options:\r\n  Skills:\r\n";
  }

  // Positions into these tables are 1-based. For enchantments 1 to 30 are valid and 0 and 31 are
  // refused; for particles 1 to 45 are valid and 46 is refused.
  const std::vector<AnsiText> enchantmentIds_ = SplitText(EnchantmentIdSource, "|");
  const std::vector<AnsiText> particleIds_ = SplitText(ParticleIdSource, "|");
};

TEST_F(ItemFile, WorkedExampleSwordIsByteExact) {
  ItemFileInputs in;
  in.fileName = "sword";
  in.identifier = "fire_sword";
  in.name = "火焰之剑";
  in.id = "276";
  in.lore = "第一行\r\n第二行";
  in.unbreakable = true;
  in.damage = "10";
  // Each entry is a title and its attached table position.
  in.enchantments = {{"锋利:5", 6}};
  in.skillCalls = {{"右键 fireball", 2}};
  in.hitEnabled = true;
  in.lightningTarget = true;
  in.lineParticle = 1;
  in.hitLines = {"msg ~ m=hit"};

  EXPECT_EQ(Check(in), "");
  EXPECT_EQ(Assemble(in), kSwordItemFile);
}

TEST_F(ItemFile, HeaderIsTheGbkBytes) {
  const std::string text = Assemble(Minimal());
  const std::string header =
      "\r\n#VKT\xB1\xE0\xBC\xAD\xC6\xF7\xD7\xD4\xB6\xAF\xC9\xFA\xB3\xC9 - BY "
      "\xE1\xB0\xB4\xA8\xD6\xDB\xBF\xCD\r\n";
  // Guards the length of the literal: 6 + 14 + 6 + 8 + 2 = 36 bytes, so the substr covers the
  // whole header.
  ASSERT_EQ(header.size(), 36u);
  EXPECT_EQ(text.substr(0, header.size()), header);
}

TEST_F(ItemFile, OnlyTheFourRequiredBoxes) {
  EXPECT_EQ(Check(Minimal()), "");
  EXPECT_EQ(Assemble(Minimal()), MinimalText());
}

TEST_F(ItemFile, RequiredBoxesAreReportedFirstEmptyFirst) {
  struct Case {
    const char* fileName;
    const char* identifier;
    const char* name;
    const char* id;
    const char* message;
  } const cases[] = {
      {"", "", "", "", "文件名未填写"},
      {"", "k", "n", "1", "文件名未填写"},
      {"a", "", "", "", "武器标识未填写"},
      {"a", "", "n", "1", "武器标识未填写"},
      {"a", "k", "", "", "武器名未填写"},
      {"a", "k", "", "1", "武器名未填写"},
      {"a", "k", "n", "", "武器ID未填写"},
      {" ", " ", " ", " ", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.message);
    ItemFileInputs in;
    in.fileName = c.fileName;
    in.identifier = c.identifier;
    in.name = c.name;
    in.id = c.id;
    EXPECT_EQ(Check(in), c.message);
  }
}

// The text is split only at CR LF pairs, so a lone CR or LF stays inside a line. One trailing CR
// LF adds no line: "a\r\n" gives just 'a', while "\r\n" gives one empty line. An empty lore writes
// no lore block.
TEST_F(ItemFile, LoreIsSplitAtCrLf) {
  struct Case {
    const char* lore;
    const char* lines;
  } const cases[] = {
      {"a\r\n\r\nb", "  lore:\r\n  - 'a'\r\n  - ''\r\n  - 'b'\r\n"},
      {"a\r\n", "  lore:\r\n  - 'a'\r\n"},
      {"a\r\n\r\n", "  lore:\r\n  - 'a'\r\n  - ''\r\n"},
      {"\r\n", "  lore:\r\n  - ''\r\n"},
      {" ", "  lore:\r\n  - ' '\r\n"},
      {"a\rb\nc", "  lore:\r\n  - 'a\rb\nc'\r\n"},
      {"", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.lore);
    ItemFileInputs in = Minimal();
    in.lore = c.lore;
    EXPECT_EQ(Assemble(in), std::string(kHeader) + "k:\r\n  name: 'n'\r\n  id: 1\r\n" + c.lines +
                                "  Options:\r\n  Skills:\r\n");
  }
}

// Unescaped, one quote would end the YAML scalar early and the plugin could not read the file.
TEST_F(ItemFile, QuotesInNameAndLoreAreDoubled) {
  ItemFileInputs in = Minimal();
  in.name = "it's";
  in.lore = "it's\r\n''\r\n'";
  // The identifier and the id are written without quotes, so their quotes are not doubled.
  in.identifier = "o'k";
  in.id = "1'";
  EXPECT_EQ(Assemble(in), std::string(kHeader) +
                              "o'k:\r\n  name: 'it''s'\r\n  id: 1'\r\n"
                              "  lore:\r\n  - 'it''s'\r\n  - ''''''\r\n  - ''''\r\n"
                              "  Options:\r\n  Skills:\r\n");
}

TEST_F(ItemFile, OptionsThenAttributesInFixedOrder) {
  ItemFileInputs in = Minimal();
  // The Options lines come out in a fixed order, whatever order the fields are set in.
  in.hidePotionEffects = in.hideAttributes = in.hideUnbreakable = in.hideEnchants =
      in.unbreakable = true;
  in.luck = "6";
  in.armor = "5";
  in.moveSpeed = "0.2";
  in.maxHealth = "4";
  // A single space is written, which gives two spaces after "~"; only empty attributes are left
  // out.
  in.attackSpeed = " ";
  in.damage = "10";
  EXPECT_EQ(Assemble(in), std::string(kHeader) +
                              "k:\r\n  name: 'n'\r\n  id: 1\r\n  Options:\r\n"
                              "  - UNBREAKABLE ~ true\r\n"
                              "  - HIDE_ENCHANTS ~ true\r\n"
                              "  - HIDE_UNBREAKABLE ~ true\r\n"
                              "  - HIDE_ATTRIBUTES ~ true\r\n"
                              "  - HIDE_POTION_EFFECTS ~ true\r\n"
                              "  - DAMAGE ~ 10\r\n"
                              "  - ATTACK_SPEED ~  \r\n"
                              "  - MAX_HEALTH ~ 4\r\n"
                              "  - MOVE_SPEED ~ 0.2\r\n"
                              "  - ARMOR_VALUE ~ 5\r\n"
                              "  - LUCK_VALUE ~ 6\r\n"
                              "  Skills:\r\n");
}

TEST_F(ItemFile, EnchantmentsTakeTheIdentifierFromTheAttachedPosition) {
  ItemFileInputs in = Minimal();
  // The position chooses the identifier, and DigitsOf turns the title into the level: III gives
  // null, -2 gives 2 and 1.5 gives 15. Position 30 is the last valid one.
  in.enchantments = {{"锋利:5", 6}, {"耐久:III", 11}, {"锋利:-2", 6}, {"锋利:1.5", 6},
                     {"水下速掘:1", 30}, {"力量 (弓):2", 1}};
  EXPECT_EQ(Assemble(in), std::string(kHeader) +
                              "k:\r\n  name: 'n'\r\n  id: 1\r\n  Options:\r\n"
                              "  Enchantment:\r\n"
                              "  - DAMAGE_ALL ~ 5\r\n"
                              "  - DURABILITY ~ null\r\n"
                              "  - DAMAGE_ALL ~ 2\r\n"
                              "  - DAMAGE_ALL ~ 15\r\n"
                              "  - WATER_WORKER ~ 1\r\n"
                              "  - ARROW_DAMAGE ~ 2\r\n"
                              "  Skills:\r\n");
}

TEST_F(ItemFile, SkillCallsDropTheButtonPrefix) {
  ItemFileInputs in = Minimal();
  // The five-byte button prefix is dropped. Attached 1 gives @LEFT, while 2 and 0 both give
  // @RIGHT, and the quote is not doubled.
  in.skillCalls = {{AddSkillGroupCall({"fireball", true}).title, 1},
                   {AddSkillGroupCall({"a b", false}).title, 2},
                   {"右键 雷电'", 0}};
  EXPECT_EQ(Assemble(in), MinimalText() +
                              "  - skill ~ n=fireball @LEFT\r\n"
                              "  - skill ~ n=a b @RIGHT\r\n"
                              "  - skill ~ n=雷电' @RIGHT\r\n");
}

TEST_F(ItemFile, HeatSectionOnlyWhenEnabled) {
  ItemFileInputs in = Minimal();
  in.lightningTarget = in.lightningSelf = in.particleLine = true;
  in.lineParticle = 26;
  in.hitLines = {"msg ~ m=hit"};
  // With hitEnabled false, every Heat input is ignored and no Heat section is written.
  EXPECT_EQ(Assemble(in), MinimalText());

  ItemFileInputs alone = Minimal();
  alone.hitEnabled = true;
  // hitEnabled on its own writes an empty Heat: header.
  EXPECT_EQ(Assemble(alone), MinimalText() + "  Heat:\r\n");
}

TEST_F(ItemFile, HeatLinesAlwaysInTheirOrder) {
  ItemFileInputs in = Minimal();
  in.hitEnabled = true;
  in.hitLines = {"push ~ dp=2;dh=1 @self", "command ~ c=/不需要/;t=player"};
  in.particleLine = true;
  in.lineParticle = 26;
  in.lightningSelf = true;
  in.lightningTarget = true;
  // The order is lightning on target, lightning on self, the particle line, then the hit lines as
  // given. Position 26 becomes FLAME.
  EXPECT_EQ(Assemble(in), MinimalText() +
                              "  Heat:\r\n"
                              "  - lightning ~ @target\r\n"
                              "  - lightning ~ @self\r\n"
                              "  - line ~ t=FLAME\r\n"
                              "  - push ~ dp=2;dh=1 @self\r\n"
                              "  - command ~ c=/不需要/;t=player\r\n");

  in.lightningTarget = false;
  in.hitLines.clear();
  // Position 45 is the last particle, SWEEP.
  in.lineParticle = 45;
  EXPECT_EQ(Assemble(in), MinimalText() +
                              "  Heat:\r\n  - lightning ~ @self\r\n  - line ~ t=SWEEP\r\n");
}

// Positions never come out of range from the page; if they do, the file is refused rather than
// written without the entry, and assembling anyway never reads past the arrays.
TEST_F(ItemFile, PositionsOutsideTheTablesAreRefused) {
  // 0, -1, 31 and 1000 fall outside 1 to 30. Check refuses the file, and Assemble skips only the
  // bad entry.
  for (const int32_t bad : {0, -1, 31, 1000}) {
    SCOPED_TRACE(bad);
    ItemFileInputs in = Minimal();
    in.enchantments = {{"锋利:5", 6}, {"x:1", bad}};
    EXPECT_EQ(Check(in), "附魔无效");
    EXPECT_EQ(Assemble(in), std::string(kHeader) +
                                "k:\r\n  name: 'n'\r\n  id: 1\r\n  Options:\r\n"
                                "  Enchantment:\r\n  - DAMAGE_ALL ~ 5\r\n  Skills:\r\n");
  }
  for (const int32_t bad : {0, -1, 46}) {
    SCOPED_TRACE(bad);
    ItemFileInputs in = Minimal();
    in.hitEnabled = true;
    in.particleLine = true;
    in.lineParticle = bad;
    EXPECT_EQ(Check(in), "牵线粒子无效");
    EXPECT_EQ(Assemble(in), MinimalText() + "  Heat:\r\n");
    // The particle position is checked only when particleLine and hitEnabled are both set.
    in.particleLine = false;
    EXPECT_EQ(Check(in), "");
    in.particleLine = true;
    in.hitEnabled = false;
    EXPECT_EQ(Check(in), "");
  }
  // A missing required box is reported ahead of a bad enchantment position.
  ItemFileInputs emptyFirst = Minimal();
  emptyFirst.id.clear();
  emptyFirst.enchantments = {{"x:1", 0}};
  EXPECT_EQ(Check(emptyFirst), "武器ID未填写");
}

// A fullwidth digit is not ASCII and is dropped. No digits at all gives "null", and leading zeros
// are kept ("007").
TEST(DigitsOf, KeepsOnlyAsciiDigitsInOrder) {
  struct Case {
    const char* text;
    const char* digits;
  } const cases[] = {
      {"锋利:5", "5"},
      {"5", "5"},
      {"耐久:III", "null"},
      {"III", "null"},
      {"锋利:-2", "2"},
      {"-2", "2"},
      {"锋利:1.5", "15"},
      {"1.5", "15"},
      {"锋利: 1 0", "10"},
      {"锋利:５", "null"},
      {"", "null"},
      {"力量 (弓):007", "007"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(DigitsOf(c.text), c.digits);
  }
}

}  // namespace
