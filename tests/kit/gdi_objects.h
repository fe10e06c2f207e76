// The number of GDI objects the current process holds, for tests that look for objects kept by
// mistake (Windows gives a process no new ones past 10,000 by default).
#pragma once

namespace kittest {

// GetGuiResources on Windows. Wine answers 0 there, so under Wine the entries in use of the
// process's own GDI handle table are counted; they include the stock objects, so only a
// difference between two counts means anything.
int GdiObjectCount();

}  // namespace kittest
