// The control kit in process: window loading, control IDs, properties by number, list and combo
// operations, events, the popup menu, the background picture and the text colours.
#include <gtest/gtest.h>
#include <windows.h>
#include <commctrl.h>
#include <objidl.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>
namespace Gdiplus {
using std::max;
using std::min;
}  // namespace Gdiplus
#include <gdiplus.h>

#include "kit/internal.h"
#include "kit/kit.h"
#include "runtime/app.h"
#include "tests/kit/canvas.h"
#include "tests/kit/gdi_objects.h"
#include "tests/kit/test_window.h"

namespace {

using namespace kittest;
namespace prop = kit::prop;

// Hands every queued message to its window and returns as soon as the queue is empty, without
// waiting for more.
void Pump() {
  MSG msg;
  while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
    TranslateMessage(&msg);
    DispatchMessageW(&msg);
  }
}

// Checks the condition first and returns true at once if it holds; otherwise waits up to 10 ms for
// input, pumps, and checks again, giving false once more than timeoutMs has passed. Messages keep
// flowing while it waits, so timers and posted work can run.
bool WaitFor(const std::function<bool()>& condition, DWORD timeoutMs = 3000) {
  const ULONGLONG deadline = GetTickCount64() + timeoutMs;
  while (!condition()) {
    if (GetTickCount64() > deadline) return false;
    MsgWaitForMultipleObjects(0, nullptr, FALSE, 10, QS_ALLINPUT);
    Pump();
  }
  return true;
}

// Window handle of a control of the test window, looked up through the kit; it reads nullptr once
// the window is gone, as the loading test expects.
HWND Handle(std::uint32_t control) { return kit::GetControlHandle(Ref(control)); }

// Hands every queued message, and whatever they post in turn, to the runtime's message filter
// and dispatch, one at a time.
void DispatchPending() {
  MSG msg;
  // The message is only peeked, so DelayWithEvents(0) takes it through the runtime's filter. The
  // loop ends at WM_QUIT, which is left queued, or after 1000 rounds, which bounds it when
  // messages keep posting more.
  for (int i = 0; i < 1000 && PeekMessageW(&msg, nullptr, 0, 0, PM_NOREMOVE) &&
                  msg.message != WM_QUIT;
       ++i) {
    DelayWithEvents(0);
  }
}

std::wstring ClassOf(HWND hwnd) {
  wchar_t name[64] = {};
  // Class names longer than 63 characters are cut; the names compared here are shorter.
  GetClassNameW(hwnd, name, 64);
  return name;
}

// Renders a window's client area (its WM_PRINTCLIENT painting) into a bitmap and reads a pixel.
COLORREF PrintedPixel(HWND hwnd, int x, int y) {
  RECT client;
  GetClientRect(hwnd, &client);
  HDC screen = GetDC(nullptr);
  HDC dc = CreateCompatibleDC(screen);
  HBITMAP bitmap = CreateCompatibleBitmap(screen, client.right, client.bottom);
  HGDIOBJ old = SelectObject(dc, bitmap);
  // PRF_ERASEBKGND makes the window paint its background too, which the background-picture checks
  // look at.
  SendMessageW(hwnd, WM_PRINTCLIENT, reinterpret_cast<WPARAM>(dc), PRF_CLIENT | PRF_ERASEBKGND);
  COLORREF pixel = GetPixel(dc, x, y);
  // The old bitmap is selected back before the bitmap is deleted, and every object made here is
  // released.
  SelectObject(dc, old);
  DeleteObject(bitmap);
  DeleteDC(dc);
  ReleaseDC(nullptr, screen);
  return pixel;
}

class KitTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Reset before loading, because loading raises the on-created handler and its call is
    // recorded.
    Recorded() = Events{};
    RegisterTestWindow();
    ASSERT_TRUE(kit::LoadWindow(kWindow, 0, false));
    window_ = kit::GetWindowHandle(kWindow);
    ASSERT_NE(window_, nullptr);
    // Lets the messages sent while creating and showing the window run before a test starts.
    Pump();
  }
  void TearDown() override {
    // Some tests destroy or close the window themselves, so it is destroyed only if it still
    // exists.
    if (IsWindow(window_)) DestroyWindow(window_);
    Pump();
  }

  // Right button pressed and released at a point of the list's client area.
  void RightClick(std::uint32_t list, int x, int y) {
    HWND hwnd = Handle(list);
    // SendMessageW delivers both at once, so any handler has run when RightClick returns.
    SendMessageW(hwnd, WM_RBUTTONDOWN, MK_RBUTTON, MAKELPARAM(x, y));
    SendMessageW(hwnd, WM_RBUTTONUP, 0, MAKELPARAM(x, y));
  }

  // Middle of the item at a 1-based position, in the list's client coordinates.
  POINT ItemPoint(std::uint32_t list, int position) {
    RECT rect{};
    // LB_GETITEMRECT takes a 0-based index, hence position - 1.
    SendMessageW(Handle(list), LB_GETITEMRECT, static_cast<WPARAM>(position - 1),
                 reinterpret_cast<LPARAM>(&rect));
    return POINT{(rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2};
  }

  HWND window_ = nullptr;
};

TEST_F(KitTest, LoadWindowRaisesOnCreatedBeforeShowingTheWindow) {
  // On-created runs once, with the window handle already there but before the window is visible;
  // only afterwards is the window shown.
  EXPECT_EQ(Recorded().created, 1);
  EXPECT_TRUE(Recorded().handleWhenCreated);
  EXPECT_FALSE(Recorded().visibleWhenCreated);
  EXPECT_TRUE(IsWindowVisible(window_));

  RECT rect;
  GetWindowRect(window_, &rect);
  EXPECT_EQ(rect.left, 50);
  EXPECT_EQ(rect.top, 50);
  EXPECT_EQ(rect.right - rect.left, 640);
  EXPECT_EQ(rect.bottom - rect.top, 400);
  const LONG_PTR style = GetWindowLongPtrW(window_, GWL_STYLE);
  // The window is a popup without a caption, so it has no system title bar.
  EXPECT_NE(style & WS_POPUP, 0);
  EXPECT_EQ(style & WS_CAPTION, 0);
  wchar_t caption[64] = {};
  GetWindowTextW(window_, caption, 64);
  EXPECT_STREQ(caption, L"测试窗口");
}

TEST_F(KitTest, LoadingIsRefusedForUnknownOrAlreadyLoadedWindowsAndAllowedAgainAfterClosing) {
  // 4242 names no window, and kWindow is already loaded; neither attempt raises on-created again.
  EXPECT_FALSE(kit::LoadWindow(4242, 0, false));
  EXPECT_FALSE(kit::LoadWindow(kWindow, 0, false));
  EXPECT_EQ(Recorded().created, 1);

  DestroyWindow(window_);
  Pump();
  // After destruction the kit forgets the window: handles read nullptr and properties read 0.
  EXPECT_EQ(kit::GetWindowHandle(kWindow), nullptr);
  EXPECT_EQ(Handle(kEdit), nullptr);
  EXPECT_EQ(kit::GetIntProperty(Ref(kCheck), prop::ChoiceboxTicked), 0);

  // Loading again after closing is allowed and raises on-created a second time.
  ASSERT_TRUE(kit::LoadWindow(kWindow, 0, false));
  window_ = kit::GetWindowHandle(kWindow);
  EXPECT_NE(window_, nullptr);
  EXPECT_EQ(Recorded().created, 2);
}

