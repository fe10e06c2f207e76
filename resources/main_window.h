// The main window's template as data, shared by the editor and the tests that check it.
#pragma once
#include "kit/template.h"

namespace ui {

// Row 0 is the window itself; every other row names its parent by number, parents first.
const kit::WindowTemplate& MainWindowTemplate();

}  // namespace ui
