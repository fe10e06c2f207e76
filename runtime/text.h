// Text operations on GBK byte texts: splitting, measuring, cutting, searching and number conversion.
#pragma once
#include <cstdint>
#include <vector>

#include "runtime/ansi_text.h"

// Pieces between separators, in order. An empty piece between two adjacent separators is kept, a
// separator at the very end adds no piece, and the empty text gives no piece at all. Separators
// are matched only where a character starts, so a double-byte character whose trail byte equals
// the separator is never cut. An empty separator gives the whole text as the one piece.
std::vector<AnsiText> SplitText(const AnsiText& text, const AnsiText& separator);

// Length in bytes.
int TextLength(const AnsiText& text);

// The last count bytes; empty when count is 0 or less, the whole text when count exceeds it.
AnsiText RightOfText(const AnsiText& text, int count);

// count bytes from the 1-based byte position start (a start below 1 counts as 1); empty when
// count is 0 or less or start lies past the end; cut short at the end of the text.
AnsiText MiddleOfText(const AnsiText& text, int start, int count);

// The 1-based byte position of what inside text, searched from the 1-based position start (below
// 1 counts as 1), case respected; -1 when absent or when what is empty. Only positions where a
// character starts are candidates, so the trail byte of a double-byte character never matches.
int FindInText(const AnsiText& text, const AnsiText& what, int start = 1);

// The text's leading decimal integer: full-width forms count as their ASCII equivalents, leading
// white space is skipped, one "+" or "-" is taken, digits accumulate in 32-bit two's-complement
// arithmetic (wrapping, never an error) up to the first other character; no digit gives 0.
int32_t ToInteger(const AnsiText& text);

// Decimal, "-" before a negative value, no leading zeros.
AnsiText ToText(int32_t value);

// The text's bytes, without a terminating zero.
ByteArray ToBytes(const AnsiText& text);
