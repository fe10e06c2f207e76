// One item of a page's list box as the file generators read it: its title and attached value.
#pragma once
#include <cstdint>

#include "runtime/ansi_text.h"

struct ListItem { AnsiText title; int32_t attached = 0; };
