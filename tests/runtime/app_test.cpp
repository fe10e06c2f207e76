// The message loop, the message-processing waits, the message filter and the text conversions.
#include "runtime/app.h"

#include <gtest/gtest.h>
#include <objbase.h>

#include <string>
#include <vector>

#include "runtime/com_object.h"
#include "runtime/files.h"
#include "runtime/wide.h"
#include "tests/runtime/scratch_folder.h"

namespace {

constexpr UINT kRunNested = WM_APP + 1;
constexpr UINT kCloseAll = WM_APP + 2;
constexpr UINT kSwallowed = WM_APP + 3;
constexpr UINT kPlain = WM_APP + 4;
constexpr UINT kQuitInsideWait = WM_APP + 5;
constexpr UINT kDelayThenInside = WM_APP + 6;

std::vector<std::string> events;
int ticks = 0;
// When each step left by DelayThen ran, by the delay it asked for.
std::vector<std::pair<int, ULONGLONG>> stepsRun;

LRESULT CALLBACK TestProc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp) {
  switch (msg) {
    case WM_TIMER: ++ticks; return 0;
    case kRunNested:
      events.push_back("inner start");
      DelayWithEvents(static_cast<int>(wp));
      events.push_back("inner end");
      return 0;
    case kCloseAll:
      DestroyWindow(hwnd);
      return 0;
    case kSwallowed: events.push_back("swallowed dispatched"); return 0;
    case kPlain: events.push_back("plain"); return 0;
    case kQuitInsideWait:
      DestroyWindow(hwnd);
      events.push_back("waiting after close");
      DelayWithEvents(20000);
      events.push_back("wait ended");
      return 0;
    case kDelayThenInside: {
      const int delay = static_cast<int>(wp);
      events.push_back("handler start " + std::to_string(delay));
      DelayThen(delay, [delay] {
        events.push_back("step " + std::to_string(delay));
        stepsRun.emplace_back(delay, GetTickCount64());
      });
      events.push_back("handler end " + std::to_string(delay));
      return 0;
    }
    case WM_DESTROY: NoteWindowClosed(); return 0;
    default: return DefWindowProcW(hwnd, msg, wp, lp);
  }
}

// A hidden message-only window whose destruction is reported to the runtime.
HWND MakeWindow() {
  static ATOM registered = [] {
    WNDCLASSW wc{};
    wc.lpfnWndProc = TestProc;
    wc.hInstance = GetModuleHandleW(nullptr);
    wc.lpszClassName = L"VktRuntimeTest";
    return RegisterClassW(&wc);
  }();
  EXPECT_NE(registered, 0);
  HWND hwnd = CreateWindowW(L"VktRuntimeTest", L"", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr,
                            GetModuleHandleW(nullptr), nullptr);
  EXPECT_NE(hwnd, nullptr);
  NoteWindowLoaded();
  return hwnd;
}

class AppTest : public ::testing::Test {
 protected:
  void SetUp() override {
    events.clear();
    ticks = 0;
    stepsRun.clear();
    MSG stale;
    while (PeekMessageW(&stale, nullptr, 0, 0, PM_REMOVE)) {
    }
  }
  void TearDown() override { SetMessageFilter(nullptr); }
};

TEST_F(AppTest, LoopReturnsAtOnceWithoutAWindow) {
  PostQuitMessage(4);  // would be the result if the loop ran
  EXPECT_EQ(RunMessageLoop(), 0);
}

TEST_F(AppTest, LoopEndsWhenTheLastLoadedWindowCloses) {
  HWND first = MakeWindow();
  HWND second = MakeWindow();
  PostMessageW(first, kCloseAll, 0, 0);
  PostMessageW(second, kPlain, 0, 0);
  PostMessageW(second, kCloseAll, 0, 0);
  EXPECT_EQ(RunMessageLoop(), 0);
  EXPECT_FALSE(IsWindow(first));
  EXPECT_FALSE(IsWindow(second));
  EXPECT_EQ(events, std::vector<std::string>{"plain"});
}

TEST_F(AppTest, LoopReturnsThePostedExitCode) {
  HWND hwnd = MakeWindow();
  PostQuitMessage(3);
  EXPECT_EQ(RunMessageLoop(), 3);
  DestroyWindow(hwnd);
}