TEST(KitTemplateTest, FaultyRowsAreLeftOutAndTheRestIsBuilt) {
  // kOrphan and kNoPage read nullptr while the rest of this window is still built; kTwice reads
  // the text 第一.
  RegisterFaultyWindow();
  ASSERT_TRUE(kit::LoadWindow(kFaultyWindow, 0, false));
  HWND window = kit::GetWindowHandle(kFaultyWindow);
  EXPECT_EQ(kit::GetControlHandle({kFaultyWindow, kOrphan}), nullptr);
  EXPECT_EQ(kit::GetControlHandle({kFaultyWindow, kNoPage}), nullptr);
  EXPECT_EQ(kit::GetTextProperty({kFaultyWindow, kTwice}, prop::EditboxText), "第一");
  // Without a caption the tab control has the seven pages "1" to "7".
  kit::SetIntProperty({kFaultyWindow, kFaultyTabs}, prop::SelectthefolderCurrentTab, 7);
  EXPECT_EQ(kit::GetIntProperty({kFaultyWindow, kFaultyTabs}, prop::SelectthefolderCurrentTab), 7);
  // 8 is past the seven pages, so the selection stays at 7.
  kit::SetIntProperty({kFaultyWindow, kFaultyTabs}, prop::SelectthefolderCurrentTab, 8);
  EXPECT_EQ(kit::GetIntProperty({kFaultyWindow, kFaultyTabs}, prop::SelectthefolderCurrentTab), 7);
  // Not a fixture test, so the window is destroyed here.
  DestroyWindow(window);
  Pump();
}

TEST_F(KitTest, EveryControlIsARealChildWhoseIdIsItsTemplateNumber) {
  struct Case {
    std::uint32_t number;
    const wchar_t* className;
  };
  // A nullptr class means only the ID, root window and child style are checked for that control.
  const Case cases[] = {
      {kEdit, L"Edit"},         {kList, L"ListBox"},
      {kCombo, L"ComboBox"},    {kCheck, L"Button"},
      {kRadioA, L"Button"},     {kButton, L"Button"},
      {kMenuButton, L"Button"}, {kColourSlider, L"msctls_trackbar32"},
      {kIndicator, L"msctls_trackbar32"}, {kLink, L"Static"},
      {kTitle, L"Static"},      {kPanel, nullptr},
      {kTabs, nullptr},         {kPage1, nullptr},
      {kGroup, nullptr},        {kSkin, nullptr},
      {kDialog, nullptr},       {kPage2Label, L"Static"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.number);
    HWND hwnd = Handle(c.number);
    ASSERT_NE(hwnd, nullptr);
    EXPECT_EQ(static_cast<std::uint32_t>(GetDlgCtrlID(hwnd)), c.number);
    EXPECT_EQ(GetAncestor(hwnd, GA_ROOT), window_);
    EXPECT_NE(GetWindowLongPtrW(hwnd, GWL_STYLE) & WS_CHILD, 0);
    if (c.className != nullptr) {
      EXPECT_EQ(ClassOf(hwnd), c.className);
    }
  }
  // Children sit in their parents; page rows in the page's own window.
  EXPECT_EQ(GetParent(Handle(kRadioB)), Handle(kGroup));
  // A page row's parent is a page window, whose parent is the tab control; rows of different pages
  // have different page windows, the second one titled "2".
  EXPECT_EQ(GetParent(GetParent(Handle(kPage1))), Handle(kTabs));
  EXPECT_NE(GetParent(Handle(kPage1)), GetParent(Handle(kPage2Label)));
  wchar_t title[8] = {};
  GetWindowTextW(GetParent(Handle(kPage2Label)), title, 8);
  EXPECT_STREQ(title, L"2");
}

// Earlier rows lie above later ones within a parent; rows built in a later pass (their parent
// came later in the template) lie below those built before them.
TEST_F(KitTest, SiblingsStackInTheOrderTheyWereBuilt) {
  // Expected top-to-bottom order of the children of one parent. GW_CHILD gives the topmost child
  // and GW_HWNDNEXT steps down, so stacked lists the parent's children from top to bottom.
  const std::vector<std::uint32_t> panel = {kTitle, kIndicator, kMenuButton, kDialog};
  const std::vector<std::uint32_t> page = {kCombo,        kCheck, kGroup,     kButton,
                                           kColourSlider, kLink,  kGenerate,  kSecondList,
                                           kEdit,         kList};
  for (const auto* expected : {&panel, &page}) {
    std::vector<std::uint32_t> stacked;
    // The parent is that of the first control in each list, and every child of it is recorded, so
    // a child missing from the expected list fails too.
    for (HWND child = GetWindow(GetParent(Handle(expected->front())), GW_CHILD); child != nullptr;
         child = GetWindow(child, GW_HWNDNEXT)) {
      stacked.push_back(static_cast<std::uint32_t>(GetDlgCtrlID(child)));
    }
    EXPECT_EQ(stacked, *expected);
  }
}

// The field's padding is there from the start, not only after a later frame change.
TEST_F(KitTest, EditTextSitsInsideTheFieldPadding) {
  HWND edit = Handle(kEdit);
  RECT window, client;
  GetWindowRect(edit, &window);
  GetClientRect(edit, &client);
  // The client area is 10 pixels narrower than the window and shorter than it.
  EXPECT_EQ(client.right, (window.right - window.left) - 10);
  EXPECT_LT(client.bottom, window.bottom - window.top);
  POINT origin{0, 0};
  MapWindowPoints(edit, nullptr, &origin, 1);
  // The client's left edge lies 5 pixels inside the window.
  EXPECT_EQ(origin.x - window.left, 5);
}

TEST_F(KitTest, IntegerPropertiesRoundTripForEveryKind) {
  struct Case {
    std::uint32_t control;
    int property;
    std::int32_t initial;
    std::int32_t written;
  };
  // Colours are COLORREF values stored as integers. The indicator's thumb is written as 46, then
  // -3 and 233, and each reads back unchanged.
  const Case cases[] = {
      {kEdit, prop::EditboxTextColour, static_cast<std::int32_t>(RGB(0xE4, 0xE7, 0xF0)), 65408},
      {kList, prop::ListboxTextColour, static_cast<std::int32_t>(RGB(0xE4, 0xE7, 0xF0)), 255},
      {kCheck, prop::ChoiceboxTicked, 1, 0},
      {kRadioC, prop::RadiobuttonsSelected, 0, 1},
      {kMenuButton, prop::SuperbuttonSelected, 0, 1},
      {kGenerate, prop::SuperbuttonTextColour, static_cast<std::int32_t>(RGB(0xE4, 0xE7, 0xF0)),
       0x80E000},
      {kTabs, prop::SelectthefolderCurrentTab, 1, 6},
      {kColourSlider, prop::SliderbarPosition, 65408, 255},
      {kIndicator, prop::SliderbarPosition, 0, 92},
      {kIndicator, prop::SliderbarThumbPosition, 0, 46},
      {kIndicator, prop::SliderbarThumbPosition, 0, -3},
      {kIndicator, prop::SliderbarThumbPosition, 0, 233},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.control << " property " << c.property);
    // Three cases write the indicator's thumb and each expects 0 before writing, so it is reset at
    // the start of every round.
    kit::SetIntProperty(Ref(kIndicator), prop::SliderbarThumbPosition, 0);
    EXPECT_EQ(kit::GetIntProperty(Ref(c.control), c.property), c.initial);
    kit::SetIntProperty(Ref(c.control), c.property, c.written);
    EXPECT_EQ(kit::GetIntProperty(Ref(c.control), c.property), c.written);
  }
  // A number the kind does not have, or a control that does not exist, reads 0 and writes nothing.
  EXPECT_EQ(kit::GetIntProperty(Ref(kEdit), prop::ListboxTextColour), 0);
  kit::SetIntProperty(Ref(4711), prop::ChoiceboxTicked, 1);
  EXPECT_EQ(kit::GetIntProperty(Ref(4711), prop::ChoiceboxTicked), 0);
  EXPECT_EQ(kit::GetIntProperty(kit::ControlRef{4242, kEdit}, prop::EditboxTextColour), 0);
}

