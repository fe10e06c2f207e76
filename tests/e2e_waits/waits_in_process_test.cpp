// How deep the editor's waits nest under a long chain of clicks that each come inside a running
// wait, in process against the main window loaded from its template: page buttons and the three
// generate buttons clicked in a mixed order, the stack's depth read wherever a click is posted,
// then the page, marks, marker and files the chain leaves.
#include <gtest/gtest.h>

#include <windows.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "editor/editor_app.h"
#include "editor/indicator.h"
#include "kit/kit.h"
#include "resources/main_window_ids.h"
#include "tests/e2e/main_window_in_process.h"
#include "tests/runtime/scratch_folder.h"

namespace {

using e2e::Pump;

// A button the chain clicks: a menu button (page 1 to 6), or a generate button with the box that
// names its file and the folder it writes to.
struct Target {
  kit::ControlRef button;
  int page;
  kit::ControlRef fileNameBox;
  const std::wstring* folder;
};

const Target kTargets[] = {
    {ui::超级按钮EX1, 1, {}, nullptr},
    {ui::物品编辑生成, 0, ui::A_文件名, &ItemsFolderPath},
    {ui::超级按钮EX2, 2, {}, nullptr},
    {ui::超级按钮EX3, 3, {}, nullptr},
    {ui::技能编辑生成, 0, ui::D_文件名, &SkillsFolderPath},
    {ui::超级按钮EX4, 4, {}, nullptr},
    {ui::超级按钮EX5, 5, {}, nullptr},
    {ui::粒子编辑生成, 0, ui::E_文件名, &ParticlesFolderPath},
    {ui::超级按钮EX6, 6, {}, nullptr},
};
constexpr int kTargetCount = static_cast<int>(std::size(kTargets));

int TargetOfPage(int page) {
  for (int i = 0; i < kTargetCount; ++i) {
    if (kTargets[i].page == page) return i;
  }
  return -1;
}

// The chain's state, shared with the timer procedure that feeds it.
struct Chain {
  std::vector<int> order;  // indexes into kTargets
  std::size_t next = 0;
  // Stack addresses of the feeder's frame: the highest is where the test's own loop calls it.
  std::uintptr_t highest = 0;
  std::uintptr_t lowest = UINTPTR_MAX;
  bool ended = false;
};
Chain chain;

std::wstring FileNameOfStep(std::size_t step) { return L"step" + std::to_wstring(step); }

// Posts the chain's next click. Timer ticks come only when the thread's queue is empty, so each
// click has been taken up, and any wait it started is running, before the next one is posted:
// every click comes inside the waits the clicks before it started.
void CALLBACK PostNextClick(HWND, UINT, UINT_PTR timer, DWORD) {
  volatile char frame = 0;
  const auto address = reinterpret_cast<std::uintptr_t>(&frame);
  chain.highest = std::max(chain.highest, address);
  chain.lowest = std::min(chain.lowest, address);
  if (chain.next == chain.order.size()) {
    KillTimer(nullptr, timer);
    chain.ended = true;
    return;
  }
  const Target& target = kTargets[chain.order[chain.next]];
  if (target.folder != nullptr) {
    SetWindowTextW(kit::GetControlHandle(target.fileNameBox), FileNameOfStep(chain.next).c_str());
  }
  ++chain.next;
  PostMessageW(kit::GetControlHandle(target.button), BM_CLICK, 0, 0);
}

class NestedWaits : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { e2e::LoadMainWindowInProcess(); }

  void SetUp() override {
    ASSERT_NE(kit::GetWindowHandle(ui::MainWindowNumber), nullptr);
    // The generated files go to a scratch folder of their own.
    const struct {
      std::wstring* path;
      const wchar_t* name;
    } folders[] = {{&ItemsFolderPath, L"Items"},
                   {&SkillsFolderPath, L"Skills"},
                   {&ParticlesFolderPath, L"Particles"}};
    for (const auto& folder : folders) {
      *folder.path = scratch_.Path() + L"\\" + folder.name + L"\\";
      ASSERT_TRUE(CreateDirectoryW(folder.path->c_str(), nullptr));
    }
    const struct {
      kit::ControlRef box;
      const wchar_t* text;
    } inputs[] = {{ui::A_武器标识, L"k"},    {ui::A_武器名, L"n"},       {ui::A_武器ID, L"1"},
                  {ui::D_技能组名, L"G"},     {ui::D_冷却时间, L"10"},    {ui::D_冷却回复, L"w"},
                  {ui::E_粒子组名, L"R"},     {ui::E_密集数, L"5"},       {ui::E_扩散速度, L"0.1"},
                  {ui::E_粒子密度, L"20"},    {ui::E_画圆密度, L"36"}};
    for (const auto& input : inputs) SetWindowTextW(kit::GetControlHandle(input.box), input.text);
  }

  static std::int32_t ShownPage() {
    return kit::GetIntProperty(ui::选择夹EX1, kit::prop::SelectthefolderCurrentTab);
  }

  ScratchFolder scratch_;
};

// One wait nested in another costs about 5 KB of stack here (a posted click's dispatch, the
// handler and the wait's loop). 16 KB is room for three, far below the 64 nested calls at which
// Wine stops dispatching; today's chain of 121 clicks would need over 100 levels.
constexpr std::uintptr_t kStackBound = 16 * 1024;

TEST_F(NestedWaits, ALongChainOfClicksInsideWaitsNestsThemNoDeeperThanABound) {
  // A mixed order over the nine buttons, never one twice in a row, ending on a menu button.
  chain = {};
  for (int i = 0; i < 120; ++i) chain.order.push_back((i * 4 + i / kTargetCount) % kTargetCount);
  const int lastPage = ui::ItemHitPage;
  chain.order.push_back(TargetOfPage(lastPage));

  ASSERT_NE(SetTimer(nullptr, 0, 10, PostNextClick), 0u);
  ASSERT_TRUE(Pump([] { return chain.ended; }, 60000)) << chain.next << " clicks posted";
  EXPECT_LT(chain.highest - chain.lowest, kStackBound)
      << "the stack grew by " << chain.highest - chain.lowest << " bytes over the chain";

  // The page clicked last is shown alone with only its button marked, the marker beside it.
  ASSERT_TRUE(Pump([&] { return ShownPage() == lastPage; }, 5000));
  ASSERT_TRUE(Pump([] { return IndicatorTween->TweenGetInterval() == 0; }, 5000));
  EXPECT_EQ(CurrentTab, lastPage);
  EXPECT_EQ(kit::GetIntProperty(ui::滑块条EX1, kit::prop::SliderbarThumbPosition),
            (lastPage - 1) * 46);
  for (int page = 1; page <= 6; ++page) {
    const kit::ControlRef button = kTargets[TargetOfPage(page)].button;
    EXPECT_EQ(kit::GetIntProperty(button, kit::prop::SuperbuttonSelected),
              page == lastPage ? 1 : 0)
        << "menu button " << page;
  }

  // Every generate click wrote the file its name box held at that click.
  for (std::size_t step = 0; step < chain.order.size(); ++step) {
    const Target& target = kTargets[chain.order[step]];
    if (target.folder == nullptr) continue;
    const std::wstring path = *target.folder + FileNameOfStep(step) + L".yml";
    EXPECT_NE(GetFileAttributesW(path.c_str()), INVALID_FILE_ATTRIBUTES) << "step " << step;
  }
}

}  // namespace