TEST_F(AppTest, FilterSeesEveryMessageAndHandledOnesAreNotDispatched) {
  static int filtered;
  filtered = 0;
  SetMessageFilter([](MSG* msg) {
    if (msg->message == kSwallowed || msg->message == kPlain) ++filtered;
    return msg->message == kSwallowed;
  });
  HWND hwnd = MakeWindow();
  PostMessageW(hwnd, kSwallowed, 0, 0);
  PostMessageW(hwnd, kPlain, 0, 0);
  DelayWithEvents(0);
  DelayWithEvents(0);
  PostMessageW(hwnd, kSwallowed, 0, 0);
  PostMessageW(hwnd, kCloseAll, 0, 0);
  EXPECT_EQ(RunMessageLoop(), 0);
  EXPECT_EQ(filtered, 3);
  EXPECT_EQ(events, std::vector<std::string>{"plain"});
}

TEST_F(AppTest, WaitHandlesTimerTicksAndLastsItsTime) {
  HWND hwnd = MakeWindow();
  SetTimer(hwnd, 1, 10, nullptr);
  ULONGLONG start = GetTickCount64();
  DelayWithEvents(200);
  ULONGLONG elapsed = GetTickCount64() - start;
  KillTimer(hwnd, 1);
  EXPECT_GE(ticks, 2);
  EXPECT_GE(elapsed + 16, 200u);  // the tick count moves in steps of up to 16 ms
  DestroyWindow(hwnd);
}

TEST_F(AppTest, WaitStartedInsideAWaitRunsToItsEndFirst) {
  HWND hwnd = MakeWindow();
  PostMessageW(hwnd, kRunNested, 150, 0);
  ULONGLONG start = GetTickCount64();
  events.push_back("outer start");
  DelayWithEvents(20);
  events.push_back("outer end");
  EXPECT_GE(GetTickCount64() - start + 16, 150u);
  EXPECT_EQ(events,
            (std::vector<std::string>{"outer start", "inner start", "inner end", "outer end"}));
  DestroyWindow(hwnd);
}

TEST_F(AppTest, QuitSeenInsideNestedWaitsReachesTheLoop) {
  // The last window closes inside a handler that then waits, itself inside a wait: both waits
  // end early and the loop still sees the quit.
  HWND hwnd = MakeWindow();
  PostMessageW(hwnd, kQuitInsideWait, 0, 0);
  ULONGLONG start = GetTickCount64();
  DelayWithEvents(20000);
  EXPECT_LT(GetTickCount64() - start, 10000u);
  EXPECT_EQ(events, (std::vector<std::string>{"waiting after close", "wait ended"}));
  // Looked at here rather than by running the loop, which would never return without it.
  MSG quit{};
  ASSERT_TRUE(PeekMessageW(&quit, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE));
  EXPECT_EQ(quit.message, static_cast<UINT>(WM_QUIT));
  EXPECT_EQ(quit.wParam, 0u);
}

TEST_F(AppTest, DelayThenOutsideAWaitWaitsDispatchingThenRunsTheStepBeforeReturning) {
  HWND hwnd = MakeWindow();
  SetTimer(hwnd, 1, 10, nullptr);
  const ULONGLONG start = GetTickCount64();
  ULONGLONG stepAfter = 0;
  int ticksBeforeStep = 0;
  DelayThen(200, [&] {
    events.push_back("step");
    stepAfter = GetTickCount64() - start;
    ticksBeforeStep = ticks;
  });
  events.push_back("returned");
  KillTimer(hwnd, 1);
  EXPECT_EQ(events, (std::vector<std::string>{"step", "returned"}));
  EXPECT_GE(ticksBeforeStep, 2);
  EXPECT_GE(stepAfter + 16, 200u);  // the tick count moves in steps of up to 16 ms
  DestroyWindow(hwnd);
}