TEST_F(KitTest, TextPropertiesKeepTheirGbkBytes) {
  EXPECT_EQ(kit::GetTextProperty(Ref(kEdit), prop::EditboxText), "测试内容");
  // Texts go in and come out as the same bytes, including the empty text, separators and
  // backslashes.
  const AnsiText texts[] = {"", "锋利:5", "x=10;y=10;z=10", "左键 技能\\组|名"};
  for (const AnsiText& text : texts) {
    kit::SetTextProperty(Ref(kEdit), prop::EditboxText, text);
    EXPECT_EQ(kit::GetTextProperty(Ref(kEdit), prop::EditboxText), text);
    kit::SetTextProperty(Ref(kGenerate), prop::SuperbuttonCaption, text);
    EXPECT_EQ(kit::GetTextProperty(Ref(kGenerate), prop::SuperbuttonCaption), text);
  }
  // The menu button's caption keeps its twelve leading blanks.
  EXPECT_EQ(kit::GetTextProperty(Ref(kMenuButton), prop::SuperbuttonCaption),
            "            物品编辑器");
  // The dialog's file name starts empty and keeps a path with non-ASCII folder names.
  EXPECT_EQ(kit::GetTextProperty(Ref(kDialog), prop::CommonDlgFileName), "");
  kit::SetTextProperty(Ref(kDialog), prop::CommonDlgFileName, "C:\\图片\\a.png");
  EXPECT_EQ(kit::GetTextProperty(Ref(kDialog), prop::CommonDlgFileName), "C:\\图片\\a.png");
  // What a user types arrives through the window's Unicode text.
  SetWindowTextW(Handle(kEdit), L"物品");
  EXPECT_EQ(kit::GetTextProperty(Ref(kEdit), prop::EditboxText), "物品");
  // Asking for text through a number that is an integer property gives an empty text.
  EXPECT_EQ(kit::GetTextProperty(Ref(kEdit), prop::EditboxTextColour), "");
}

TEST_F(KitTest, RadioButtonsKeepOneMarkPerGroup) {
  // Radio A starts selected; a click on B and a write to C each leave exactly one selected.
  EXPECT_EQ(kit::GetIntProperty(Ref(kRadioA), prop::RadiobuttonsSelected), 1);
  SendMessageW(Handle(kRadioB), BM_CLICK, 0, 0);
  EXPECT_EQ(kit::GetIntProperty(Ref(kRadioA), prop::RadiobuttonsSelected), 0);
  EXPECT_EQ(kit::GetIntProperty(Ref(kRadioB), prop::RadiobuttonsSelected), 1);
  kit::SetIntProperty(Ref(kRadioC), prop::RadiobuttonsSelected, 1);
  EXPECT_EQ(kit::GetIntProperty(Ref(kRadioB), prop::RadiobuttonsSelected), 0);
  EXPECT_EQ(kit::GetIntProperty(Ref(kRadioC), prop::RadiobuttonsSelected), 1);
}

TEST_F(KitTest, CurrentTabShowsThatPageOnly) {
  EXPECT_TRUE(IsWindowVisible(Handle(kEdit)));
  EXPECT_FALSE(IsWindowVisible(Handle(kPage2Label)));
  // Tabs are numbered from 1; choosing page 2 hides page 1's rows and shows page 2's.
  kit::SetIntProperty(Ref(kTabs), prop::SelectthefolderCurrentTab, 2);
  EXPECT_FALSE(IsWindowVisible(Handle(kEdit)));
  EXPECT_TRUE(IsWindowVisible(Handle(kPage2Label)));
  // 0, 8 and -1 are no page: the selection stays 2 and page 2 stays shown.
  for (std::int32_t outside : {0, 8, -1}) {
    kit::SetIntProperty(Ref(kTabs), prop::SelectthefolderCurrentTab, outside);
    EXPECT_EQ(kit::GetIntProperty(Ref(kTabs), prop::SelectthefolderCurrentTab), 2);
    EXPECT_TRUE(IsWindowVisible(Handle(kPage2Label)));
  }
  // Choosing page 7 hides both page 1's edit and page 2's label.
  kit::SetIntProperty(Ref(kTabs), prop::SelectthefolderCurrentTab, 7);
  EXPECT_FALSE(IsWindowVisible(Handle(kEdit)));
  EXPECT_FALSE(IsWindowVisible(Handle(kPage2Label)));
}

TEST_F(KitTest, ListOperationsUsePositionsFromOne) {
  const auto list = Ref(kList);
  EXPECT_EQ(kit::ListboxEx::GetTotalItemCount(list), 0);
  // AddItem returns the new item's 1-based position; the third argument is the attached value, 0
  // when left out and kept as given when negative.
  EXPECT_EQ(kit::ListboxEx::AddItem(list, "锋利:5", 3), 1);
  EXPECT_EQ(kit::ListboxEx::AddItem(list, "左键 火球", 1), 2);
  EXPECT_EQ(kit::ListboxEx::AddItem(list, "右键 冰", 2), 3);
  EXPECT_EQ(kit::ListboxEx::AddItem(list, "无值"), 4);
  EXPECT_EQ(kit::ListboxEx::AddItem(list, "末尾", -7), 5);
  EXPECT_EQ(kit::ListboxEx::GetTotalItemCount(list), 5);
  // The kit's count agrees with the list box's own.
  EXPECT_EQ(SendMessageW(Handle(kList), LB_GETCOUNT, 0, 0), 5);
  EXPECT_EQ(kit::ListboxEx::GetTitle(list, 2), "左键 火球");
  EXPECT_EQ(kit::ListboxEx::GetAttachedValue(list, 1), 3);
  EXPECT_EQ(kit::ListboxEx::GetAttachedValue(list, 4), 0);
  EXPECT_EQ(kit::ListboxEx::GetAttachedValue(list, 5), -7);

  // Middle, then first, then last: the rest move up with their attached values.
  EXPECT_TRUE(kit::ListboxEx::DeleteItem(list, 3));
  EXPECT_TRUE(kit::ListboxEx::DeleteItem(list, 1));
  EXPECT_TRUE(kit::ListboxEx::DeleteItem(list, 3));
  ASSERT_EQ(kit::ListboxEx::GetTotalItemCount(list), 2);
  EXPECT_EQ(kit::ListboxEx::GetTitle(list, 1), "左键 火球");
  EXPECT_EQ(kit::ListboxEx::GetAttachedValue(list, 1), 1);
  EXPECT_EQ(kit::ListboxEx::GetTitle(list, 2), "无值");
  EXPECT_EQ(SendMessageW(Handle(kList), LB_GETCOUNT, 0, 0), 2);

  // Positions outside the items are refused and change nothing.
  for (int outside : {0, -1, 3, 1000}) {
    SCOPED_TRACE(outside);
    EXPECT_FALSE(kit::ListboxEx::DeleteItem(list, outside));
    EXPECT_EQ(kit::ListboxEx::GetTitle(list, outside), "");
    EXPECT_EQ(kit::ListboxEx::GetAttachedValue(list, outside), 0);
  }
  EXPECT_EQ(kit::ListboxEx::GetTotalItemCount(list), 2);
  // Operations on a control of another kind, or none, do nothing.
  EXPECT_EQ(kit::ListboxEx::AddItem(Ref(kEdit), "x"), 0);
  EXPECT_FALSE(kit::ListboxEx::DeleteItem(Ref(4711), 1));
  EXPECT_EQ(kit::ListboxEx::GetTotalItemCount(Ref(kCombo)), 0);
}

