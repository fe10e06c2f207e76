// x64 machine code for the method stubs: a small entry part per object and one shared exit part.
#include "effects/method_stub.h"

#include <windows.h>

#include <cstdint>
#include <cstring>

#include "runtime/ansi_text.h"

namespace {

// The shared exit part: entered from an entry part with rcx = object and rdx = operation, and
// with the return address into Windows on top of the stack. Its frame keeps 32 bytes of shadow
// space for the operation, the default MXCSR at +32, the caller's MXCSR at +40 and x87 control
// word at +44, and keeps the stack 16-byte aligned at the call.
constexpr unsigned char kExitCode[] = {
    0x48, 0x83, 0xEC, 0x38,                          // sub rsp, 56
    0x0F, 0xAE, 0x5C, 0x24, 0x28,                    // stmxcsr [rsp+40]
    0xD9, 0x7C, 0x24, 0x2C,                          // fnstcw [rsp+44]
    0xC7, 0x44, 0x24, 0x20, 0x80, 0x1F, 0x00, 0x00,  // mov dword [rsp+32], 0x1F80
    0xDB, 0xE3,                                      // fninit
    0x0F, 0xAE, 0x54, 0x24, 0x20,                    // ldmxcsr [rsp+32]
    0xFF, 0xD2,                                      // call rdx
    // Drop the x87 flags the operation raised, or the caller's unmasked exceptions would fire
    // on its next x87 instruction for something it did not do.
    0xDB, 0xE2,                                      // fnclex
    0xD9, 0x6C, 0x24, 0x2C,                          // fldcw [rsp+44]
    0x0F, 0xAE, 0x54, 0x24, 0x28,                    // ldmxcsr [rsp+40]
    0x48, 0x83, 0xC4, 0x38,                          // add rsp, 56
    0xC3,                                            // ret
};
constexpr std::uint8_t kExitPrologSize = 4;
constexpr std::uint32_t kExitFrameSize = 56;

// Unwind data, so that exception dispatch and stack walks can step through the exit part: one
// UNWIND_INFO (version 1, no handler, no frame register) with one UWOP_ALLOC_SMALL code, and
// the RUNTIME_FUNCTION that points at it. Offsets are from the start of the block.
constexpr std::size_t kUnwindInfoOffset = 64;
constexpr std::size_t kRuntimeFunctionOffset = 72;
constexpr unsigned char kUwopAllocSmall = 2;
static_assert(sizeof(kExitCode) <= kUnwindInfoOffset);

ByteArray ExitPartBlock() {
  ByteArray block(kRuntimeFunctionOffset + sizeof(RUNTIME_FUNCTION), 0xCC);
  std::memcpy(block.data(), kExitCode, sizeof(kExitCode));
  const unsigned char unwindInfo[8] = {
      0x01,                                                    // version 1, no flags
      kExitPrologSize,                                         // prolog size
      1,                                                       // count of unwind codes
      0x00,                                                    // no frame register
      kExitPrologSize,                                         // code offset: end of sub
      static_cast<unsigned char>(((kExitFrameSize - 8) / 8) << 4 | kUwopAllocSmall),
      0x00, 0x00,                                              // pad to an even code count
  };
  std::memcpy(block.data() + kUnwindInfoOffset, unwindInfo, sizeof(unwindInfo));
  RUNTIME_FUNCTION function{};
  function.BeginAddress = 0;
  function.EndAddress = sizeof(kExitCode);
  function.UnwindData = kUnwindInfoOffset;
  std::memcpy(block.data() + kRuntimeFunctionOffset, &function, sizeof(function));
  return block;
}

void AppendQword(ByteArray& bytes, const void* value) {
  const auto bits = reinterpret_cast<std::uintptr_t>(value);
  for (int shift = 0; shift < 64; shift += 8) {
    bytes.push_back(static_cast<unsigned char>(bits >> shift));
  }
}

// A new block of executable memory holding a copy of bytes: written while writable, then
// turned execute-and-read-only so that no stub can be changed after it is made.
void* MakeExecutableCopy(const ByteArray& bytes) {
  if (bytes.empty()) return nullptr;
  void* block = VirtualAlloc(nullptr, bytes.size(), MEM_COMMIT | MEM_RESERVE, PAGE_READWRITE);
  if (block == nullptr) return nullptr;
  std::memcpy(block, bytes.data(), bytes.size());
  DWORD previous = 0;
  if (!VirtualProtect(block, bytes.size(), PAGE_EXECUTE_READ, &previous)) {
    VirtualFree(block, 0, MEM_RELEASE);
    return nullptr;
  }
  FlushInstructionCache(GetCurrentProcess(), block, bytes.size());
  return block;
}

void* GenericThunk = nullptr;

}  // namespace

void* GetGenericThunk() {
  if (GenericThunk != nullptr) return GenericThunk;
  void* block = MakeExecutableCopy(ExitPartBlock());
  if (block == nullptr) return nullptr;
  // Without its unwind entry the stub still runs; only stack walks through it would stop there.
  RtlAddFunctionTable(
      reinterpret_cast<PRUNTIME_FUNCTION>(static_cast<unsigned char*>(block) +
                                          kRuntimeFunctionOffset),
      1, reinterpret_cast<DWORD64>(block));
  GenericThunk = block;
  return GenericThunk;
}

void* BuildMethodThunk(void* object, StubOperation operation) {
  if (operation == nullptr) return nullptr;
  void* exit = GetGenericThunk();
  if (exit == nullptr) return nullptr;
  // The entry part changes no stack and no callee-saved register, so it needs no unwind data:
  // a stack walk treats it as a leaf, which it is.
  ByteArray entry;
  entry.insert(entry.end(), {0x48, 0xB9});  // mov rcx, object
  AppendQword(entry, object);
  entry.insert(entry.end(), {0x48, 0xBA});  // mov rdx, operation
  AppendQword(entry, reinterpret_cast<const void*>(operation));
  entry.insert(entry.end(), {0x48, 0xB8});  // mov rax, exit part
  AppendQword(entry, exit);
  entry.insert(entry.end(), {0xFF, 0xE0});  // jmp rax
  return MakeExecutableCopy(entry);
}
