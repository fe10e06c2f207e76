// The check of an edited INI copy: a cut anywhere fails it, and so does a value other than the new
// one; what the profile functions change when they write the file anew does not.
#include "runtime/ini_check.h"

#include <gtest/gtest.h>

namespace {

// The original file the keep cases are checked against. It holds a comment line, blanks around one
// "=", an empty line and a GBK value, so the cases can tell what the profile functions change when
// they write the file anew from content that was lost.
const AnsiText kOld =
    "; colours of the editor\r\n"
    "[color]\r\n"
    "font=0\r\n"
    "size = 12\r\n"
    "\r\n"
    "[window]\r\n"
    "name=环境\r\n"
    "last=yyyyyyyy\r\n";

// One edited file, and whether IsWholeIniEdit is expected to accept it against kOld when [color]
// font is set to "1113968".
struct KeepCase {
  const char* name;
  AnsiText after;
  bool keeps;
};

// Accepted files differ from kOld only in the font value, in blanks inside brackets or around "=",
// and in dropped empty lines. A file cut short, a lost line or comment, or lines moved to another
// place or section are rejected.
TEST(IsWholeIniEdit, TheNewValueInPlaceOfTheOldKeepsTheRest) {
  const KeepCase cases[] = {
      {"value replaced in place", "; colours of the editor\r\n[color]\r\nfont=1113968\r\nsize = 12\r\n\r\n"
                                  "[window]\r\nname=环境\r\nlast=yyyyyyyy\r\n",
       true},
      {"written anew: blanks and empty lines dropped",
       "; colours of the editor\r\n[ color ]\r\nfont=1113968\r\nsize=12\r\n[window]\r\nname = 环境\r\n"
       "last=yyyyyyyy\r\n",
       true},
      {"cut inside the new value", "; colours of the editor\r\n[color]\r\nfont=111", false},
      {"empty", "", false},
      {"cut inside the last value", "; colours of the editor\r\n[color]\r\nfont=1113968\r\nsize=12\r\n"
                                    "[window]\r\nname=环境\r\nlast=yyyy",
       false},
      {"last line missing", "; colours of the editor\r\n[color]\r\nfont=1113968\r\nsize=12\r\n"
                            "[window]\r\nname=环境\r\n",
       false},
      {"a line of another section lost", "; colours of the editor\r\n[color]\r\nfont=1113968\r\n"
                                         "size=12\r\n[window]\r\nlast=yyyyyyyy\r\n",
       false},
      {"the comment lost", "[color]\r\nfont=1113968\r\nsize=12\r\n[window]\r\nname=环境\r\n"
                           "last=yyyyyyyy\r\n",
       false},
      {"lines in another order", "; colours of the editor\r\n[color]\r\nfont=1113968\r\n[window]\r\n"
                                 "last=yyyyyyyy\r\nname=环境\r\nsize=12\r\n",
       false},
  };
  // Each case carries its name, so a failure shows which one broke.
  for (const KeepCase& c : cases) {
    EXPECT_EQ(IsWholeIniEdit(kOld, c.after, "color", "font", "1113968"), c.keeps) << c.name;
  }
}

// Unlike KeepCase, this case gives every argument, so the old text, section, key and value change
// from case to case.
struct EditCase {
  const char* name;
  AnsiText before, after, section, key, value;
  bool whole;
};

TEST(IsWholeIniEdit, OnlyTheKeysOwnLineInItsOwnSectionMayChange) {
  // The key font sits in both sections with different values, so the check has to tell the
  // [window] line from the [color] one.
  const AnsiText two = "[window]\r\nfont=5\r\n[color]\r\nfont=0\r\n";
  // "昡" is C0 5D: its trail byte is "]", which must not end the section's name.
  const AnsiText odd = "\xC0\x5D";
  // Section and key match regardless of case. An empty old text stands for a file that did not
  // exist, which must then hold the new key. A key with no "=" may gain a value, and the value "
  // 1" is accepted against "font = 1", so blanks around it are not compared.
  const EditCase cases[] = {
      {"the same key in another section is another setting", two,
       "[window]\r\n[color]\r\nfont=1\r\n", "color", "font", "1", false},
      {"the other section's key kept", two, "[window]\r\nfont=5\r\n[color]\r\nfont=1\r\n",
       "color", "font", "1", true},
      {"only the other section's key set", two, "[window]\r\nfont=1\r\n[color]\r\nfont=0\r\n",
       "color", "font", "1", false},
      {"found regardless of case", two, "[window]\r\nfont=5\r\n[color]\r\nFONT=1\r\n", "COLOR",
       "Font", "1", true},
      {"the old value left", two, two, "color", "font", "1", false},
      {"a new file", "", "[color]\r\nfont=1\r\n", "color", "font", "1", true},
      {"a new file left empty", "", "", "color", "font", "1", false},
      {"a new section", "[a]\r\nx=1\r\n", "[a]\r\nx=1\r\n[color]\r\nfont=1\r\n", "color",
       "font", "1", true},
      {"a key that had no value", "[color]\r\nfont\r\n", "[color]\r\nfont=1\r\n", "color", "font",
       "1", true},
      {"blanks around the value", "", "[color]\r\nfont = 1\r\n", "color", "font", " 1", true},
      {"a name whose trail byte is ]", "[" + odd + "]\r\nfont=0\r\nother=1\r\n",
       "[" + odd + "]\r\nfont=9\r\nother=1\r\n", odd, "font", "9", true},
      {"a name whose trail byte is ], cut", "[" + odd + "]\r\nfont=0\r\nother=1\r\n",
       "[" + odd + "]\r\nfont=9\r\n", odd, "font", "9", false},
  };
  // Every case goes through the same call, with its name shown on failure.
  for (const EditCase& c : cases) {
    EXPECT_EQ(IsWholeIniEdit(c.before, c.after, c.section, c.key, c.value), c.whole) << c.name;
  }
}

}  // namespace
