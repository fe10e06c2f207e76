// Method stubs: binding, the shared exit part, and what a caller gets back across a call.
#include "effects/method_stub.h"

#include <gtest/gtest.h>
#include <windows.h>

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <vector>

// Register state on either side of a stub call, filled by the assembly harness below.
struct StubCallState {
  // Same order as the assembly loads and stores them, at offsets 0 to 56.
  std::uint64_t gpr[8];   // rbx, rbp, rsi, rdi, r12, r13, r14, r15
  std::uint64_t xmm[20];  // xmm6 to xmm15, two words each
  std::uint32_t mxcsr;
  std::uint16_t fpuControl;
  std::uint16_t fpuStatus;
  std::int64_t stackShift;  // stack pointer after the call minus before it
};
// The assembly hard-codes these offsets, so the struct layout must keep them.
static_assert(offsetof(StubCallState, xmm) == 64);
static_assert(offsetof(StubCallState, mxcsr) == 224);
static_assert(offsetof(StubCallState, fpuControl) == 228);
static_assert(offsetof(StubCallState, fpuStatus) == 230);
static_assert(offsetof(StubCallState, stackShift) == 232);

extern "C" {
// Globals, not registers, carry the out pointer and the saved stack pointer across the call,
// because the harness loads test values into every callee-saved register before the call.
[[gnu::used]] StubCallState* HarnessOut;
[[gnu::used]] std::uint64_t HarnessStack;
// What ProbeOperation saw on entry, and the state it leaves behind for the stub to undo.
[[gnu::used]] void* ProbeObject;
[[gnu::used]] std::uint64_t ProbeEntryStack;
[[gnu::used]] std::uint32_t ProbeMxcsr;
[[gnu::used]] std::uint16_t ProbeFpuControl;
[[gnu::used]] std::uint32_t ProbeLeaveMxcsr = 0x3F80;       // rounding down
[[gnu::used]] std::uint16_t ProbeLeaveFpuControl = 0x0E7F;  // 53-bit precision, truncation

// Loads *in into the callee-saved registers, MXCSR and x87 control word, calls stub as Windows
// calls a TIMERPROC (window 0, WM_TIMER, id 7, time 1234) and stores what came back in *out.
void CallStubWithState(void* stub, const StubCallState* in, StubCallState* out);
// The return address of that call, for the stack walk.
extern char StubReturnAddress[];
// Records its entry state, raises an x87 invalid-operation flag, changes MXCSR and the x87
// control word and clobbers every volatile register.
void ProbeOperation(void* object);
}

