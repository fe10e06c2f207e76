// The file-name rule of the generators and the output path built from a typed name.
#include "editor/formats/file_name.h"

#include <gtest/gtest.h>

namespace {

TEST(FileNameTest, PlainNamesAreAccepted) {
  const char* names[] = {
      "fire",
      "fire.yml",        // becomes fire.yml.yml; the extension is not checked
      "火球",
      "技能 1",
      " ",
      "...a",
      "CONSOLE",
      "COM0",            // only COM1-COM9 are devices
      "LPT10",
      "xCON",
      "NUL_",
      "CON_1.txt",
      "\x95\x5C",        // a GBK character whose trail byte is "\\"
      "\x81\x7C\xFE\xFE",  // one whose trail byte is "|", then the last GBK code
      "\x81\x40",        // the lowest trail byte
  };
  for (const char* name : names) EXPECT_TRUE(IsPlainFileName(name)) << name;
}

TEST(FileNameTest, NamesLeavingTheFolderOrNamingDevicesAreRefused) {
  const AnsiText names[] = {
      "", ".", "..",
      "a\\b", "..\\..\\evil", "a/b", "c:x", "C:\\x", "a*", "a?", "a\"b", "<a", "a>", "a|b",
      "tab\tname", "nl\n", AnsiText("nul\0byte", 8), "del\x7F",
      "CON", "con", "Con", "PRN", "AUX", "NUL", "COM1", "com9", "LPT1", "lpt9",
      "CON.txt", "nul.yml", "aux.tar.gz", "CON ", "com3  .x", "LPT5.",
      "\x81\x5C\x5C",    // a GBK character, then a real "\\"
      "\x81/",           // "/" can never be a trail byte, so it stands on its own
      "\xFF\x5C",        // 0xFF leads nothing
      "\x80\x7C",        // neither does 0x80
  };
  for (const AnsiText& name : names) EXPECT_FALSE(IsPlainFileName(name)) << name;
}

TEST(FileNameTest, OutputPathAppendsExtensionToTheTypedName) {
  EXPECT_EQ(OutputFilePath(L"C:\\VKT\\Vekthorn\\Skills\\", L"fire"),
            L"C:\\VKT\\Vekthorn\\Skills\\fire.yml");
  EXPECT_EQ(OutputFilePath(L"C:\\VKT\\Vekthorn\\Skills\\", L"fire.yml"),
            L"C:\\VKT\\Vekthorn\\Skills\\fire.yml.yml");
  EXPECT_EQ(OutputFilePath(L"D:\\VKT 한글 Größe\\Vekthorn\\Particles\\", L"环"),
            L"D:\\VKT 한글 Größe\\Vekthorn\\Particles\\环.yml");
}

}  // namespace