TEST_F(KitTest, ComboItemsSelectionAndSelectedText) {
  const auto combo = Ref(kCombo);
  EXPECT_EQ(kit::ComboboxEx::GetItemCount(combo), 0);
  // Selection is 1-based; 0 means nothing is selected and the selected text is empty.
  EXPECT_EQ(kit::GetIntProperty(combo, prop::ComboboxSelection), 0);
  EXPECT_EQ(kit::GetTextProperty(combo, prop::ComboboxSelectedText), "");
  EXPECT_EQ(kit::ComboboxEx::AddItem(combo, "保护"), 1);
  EXPECT_EQ(kit::ComboboxEx::AddItem(combo, "锋利"), 2);
  EXPECT_EQ(kit::ComboboxEx::AddItem(combo, "抢夺"), 3);
  EXPECT_EQ(kit::ComboboxEx::GetItemCount(combo), 3);

  kit::SetIntProperty(combo, prop::ComboboxSelection, 2);
  EXPECT_EQ(kit::GetIntProperty(combo, prop::ComboboxSelection), 2);
  EXPECT_EQ(kit::GetTextProperty(combo, prop::ComboboxSelectedText), "锋利");
  // The user picks another item.
  SendMessageW(Handle(kCombo), CB_SETCURSEL, 2, 0);
  EXPECT_EQ(kit::GetIntProperty(combo, prop::ComboboxSelection), 3);
  EXPECT_EQ(kit::GetTextProperty(combo, prop::ComboboxSelectedText), "抢夺");
  for (std::int32_t outside : {4, -1, 100}) {
    // 4, -1 and 100 are no items: the selection stays 3.
    kit::SetIntProperty(combo, prop::ComboboxSelection, outside);
    EXPECT_EQ(kit::GetIntProperty(combo, prop::ComboboxSelection), 3);
  }
  // Writing 0 clears the selection.
  kit::SetIntProperty(combo, prop::ComboboxSelection, 0);
  EXPECT_EQ(kit::GetIntProperty(combo, prop::ComboboxSelection), 0);
  EXPECT_EQ(kit::GetTextProperty(combo, prop::ComboboxSelectedText), "");
  // The closed box keeps the template's height.
  RECT rect;
  GetWindowRect(Handle(kCombo), &rect);
  EXPECT_EQ(rect.bottom - rect.top, 24);
}

// The closed box keeps its template width and may cut a title short; the opened list shows every
// item whole, also once it scrolls, and widens as longer items come.
TEST_F(KitTest, OpenedComboListIsWideEnoughForItsLongestItem) {
  HWND combo = Handle(kCombo);
  COMBOBOXINFO info{};
  info.cbSize = sizeof info;
  ASSERT_TRUE(GetComboBoxInfo(combo, &info));
  RECT closed{};
  GetWindowRect(combo, &closed);
  const LONG closedWidth = closed.right - closed.left;
  // Text width in the list's own font, the font its items are drawn with.
  const auto extent = [&](const std::wstring& text) {
    HDC dc = GetDC(info.hwndList);
    HGDIOBJ old = SelectObject(dc, reinterpret_cast<HFONT>(SendMessageW(info.hwndList, WM_GETFONT, 0, 0)));
    SIZE size{};
    GetTextExtentPoint32W(dc, text.c_str(), static_cast<int>(text.size()), &size);
    SelectObject(dc, old);
    ReleaseDC(info.hwndList, dc);
    return size.cx;
  };
  // Items are added cumulatively, and longest names the widest item so far. The 40 copies make the
  // list scroll, so the row then shares the list's width with a scroll bar.
  const struct {
    const char* title;
    int copies;
    const wchar_t* longest;
    bool widerThanBox;
  } steps[] = {
      {"保护", 1, L"保护", false},
      {"一种神奇还见不到的颗粒(1.13移除)", 1, L"一种神奇还见不到的颗粒(1.13移除)", true},
      {"锋利", 1, L"一种神奇还见不到的颗粒(1.13移除)", true},
      {"抢夺", 40, L"一种神奇还见不到的颗粒(1.13移除)", true},
      {"一种神奇还见不到的颗粒(1.13移除)WWWWWW", 1, L"一种神奇还见不到的颗粒(1.13移除)WWWWWW", true},
  };
  for (const auto& step : steps) {
    SCOPED_TRACE(step.title);
    for (int i = 0; i < step.copies; ++i) kit::ComboboxEx::AddItem(Ref(kCombo), step.title);
    // Index of the first item whose title is the longest one, searched from the start.
    const LRESULT index = SendMessageW(combo, CB_FINDSTRINGEXACT, static_cast<WPARAM>(-1),
                                       reinterpret_cast<LPARAM>(step.longest));
    ASSERT_GE(index, 0);
    // The list is opened only to measure its row and width, and closed again before the checks.
    SendMessageW(combo, CB_SHOWDROPDOWN, TRUE, 0);
    ASSERT_TRUE(IsWindowVisible(info.hwndList));
    RECT item{}, list{};
    SendMessageW(info.hwndList, LB_GETITEMRECT, static_cast<WPARAM>(index),
                 reinterpret_cast<LPARAM>(&item));
    GetWindowRect(info.hwndList, &list);
    SendMessageW(combo, CB_SHOWDROPDOWN, FALSE, 0);
    // The item's row, beside the scroll bar when there is one, holds its text with a pixel of
    // room either side.
    EXPECT_GE(item.right - item.left, extent(step.longest) + 2);
    // The opened list is never narrower than the closed box, and wider exactly when the step says
    // so.
    EXPECT_GE(list.right - list.left, closedWidth);
    EXPECT_EQ(list.right - list.left > closedWidth, step.widerThanBox);
    RECT now{};
    GetWindowRect(combo, &now);
    // Opening the list leaves the closed box's width unchanged.
    EXPECT_EQ(now.right - now.left, closedWidth);
  }
}

TEST_F(KitTest, RightClickOnAnItemPassesItsPositionAndBelowTheLastRaisesNothing) {
  RightClick(kList, 20, 5);
  EXPECT_TRUE(Recorded().rightClicks.empty()) << "an empty list raises nothing";

  const auto list = Ref(kList);
  kit::ListboxEx::AddItem(list, "一");
  kit::ListboxEx::AddItem(list, "二");
  kit::ListboxEx::AddItem(list, "三");
  // Clicked in the order 2, 1, 3; the handler must get each position in that order.
  for (int position : {2, 1, 3}) {
    POINT point = ItemPoint(kList, position);
    RightClick(kList, point.x, point.y);
  }
  EXPECT_EQ(Recorded().rightClicks, (std::vector<std::int32_t>{2, 1, 3}));

  POINT last = ItemPoint(kList, 3);
  // One item height below the middle of the last item lies past the last row; the click at y = 100
  // must raise nothing either.
  const LRESULT height = SendMessageW(Handle(kList), LB_GETITEMHEIGHT, 0, 0);
  RightClick(kList, last.x, last.y + static_cast<int>(height));
  RightClick(kList, last.x, 100);
  // Still only the three clicks on items.
  EXPECT_EQ(Recorded().rightClicks.size(), 3u);
  // A list without a bound handler takes right clicks quietly.
  kit::ListboxEx::AddItem(Ref(kSecondList), "x");
  POINT first = ItemPoint(kSecondList, 1);
  RightClick(kSecondList, first.x, first.y);
  EXPECT_EQ(Recorded().rightClicks.size(), 3u);
}