// CallStubWithState saves the real callee-saved registers, xmm6 to xmm15, MXCSR and the x87
// control word in a frame. The frame is described by SEH directives so that stack walks can unwind
// through it. It then loads the test state and calls the stub. Eight pushes plus 200 bytes leave
// the stack 16-byte aligned at the call, with 32 bytes of shadow space below the saved xmm
// registers. After the call it records the state and the stack shift. It clears x87 exception
// flags so the operation's flags do not stay in the test process, then restores everything.
asm(R"(
    .intel_syntax noprefix
    .text
    .globl CallStubWithState
    .seh_proc CallStubWithState
CallStubWithState:
    push rbx
    .seh_pushreg rbx
    push rbp
    .seh_pushreg rbp
    push rsi
    .seh_pushreg rsi
    push rdi
    .seh_pushreg rdi
    push r12
    .seh_pushreg r12
    push r13
    .seh_pushreg r13
    push r14
    .seh_pushreg r14
    push r15
    .seh_pushreg r15
    sub rsp, 200
    .seh_stackalloc 200
    movups [rsp+32], xmm6
    .seh_savexmm xmm6, 32
    movups [rsp+48], xmm7
    .seh_savexmm xmm7, 48
    movups [rsp+64], xmm8
    .seh_savexmm xmm8, 64
    movups [rsp+80], xmm9
    .seh_savexmm xmm9, 80
    movups [rsp+96], xmm10
    .seh_savexmm xmm10, 96
    movups [rsp+112], xmm11
    .seh_savexmm xmm11, 112
    movups [rsp+128], xmm12
    .seh_savexmm xmm12, 128
    movups [rsp+144], xmm13
    .seh_savexmm xmm13, 144
    movups [rsp+160], xmm14
    .seh_savexmm xmm14, 160
    movups [rsp+176], xmm15
    .seh_savexmm xmm15, 176
    .seh_endprologue
    stmxcsr [rsp+192]
    fnstcw [rsp+196]
    mov [rip+HarnessOut], r8
    mov [rip+HarnessStack], rsp
    mov rax, rcx
    movups xmm6, [rdx+64]
    movups xmm7, [rdx+80]
    movups xmm8, [rdx+96]
    movups xmm9, [rdx+112]
    movups xmm10, [rdx+128]
    movups xmm11, [rdx+144]
    movups xmm12, [rdx+160]
    movups xmm13, [rdx+176]
    movups xmm14, [rdx+192]
    movups xmm15, [rdx+208]
    ldmxcsr [rdx+224]
    fldcw [rdx+228]
    mov rbx, [rdx]
    mov rbp, [rdx+8]
    mov rsi, [rdx+16]
    mov rdi, [rdx+24]
    mov r12, [rdx+32]
    mov r13, [rdx+40]
    mov r14, [rdx+48]
    mov r15, [rdx+56]
    xor ecx, ecx
    mov edx, 0x113
    mov r8d, 7
    mov r9d, 1234
    call rax
    .globl StubReturnAddress
StubReturnAddress:
    mov rax, [rip+HarnessOut]
    mov [rax], rbx
    mov [rax+8], rbp
    mov [rax+16], rsi
    mov [rax+24], rdi
    mov [rax+32], r12
    mov [rax+40], r13
    mov [rax+48], r14
    mov [rax+56], r15
    movups [rax+64], xmm6
    movups [rax+80], xmm7
    movups [rax+96], xmm8
    movups [rax+112], xmm9
    movups [rax+128], xmm10
    movups [rax+144], xmm11
    movups [rax+160], xmm12
    movups [rax+176], xmm13
    movups [rax+192], xmm14
    movups [rax+208], xmm15
    stmxcsr [rax+224]
    fnstcw [rax+228]
    fnstsw [rax+230]
    mov rcx, rsp
    sub rcx, [rip+HarnessStack]
    mov [rax+232], rcx
    mov rsp, [rip+HarnessStack]
    fnclex
    fldcw [rsp+196]
    ldmxcsr [rsp+192]
    movups xmm6, [rsp+32]
    movups xmm7, [rsp+48]
    movups xmm8, [rsp+64]
    movups xmm9, [rsp+80]
    movups xmm10, [rsp+96]
    movups xmm11, [rsp+112]
    movups xmm12, [rsp+128]
    movups xmm13, [rsp+144]
    movups xmm14, [rsp+160]
    movups xmm15, [rsp+176]
    add rsp, 200
    pop r15
    pop r14
    pop r13
    pop r12
    pop rdi
    pop rsi
    pop rbp
    pop rbx
    ret
    .seh_endproc

    .globl ProbeOperation
ProbeOperation:
    mov [rip+ProbeObject], rcx
    mov [rip+ProbeEntryStack], rsp
    stmxcsr [rip+ProbeMxcsr]
    fnstcw [rip+ProbeFpuControl]
    fldz
    fldz
    fdivp st(1), st
    fstp st(0)
    ldmxcsr [rip+ProbeLeaveMxcsr]
    fldcw [rip+ProbeLeaveFpuControl]
    mov rax, -1
    mov rcx, rax
    mov rdx, rax
    mov r8, rax
    mov r9, rax
    mov r10, rax
    mov r11, rax
    pcmpeqd xmm0, xmm0
    pcmpeqd xmm1, xmm1
    pcmpeqd xmm2, xmm2
    pcmpeqd xmm3, xmm3
    pcmpeqd xmm4, xmm4
    pcmpeqd xmm5, xmm5
    ret
    .att_syntax prefix
)");

