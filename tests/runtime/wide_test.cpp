// The GBK conversion at the edge of the controls: characters GBK holds pass byte for byte as the
// lossy conversion gives them, characters it cannot hold are refused rather than turned into "?".
#include "runtime/wide.h"

#include <gtest/gtest.h>

namespace {

TEST(WideTest, TextsGbkHoldsConvertExactlyToTodaysBytes) {
  const struct {
    const wchar_t* text;
    const char* bytes;
  } cases[] = {
      {L"", ""},
      {L"sword_1 ?", "sword_1 ?"},
      {L"剑", "\xBD\xA3"},
      {L"Ω", "\xA6\xB8"},
      {L"м", "\xA7\xDE"},
      {L"é", "\xA8\xA6"},
      {L"€", "\x80"},
      {L"Ａ１（", "\xA3\xC1\xA3\xB1\xA3\xA8"},
      {L"&6火焰剑 Ω€", "&6\xBB\xF0\xD1\xE6\xBD\xA3 \xA6\xB8\x80"},
  };
  for (const auto& c : cases) {
    AnsiText exact = "left over";
    EXPECT_TRUE(ToGbkExactly(c.text, exact)) << c.bytes;
    EXPECT_EQ(exact, c.bytes);
    EXPECT_EQ(FromWide(c.text), c.bytes);
  }
}

TEST(WideTest, CharactersGbkCannotHoldAreRefused) {
  const wchar_t* texts[] = {
      L"剑😀한",  // a surrogate pair and Hangul, which the lossy conversion gives as "???"
      L"😀",
      L"한",
      L"Größe",
      L"ß",
      L"ö",
      L"a\xD800" L"b",  // a lone surrogate
      L"\xDC00",
  };
  for (const wchar_t* text : texts) {
    AnsiText exact = "left over";
    EXPECT_FALSE(ToGbkExactly(text, exact)) << FromWide(text);
    EXPECT_TRUE(exact.empty());
  }
}

}  // namespace
