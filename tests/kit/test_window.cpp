// The test template: a side panel with the menu button and indicator, a tab control whose first
// page holds one control of every input kind, a multi-line box on the window itself, a popup
// menu, and handlers that record events.
#include "tests/kit/test_window.h"

#include <windows.h>

namespace kittest {
namespace {

using kit::ControlDef;
using kit::Kind;

// Row fills the four fields ControlDef's constructor takes, then sets the rest. When omitted, the
// caption is empty, there is no event, and flags and page are zero. In these tables a page is set
// only on rows whose parent is a tab control: page 1 for kPage1 and page 2 for kPage2Label.
constexpr ControlDef Row(const char* name, Kind kind, std::uint32_t number, std::uint32_t parent,
                         int x, int y, int width, int height, const char* caption = "",
                         const char* event = nullptr, std::uint32_t flags = 0, int page = 0) {
  ControlDef row{name, kind, number, parent};
  row.page = page;
  row.x = x;
  row.y = y;
  row.width = width;
  row.height = height;
  row.caption = caption;
  row.flags = flags;
  row.event = event;
  return row;
}

// Slider is a captionless SliderbarEx row plus maximum, value and extent. For kIndicator the
// numbers line up with the menu button: both start at y 80, the maximum of 184 equals the slider's
// height, and the extent of 46 equals the button's height.
constexpr ControlDef Slider(const char* name, std::uint32_t number, std::uint32_t parent, int x,
                            int y, int width, int height, std::uint32_t flags, int maximum,
                            int value, int extent, const char* event) {
  ControlDef row = Row(name, Kind::SliderbarEx, number, parent, x, y, width, height, "", event,
                       flags);
  row.maximum = maximum;
  row.value = value;
  row.extent = extent;
  return row;
}

// The group box of page 1 comes after two of its children: rows need not run parents first.
constexpr ControlDef kRows[] = {
    Row("测试窗口", Kind::Window, kWindow, 0, 50, 50, 640, 400, "测试窗口", "OnCreated"),
    Row("列表框", Kind::PopupMenu, kMenu, kWindow, 0, 0, 0, 0, "列表框"),
    Row("删除", Kind::MenuItem, kMenuDelete, kMenu, 0, 0, 0, 0, "删除", "OnDelete"),
    Row("窗口EX1", Kind::WindowEx, kSkin, kWindow, 0, 0, 48, 48),
    Row("分组框_菜单", Kind::MinutesboxEx, kPanel, kWindow, 0, 0, 160, 400),
    Row("标签EX1", Kind::LabelEx, kTitle, kPanel, 10, 10, 140, 50, "Vekthorn"),
    Slider("滑块条EX1", kIndicator, kPanel, 0, 80, 5, 184, kit::kVertical, 184, 0, 46, nullptr),
    Row("超级按钮EX1", Kind::SuperbuttonEx, kMenuButton, kPanel, 0, 80, 160, 46,
        "            物品编辑器", "OnSuper"),
    Row("通用对话框1", Kind::CommonDlg, kDialog, kPanel, 8, 300, 32, 32,
        "图片文件(*.png;*.jpg;*.bmp)|*.png;*.jpg;*.bmp"),
    Row("选择夹EX1", Kind::SelectthefolderEx, kTabs, kWindow, 170, 0, 460, 380, "1|2|3|4|5|6|7"),
    Row("编辑框", Kind::EditboxEx, kEdit, kPage1, 10, 10, 134, 30, "测试内容"),
    Row("列表框_附魔", Kind::ListboxEx, kList, kPage1, 10, 50, 160, 104, "", "OnListRightClick"),
    Row("分组框EX1", Kind::MinutesboxEx, kPage1, kTabs, 0, 0, 460, 376, "", nullptr, 0, 1),
    Row("组合框", Kind::ComboboxEx, kCombo, kPage1, 180, 10, 160, 24),
    Row("选择框", Kind::ChoiceboxEx, kCheck, kPage1, 180, 50, 80, 16, "是否左键", nullptr,
        kit::kChecked),
    Row("分组框EX4", Kind::MinutesboxEx, kGroup, kPage1, 180, 80, 168, 56),
    Row("玩家", Kind::RadiobuttonsEx, kRadioA, kGroup, 8, 8, 72, 24, "玩家", nullptr,
        kit::kGroupStart | kit::kChecked),
    Row("OP", Kind::RadiobuttonsEx, kRadioB, kGroup, 80, 8, 72, 24, "OP"),
    Row("控制台", Kind::RadiobuttonsEx, kRadioC, kGroup, 8, 28, 96, 24, "控制台"),
    Row("按钮EX1", Kind::ButtonEx, kButton, kPage1, 280, 50, 56, 24, "添加", "OnButton"),
    Slider("滑块条EX2", kColourSlider, kPage1, 10, 170, 272, 24, 0, 16777215, 65408, 0,
           "OnSlider"),
    Row("标签EX5", Kind::LabelEx, kLink, kPage1, 10, 200, 182, 24, "论坛链接\r\n", "OnLink",
        kit::kLink),
    Row("生成", Kind::SuperbuttonEx, kGenerate, kPage1, 300, 330, 144, 32, "生成"),
    Row("列表框_击打", Kind::ListboxEx, kSecondList, kPage1, 200, 150, 160, 104),
    Row("第二页", Kind::LabelEx, kPage2Label, kTabs, 10, 10, 100, 16, "第二页", nullptr, 0, 2),
    Row("介绍", Kind::EditboxEx, kLore, kWindow, 170, 382, 160, 18, "", nullptr, kit::kMultiline),
};

// Every event here is left null, so RegisterFaultyWindow's empty handler list suffices. The tab
// control's caption is empty, whereas kTabs lists seven names, and kNoPage asks for page 9 of it.
constexpr ControlDef kFaultyRows[] = {
    Row("窗口", Kind::Window, kFaultyWindow, 0, 100, 100, 300, 200, "窗口"),
    Row("孤儿", Kind::LabelEx, kOrphan, 999, 0, 0, 50, 16, "孤儿"),
    Row("第一", Kind::EditboxEx, kTwice, kFaultyWindow, 0, 0, 100, 30, "第一"),
    Row("第二", Kind::EditboxEx, kTwice, kFaultyWindow, 0, 40, 100, 30, "第二"),
    Row("选择夹", Kind::SelectthefolderEx, kFaultyTabs, kFaultyWindow, 110, 0, 180, 180, ""),
    Row("无页", Kind::LabelEx, kNoPage, kFaultyTabs, 0, 0, 50, 16, "无页", nullptr, 0, 9),
};

// Counts calls and notes whether kWindow already had a handle at that moment. A null handle also
// records the window as not visible. Events starts visibleWhenCreated at true, so a handler that
// never ran leaves it true.
void OnCreated(std::int32_t) {
  Events& events = Recorded();
  ++events.created;
  HWND window = kit::GetWindowHandle(kWindow);
  events.handleWhenCreated = window != nullptr;
  events.visibleWhenCreated = window != nullptr && IsWindowVisible(window);
}
// Each position is appended as given, so order and repeats are kept.
void OnListRightClick(std::int32_t position) { Recorded().rightClicks.push_back(position); }
void OnButton(std::int32_t) { ++Recorded().buttonClicks; }
void OnSuper(std::int32_t) { ++Recorded().superClicks; }
void OnLink(std::int32_t) { ++Recorded().linkClicks; }
void OnSlider(std::int32_t) { ++Recorded().sliderChanges; }
void OnDelete(std::int32_t) { ++Recorded().menuDeletes; }

// Each event name used in kRows appears here exactly once; the strings must match character for
// character.
constexpr kit::HandlerBinding kHandlers[] = {
    {"OnCreated", OnCreated}, {"OnListRightClick", OnListRightClick},
    {"OnButton", OnButton},   {"OnSuper", OnSuper},
    {"OnLink", OnLink},       {"OnSlider", OnSlider},
    {"OnDelete", OnDelete},
};

}  // namespace

// One function-local Events for the whole process, built on first call and shared by every test;
// nothing here ever resets it.
Events& Recorded() {
  static Events events;
  return events;
}

// The template's root is kWindow; std::size gives the row and binding counts from the arrays
// themselves.
void RegisterTestWindow() {
  kit::RegisterWindowTemplate(kit::WindowTemplate{kWindow, kRows, std::size(kRows)}, kHandlers,
                              std::size(kHandlers));
}

}  // namespace kittest

namespace kittest {

// No handlers are passed (nullptr, 0), which matches the faulty rows naming no events.
void RegisterFaultyWindow() {
  kit::RegisterWindowTemplate(kit::WindowTemplate{kFaultyWindow, kFaultyRows, std::size(kFaultyRows)},
                              nullptr, 0);
}

}  // namespace kittest
