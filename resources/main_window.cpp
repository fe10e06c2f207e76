// The main window's template: every control of the frame and of the six pages, as plain rows.
#include "resources/main_window.h"

#include "resources/main_window_ids.h"

namespace ui {
namespace {

using kit::ControlDef;
using kit::ControlRef;
using kit::Kind;
using kit::kChecked;
using kit::kGroupStart;
using kit::kLink;
using kit::kMultiline;
using kit::kVertical;

// Parent of the rows that sit directly on the window.
constexpr ControlRef kWindow{MainWindowNumber, MainWindowNumber};

// Packs one template row into a ControlDef during constant evaluation, so kRows stays a constant
// table. Only the control half of self and parent is kept and the window half is dropped; this
// works because every ref passed here carries MainWindowNumber. The trailing defaults give an
// empty caption, no event and no flags, so a plain label or editor needs only a name, a kind, two
// refs and a box.
constexpr ControlDef Row(const char* name, Kind kind, ControlRef self, ControlRef parent, int x,
                         int y, int width, int height, const char* caption = "",
                         const char* event = nullptr, std::uint32_t flags = 0) {
  // The first four members are filled in aggregate order: name, kind, own number, parent number.
  // For the window row, kWindow yields MainWindowNumber as its own number and the parent
  // {MainWindowNumber, 0} yields 0. Every other row yields one of the numbers declared in
  // main_window_ids.h.
  ControlDef row{name, kind, self.control, parent.control};
  // Box values are stored exactly as written, with no scaling or clamping. The popup menu and its
  // item pass 0,0,0,0, so a zero-sized row is accepted. Page group boxes pass 0,0 within the tab
  // control.
  row.x = x;
  // y grows downward. The side-menu buttons step by 46 from 96 to 372, so each one starts where
  // the one above it ends, for example 96 + 46 = 142.
  row.y = y;
  // Every side-menu button is 176 wide, the same width as the group box 分组框_菜单 that holds it.
  row.width = width;
  row.height = height;
  // Only the pointer is stored. Every caller passes a string literal or the default, and both have
  // static storage, so the caption lives as long as the table. Some captions hold "\r\n" breaks:
  // 标签_17 and 标签EX3 pair them with kMultiline, while the two link labels end in one and carry
  // kLink only.
  row.caption = caption;
  // Flags form a bit set drawn from kit's constants (kVertical, kMultiline, kChecked, kGroupStart,
  // kLink). Each row in kRows passes at most one of them, so no flags are combined.
  row.flags = flags;
  // The event is a handler name held as text, or nullptr for a row that raises nothing. Row does
  // not check the name against anything.
  row.event = event;
  // Returned by value from a constexpr function used in a constexpr array, so a row whose fields
  // cannot be set at compile time fails to build.
  return row;
}

// An editor page: a group box filling one page of the tab control.
constexpr ControlDef Page(const char* name, ControlRef self, ControlRef tabs, int page, int x, int y,
                          int width, int height) {
  // Builds a page group box of kind MinutesboxEx with the tab control as parent and no caption or
  // event. All six calls pass 0,0,758,498: the full 758 width of 选择夹EX1, and 6 less than its 504
  // height.
  ControlDef row = Row(name, Kind::MinutesboxEx, self, tabs, x, y, width, height);
  // Row has no page parameter, so only rows built by Page set the page here. The values 1 to 6
  // match the Page enum in main_window_ids.h, and the seventh tab title gets no group box.
  row.page = page;
  // Returned by value like Row, so Page calls can sit directly in the kRows initializer alongside
  // Row and Slider calls.
  return row;
}

// Builds a SliderbarEx row with its range, start value and extent. In kRows, 滑块条EX1 is vertical
// and runs from 0 to 276 with extent 46. Its height of 276 is six times 46, the height of one
// side-menu button, and it starts at y 96 like the first button. 滑块条EX2 runs from 0 to 16777215,
// which is 2^24 − 1, starts at 65408, has extent 0 and no flags.
constexpr ControlDef Slider(const char* name, ControlRef self, ControlRef parent, int x, int y,
                            int width, int height, std::uint32_t flags, int minimum, int maximum,
                            int value, int extent, const char* event) {
  // Sliders always get an empty caption. The event and flags pass through Row unchanged, so the
  // null event of 滑块条EX1 means that slider raises nothing.
  ControlDef row = Row(name, Kind::SliderbarEx, self, parent, x, y, width, height, "", event, flags);
  // Nothing here checks minimum <= value <= maximum. Both calls keep it: 0 <= 0 <= 276, and 0 <=
  // 65408 <= 16777215.
  row.minimum = minimum;
  row.maximum = maximum;
  row.value = value;
  // Extent is stored as given and may be 0, as it is for 滑块条EX2.
  row.extent = extent;
  return row;
}

// Rows run parents before children. The tab control's caption lists its page titles, "|"-joined.
// The menu captions begin with ASCII blanks that push their text right within the 176-pixel buttons.
// The open dialog's filter is description|pattern, offering the three picture kinds in one entry.
constexpr ControlDef kRows[] = {
    Row("主窗口", Kind::Window, kWindow, {MainWindowNumber, 0}, 50, 50, 960, 540, "VKT编辑器",
        "OnMainWindowCreated"),
    Row("列表框", Kind::PopupMenu, 菜单_列表框, kWindow, 0, 0, 0, 0, "列表框"),
    Row("删除", Kind::MenuItem, 菜单_删除, 菜单_列表框, 0, 0, 0, 0, "删除", "OnDeleteListItem"),
    // Frame: side menu and tab control.
    Row("窗口EX1", Kind::WindowEx, 窗口EX1, kWindow, 0, 0, 48, 48),
    Row("分组框_菜单", Kind::MinutesboxEx, 分组框_菜单, kWindow, 0, 0, 176, 554),
    Row("标签EX1", Kind::LabelEx, 标签EX1, 分组框_菜单, 10, 15, 160, 65, "Vekthorn"),
    Slider("滑块条EX1", 滑块条EX1, 分组框_菜单, 0, 96, 5, 276, kVertical, 0, 276, 0, 46, nullptr),
    Row("超级按钮EX1", Kind::SuperbuttonEx, 超级按钮EX1, 分组框_菜单, 0, 96, 176, 46, "            物品编辑器", "OnItemEditorButton"),
    Row("超级按钮EX2", Kind::SuperbuttonEx, 超级按钮EX2, 分组框_菜单, 0, 142, 176, 46, "            技能编辑器", "OnSkillEditorButton"),
    Row("超级按钮EX3", Kind::SuperbuttonEx, 超级按钮EX3, 分组框_菜单, 0, 188, 176, 46, "            粒子编辑器", "OnParticleEditorButton"),
    Row("超级按钮EX4", Kind::SuperbuttonEx, 超级按钮EX4, 分组框_菜单, 0, 234, 176, 46, "          物品击打配置", "OnHitConfigButton"),
    Row("超级按钮EX5", Kind::SuperbuttonEx, 超级按钮EX5, 分组框_菜单, 0, 280, 176, 46, "             颜色配置", "OnColourPageButton"),
    Row("超级按钮EX6", Kind::SuperbuttonEx, 超级按钮EX6, 分组框_菜单, 0, 326, 176, 46, "             关于我们", "OnAboutButton"),
    Row("超级按钮EX10", Kind::SuperbuttonEx, 超级按钮EX10, 分组框_菜单, 0, 372, 176, 46, "                退出", "OnExitButton"),
    Row("标签_版本号", Kind::LabelEx, 标签_版本号, 分组框_菜单, 4, 484, 148, 24, "版本： 1.2.0"),
    Row("通用对话框1", Kind::CommonDlg, 通用对话框1, 分组框_菜单, 8, 448, 32, 32, "图片文件(*.png;*.jpg;*.bmp)|*.png;*.jpg;*.bmp"),
    Row("选择夹EX1", Kind::SelectthefolderEx, 选择夹EX1, kWindow, 202, 0, 758, 504, "1|2|3|4|5|6|7"),
    // Item editor page (page 1).
    Page("分组框EX1", 分组框EX1, 选择夹EX1, 1, 0, 0, 758, 498),
    Row("标签_17", Kind::LabelEx, 标签_17, 分组框EX1, 488, 312, 182, 80, "击打-请在物品击打配置\r\n中写好再点击生成", nullptr, kMultiline),
    Row("C_技能组名", Kind::EditboxEx, C_技能组名, 分组框EX1, 224, 288, 134, 30),
    Row("按钮EX3", Kind::ButtonEx, 按钮EX3, 分组框EX1, 328, 328, 56, 24, "添加", "AddSkillGroupCall"),
    Row("C_技能组是否左键", Kind::ChoiceboxEx, C_技能组是否左键, 分组框EX1, 224, 336, 80, 16, "是否左键"),
    Row("列表框_调用技能组", Kind::ListboxEx, 列表框_调用技能组, 分组框EX1, 224, 360, 160, 104, "", "OnSkillCallListRightClick"),
    Row("标签_16", Kind::LabelEx, 标签_16, 分组框EX1, 224, 272, 62, 16, "技能组名"),
    Row("组合框_附魔", Kind::ComboboxEx, 组合框_附魔, 分组框EX1, 40, 288, 160, 24),
    Row("按钮EX1", Kind::ButtonEx, 按钮EX1, 分组框EX1, 142, 328, 56, 24, "添加", "AddEnchantment"),
    Row("标签_13", Kind::LabelEx, 标签_13, 分组框EX1, 88, 336, 22, 16, "级"),
    Row("C_附魔等级", Kind::EditboxEx, C_附魔等级, 分组框EX1, 40, 320, 46, 30),
    Row("列表框_附魔", Kind::ListboxEx, 列表框_附魔, 分组框EX1, 40, 360, 160, 104, "", "OnEnchantmentListRightClick"),
    Row("标签_12", Kind::LabelEx, 标签_12, 分组框EX1, 40, 256, 46, 16, "附魔"),
    Row("标签_11", Kind::LabelEx, 标签_11, 分组框EX1, 536, 96, 54, 16, "幸运?"),
    Row("A_幸运", Kind::EditboxEx, A_幸运, 分组框EX1, 536, 104, 46, 30),
    Row("标签_10", Kind::LabelEx, 标签_10, 分组框EX1, 480, 96, 54, 16, "护甲?"),
    Row("A_护甲", Kind::EditboxEx, A_护甲, 分组框EX1, 480, 104, 46, 30),
    Row("标签_9", Kind::LabelEx, 标签_9, 分组框EX1, 648, 40, 54, 16, "增速"),
    Row("A_增速", Kind::EditboxEx, A_增速, 分组框EX1, 648, 48, 46, 30),
    Row("标签_8", Kind::LabelEx, 标签_8, 分组框EX1, 592, 40, 62, 16, "增血"),
    Row("A_增血", Kind::EditboxEx, A_增血, 分组框EX1, 592, 48, 46, 30),
    Row("标签_7", Kind::LabelEx, 标签_7, 分组框EX1, 536, 40, 54, 16, "攻速"),
    Row("A_攻速", Kind::EditboxEx, A_攻速, 分组框EX1, 536, 48, 46, 30),
    Row("标签_2", Kind::LabelEx, 标签_2, 分组框EX1, 480, 40, 54, 16, "伤害"),
    Row("A_伤害", Kind::EditboxEx, A_伤害, 分组框EX1, 480, 48, 46, 30),
    Row("B_隐藏药效", Kind::ChoiceboxEx, B_隐藏药效, 分组框EX1, 640, 184, 80, 16, "隐藏药效"),
    Row("B_隐藏属性", Kind::ChoiceboxEx, B_隐藏属性, 分组框EX1, 560, 208, 80, 16, "隐藏属性"),
    Row("B_隐藏不损", Kind::ChoiceboxEx, B_隐藏不损, 分组框EX1, 560, 184, 80, 16, "隐藏不损"),
    Row("B_隐藏附魔", Kind::ChoiceboxEx, B_隐藏附魔, 分组框EX1, 480, 208, 80, 16, "隐藏附魔"),
    Row("B_无限耐久", Kind::ChoiceboxEx, B_无限耐久, 分组框EX1, 480, 184, 80, 16, "无限耐久"),
    Row("物品编辑生成", Kind::SuperbuttonEx, 物品编辑生成, 分组框EX1, 600, 464, 144, 32, "生成", "OnGenerateItem"),
    Row("A_介绍", Kind::EditboxEx, A_介绍, 分组框EX1, 184, 54, 262, 160, "", nullptr, kMultiline),
    Row("标签_6", Kind::LabelEx, 标签_6, 分组框EX1, 184, 32, 54, 16, "介绍"),
    Row("标签_5", Kind::LabelEx, 标签_5, 分组框EX1, 40, 176, 54, 16, "武器ID"),
    Row("A_武器ID", Kind::EditboxEx, A_武器ID, 分组框EX1, 40, 184, 46, 30),
    Row("标签_4", Kind::LabelEx, 标签_4, 分组框EX1, 40, 128, 54, 16, "武器名"),
    Row("A_武器名", Kind::EditboxEx, A_武器名, 分组框EX1, 40, 136, 134, 30),
    Row("标签_3", Kind::LabelEx, 标签_3, 分组框EX1, 40, 80, 78, 16, "武器标识"),
    Row("A_武器标识", Kind::EditboxEx, A_武器标识, 分组框EX1, 40, 88, 134, 30),
    Row("标签_1", Kind::LabelEx, 标签_1, 分组框EX1, 40, 32, 54, 16, "文件名"),
    Row("A_文件名", Kind::EditboxEx, A_文件名, 分组框EX1, 40, 40, 134, 30),
    // Skill editor page (page 2).
    Page("分组框EX2", 分组框EX2, 选择夹EX1, 2, 0, 0, 758, 498),
    Row("按钮EX15", Kind::ButtonEx, 按钮EX15, 分组框EX2, 264, 408, 56, 24, "添加", "AddSkillReach"),
    Row("标签_33", Kind::LabelEx, 标签_33, 分组框EX2, 192, 360, 30, 16, "高"),
    Row("标签_41", Kind::LabelEx, 标签_41, 分组框EX2, 264, 360, 46, 16, "水平"),
    Row("标签_37", Kind::LabelEx, 标签_37, 分组框EX2, 192, 328, 46, 16, "推力"),
    Row("按钮EX14", Kind::ButtonEx, 按钮EX14, 分组框EX2, 264, 320, 56, 24, "添加", "AddSkillPush"),
    Row("按钮EX13", Kind::ButtonEx, 按钮EX13, 分组框EX2, 264, 256, 56, 24, "添加", "AddSkillParticle"),
    Row("按钮EX12", Kind::ButtonEx, 按钮EX12, 分组框EX2, 120, 392, 56, 24, "添加", "AddSkillNear"),
    Row("列表框_技能组", Kind::ListboxEx, 列表框_技能组, 分组框EX2, 526, 8, 216, 440, "", "OnSkillListRightClick"),
    Row("按钮EX7", Kind::ButtonEx, 按钮EX7, 分组框EX2, 454, 160, 56, 24, "添加", "AddSkillDelay"),
    Row("标签_39", Kind::LabelEx, 标签_39, 分组框EX2, 400, 168, 30, 16, "ms"),
    Row("标签_38", Kind::LabelEx, 标签_38, 分组框EX2, 352, 136, 78, 16, "延迟(毫秒)"),
    Row("C_延迟", Kind::EditboxEx, C_延迟, 分组框EX2, 352, 152, 46, 30),
    Row("标签_36", Kind::LabelEx, 标签_36, 分组框EX2, 264, 440, 38, 16, "伤害"),
    Row("D_远程攻击伤害", Kind::EditboxEx, D_远程攻击伤害, 分组框EX2, 264, 448, 46, 30),
    Row("标签_35", Kind::LabelEx, 标签_35, 分组框EX2, 192, 440, 38, 16, "半径"),
    Row("D_远程攻击半径", Kind::EditboxEx, D_远程攻击半径, 分组框EX2, 192, 448, 46, 30),
    Row("标签_34", Kind::LabelEx, 标签_34, 分组框EX2, 192, 408, 70, 16, "远程攻击"),
    Row("D_推力水平", Kind::EditboxEx, D_推力水平, 分组框EX2, 264, 368, 46, 30),
    Row("D_推力高", Kind::EditboxEx, D_推力高, 分组框EX2, 192, 368, 46, 30),
    Row("标签_32", Kind::LabelEx, 标签_32, 分组框EX2, 192, 264, 86, 16, "调用粒子组"),
    Row("D_调用粒子组", Kind::EditboxEx, D_调用粒子组, 分组框EX2, 192, 280, 134, 30),
    Row("标签_31", Kind::LabelEx, 标签_31, 分组框EX2, 40, 376, 38, 16, "伤害"),
    Row("D_范围伤害", Kind::EditboxEx, D_范围伤害, 分组框EX2, 40, 384, 46, 30),
    Row("标签_30", Kind::LabelEx, 标签_30, 分组框EX2, 88, 400, 22, 16, "点"),
    Row("D_范围攻击", Kind::EditboxEx, D_范围攻击, 分组框EX2, 40, 344, 134, 30, "x=10;y=10;z=10"),
    Row("标签_29", Kind::LabelEx, 标签_29, 分组框EX2, 40, 328, 78, 16, "范围攻击"),
    Row("按钮EX6", Kind::ButtonEx, 按钮EX6, 分组框EX2, 120, 256, 56, 24, "添加", "AddSkillMessage"),
    Row("C_发送信息", Kind::EditboxEx, C_发送信息, 分组框EX2, 40, 280, 134, 30),
    Row("标签_28", Kind::LabelEx, 标签_28, 分组框EX2, 40, 264, 78, 16, "发送信息"),
    Row("D_雷击", Kind::ChoiceboxEx, D_雷击, 分组框EX2, 40, 224, 102, 16, "雷击(无伤害)"),
    Row("标签_27", Kind::LabelEx, 标签_27, 分组框EX2, 400, 96, 22, 16, "点"),
    Row("标签_25", Kind::LabelEx, 标签_25, 分组框EX2, 352, 72, 38, 16, "伤害"),
    Row("标签_26", Kind::LabelEx, 标签_26, 分组框EX2, 352, 32, 78, 16, "投掷物"),
    Row("组合框_投掷物", Kind::ComboboxEx, 组合框_投掷物, 分组框EX2, 352, 48, 160, 24),
    Row("C_投掷物伤害", Kind::EditboxEx, C_投掷物伤害, 分组框EX2, 352, 80, 46, 30),
    Row("按钮EX5", Kind::ButtonEx, 按钮EX5, 分组框EX2, 454, 88, 56, 24, "添加", "AddSkillLaunch"),
    Row("按钮EX4", Kind::ButtonEx, 按钮EX4, 分组框EX2, 261, 189, 56, 24, "添加", "AddSkillCommand"),
    Row("C_执行命令", Kind::EditboxEx, C_执行命令, 分组框EX2, 192, 216, 134, 30, "不需要/"),
    Row("标签_24", Kind::LabelEx, 标签_24, 分组框EX2, 192, 200, 86, 16, "执行命令"),
    Row("分组框EX4", Kind::MinutesboxEx, 分组框EX4, 分组框EX2, 186, 143, 168, 48),
    Row("C_执行命令控制台", Kind::RadiobuttonsEx, C_执行命令控制台, 分组框EX4, 8, 28, 96, 24, "控制台", nullptr, kGroupStart),
    Row("C_执行命令OP", Kind::RadiobuttonsEx, C_执行命令OP, 分组框EX4, 80, 8, 72, 24, "OP"),
    Row("C_执行命令玩家", Kind::RadiobuttonsEx, C_执行命令玩家, 分组框EX4, 8, 8, 72, 24, "玩家", nullptr, kChecked),
    Row("标签_23", Kind::LabelEx, 标签_23, 分组框EX2, 192, 128, 78, 16, "执行命令"),
    Row("标签_22", Kind::LabelEx, 标签_22, 分组框EX2, 88, 200, 22, 16, "秒"),
    Row("标签_21", Kind::LabelEx, 标签_21, 分组框EX2, 40, 176, 54, 16, "冷却"),
    Row("D_冷却时间", Kind::EditboxEx, D_冷却时间, 分组框EX2, 40, 184, 46, 30),
    Row("标签_20", Kind::LabelEx, 标签_20, 分组框EX2, 40, 128, 126, 16, "冷却回复 时间{cd}"),
    Row("D_冷却回复", Kind::EditboxEx, D_冷却回复, 分组框EX2, 40, 136, 134, 30),
    Row("标签_19", Kind::LabelEx, 标签_19, 分组框EX2, 40, 80, 78, 16, "技能组名"),
    Row("D_技能组名", Kind::EditboxEx, D_技能组名, 分组框EX2, 40, 88, 134, 30),
    Row("标签_18", Kind::LabelEx, 标签_18, 分组框EX2, 40, 32, 54, 16, "文件名"),
    Row("D_文件名", Kind::EditboxEx, D_文件名, 分组框EX2, 40, 40, 134, 30),
    Row("技能编辑生成", Kind::SuperbuttonEx, 技能编辑生成, 分组框EX2, 600, 464, 144, 32, "生成", "OnGenerateSkill"),
    Row("按钮EX2", Kind::ButtonEx, 按钮EX2, 分组框EX2, 264, 64, 56, 24, "添加", "AddSkillAudio"),
    Row("C_音效名", Kind::EditboxEx, C_音效名, 分组框EX2, 192, 88, 134, 30),
    Row("标签_15", Kind::LabelEx, 标签_15, 分组框EX2, 192, 72, 78, 16, "音效名"),
    Row("标签_14", Kind::LabelEx, 标签_14, 分组框EX2, 192, 32, 150, 16, "播放音效(需要abf支持)"),
    // Particle editor page (page 3).
    Page("分组框EX5", 分组框EX5, 选择夹EX1, 3, 0, 0, 758, 498),
    Row("标签_55", Kind::LabelEx, 标签_55, 分组框EX5, 40, 32, 54, 16, "文件名"),
    Row("按钮EX11", Kind::ButtonEx, 按钮EX11, 分组框EX5, 216, 424, 70, 24, "添加", "AddParticleFunction"),
    Row("E_是否原点旋转", Kind::ChoiceboxEx, E_是否原点旋转, 分组框EX5, 216, 400, 142, 16, "是否原点旋转90°"),
    Row("标签_54", Kind::LabelEx, 标签_54, 分组框EX5, 216, 352, 110, 16, "函数表达式"),
    Row("E_函数表达式", Kind::EditboxEx, E_函数表达式, 分组框EX5, 216, 360, 134, 30),
    Row("标签_53", Kind::LabelEx, 标签_53, 分组框EX5, 216, 304, 110, 16, "终止X坐标"),
    Row("标签_52", Kind::LabelEx, 标签_52, 分组框EX5, 216, 256, 110, 16, "开始X坐标"),
    Row("E_开始X坐标", Kind::EditboxEx, E_开始X坐标, 分组框EX5, 216, 264, 134, 30),
    Row("E_终止X坐标", Kind::EditboxEx, E_终止X坐标, 分组框EX5, 216, 312, 134, 30),
    Row("按钮EX10", Kind::ButtonEx, 按钮EX10, 分组框EX5, 304, 208, 46, 24, "圆", "AddParticleCircle"),
    Row("标签_51", Kind::LabelEx, 标签_51, 分组框EX5, 216, 152, 110, 16, "半径(画圆用)"),
    Row("E_半径", Kind::EditboxEx, E_半径, 分组框EX5, 216, 160, 134, 30),
    Row("标签_49", Kind::LabelEx, 标签_49, 分组框EX5, 40, 384, 78, 16, "延迟(毫秒)"),
    Row("E_延迟", Kind::EditboxEx, E_延迟, 分组框EX5, 40, 392, 46, 30),
    Row("标签_50", Kind::LabelEx, 标签_50, 分组框EX5, 88, 408, 30, 16, "ms"),
    Row("按钮EX9", Kind::ButtonEx, 按钮EX9, 分组框EX5, 120, 400, 56, 24, "添加", "AddParticleDelay"),
    Row("按钮EX8", Kind::ButtonEx, 按钮EX8, 分组框EX5, 216, 208, 70, 24, "直线粒子", "AddParticleLine"),
    Row("标签_48", Kind::LabelEx, 标签_48, 分组框EX5, 216, 104, 54, 16, "B坐标"),
    Row("E_B坐标", Kind::EditboxEx, E_B坐标, 分组框EX5, 216, 112, 134, 30, "(-2,0,-2)"),
    Row("标签_47", Kind::LabelEx, 标签_47, 分组框EX5, 216, 56, 54, 16, "A坐标"),
    Row("E_A坐标", Kind::EditboxEx, E_A坐标, 分组框EX5, 216, 64, 134, 30, "(2,0,2)"),
    Row("标签_46", Kind::LabelEx, 标签_46, 分组框EX5, 40, 320, 78, 16, "画圆密度"),
    Row("E_画圆密度", Kind::EditboxEx, E_画圆密度, 分组框EX5, 40, 328, 134, 30),
    Row("标签_45", Kind::LabelEx, 标签_45, 分组框EX5, 40, 272, 78, 16, "粒子密度"),
    Row("E_粒子密度", Kind::EditboxEx, E_粒子密度, 分组框EX5, 40, 280, 134, 30),
    Row("标签_44", Kind::LabelEx, 标签_44, 分组框EX5, 40, 224, 78, 16, "扩散速度"),
    Row("E_扩散速度", Kind::EditboxEx, E_扩散速度, 分组框EX5, 40, 232, 134, 30),
    Row("标签_43", Kind::LabelEx, 标签_43, 分组框EX5, 40, 176, 78, 16, "密集数"),
    Row("E_密集数", Kind::EditboxEx, E_密集数, 分组框EX5, 40, 184, 134, 30),
    Row("标签_42", Kind::LabelEx, 标签_42, 分组框EX5, 40, 128, 102, 16, "坐标轴原点"),
    Row("E_坐标轴原点", Kind::EditboxEx, E_坐标轴原点, 分组框EX5, 40, 136, 134, 30, "(0,0,0)"),
    Row("列表框_粒子组", Kind::ListboxEx, 列表框_粒子组, 分组框EX5, 390, 24, 330, 424, "", "OnParticleListRightClick"),
    Row("组合框_粒子", Kind::ComboboxEx, 组合框_粒子, 分组框EX5, 216, 24, 160, 24),
    Row("粒子编辑生成", Kind::SuperbuttonEx, 粒子编辑生成, 分组框EX5, 600, 464, 144, 32, "生成", "OnGenerateParticle"),
    Row("标签_40", Kind::LabelEx, 标签_40, 分组框EX5, 40, 80, 78, 16, "粒子组名"),
    Row("E_粒子组名", Kind::EditboxEx, E_粒子组名, 分组框EX5, 40, 88, 134, 30),
    Row("E_文件名", Kind::EditboxEx, E_文件名, 分组框EX5, 40, 40, 134, 30),
    // Item-hit page (page 4).
    Page("分组框EX6", 分组框EX6, 选择夹EX1, 4, 0, 0, 758, 498),
    Row("C_调用是否自己", Kind::ChoiceboxEx, C_调用是否自己, 分组框EX6, 216, 208, 118, 16, "是否自己"),
    Row("按钮EX17", Kind::ButtonEx, 按钮EX17, 分组框EX6, 288, 144, 56, 24, "添加", "AddHitParticle"),
    Row("标签_64", Kind::LabelEx, 标签_64, 分组框EX6, 216, 152, 86, 16, "调用粒子组"),
    Row("F_调用粒子组", Kind::EditboxEx, F_调用粒子组, 分组框EX6, 216, 168, 134, 30),
    Row("C_击打雷电1", Kind::ChoiceboxEx, C_击打雷电1, 分组框EX6, 32, 184, 118, 16, "是否雷击自己"),
    Row("按钮EX20", Kind::ButtonEx, 按钮EX20, 分组框EX6, 112, 256, 56, 24, "添加", "AddHitCommand"),
    Row("标签_59", Kind::LabelEx, 标签_59, 分组框EX6, 32, 208, 102, 16, "对手执行命令"),
    Row("分组框EX8", Kind::MinutesboxEx, 分组框EX8, 分组框EX6, 30, 216, 136, 56),
    Row("C_执行命令控制台1", Kind::RadiobuttonsEx, C_执行命令控制台1, 分组框EX8, 0, 32, 96, 24, "控制台", nullptr, kGroupStart),
    Row("C_执行命令OP1", Kind::RadiobuttonsEx, C_执行命令OP1, 分组框EX8, 72, 8, 72, 24, "OP"),
    Row("C_执行命令玩家1", Kind::RadiobuttonsEx, C_执行命令玩家1, 分组框EX8, 0, 8, 72, 24, "玩家", nullptr, kChecked),
    Row("C_推力是否自己", Kind::ChoiceboxEx, C_推力是否自己, 分组框EX6, 216, 112, 118, 16, "是否自己"),
    Row("标签_61", Kind::LabelEx, 标签_61, 分组框EX6, 216, 32, 46, 16, "推力"),
    Row("按钮EX21", Kind::ButtonEx, 按钮EX21, 分组框EX6, 288, 32, 56, 24, "添加", "AddHitPush"),
    Row("标签_62", Kind::LabelEx, 标签_62, 分组框EX6, 288, 64, 46, 16, "水平"),
    Row("标签_63", Kind::LabelEx, 标签_63, 分组框EX6, 216, 64, 30, 16, "高"),
    Row("F_推力高", Kind::EditboxEx, F_推力高, 分组框EX6, 216, 72, 46, 30),
    Row("F_推力水平", Kind::EditboxEx, F_推力水平, 分组框EX6, 288, 72, 46, 30),
    Row("C_牵线", Kind::ChoiceboxEx, C_牵线, 分组框EX6, 32, 408, 118, 16, "是否牵线"),
    Row("标签_56", Kind::LabelEx, 标签_56, 分组框EX6, 32, 344, 78, 16, "发送信息"),
    Row("按钮EX19", Kind::ButtonEx, 按钮EX19, 分组框EX6, 112, 336, 56, 24, "添加", "AddHitMessage"),
    Row("F_发送信息", Kind::EditboxEx, F_发送信息, 分组框EX6, 32, 360, 134, 30),
    Row("标签_60", Kind::LabelEx, 标签_60, 分组框EX6, 32, 280, 86, 16, "执行命令"),
    Row("F_执行命令", Kind::EditboxEx, F_执行命令, 分组框EX6, 32, 296, 134, 30, "不需要/"),
    Row("C_击打雷电", Kind::ChoiceboxEx, C_击打雷电, 分组框EX6, 32, 160, 118, 16, "是否雷击对手"),
    Row("按钮EX18", Kind::ButtonEx, 按钮EX18, 分组框EX6, 112, 104, 56, 24, "添加", "AddHitAudio"),
    Row("标签_57", Kind::LabelEx, 标签_57, 分组框EX6, 32, 72, 150, 16, "播放音效(需要abf支持)"),
    Row("标签_58", Kind::LabelEx, 标签_58, 分组框EX6, 32, 112, 78, 16, "音效名"),
    Row("F_音效名", Kind::EditboxEx, F_音效名, 分组框EX6, 32, 120, 134, 30),
    Row("列表框_击打", Kind::ListboxEx, 列表框_击打, 分组框EX6, 526, 8, 216, 440, "", "OnHitListRightClick"),
    Row("F_是否启用击打", Kind::ChoiceboxEx, F_是否启用击打, 分组框EX6, 32, 32, 118, 16, "是否启用击打"),
    Row("组合框_牵线粒子", Kind::ComboboxEx, 组合框_牵线粒子, 分组框EX6, 32, 432, 134, 24),
    // Colour page (page 5).
    Page("分组框EX7", 分组框EX7, 选择夹EX1, 5, 0, 0, 758, 498),
    Row("标签EX7", Kind::LabelEx, 标签EX7, 分组框EX7, 56, 24, 86, 24, "字体颜色"),
    Slider("滑块条EX2", 滑块条EX2, 分组框EX7, 54, 56, 272, 24, 0, 0, 16777215, 65408, 0, "OnFontColourChanged"),
    Row("F_测试项", Kind::EditboxEx, F_测试项, 分组框EX7, 56, 88, 134, 30, "测试内容"),
    Row("按钮EX16", Kind::ButtonEx, 按钮EX16, 分组框EX7, 230, 88, 96, 32, "背景图修改", "OnChangeBackground"),
    // About page (page 6).
    Page("分组框EX3", 分组框EX3, 选择夹EX1, 6, 0, 0, 758, 498),
    Row("标签EX2", Kind::LabelEx, 标签EX2, 分组框EX3, 280, 8, 160, 65, "VKT编辑器"),
    Row("标签EX3", Kind::LabelEx, 标签EX3, 分组框EX3, 56, 64, 646, 408,
        "Vekthorn 物品插件的配置编辑器\r\n"
        "生成物品、技能与粒子配置文件\r\n"
        "写入程序目录下的 Vekthorn 文件夹\r\n"
        "遇到问题请反馈给插件的维护者\r\n"
        "附魔与粒子名称见右侧的链接\r\n"
        "\r\n"
        "版本： 1.2.0", nullptr, kMultiline),
    Row("标签EX5", Kind::LabelEx, 标签EX5, 分组框EX3, 488, 64, 182, 24, "SpigotMC链接\r\n", "OnSecondLinkClicked", kLink),
    Row("标签EX6", Kind::LabelEx, 标签EX6, 分组框EX3, 448, 88, 182, 24, "SpigotMC链接\r\n", "OnFirstLinkClicked", kLink),
};

// The row count is derived from the array's size, so adding or removing a row in kRows updates it
// with no second edit. The template points into kRows, whose static storage keeps that pointer
// valid for the program's life.
constexpr kit::WindowTemplate kMainWindow{MainWindowNumber, kRows, sizeof kRows / sizeof kRows[0]};

}  // namespace

// Returns a reference to the single constant template. Because the object has internal linkage,
// other files reach the rows only through this call, and the reference never dangles.
const kit::WindowTemplate& MainWindowTemplate() { return kMainWindow; }

}  // namespace ui
