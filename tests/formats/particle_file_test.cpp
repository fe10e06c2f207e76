// The particle file: required inputs in their order, and whole files compared byte for byte.
#include "editor/formats/particle_file.h"

#include <gtest/gtest.h>

namespace {

// Turns expected text into the byte array AssembleParticleFile returns, copying each char
// unchanged, so a file is compared byte for byte with its CR LF endings.
ByteArray Bytes(const AnsiText& text) { return ByteArray(text.begin(), text.end()); }

// Every required input is filled here, so each test starts from inputs that pass the checks and
// changes or empties only the fields it is about.
ParticleFileInputs Ring() {
  return {.fileName = "ring",
          .groupName = "RingFx",
          .origin = "(0,0,0)",
          .amount = "5",
          .speed = "0.1",
          .precision = "20",
          .circlePrecision = "36",
          .lines = {{"circle ~ centre=(2,0,2);r=3;type=FLAME"}, {"delay ~ 500"}}};
}

// Expected file up to and including the Effect line. The offsets and range come from no input:
// they read 0 and 10 in every expected file here.
const char kRingHead[] =
    "\r\n"
    "#VKT编辑器自动生成 - BY 岚川舟客\r\n"
    "RingFx:\r\n"
    "  origin: (0,0,0)\r\n"
    "  amount: 5\r\n"
    "  offsetX: 0\r\n"
    "  offsetY: 0\r\n"
    "  offsetZ: 0\r\n"
    "  speed: 0.1\r\n"
    "  range: 10\r\n"
    "  precision: 20\r\n"
    "  circlePrecision: 36\r\n"
    "  Effect:\r\n";

TEST(ParticleFileTest, FirstEmptyRequiredInputInCheckOrder) {
  const ParticleFileInputs full = Ring();
  // Each required field as a member pointer with its message, listed in the order the check must
  // visit them.
  const struct {
    AnsiText ParticleFileInputs::*box;
    const char* message;
  } boxes[] = {
      {&ParticleFileInputs::fileName, "文件名未填写"},
      {&ParticleFileInputs::groupName, "粒子组名未填写"},
      {&ParticleFileInputs::origin, "坐标轴原点未填写"},
      {&ParticleFileInputs::amount, "密集数未填写"},
      {&ParticleFileInputs::speed, "扩散速度未填写"},
      {&ParticleFileInputs::precision, "粒子密度未填写"},
      {&ParticleFileInputs::circlePrecision, "画圆密度未填写"},
  };
  EXPECT_EQ(CheckParticleFileInputs(full), "");
  // Emptying box i and every box after it must report box i: earlier boxes win.
  for (size_t i = 0; i < std::size(boxes); ++i) {
    ParticleFileInputs in = full;
    // Example: for i = 2 the origin and every later field are cleared while both names stay, so
    // the origin's message must win over the four after it.
    for (size_t j = i; j < std::size(boxes); ++j) (in.*boxes[j].box).clear();
    EXPECT_EQ(CheckParticleFileInputs(in), boxes[i].message) << "from box " << i + 1;
    in = full;
    (in.*boxes[i].box).clear();
    EXPECT_EQ(CheckParticleFileInputs(in), boxes[i].message) << "only box " << i + 1;
  }
  // As the window opens, with only the two names typed: the origin holds its initial text.
  EXPECT_EQ(CheckParticleFileInputs({.fileName = "ring", .groupName = "RingFx", .origin = "(0,0,0)"}),
            "密集数未填写");
}

TEST(ParticleFileTest, RingFileByteForByte) {
  EXPECT_EQ(AssembleParticleFile(Ring()),
            Bytes(AnsiText(kRingHead) +
                  "  - circle ~ centre=(2,0,2);r=3;type=FLAME\r\n"
                  "  - delay ~ 500\r\n"));
}

TEST(ParticleFileTest, EmptyListEndsAtEffect) {
  ParticleFileInputs in = Ring();
  in.lines.clear();
  // With no list lines the file ends right after the Effect line's CR LF.
  EXPECT_EQ(AssembleParticleFile(in), Bytes(kRingHead));
}

TEST(ParticleFileTest, ValuesAreCopiedVerbatim) {
  ParticleFileInputs in = Ring();
  in.amount = " ";
  in.groupName = "环'形";
  in.lines.clear();
  AnsiText expected = kRingHead;
  // A blank amount is written as it is: "  amount: 5" (11 chars) becomes "  amount:  ", the
  // separating blank followed by the blank value.
  expected.replace(expected.find("  amount: 5"), 11, "  amount:  ");
  // Only the six chars of RingFx are replaced, keeping the colon; the quote in the group name is
  // neither quoted nor doubled.
  expected.replace(expected.find("RingFx:"), 6, "环'形");
  EXPECT_EQ(AssembleParticleFile(in), Bytes(expected));
}

}  // namespace