TEST_F(KitTest, ClicksAndSliderChangesRaiseTheBoundHandlers) {
  // BM_CLICK raises the bound click handler at once, counted separately for the plain button and
  // the menu button.
  SendMessageW(Handle(kButton), BM_CLICK, 0, 0);
  SendMessageW(Handle(kMenuButton), BM_CLICK, 0, 0);
  SendMessageW(Handle(kMenuButton), BM_CLICK, 0, 0);
  EXPECT_EQ(Recorded().buttonClicks, 1);
  EXPECT_EQ(Recorded().superClicks, 2);
  // The generate button has no handler; clicking it is harmless.
  SendMessageW(Handle(kGenerate), BM_CLICK, 0, 0);
  HWND link = Handle(kLink);
  // A notifying static sends STN_CLICKED to its parent in WM_COMMAND; the test sends that message
  // itself.
  SendMessageW(GetParent(link), WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(link) & 0xFFFF, STN_CLICKED),
               reinterpret_cast<LPARAM>(link));
  EXPECT_EQ(Recorded().linkClicks, 1);

  // The colour slider raises at every change of its position, not for a scroll that changes nothing.
  HWND slider = Handle(kColourSlider);
  // One step right changes the position once; the key-up that follows raises nothing more.
  SendMessageW(slider, WM_KEYDOWN, VK_RIGHT, 0);
  SendMessageW(slider, WM_KEYUP, VK_RIGHT, 0);
  EXPECT_EQ(Recorded().sliderChanges, 1);
  EXPECT_GT(kit::GetIntProperty(Ref(kColourSlider), prop::SliderbarPosition), 65408);
  SendMessageW(slider, WM_KEYDOWN, VK_END, 0);
  EXPECT_EQ(Recorded().sliderChanges, 2);
  // VK_END moves to the top of the range, 16777215, raising once more.
  EXPECT_EQ(kit::GetIntProperty(Ref(kColourSlider), prop::SliderbarPosition), 16777215);
  SendMessageW(slider, WM_KEYDOWN, VK_END, 0);
  // A second VK_END and an end-of-track message leave the position where it is, so nothing is
  // raised.
  SendMessageW(GetParent(slider), WM_HSCROLL, TB_ENDTRACK, reinterpret_cast<LPARAM>(slider));
  EXPECT_EQ(Recorded().sliderChanges, 2);
  EXPECT_EQ(SendMessageW(slider, TBM_GETRANGEMAX, 0, 0), 16777215);
}

TEST_F(KitTest, PopupMenuRunsTheChosenItemAfterTheCallerReturns) {
  // Static because the timer callback is a lambda without captures, which is what lets it convert
  // to a TIMERPROC.
  static RECT menuRect;
  static POINT cursor;
  menuRect = RECT{};
  // The pointer is moved first and its position read back, so the menu's place can be checked
  // against it.
  SetCursorPos(300, 200);
  GetCursorPos(&cursor);
  // While the menu is open: note where it is, then choose its first item with the keyboard.
  UINT_PTR timer = SetTimer(nullptr, 0, 50, [](HWND, UINT, UINT_PTR id, DWORD) {
    HWND menu = FindWindowW(L"#32768", nullptr);
    if (menu == nullptr || !IsWindowVisible(menu)) return;
    KillTimer(nullptr, id);
    GetWindowRect(menu, &menuRect);
    HWND owner = kit::GetWindowHandle(kWindow);
    PostMessageW(owner, WM_KEYDOWN, VK_DOWN, 0);
    PostMessageW(owner, WM_KEYDOWN, VK_RETURN, 0);
  });
  // PopupMenu runs the menu's own message loop, in which the thread timer fires and picks the
  // item.
  kit::PopupMenu(kWindow, kMenu);
  KillTimer(nullptr, timer);
  EXPECT_EQ(Recorded().menuDeletes, 0) << "the command waits for the caller's handler to return";
  // The menu opens 3 pixels right of and below the pointer.
  EXPECT_EQ(menuRect.left, cursor.x + 3);
  EXPECT_EQ(menuRect.top, cursor.y + 3);
  // The chosen command runs later, from the message queue, once WaitFor pumps it.
  EXPECT_TRUE(WaitFor([] { return Recorded().menuDeletes == 1; }));

  // A menu number the template does not have shows nothing.
  kit::PopupMenu(kWindow, 999);
  // Window 4242 is not loaded, so nothing shows either and no delete is recorded.
  kit::PopupMenu(4242, kMenu);
  Pump();
  EXPECT_EQ(Recorded().menuDeletes, 1);
}

// Picture bytes made with GDI+: 16 x 16 pixels of one colour in the given format.
ByteArray EncodePicture(const wchar_t* mimeType, Gdiplus::Color colour) {
  // GDI+ is started once, on the first call, and left running for the rest of the process.
  static ULONG_PTR token = [] {
    Gdiplus::GdiplusStartupInput input;
    ULONG_PTR started = 0;
    Gdiplus::GdiplusStartup(&started, &input, nullptr);
    return started;
  }();
  (void)token;
  UINT count = 0, size = 0;
  Gdiplus::GetImageEncodersSize(&count, &size);
  std::vector<BYTE> buffer(size);
  auto* encoders = reinterpret_cast<Gdiplus::ImageCodecInfo*>(buffer.data());
  Gdiplus::GetImageEncoders(count, size, encoders);
  const CLSID* clsid = nullptr;
  // The encoder whose MIME type matches gives the CLSID that Save needs.
  for (UINT i = 0; i < count; ++i) {
    if (wcscmp(encoders[i].MimeType, mimeType) == 0) clsid = &encoders[i].Clsid;
  }
  // No encoder for the type gives empty bytes, which the test's ASSERT_FALSE catches.
  if (clsid == nullptr) return {};
  Gdiplus::Bitmap bitmap(16, 16, PixelFormat32bppARGB);
  {
    // The Graphics object is destroyed at the closing brace, before the bitmap is saved.
    Gdiplus::Graphics graphics(&bitmap);
    graphics.Clear(colour);
  }
  IStream* stream = nullptr;
  // TRUE lets the stream free its memory when it is released.
  CreateStreamOnHGlobal(nullptr, TRUE, &stream);
  ByteArray bytes;
  if (bitmap.Save(stream, clsid, nullptr) == Gdiplus::Ok) {
    ULARGE_INTEGER end{};
    // Seeking to the end gives the size, then the stream is rewound for reading.
    stream->Seek(LARGE_INTEGER{}, STREAM_SEEK_END, &end);
    stream->Seek(LARGE_INTEGER{}, STREAM_SEEK_SET, nullptr);
    bytes.resize(static_cast<std::size_t>(end.QuadPart));
    ULONG read = 0;
    stream->Read(bytes.data(), static_cast<ULONG>(bytes.size()), &read);
    // Trimmed to what Read really delivered.
    bytes.resize(read);
  }
  stream->Release();
  return bytes;
}

