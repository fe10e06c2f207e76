// Counting the current process's GDI objects, on Windows and under Wine.
#include "tests/kit/gdi_objects.h"

#include <windows.h>
#include <winternl.h>

#include <cstddef>
#include <cstdint>

namespace kittest {
namespace {

bool UnderWine() {
  HMODULE ntdll = GetModuleHandleW(L"ntdll.dll");
  return ntdll != nullptr && GetProcAddress(ntdll, "wine_get_version") != nullptr;
}

// An entry of Wine's GDI handle table (its include/ntgdi.h, as in Wine 8); Type 0 marks a free
// entry, and the table holds only this process's objects.
struct WineHandleEntry {
  std::uint64_t object;
  std::uint32_t owner;
  std::uint16_t unique;
  std::uint8_t type;
  std::uint8_t flags;
  std::uint64_t userPointer;
};
static_assert(sizeof(WineHandleEntry) == 24);
constexpr std::size_t kWineHandleCount = 0x10000;

// Where the 64-bit process environment block keeps GdiSharedHandleTable.
static_assert(sizeof(void*) == 8);
constexpr std::size_t kGdiTableOffset = 0xF8;

int WineTableCount() {
  PROCESS_BASIC_INFORMATION process{};
  if (NtQueryInformationProcess(GetCurrentProcess(), ProcessBasicInformation, &process,
                                sizeof process, nullptr) != 0 ||
      process.PebBaseAddress == nullptr) {
    return 0;
  }
  const auto* peb = reinterpret_cast<const std::byte*>(process.PebBaseAddress);
  const auto* table = *reinterpret_cast<const WineHandleEntry* const*>(peb + kGdiTableOffset);
  if (table == nullptr) return 0;
  int used = 0;
  for (std::size_t i = 0; i < kWineHandleCount; ++i) used += table[i].type != 0 ? 1 : 0;
  return used;
}

}  // namespace

int GdiObjectCount() {
  if (UnderWine()) return WineTableCount();
  return static_cast<int>(GetGuiResources(GetCurrentProcess(), GR_GDIOBJECTS));
}

}  // namespace kittest