namespace {

// The MXCSR and x87 control word the operation is expected to find on entry, whatever the caller
// had loaded.
constexpr std::uint32_t kDefaultMxcsr = 0x1F80;
constexpr std::uint16_t kDefaultFpuControl = 0x037F;

// An entry part: mov rcx, object; mov rdx, operation; mov rax, exit part; jmp rax.
struct EntryPart {
  void* object;
  void* operation;
  void* exit;
};
// Each movabs is a two-byte opcode followed by an eight-byte immediate, so the three immediates
// sit at offsets 2, 12 and 22; memcpy reads them without needing alignment.
EntryPart DecodeEntry(void* stub) {
  const auto* code = static_cast<const unsigned char*>(stub);
  EntryPart entry{};
  std::memcpy(&entry.object, code + 2, 8);
  std::memcpy(&entry.operation, code + 12, 8);
  std::memcpy(&entry.exit, code + 22, 8);
  return entry;
}

DWORD ProtectionOf(const void* address) {
  MEMORY_BASIC_INFORMATION info{};
  // A failed query yields 0, which no expected protection equals, so the expectation fails instead
  // of reading an empty record.
  if (VirtualQuery(address, &info, sizeof(info)) == 0) return 0;
  return info.Protect;
}

// Objects that the stubs passed to RecordObject, in call order.
std::vector<void*> calls;
void RecordObject(void* object) { calls.push_back(object); }

TEST(MethodStub, EntriesBindTheirObjectsAndShareOneExitPart) {
  int first = 0, second = 0;
  void* firstStub = BuildMethodThunk(&first, &RecordObject);
  void* secondStub = BuildMethodThunk(&second, &RecordObject);
  ASSERT_NE(firstStub, nullptr);
  ASSERT_NE(secondStub, nullptr);
  EXPECT_NE(firstStub, secondStub);

  void* exit = GetGenericThunk();
  ASSERT_NE(exit, nullptr);
  // A second call returns the same address, and both decoded entries jump to it.
  EXPECT_EQ(GetGenericThunk(), exit) << "the exit part is made once";
  const EntryPart a = DecodeEntry(firstStub), b = DecodeEntry(secondStub);
  EXPECT_EQ(a.object, &first);
  EXPECT_EQ(b.object, &second);
  EXPECT_EQ(a.operation, reinterpret_cast<void*>(&RecordObject));
  EXPECT_EQ(a.exit, exit);
  EXPECT_EQ(b.exit, exit);

  // Written first, then executable and read-only.
  EXPECT_EQ(ProtectionOf(firstStub), static_cast<DWORD>(PAGE_EXECUTE_READ));
  EXPECT_EQ(ProtectionOf(exit), static_cast<DWORD>(PAGE_EXECUTE_READ));

  calls.clear();
  const auto asTimerProc = [](void* stub) { return reinterpret_cast<TIMERPROC>(stub); };
  // The window, id and time differ on each call, so only the bound object can explain what
  // RecordObject receives.
  asTimerProc(secondStub)(nullptr, WM_TIMER, 5, 100);
  asTimerProc(firstStub)(nullptr, WM_TIMER, 6, 200);
  asTimerProc(secondStub)(reinterpret_cast<HWND>(0x1234), WM_TIMER, 7, 300);
  EXPECT_EQ(calls, (std::vector<void*>{&second, &first, &second}));
}

TEST(MethodStub, NoOperationGivesNoStub) {
  int object = 0;
  EXPECT_EQ(BuildMethodThunk(&object, nullptr), nullptr);
}

StubCallState TestState(std::uint32_t mxcsr, std::uint16_t fpuControl) {
  StubCallState state{};
  // Each register gets a distinct pattern, so a swapped, zeroed or clobbered one shows up in the
  // comparison.
  for (int i = 0; i < 8; ++i) state.gpr[i] = 0x0123456789ABCDEFull * (i + 3) ^ (0x1111ull << i);
  for (int i = 0; i < 20; ++i) state.xmm[i] = 0xFEDCBA9876543210ull + 0x0101010101010101ull * i;
  state.mxcsr = mxcsr;
  state.fpuControl = fpuControl;
  return state;
}

TEST(MethodStub, OperationRunsWithDefaultsAndCallerGetsItsStateBack) {
  int object = 0;
  void* stub = BuildMethodThunk(&object, &ProbeOperation);
  ASSERT_NE(stub, nullptr);
  // Rounding toward zero, flush-to-zero, divide-by-zero unmasked; x87 with invalid, zero-divide
  // and overflow unmasked, 24-bit precision and truncation.
  const std::uint32_t callerMxcsr = 0xFD80;
  const std::uint16_t callerFpuControl = 0x0C72;
  const StubCallState in = TestState(callerMxcsr, callerFpuControl);
  StubCallState out{};
  ProbeObject = nullptr;
  // The caller's values differ from the defaults in rounding, masks and precision, so a stub that
  // fails to swap in the defaults or to restore the caller's values is caught.
  CallStubWithState(stub, &in, &out);

  EXPECT_EQ(ProbeObject, &object);
  // The operation must see the defaults, not the caller's values.
  EXPECT_EQ(ProbeMxcsr, kDefaultMxcsr);
  EXPECT_EQ(ProbeFpuControl, kDefaultFpuControl);
  EXPECT_EQ(ProbeEntryStack % 16, 8u) << "the operation must be entered with an aligned stack";

  // ProbeOperation left 0x3F80 and 0x0E7F loaded, so matching the caller's values shows that the
  // stub restored them.
  EXPECT_EQ(out.mxcsr, callerMxcsr);
  EXPECT_EQ(out.fpuControl, callerFpuControl);
  // The low six bits of the x87 status word are the exception flags; ProbeOperation's 0/0 set the
  // invalid-operation flag.
  EXPECT_EQ(out.fpuStatus & 0x3F, 0) << "the operation's x87 flags must not reach the caller";
  // A zero shift means the stub popped exactly what it pushed.
  EXPECT_EQ(out.stackShift, 0);
  for (int i = 0; i < 8; ++i) EXPECT_EQ(out.gpr[i], in.gpr[i]) << "callee-saved register " << i;
  // xmm[i] holds one half of xmm(6 + i/2); for example, i = 5 is the high word of xmm8.
  for (int i = 0; i < 20; ++i) EXPECT_EQ(out.xmm[i], in.xmm[i]) << "xmm" << 6 + i / 2;
}

TEST(MethodStub, CallerWithDefaultStateKeepsIt) {
  int object = 0;
  void* stub = BuildMethodThunk(&object, &ProbeOperation);
  ASSERT_NE(stub, nullptr);
  const StubCallState in = TestState(kDefaultMxcsr, kDefaultFpuControl);
  StubCallState out{};
  CallStubWithState(stub, &in, &out);
  EXPECT_EQ(out.mxcsr, kDefaultMxcsr);
  // Here the caller's values equal the defaults, but the probe's leftover 0x3F80 and 0x0E7F must
  // still be undone.
  EXPECT_EQ(out.fpuControl, kDefaultFpuControl);
  EXPECT_EQ(out.stackShift, 0);
}

void* walkedFrames[16];
USHORT walkedCount = 0;
// Captures return addresses from inside the operation, starting with WalkStack's own caller.
void WalkStack(void*) { walkedCount = RtlCaptureStackBackTrace(0, 16, walkedFrames, nullptr); }

TEST(MethodStub, StackWalksPassThroughTheExitPart) {
  int object = 0;
  void* stub = BuildMethodThunk(&object, &WalkStack);
  ASSERT_NE(stub, nullptr);
  const auto* exit = static_cast<const char*>(GetGenericThunk());
  const StubCallState in = TestState(kDefaultMxcsr, kDefaultFpuControl);
  StubCallState out{};
  walkedCount = 0;
  CallStubWithState(stub, &in, &out);

  // A return address lies just past a call, so it falls strictly after the exit part's start; the
  // last match is kept.
  int exitFrame = -1;
  for (int i = 0; i < walkedCount; ++i) {
    const auto* frame = static_cast<const char*>(walkedFrames[i]);
    if (frame > exit && frame < exit + 64) exitFrame = i;
  }
  ASSERT_GE(exitFrame, 0) << "no frame in the exit part among " << walkedCount;
  ASSERT_LT(exitFrame + 1, walkedCount);
  // The frame after the exit part is expected to be the harness's return point. This means the
  // entry part, which ends in a jump, adds no frame, and unwinding through the exit part leads
  // straight to the caller.
  EXPECT_EQ(walkedFrames[exitFrame + 1], static_cast<void*>(StubReturnAddress));
}

}  // namespace