bool Reddish(COLORREF pixel) {
  // Red must exceed green and blue by more than 60 each.
  return GetRValue(pixel) > GetGValue(pixel) + 60 && GetRValue(pixel) > GetBValue(pixel) + 60;
}

TEST_F(KitTest, BackgroundPicturesAreDrawnBehindTheControlsAndGarbageIsRefused) {
  const auto skin = Ref(kSkin);
  HWND page = Handle(kPage1);
  // The page's plain background at (400, 300), compared against after each refused picture.
  const COLORREF plain = PrintedPixel(page, 400, 300);
  EXPECT_FALSE(Reddish(plain));
  EXPECT_TRUE(kit::GetBytesProperty(skin, prop::WindowExBackgroundPicture).empty());

  // Each format is decoded and drawn behind both the page and the group box inside it, and the
  // property returns the bytes given.
  for (const wchar_t* type : {L"image/png", L"image/jpeg", L"image/bmp"}) {
    SCOPED_TRACE(testing::Message() << type);
    ByteArray picture = EncodePicture(type, Gdiplus::Color(255, 255, 0, 0));
    ASSERT_FALSE(picture.empty());
    kit::SetBytesProperty(skin, prop::WindowExBackgroundPicture, picture);
    EXPECT_EQ(kit::GetBytesProperty(skin, prop::WindowExBackgroundPicture), picture);
    EXPECT_TRUE(Reddish(PrintedPixel(page, 400, 300)));
    EXPECT_TRUE(Reddish(PrintedPixel(Handle(kGroup), 100, 50)));

    // Bytes that are no picture leave no background.
    kit::SetBytesProperty(skin, prop::WindowExBackgroundPicture, ByteArray{0, 0, 0});
    EXPECT_TRUE(kit::GetBytesProperty(skin, prop::WindowExBackgroundPicture).empty());
    EXPECT_EQ(PrintedPixel(page, 400, 300), plain);
  }

  const ByteArray png = EncodePicture(L"image/png", Gdiplus::Color(255, 255, 0, 0));
  // Four kinds of bytes that are no usable picture, including the first 24 bytes of a real PNG;
  // each must clear the property and leave the plain background.
  const ByteArray garbage[] = {
      {},
      ByteArray(4096, 0xAB),
      ByteArray(png.begin(), png.begin() + 24),
      {'B', 'M', 0xFF, 0xFF, 0xFF, 0x7F, 0, 0, 0, 0, 54, 0, 0, 0},
  };
  for (const ByteArray& bytes : garbage) {
    kit::SetBytesProperty(skin, prop::WindowExBackgroundPicture, bytes);
    EXPECT_TRUE(kit::GetBytesProperty(skin, prop::WindowExBackgroundPicture).empty());
    EXPECT_EQ(PrintedPixel(page, 400, 300), plain);
  }
  // A repaint after all the refused pictures still leaves the window alive.
  UpdateWindow(window_);
  EXPECT_TRUE(IsWindow(window_));
}

TEST_F(KitTest, TextColoursAreHonouredWhenDrawn) {
  // 255 is pure red as a COLORREF, as the check below shows.
  kit::SetIntProperty(Ref(kEdit), prop::EditboxTextColour, 255);
  HWND edit = Handle(kEdit);
  HDC dc = CreateCompatibleDC(nullptr);
  // Edits ask their parent for colours with WM_CTLCOLOREDIT; the kit's answer sets the DC's text
  // colour.
  SendMessageW(GetParent(edit), WM_CTLCOLOREDIT, reinterpret_cast<WPARAM>(dc),
               reinterpret_cast<LPARAM>(edit));
  EXPECT_EQ(GetTextColor(dc), RGB(255, 0, 0));
  DeleteDC(dc);

  // A list item drawn into a bitmap shows its text in the list's colour.
  kit::ListboxEx::AddItem(Ref(kList), "锋利锋利锋利");
  kit::SetIntProperty(Ref(kList), prop::ListboxTextColour, 255);
  Canvas canvas(160, 30);
  // Draws the first item (id 0) as Windows would ask the list's owner to.
  canvas.DrawItem(Handle(kList), ODT_LISTBOX, 0, 0, RECT{0, 0, 160, 30});
  int red = 0;
  for (int y = 0; y < 30; ++y) {
    for (int x = 0; x < 160; ++x) red += Reddish(canvas.At(x, y)) ? 1 : 0;
  }
  // More than 20 red pixels means the text itself took the colour.
  EXPECT_GT(red, 20);

  // So does a button's caption.
  kit::SetIntProperty(Ref(kGenerate), prop::SuperbuttonTextColour, 255);
  Canvas button(144, 32);
  button.DrawItem(Handle(kGenerate), ODT_BUTTON, 0, 0, RECT{0, 0, 144, 32});
  red = 0;
  for (int y = 0; y < 32; ++y) {
    for (int x = 0; x < 144; ++x) red += Reddish(button.At(x, y)) ? 1 : 0;
  }
  EXPECT_GT(red, 10);
}

// Every colour a user drags the colour slider through is drawn once (in its thumb, and in the
// text of the fields it colours); none may leave a GDI object behind, or about 9,700 distinct
// colours end all drawing on Windows.
TEST_F(KitTest, ColoursShownOneAfterAnotherLeaveNoGdiObjectsBehind) {
  // An item gives the list text to colour.
  kit::ListboxEx::AddItem(Ref(kList), "锋利");
  struct Case {
    std::uint32_t control;
    int property;
  };
  const Case cases[] = {
      {kColourSlider, prop::SliderbarPosition},
      {kEdit, prop::EditboxTextColour},
      {kList, prop::ListboxTextColour},
      {kGenerate, prop::SuperbuttonTextColour},
  };
  // Distinct colours from the lower part of the scale: on a slider this wide, Wine's trackbar
  // places its thumb off the control for the upper part.
  constexpr int kColours = 2000, kStep = 2039;
  // 2000 distinct colours, 2039 apart: from 2039 up to 4,078,000, about a quarter of the 16777215
  // range.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.control);
    HWND hwnd = Handle(c.control);
    ASSERT_TRUE(IsWindowVisible(hwnd));
    const auto show = [&](std::int32_t colour) {
      kit::SetIntProperty(Ref(c.control), c.property, colour);
      // RDW_UPDATENOW paints at once, so each colour is really drawn before the next one is set.
      RedrawWindow(hwnd, nullptr, nullptr,
                   RDW_INVALIDATE | RDW_ERASE | RDW_FRAME | RDW_UPDATENOW);
    };
    // The first paints may make what every later paint shares.
    show(0x000001);
    show(0x000002);
    const int before = GdiObjectCount();
    for (int i = 1; i <= kColours; ++i) show(i * kStep);
    // A leak of one object per colour would exceed this margin of 4 by far.
    EXPECT_NEAR(GdiObjectCount(), before, 4);
  }

  // The thumb showed each colour: it holds the last one.
  HWND slider = Handle(kColourSlider);
  RECT thumb{};
  SendMessageW(slider, TBM_GETTHUMBRECT, 0, reinterpret_cast<LPARAM>(&thumb));
  // The thumb's middle pixel shows the last colour, 2000 × 2039 = 4,078,000.
  EXPECT_EQ(PrintedPixel(slider, (thumb.left + thumb.right) / 2, (thumb.top + thumb.bottom) / 2),
            static_cast<COLORREF>(kColours * kStep));
}

