// Whether an INI file edited to set one key still holds everything else the file held before.
#pragma once
#include "runtime/ansi_text.h"

// True when after is before with key set to value in section: the key's first line in the section
// holds the value, and every line of before but the key's own lines in section is in after, in
// the same order. Lines are compared as the profile functions read them: blank lines do not count, and the
// blanks around a section's name, a key and its value do not either, since Wine's profile
// functions write the file anew from what they parsed. Section and key names compare regardless
// of ASCII case, as the profile functions find them. A copy cut short by a full disk fails this.
bool IsWholeIniEdit(const AnsiText& before, const AnsiText& after, const AnsiText& section,
                    const AnsiText& key, const AnsiText& value);
