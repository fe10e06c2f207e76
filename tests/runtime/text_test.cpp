// Text operations on GBK bytes: splitting and searching by character, cutting by byte, numbers.
#include "runtime/text.h"

#include <gtest/gtest.h>

#include <climits>

namespace {

using Pieces = std::vector<AnsiText>;

// Characters whose trail byte is a separator or a letter, the trap for byte-wise searching.
const AnsiText kBarTrail = "皘";     // B0 7C
// The trail byte 0x41 is the letter "A".
const AnsiText kLetterTrail = "癆";  // B0 41

// The trap tests only mean something if these literals are stored as exactly these GBK bytes.
TEST(TextEncoding, TrapCharactersHaveTheTrailBytesTheTestsRelyOn) {
  EXPECT_EQ(kBarTrail, "\xB0\x7C");
  EXPECT_EQ(kLetterTrail, "\xB0\x41");
  EXPECT_EQ(AnsiText("生成"), "\xC9\xFA\xB3\xC9");
}

// A text, its separator, and the pieces SplitText is expected to return.
struct SplitCase {
  const char* name;
  AnsiText text;
  AnsiText separator;
  Pieces pieces;
};

// A separator at the very end adds no empty piece, but one at the start or between two separators
// does. For example, "a||" gives "a", ended by the first "|", and an empty piece ended by the
// second. An empty separator leaves the text whole.
TEST(SplitText, PiecesBetweenSeparators) {
  const SplitCase cases[] = {
      {"plain", "a|b|c", "|", {"a", "b", "c"}},
      {"empty text", "", "|", {}},
      {"no separator", "abc", "|", {"abc"}},
      {"empty piece kept", "a||b", "|", {"a", "", "b"}},
      {"leading separator", "|a", "|", {"", "a"}},
      {"separator at end adds nothing", "a|b|", "|", {"a", "b"}},
      {"only a separator", "|", "|", {""}},
      {"two at end", "a||", "|", {"a", ""}},
      {"trail byte is the separator", kBarTrail + "|x" + kBarTrail, "|",
       {kBarTrail, "x" + kBarTrail}},
      {"chinese labels", "锋利|亡灵杀手|节肢杀手", "|", {"锋利", "亡灵杀手", "节肢杀手"}},
      {"crlf", "第一行\r\n\r\n第三行\r\n", "\r\n", {"第一行", "", "第三行"}},
      {"lone cr and lf are no separator", "a\rb\nc\r\nd", "\r\n", {"a\rb\nc", "d"}},
      {"stray lead byte before crlf", "x\x81\r\ny", "\r\n", {"x\x81", "y"}},
      {"stray lead byte at end", "a|\x81", "|", {"a", "\x81"}},
      {"multi-byte separator after trap", kLetterTrail + "AB" + "c", "AB",
       {kLetterTrail, "c"}},
      {"empty separator", "a|b", "", {"a|b"}},
  };
  for (const SplitCase& c : cases) {
    EXPECT_EQ(SplitText(c.text, c.separator), c.pieces) << c.name;
  }
}

// The trail byte of 皘 is "|". Because the search moves by character, the two characters contain no
// separator at all.
TEST(SplitText, TrailByteSeparatorNeverCutsACharacter) {
  // Byte-wise this would give three pieces and two broken characters.
  Pieces pieces = SplitText(kBarTrail + kBarTrail, "|");
  ASSERT_EQ(pieces.size(), 1u);
  EXPECT_EQ(pieces[0], kBarTrail + kBarTrail);
}

// TextLength counts bytes, so each GBK character of 生成 counts two.
TEST(TextLength, CountsBytes) {
  EXPECT_EQ(TextLength(""), 0);
  EXPECT_EQ(TextLength("abc"), 3);
  EXPECT_EQ(TextLength("生成"), 4);
}

// The count is clamped to the range from 0 to the length. A negative count gives "", and one past
// the end gives the whole text.
TEST(RightOfText, Bounds) {
  const struct {
    int count;
    AnsiText expected;
  } cases[] = {{-1, ""}, {0, ""}, {1, "e"}, {3, "cde"}, {5, "abcde"}, {6, "abcde"}, {INT_MAX, "abcde"}};
  for (const auto& c : cases) EXPECT_EQ(RightOfText("abcde", c.count), c.expected) << c.count;
  EXPECT_EQ(RightOfText("", 3), "");
  // A skill-call title loses its 5-byte prefix "右键 " this way.
  AnsiText title = "右键 a b";
  // "右键 " is 2 + 2 + 1 = 5 bytes, and the title is 8 bytes, so the rightmost 3 bytes give "a b".
  EXPECT_EQ(RightOfText(title, TextLength(title) - 5), "a b");
}

// Start is 1-based. A start of 0 or below reads from the first byte without shortening the count,
// so {0, 2} gives "ab" and {-7, 1} gives "a". A start past the end gives "". INT_MAX for both
// start and count also gives "".
TEST(MiddleOfText, Bounds) {
  const struct {
    int start, count;
    AnsiText expected;
  } cases[] = {
      {1, 2, "ab"}, {3, 1, "c"},  {4, 10, "de"},    {5, 1, "e"},        {6, 1, ""},
      {9, 3, ""},   {2, 0, ""},   {2, -4, ""},      {0, 2, "ab"},       {-7, 1, "a"},
      {1, INT_MAX, "abcde"},      {INT_MAX, INT_MAX, ""},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(MiddleOfText("abcde", c.start, c.count), c.expected) << c.start << "," << c.count;
  }
  // Positions are bytes: one byte of a double-byte character can be taken alone.
  EXPECT_EQ(MiddleOfText("生成", 2, 1), "\xFA");
}

// The result is a 1-based byte position, or -1. The search is case-sensitive, and an empty pattern
// gives -1. Matches are only taken at character starts: in kBarTrail + "|", the "|" that is the
// trail byte at 2 is skipped, giving 3. Starting on that trail byte finds nothing.
TEST(FindInText, PositionsAndAbsence) {
  const struct {
    AnsiText text, what;
    int start, expected;
  } cases[] = {
      {"abcabc", "c", 1, 3},
      {"abcabc", "c", 4, 6},
      {"abcabc", "c", 7, -1},
      {"abcabc", "bc", 0, 2},
      {"abcabc", "C", 1, -1},
      {"abc", "", 1, -1},
      {"", "a", 1, -1},
      {"ab", "abc", 1, -1},
      {"1234567890", "7", 1, 7},
      {"1234567890", "x", 1, -1},
      {kBarTrail + "|", "|", 1, 3},
      {kLetterTrail + "A", "A", 1, 3},
      {kLetterTrail, "A", 1, -1},
      {"生成生成", "成", 1, 3},
      {"生成生成", "成", 4, 7},
      {kBarTrail, "\x7C", 2, -1},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(FindInText(c.text, c.what, c.start), c.expected)
        << "'" << c.what << "' in '" << c.text << "' from " << c.start;
  }
  // Without a start, the search covers the whole text.
  EXPECT_EQ(FindInText("xyz", "z"), 3);
}

// Bytes are taken one at a time. Each byte of the fullwidth ２ and of the Chinese characters is
// non-ASCII and so never found among the digits, which leaves "159".
TEST(FindInText, DigitFilterKeepsOnlyAsciiDigits) {
  // The item generator keeps the bytes of a text that are found in "1234567890".
  AnsiText text = "攻速1.5 ＋２" + kLetterTrail + "9";
  AnsiText digits;
  for (int i = 1; i <= TextLength(text); ++i) {
    AnsiText one = MiddleOfText(text, i, 1);
    if (FindInText("1234567890", one) != -1) digits += one;
  }
  EXPECT_EQ(digits, "159");
}

// Leading whitespace is skipped, including the ideographic space, then at most one sign, then
// digits up to the first non-digit. Fullwidth digits and signs count like ASCII ones. Overflow
// wraps modulo 2^32: 2147483648 gives INT32_MIN, and 4294967297 = 2^32 + 1 gives 1.
TEST(ToInteger, LeadingDecimalInteger) {
  const struct {
    AnsiText text;
    int32_t expected;
  } cases[] = {
      {"500", 500},
      {"abc", 0},
      {" 20ms", 20},
      {"007", 7},
      {"1.9", 1},
      {"-3", -3},
      {"+4", 4},
      {"１２", 12},
      {"2147483648", INT32_MIN},
      {"2147483647", INT32_MAX},
      {"-2147483648", INT32_MIN},
      {"4294967297", 1},
      {" ", 0},
      {"", 0},
      {"\t\r\n\v\f 9", 9},
      {"- 5", 0},
      {"--5", 0},
      {"+-5", 0},
      {"5-3", 5},
      {"－７", -7},
      {"＋８x", 8},
      {"　　３", 3},
      {"１2３", 123},
      {"生成12", 0},
      {"12生成", 12},
      {"65408", 65408},
      {"\x81" "5", 0},
  };
  for (const auto& c : cases) EXPECT_EQ(ToInteger(c.text), c.expected) << "'" << c.text << "'";
}

TEST(ToText, DecimalWithMinus) {
  const struct {
    int32_t value;
    AnsiText expected;
  } cases[] = {{0, "0"},           {7, "7"},
               {-3, "-3"},         {65408, "65408"},
               {INT32_MAX, "2147483647"}, {INT32_MIN, "-2147483648"}};
  for (const auto& c : cases) EXPECT_EQ(ToText(c.value), c.expected);
  // Text produced by ToText reads back to the same value, the extremes included.
  for (int32_t v : {0, 1, -1, 16777215, INT32_MIN, INT32_MAX}) EXPECT_EQ(ToInteger(ToText(v)), v);
}

// ToBytes gives the stored bytes with no terminator, so "" gives an empty array and "a生" gives
// three bytes.
TEST(ToBytes, AllBytesWithoutTerminator) {
  EXPECT_TRUE(ToBytes("").empty());
  EXPECT_EQ(ToBytes("a生"), (ByteArray{'a', 0xC9, 0xFA}));
  EXPECT_EQ(ToBytes("\r\n"), (ByteArray{0x0D, 0x0A}));
}

}  // namespace