TEST_F(KitTest, SelectedMenuButtonIsDrawnDifferently) {
  HWND button = Handle(kMenuButton);
  // Pixel (150, 4), near the button's top right, is where the looks are compared.
  Canvas plain(160, 46), selected(160, 46);
  plain.DrawItem(button, ODT_BUTTON, 0, 0, RECT{0, 0, 160, 46});
  kit::SetIntProperty(Ref(kMenuButton), prop::SuperbuttonSelected, 1);
  selected.DrawItem(button, ODT_BUTTON, 0, 0, RECT{0, 0, 160, 46});
  EXPECT_NE(plain.At(150, 4), selected.At(150, 4));
  kit::SetIntProperty(Ref(kMenuButton), prop::SuperbuttonSelected, 0);
  Canvas again(160, 46);
  again.DrawItem(button, ODT_BUTTON, 0, 0, RECT{0, 0, 160, 46});
  // Clearing the selection brings the plain look back.
  EXPECT_EQ(plain.At(150, 4), again.At(150, 4));
}

// The caption's leading blanks indent it; the bold selected state must not widen them and push
// the text to the right.
TEST_F(KitTest, SelectedMenuCaptionStartsWhereThePlainOneDoes) {
  HWND button = Handle(kMenuButton);
  // Scans column by column from the left and returns the first column holding a pixel brighter
  // than 128 on average across its channels, or -1 if there is none.
  const auto firstInkedColumn = [&](bool selected) {
    kit::SetIntProperty(Ref(kMenuButton), prop::SuperbuttonSelected, selected ? 1 : 0);
    Canvas canvas(160, 46);
    canvas.DrawItem(button, ODT_BUTTON, 0, 0, RECT{0, 0, 160, 46});
    for (int x = 0; x < 160; ++x) {
      for (int y = 0; y < 46; ++y) {
        const COLORREF pixel = canvas.At(x, y);
        if (GetRValue(pixel) + GetGValue(pixel) + GetBValue(pixel) > 3 * 128) return x;
      }
    }
    return -1;
  };
  const int plain = firstInkedColumn(false);
  const int selected = firstInkedColumn(true);
  // Twelve blanks come before the text.
  EXPECT_GT(plain, 8 + 12 * 2);
  EXPECT_EQ(selected, plain);
  // Leaves the button unselected for the rest of the test.
  kit::SetIntProperty(Ref(kMenuButton), prop::SuperbuttonSelected, 0);
}

// The hover look lasts while the pointer is over the button. A move the button handles only
// after the pointer has gone on (fast moves on a busy machine) must not leave it behind: no leave
// may ever come for it.
TEST_F(KitTest, MenuButtonLosesItsHoverLookOnceThePointerHasGone) {
  HWND button = Handle(kMenuButton);
  const auto look = [&] {
    Canvas canvas(160, 46);
    canvas.DrawItem(button, ODT_BUTTON, 0, 0, RECT{0, 0, 160, 46});
    return canvas.At(150, 4);
  };
  const COLORREF plain = look();
  RECT box{};
  GetWindowRect(button, &box);
  const POINT over{(box.left + box.right) / 2, (box.top + box.bottom) / 2};
  const POINT away{box.right + 300, box.bottom + 300};
  // Moves the pointer and waits until the system reports it there, so later checks see the new
  // position.
  const auto pointerAt = [](POINT point) {
    SetCursorPos(point.x, point.y);
    return WaitFor([&] {
      POINT now{};
      return GetCursorPos(&now) && now.x == point.x && now.y == point.y;
    });
  };
  // Nothing may cover the button at the over point, and the away point must lie outside it, or the
  // test would be looking at another window.
  ASSERT_EQ(WindowFromPoint(over), button);
  ASSERT_NE(WindowFromPoint(away), button);

  ASSERT_TRUE(pointerAt(over));
  // The move is sent directly, so the hover look does not wait for the system to generate one.
  SendMessageW(button, WM_MOUSEMOVE, 0, MAKELPARAM(over.x - box.left, over.y - box.top));
  EXPECT_NE(look(), plain) << "no hover look under the pointer";
  ASSERT_TRUE(pointerAt(away));
  EXPECT_TRUE(WaitFor([&] { return look() == plain; })) << "the hover look outlived the pointer";

  // The move arrives once the pointer is already away.
  SendMessageW(button, WM_MOUSEMOVE, 0, MAKELPARAM(over.x - box.left, over.y - box.top));
  EXPECT_TRUE(WaitFor([&] { return look() == plain; })) << "a late move left the hover look";
}

TEST_F(KitTest, IndicatorDrawsItsMarkerAtThumbPositionPixels) {
  HWND indicator = Handle(kIndicator);
  const COLORREF accent = RGB(0xFF, 0x80, 0x00);
  struct Case {
    std::int32_t thumb;
    std::vector<int> marked, unmarked;
  };
  // The marker spans 46 pixels from the thumb position: 0 marks 0 to 45 and 46 marks 46 to 91; -3
  // is cut at the top to 0 to 42, 150 at the bottom to 150 to 183 of the 184-pixel canvas, and 230
  // lies wholly outside.
  const Case cases[] = {
      {0, {0, 45}, {46, 120}},
      {46, {46, 91}, {45, 92}},
      {-3, {0, 42}, {43, 100}},
      {150, {150, 183}, {149, 10}},
      {230, {}, {0, 183}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.thumb);
    kit::SetIntProperty(Ref(kIndicator), prop::SliderbarThumbPosition, c.thumb);
    Canvas canvas(5, 184);
    SendMessageW(indicator, WM_PRINTCLIENT, reinterpret_cast<WPARAM>(canvas.dc()), PRF_CLIENT);
    // Column 2 is read, inside the 5-pixel width.
    for (int y : c.marked) EXPECT_EQ(canvas.At(2, y), accent) << y;
    for (int y : c.unmarked) EXPECT_NE(canvas.At(2, y), accent) << y;
  }
  // It only shows: clicks on it reach the menu button beneath.
  RECT rect;
  GetWindowRect(indicator, &rect);
  // HTTRANSPARENT passes the hit test on to the window beneath.
  EXPECT_EQ(SendMessageW(indicator, WM_NCHITTEST, 0, MAKELPARAM(rect.left + 2, rect.top + 10)),
            HTTRANSPARENT);
}

TEST_F(KitTest, TabMovesTheFocusThroughTheRuntimesMessageFilter) {
  SetForegroundWindow(window_);
  SetFocus(Handle(kEdit));
  ASSERT_EQ(GetFocus(), Handle(kEdit));
  // Posted, not sent, so the keys wait in the queue for DelayWithEvents to take them through the
  // filter.
  PostMessageW(Handle(kEdit), WM_KEYDOWN, VK_TAB, 0);
  PostMessageW(Handle(kEdit), WM_KEYUP, VK_TAB, 0);
  DelayWithEvents(50);
  // Focus has left the edit but stays within the window, and the edit's text is unchanged.
  EXPECT_NE(GetFocus(), Handle(kEdit));
  EXPECT_EQ(GetAncestor(GetFocus(), GA_ROOT), window_);
  EXPECT_EQ(kit::GetTextProperty(Ref(kEdit), prop::EditboxText), "测试内容") << "no tab typed";
}

