// Functions of Windows libraries that only a dialog or a link needs, loaded on first use instead of
// linked, so that they do not lengthen every start.
#pragma once
#include <windows.h>

// The named function of a system library, loaded from the system folder only (a file of that name
// beside the program is never loaded); null when the library or the function is missing.
template <typename Function>
Function LoadSystemFunction(const wchar_t* library, const char* name) {
  HMODULE module = LoadLibraryExW(library, nullptr, LOAD_LIBRARY_SEARCH_SYSTEM32);
  if (module == nullptr) return nullptr;
  return reinterpret_cast<Function>(reinterpret_cast<void*>(GetProcAddress(module, name)));
}
