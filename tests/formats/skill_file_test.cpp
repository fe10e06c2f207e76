// The skill file: required inputs in their order, and whole files compared byte for byte.
#include "editor/formats/skill_file.h"

#include <gtest/gtest.h>

namespace {

ByteArray Bytes(const AnsiText& text) { return ByteArray(text.begin(), text.end()); }

// All four required inputs filled, the lightning box ticked and two list lines; the tests below
// change it field by field.
SkillFileInputs Fireball() {
  return {.fileName = "fire",
          .groupName = "Fireball",
          .cooldown = "10",
          .recovery = "还需{cd}秒",
          .lightning = true,
          .lines = {{"delay ~ 500"}, {"msg ~ m=hi"}}};
}

TEST(SkillFileTest, FirstEmptyRequiredInputInCheckOrder) {
  // The check order is file name, group name, recovery, cooldown: with both cooldown and recovery
  // empty the recovery is reported. A lone blank counts as filled, and neither the list nor
  // lightning is required.
  const struct {
    const char* what;
    SkillFileInputs in;
    const char* message;
  } cases[] = {
      {"all empty", {}, "文件名未填写"},
      {"group missing", {.fileName = "f", .cooldown = "1", .recovery = "r"}, "技能组名未填写"},
      {"recovery before cooldown", {.fileName = "f", .groupName = "g"}, "冷却回复未填写"},
      {"cooldown missing", {.fileName = "f", .groupName = "g", .recovery = "r"}, "冷却时间未填写"},
      {"blanks are not empty", {.fileName = " ", .groupName = " ", .cooldown = " ", .recovery = " "}, ""},
      {"list and lightning not required", {.fileName = "f", .groupName = "g", .cooldown = "1", .recovery = "r"}, ""},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(CheckSkillFileInputs(c.in), c.message) << c.what;
  }
}

TEST(SkillFileTest, FireballFileByteForByte) {
  // The recovery text goes inside single quotes after wait:, and a ticked lightning box adds "  -
  // lightning ~" ahead of the list lines.
  EXPECT_EQ(AssembleSkillFile(Fireball()),
            Bytes("\r\n"
                  "#VKT编辑器自动生成 - BY 岚川舟客\r\n"
                  "Fireball:\r\n"
                  "  cooldown: 10\r\n"
                  "  wait: '还需{cd}秒'\r\n"
                  "  Skills:\r\n"
                  "  - lightning ~\r\n"
                  "  - delay ~ 500\r\n"
                  "  - msg ~ m=hi\r\n"));
}

// With lightning unticked and no lines the file ends right after the Skills line.
TEST(SkillFileTest, EmptyListUntickedEndsAtSkills) {
  SkillFileInputs in = Fireball();
  in.lightning = false;
  in.lines.clear();
  const ByteArray file = AssembleSkillFile(in);
  EXPECT_EQ(file, Bytes("\r\n#VKT编辑器自动生成 - BY 岚川舟客\r\nFireball:\r\n  cooldown: 10\r\n"
                        "  wait: '还需{cd}秒'\r\n  Skills:\r\n"));
  // The shared header, spelled out in GBK bytes so that it does not depend on how this test's
  // own literals are encoded: no byte-order mark, CR LF, 36 bytes.
  const ByteArray header{0x0D, 0x0A, 0x23, 0x56, 0x4B, 0x54, 0xB1, 0xE0, 0xBC, 0xAD, 0xC6, 0xF7,
                         0xD7, 0xD4, 0xB6, 0xAF, 0xC9, 0xFA, 0xB3, 0xC9, 0x20, 0x2D, 0x20, 0x42,
                         0x59, 0x20, 0xE1, 0xB0, 0xB4, 0xA8, 0xD6, 0xDB, 0xBF, 0xCD, 0x0D, 0x0A};
  // Guards the prefix comparison below against a file shorter than the 36 header bytes.
  ASSERT_GE(file.size(), header.size());
  EXPECT_EQ(ByteArray(file.begin(), file.begin() + static_cast<std::ptrdiff_t>(header.size())),
            header);
}

// Only the recovery text is escaped: each single quote inside it is doubled. The group name, the
// cooldown with its blanks and the list line are copied as they are, and the line's attached 7
// appears nowhere.
TEST(SkillFileTest, RecoveryQuotesAreDoubledAndEverythingElseVerbatim) {
  SkillFileInputs in{.fileName = "q",
                     .groupName = "It's",
                     .cooldown = " 1.5 ",
                     .recovery = "it's '{cd}'",
                     .lines = {{"msg ~ m=it's", 7}}};
  EXPECT_EQ(AssembleSkillFile(in),
            Bytes("\r\n#VKT编辑器自动生成 - BY 岚川舟客\r\nIt's:\r\n  cooldown:  1.5 \r\n"
                  "  wait: 'it''s ''{cd}'''\r\n  Skills:\r\n  - msg ~ m=it's\r\n"));
}

}  // namespace