// The box sits on the window itself, with no container between: Escape closes nothing, and Tab
// moves on without typing a tab.
TEST_F(KitTest, EscapeAndTabInAMultiLineBoxCloseNothingAndMoveOn) {
  HWND lore = Handle(kLore);
  SetForegroundWindow(window_);
  SetFocus(lore);
  ASSERT_EQ(GetFocus(), lore);
  // Both keys are queued before anything is dispatched, Escape first.
  for (WPARAM key : {VK_ESCAPE, VK_TAB}) {
    PostMessageW(lore, WM_KEYDOWN, key, 0);
    PostMessageW(lore, WM_KEYUP, key, 0);
  }
  DispatchPending();
  // Escape did not close the window.
  ASSERT_TRUE(IsWindow(window_));
  EXPECT_NE(GetFocus(), lore);
  EXPECT_EQ(GetAncestor(GetFocus(), GA_ROOT), window_);
  // The lore box stays empty: no tab character was typed.
  EXPECT_EQ(kit::GetTextProperty(Ref(kLore), prop::EditboxText), "");
}

TEST_F(KitTest, ContainersAreNotClosedOnTheirOwn) {
  // Every kind of container, innermost first: group boxes, a tab page, the tab control, the
  // side panel.
  const HWND containers[] = {Handle(kGroup), Handle(kPage1), GetParent(Handle(kPage1)),
                             Handle(kTabs), Handle(kPanel)};
  for (HWND container : containers) ASSERT_TRUE(IsWindow(container));
  // WM_CLOSE is sent to every container; each must survive, with its children and the window.
  for (HWND container : containers) SendMessageW(container, WM_CLOSE, 0, 0);
  for (HWND container : containers) EXPECT_TRUE(IsWindow(container));
  EXPECT_TRUE(IsWindow(Handle(kRadioA)));
  EXPECT_TRUE(IsWindow(window_));
}

TEST_F(KitTest, ClosingTheLastLoadedWindowEndsTheMessageLoop) {
  PostMessageW(window_, WM_CLOSE, 0, 0);
  // RunMessageLoop returns 0 once the last window has closed, and the kit has forgotten the
  // window.
  EXPECT_EQ(RunMessageLoop(), 0);
  EXPECT_FALSE(IsWindow(window_));
  EXPECT_EQ(kit::GetWindowHandle(kWindow), nullptr);
}

TEST_F(KitTest, OpenDialogReportsCancelAndTheChosenPath) {
  wchar_t folder[MAX_PATH];
  GetTempPathW(MAX_PATH, folder);
  // A real empty file in the temporary folder for the dialog to accept; it is deleted at the end.
  const std::wstring path = std::wstring(folder) + L"kit_open_test.png";
  HANDLE file = CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
  ASSERT_NE(file, INVALID_HANDLE_VALUE);
  CloseHandle(file);

  // Static because the timer callback must be a lambda without captures to convert to a TIMERPROC.
  static std::wstring typed;
  static int ticks;
  typed.clear();
  // While the dialog is open: type the path (or nothing, to cancel) and press its button; a
  // dialog still open two seconds later is cancelled so that a failure cannot hang the test.
  auto answer = [](HWND, UINT, UINT_PTR, DWORD) {
    HWND dialog = FindWindowW(L"#32770", nullptr);
    if (dialog == nullptr || !IsWindowVisible(dialog)) return;
    ++ticks;
    // An empty path cancels on the first tick.
    if (typed.empty() || ticks > 40) {
      PostMessageW(dialog, WM_COMMAND, IDCANCEL, 0);
    } else if (ticks == 1) {
      // The file name box is edt1 in some versions of the dialog, the combo box cmb13 in others.
      SetDlgItemTextW(dialog, 0x480, typed.c_str());
      SetDlgItemTextW(dialog, 0x47C, typed.c_str());
      PostMessageW(dialog, WM_COMMAND, IDOK, 0);
    }
  };
  ticks = 0;
  // A known value, so the test can tell that a cancelled dialog leaves it alone.
  kit::SetTextProperty(Ref(kDialog), prop::CommonDlgFileName, "unchanged");
  UINT_PTR timer = SetTimer(nullptr, 0, 50, answer);
  EXPECT_FALSE(kit::CommonDlg::Open(Ref(kDialog)));
  KillTimer(nullptr, timer);
  EXPECT_EQ(kit::GetTextProperty(Ref(kDialog), prop::CommonDlgFileName), "unchanged");

  typed = path;
  ticks = 0;
  timer = SetTimer(nullptr, 0, 50, answer);
  // With the path typed, Open returns true and the property then contains the file's name.
  EXPECT_TRUE(kit::CommonDlg::Open(Ref(kDialog)));
  KillTimer(nullptr, timer);
  AnsiText chosen = kit::GetTextProperty(Ref(kDialog), prop::CommonDlgFileName);
  EXPECT_NE(chosen.find("kit_open_test.png"), AnsiText::npos) << chosen;
  // Open on a control that is not a dialog returns false.
  EXPECT_FALSE(kit::CommonDlg::Open(Ref(kEdit)));
  DeleteFileW(path.c_str());
}

TEST_F(KitTest, WindowTransitionFadesInAfterShowingAndOutOnClosing) {
  // With 1 the window becomes layered at once, and is an ordinary window again once the fade has
  // run.
  kit::WindowEx::ExecuteCommand(Ref(kSkin), 20019, -1, 1);
  EXPECT_NE(GetWindowLongPtrW(window_, GWL_EXSTYLE) & WS_EX_LAYERED, 0);
  EXPECT_TRUE(WaitFor([this] {
    return (GetWindowLongPtrW(window_, GWL_EXSTYLE) & WS_EX_LAYERED) == 0;
  })) << "the opening fade ends with an ordinary window";

  // With 2 it stays layered, at alpha 0.
  kit::WindowEx::ExecuteCommand(Ref(kSkin), 20019, -1, 2);
  BYTE alpha = 255;
  DWORD flags = 0;
  ASSERT_TRUE(GetLayeredWindowAttributes(window_, nullptr, &alpha, &flags));
  EXPECT_EQ(alpha, 0);
  // Other commands, or a control that does not exist, are ignored.
  kit::WindowEx::ExecuteCommand(Ref(kSkin), 12345, -1, 1);
  kit::WindowEx::ExecuteCommand(Ref(4711), 20019, -1, 1);
}

TEST(KitFilterTest, OpenDialogFilterFromTemplateText) {
  struct Case {
    std::wstring text;
    std::wstring filter;
  };
  using namespace std::string_literals;
  // A "|"-separated text gives label and pattern pairs, each ended by NUL, the whole by a second
  // NUL. Patterns written with "|" inside the label's parentheses are joined with ";", and a text
  // with no pattern gets "*.*".
  const Case cases[] = {
      {L"图片文件(*.png;*.jpg;*.bmp)|*.png;*.jpg;*.bmp",
       L"图片文件(*.png;*.jpg;*.bmp)\0*.png;*.jpg;*.bmp\0\0"s},
      {L"文本|*.txt|全部|*.*", L"文本\0*.txt\0全部\0*.*\0\0"s},
      {L"图片文件(*.png|*.jpg|*.bmp)",
       L"图片文件(*.png|*.jpg|*.bmp)\0*.png;*.jpg;*.bmp\0\0"s},
      {L"随便", L"随便\0*.*\0\0"s},
  };
  for (const Case& c : cases) EXPECT_EQ(kit::detail::OpenDialogFilter(c.text), c.filter);
}

}  // namespace