// Handlers run inside a wait do not wait nested in it: each returns at once, and its step runs
// from a timer after its delay, here dispatched by a plain loop once the outer wait is over.
TEST_F(AppTest, DelayThenInsideAWaitReturnsAtOnceAndItsStepComesFromATimer) {
  HWND hwnd = MakeWindow();
  PostMessageW(hwnd, kDelayThenInside, 300, 0);
  PostMessageW(hwnd, kDelayThenInside, 100, 0);
  // The quit comes after both messages and ends the wait once they are handled, however late
  // this thread gets to run; the wait's own length only bounds it.
  PostQuitMessage(0);
  const ULONGLONG start = GetTickCount64();
  DelayWithEvents(10000);
  MSG quit{};
  ASSERT_TRUE(PeekMessageW(&quit, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE));
  const std::vector<std::string> handled = {"handler start 300", "handler end 300",
                                            "handler start 100", "handler end 100"};
  ASSERT_GE(events.size(), handled.size());
  EXPECT_EQ(std::vector<std::string>(events.begin(), events.begin() + 4), handled);
  const ULONGLONG deadline = start + 10000;
  while (stepsRun.size() < 2 && GetTickCount64() < deadline) {
    MsgWaitForMultipleObjects(0, nullptr, FALSE, 100, QS_ALLINPUT);
    MSG msg;
    while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) DispatchMessageW(&msg);
  }
  ASSERT_EQ(stepsRun.size(), 2u);
  for (const auto& [delay, ranAt] : stepsRun) {
    EXPECT_GE(ranAt - start + 16, static_cast<ULONGLONG>(delay)) << delay;
  }
  DestroyWindow(hwnd);
}

TEST_F(AppTest, ExitRoutinesRunOnceInRegistrationOrder) {
  static std::string order;
  RegisterExitRoutine([] { order += "1"; });
  RegisterExitRoutine(nullptr);
  RegisterExitRoutine([] { order += "2"; });
  RunExitRoutines();
  RunExitRoutines();
  EXPECT_EQ(order, "12");
}

TEST_F(AppTest, InitRuntimeMakesTheProgramFolderCurrent) {
  ScratchFolder elsewhere;
  ASSERT_TRUE(SetCurrentDirectoryW(elsewhere.Path().c_str()));
  InitRuntime();
  wchar_t current[MAX_PATH];
  GetCurrentDirectoryW(MAX_PATH, current);
  EXPECT_EQ(std::wstring(current), GetRunDirectory());
}

// The shell is loaded when an address is first opened, and the address still goes to it: a batch
// file stands in for the address and, opened, leaves a mark beside itself.
TEST_F(AppTest, OpenWebAddressOpensThroughTheShell) {
  ScratchFolder folder;
  const std::wstring mark = folder.Path() + L"\\opened.txt";
  const std::wstring script = folder.Path() + L"\\open.bat";
  const std::string body = "@echo opened> \"" + FromWide(mark) + "\"\r\n";
  ASSERT_TRUE(WriteFileBytes(script, ByteArray(body.begin(), body.end())));

  OpenWebAddress(FromWide(script));
  const ULONGLONG deadline = GetTickCount64() + 20000;
  while (GetFileAttributesW(mark.c_str()) == INVALID_FILE_ATTRIBUTES &&
         GetTickCount64() < deadline) {
    Sleep(20);
  }
  EXPECT_NE(GetFileAttributesW(mark.c_str()), INVALID_FILE_ATTRIBUTES);
  // The command interpreter lets go of the script once it has run it; the folder goes with it.
  while (!DeleteFileW(script.c_str()) && GetTickCount64() < deadline) Sleep(20);
}

TEST(Wide, ConvertsThroughCodePage936) {
  EXPECT_EQ(ToWide("生成 ok"), L"生成 ok");
  EXPECT_EQ(FromWide(L"写出成功！"), "写出成功！");
  EXPECT_EQ(FromWide(L"\u0E01"), "?");  // a Thai letter GBK cannot hold
  EXPECT_TRUE(ToWide("").empty());
  EXPECT_TRUE(FromWide(L"").empty());
  AnsiText all;
  for (int lead = 0x81; lead <= 0xFE; lead += 7) all += {static_cast<char>(lead), '\x7C'};
  EXPECT_EQ(FromWide(ToWide(all)), all);
}

TEST(ComObjectHolder, HoldsARealStream) {
  ComObject<IStream> stream;
  ASSERT_EQ(CreateStreamOnHGlobal(nullptr, TRUE, stream.Receive()), S_OK);
  ASSERT_FALSE(stream.IsEmpty());
  ULONG written = 0;
  EXPECT_EQ(stream->Write("abc", 3, &written), S_OK);
  EXPECT_EQ(written, 3u);
  stream.Get()->AddRef();
  EXPECT_EQ(stream.Get()->Release(), 1u);  // the holder owns exactly one reference
  stream.Clear();
  EXPECT_TRUE(stream.IsEmpty());
}

}  // namespace
