// What an add button's click produces: a message for the "提示：" box, or one new list item.
#pragma once
#include <cstdint>

#include "runtime/ansi_text.h"

// A non-empty message: show it and add nothing. Otherwise title and attached are the new item;
// neither a message nor a title means the click does nothing at all (a command line whose
// executor radio group has no selection).
struct LineResult { AnsiText message; AnsiText title; int32_t attached = 0; };
