// Numbers of the main window and of every named control and menu of its template, one place for all.
#pragma once
#include <cstdint>

#include "kit/template.h"

namespace ui {

// This number is the window half of every ControlRef below and both halves of kWindow in
// main_window.cpp. Row drops this half when it builds a ControlDef, so changing it alters no row's
// numbers, only the refs themselves.
inline constexpr std::uint32_t MainWindowNumber = 1375808211;

// Pages of 选择夹EX1 as SelectthefolderEx::CurrentTab numbers them; the seventh page stays empty.
enum Page : int {
  // Numbering starts at 1, not 0. Each value is the page argument of one Page call in kRows;
  // 分组框EX1 is built with 1.
  ItemEditorPage = 1,
  // 分组框EX2 is built with 2. The enum order, not the order of the group boxes' own numbers, decides
  // which page each box lands on.
  SkillEditorPage = 2,
  ParticleEditorPage = 3,
  ItemHitPage = 4,
  ColourPage = 5,
  // 分组框EX3 takes 6 even though its number, 369210590, is the lowest of the six page group boxes.
  AboutPage = 6,
};
// This is the count of titles in the tab caption "1|2|3|4|5|6|7": seven "|"-joined entries, one
// more than AboutPage. A tab numbered 7 can therefore be current while no Page value names it.
inline constexpr int DeclaredPageCount = 7;

// The list popup menu "列表框" and its one item "删除".
inline constexpr kit::ControlRef 菜单_列表框{MainWindowNumber, 637646342};
// Numbered one above 菜单_列表框. kRows makes it that popup's child and gives it the OnDeleteListItem
// event.
inline constexpr kit::ControlRef 菜单_删除{MainWindowNumber, 637646343};

// Frame: side menu and tab control.
inline constexpr kit::ControlRef 窗口EX1{MainWindowNumber, 369175252};
// Side-menu group box. The label, slider, buttons, version label and common dialog that follow all
// name it as parent.
inline constexpr kit::ControlRef 分组框_菜单{MainWindowNumber, 369210556};
inline constexpr kit::ControlRef 标签EX1{MainWindowNumber, 369210558};
inline constexpr kit::ControlRef 滑块条EX1{MainWindowNumber, 369210559};
// Button numbers fall as the names rise: 超级按钮EX1 is 369210565 and 超级按钮EX6 is 369210560, and
// 超级按钮EX10 drops to 369210557, below both 标签EX1 and 滑块条EX1. Code must go by the ref, not by the
// digit in the name.
inline constexpr kit::ControlRef 超级按钮EX1{MainWindowNumber, 369210565};
inline constexpr kit::ControlRef 超级按钮EX2{MainWindowNumber, 369210564};
inline constexpr kit::ControlRef 超级按钮EX3{MainWindowNumber, 369210563};
inline constexpr kit::ControlRef 超级按钮EX4{MainWindowNumber, 369210562};
inline constexpr kit::ControlRef 超级按钮EX5{MainWindowNumber, 369210561};
inline constexpr kit::ControlRef 超级按钮EX6{MainWindowNumber, 369210560};
inline constexpr kit::ControlRef 超级按钮EX10{MainWindowNumber, 369210557};
inline constexpr kit::ControlRef 标签_版本号{MainWindowNumber, 369210566};
// The only frame control outside the run 369210556 to 369210584; it sits at 369211518.
inline constexpr kit::ControlRef 通用对话框1{MainWindowNumber, 369211518};
// Tab control placed directly on the window. All six page group boxes name it as parent.
inline constexpr kit::ControlRef 选择夹EX1{MainWindowNumber, 369210584};

// Item editor page (page 1).
inline constexpr kit::ControlRef 分组框EX1{MainWindowNumber, 369210614};
// The controls on the pages are numbered in one unbroken run from 369220000 to 369220174, in the
// same order as their rows in kRows. Page 1 takes 369220000 to 369220039, which is 40 refs. Row
// keeps only this number, so two refs sharing it would give rows that cannot be told apart;
// 369220175 is the next number no ref here uses.
inline constexpr kit::ControlRef 标签_17{MainWindowNumber, 369220000};
inline constexpr kit::ControlRef C_技能组名{MainWindowNumber, 369220001};
inline constexpr kit::ControlRef 按钮EX3{MainWindowNumber, 369220002};
inline constexpr kit::ControlRef C_技能组是否左键{MainWindowNumber, 369220003};
inline constexpr kit::ControlRef 列表框_调用技能组{MainWindowNumber, 369220004};
inline constexpr kit::ControlRef 标签_16{MainWindowNumber, 369220005};
inline constexpr kit::ControlRef 组合框_附魔{MainWindowNumber, 369220006};
inline constexpr kit::ControlRef 按钮EX1{MainWindowNumber, 369220007};
inline constexpr kit::ControlRef 标签_13{MainWindowNumber, 369220008};
inline constexpr kit::ControlRef C_附魔等级{MainWindowNumber, 369220009};
// This list box and 列表框_调用技能组 each carry their own right-click event name in kRows and share the
// 160 by 104 box size.
inline constexpr kit::ControlRef 列表框_附魔{MainWindowNumber, 369220010};
inline constexpr kit::ControlRef 标签_12{MainWindowNumber, 369220011};
inline constexpr kit::ControlRef 标签_11{MainWindowNumber, 369220012};
inline constexpr kit::ControlRef A_幸运{MainWindowNumber, 369220013};
inline constexpr kit::ControlRef 标签_10{MainWindowNumber, 369220014};
inline constexpr kit::ControlRef A_护甲{MainWindowNumber, 369220015};
inline constexpr kit::ControlRef 标签_9{MainWindowNumber, 369220016};
inline constexpr kit::ControlRef A_增速{MainWindowNumber, 369220017};
inline constexpr kit::ControlRef 标签_8{MainWindowNumber, 369220018};
inline constexpr kit::ControlRef A_增血{MainWindowNumber, 369220019};
inline constexpr kit::ControlRef 标签_7{MainWindowNumber, 369220020};
inline constexpr kit::ControlRef A_攻速{MainWindowNumber, 369220021};
inline constexpr kit::ControlRef 标签_2{MainWindowNumber, 369220022};
inline constexpr kit::ControlRef A_伤害{MainWindowNumber, 369220023};
inline constexpr kit::ControlRef B_隐藏药效{MainWindowNumber, 369220024};
inline constexpr kit::ControlRef B_隐藏属性{MainWindowNumber, 369220025};
inline constexpr kit::ControlRef B_隐藏不损{MainWindowNumber, 369220026};
inline constexpr kit::ControlRef B_隐藏附魔{MainWindowNumber, 369220027};
inline constexpr kit::ControlRef B_无限耐久{MainWindowNumber, 369220028};
// 物品编辑生成, 技能编辑生成 and 粒子编辑生成 each sit at 600,464 with size 144 by 32 inside their own page group
// box.
inline constexpr kit::ControlRef 物品编辑生成{MainWindowNumber, 369220029};
inline constexpr kit::ControlRef A_介绍{MainWindowNumber, 369220030};
inline constexpr kit::ControlRef 标签_6{MainWindowNumber, 369220031};
inline constexpr kit::ControlRef 标签_5{MainWindowNumber, 369220032};
inline constexpr kit::ControlRef A_武器ID{MainWindowNumber, 369220033};
inline constexpr kit::ControlRef 标签_4{MainWindowNumber, 369220034};
inline constexpr kit::ControlRef A_武器名{MainWindowNumber, 369220035};
inline constexpr kit::ControlRef 标签_3{MainWindowNumber, 369220036};
inline constexpr kit::ControlRef A_武器标识{MainWindowNumber, 369220037};
inline constexpr kit::ControlRef 标签_1{MainWindowNumber, 369220038};
inline constexpr kit::ControlRef A_文件名{MainWindowNumber, 369220039};

// Skill editor page (page 2).
inline constexpr kit::ControlRef 分组框EX2{MainWindowNumber, 369210607};
// Page 2 continues the run from 369220040 to 369220097, which is 58 refs. The nested group box
// 分组框EX4 and its three radio buttons fall inside this range.
inline constexpr kit::ControlRef 按钮EX15{MainWindowNumber, 369220040};
inline constexpr kit::ControlRef 标签_33{MainWindowNumber, 369220041};
inline constexpr kit::ControlRef 标签_41{MainWindowNumber, 369220042};
inline constexpr kit::ControlRef 标签_37{MainWindowNumber, 369220043};
inline constexpr kit::ControlRef 按钮EX14{MainWindowNumber, 369220044};
inline constexpr kit::ControlRef 按钮EX13{MainWindowNumber, 369220045};
inline constexpr kit::ControlRef 按钮EX12{MainWindowNumber, 369220046};
inline constexpr kit::ControlRef 列表框_技能组{MainWindowNumber, 369220047};
inline constexpr kit::ControlRef 按钮EX7{MainWindowNumber, 369220048};
inline constexpr kit::ControlRef 标签_39{MainWindowNumber, 369220049};
inline constexpr kit::ControlRef 标签_38{MainWindowNumber, 369220050};
inline constexpr kit::ControlRef C_延迟{MainWindowNumber, 369220051};
inline constexpr kit::ControlRef 标签_36{MainWindowNumber, 369220052};
inline constexpr kit::ControlRef D_远程攻击伤害{MainWindowNumber, 369220053};
inline constexpr kit::ControlRef 标签_35{MainWindowNumber, 369220054};
inline constexpr kit::ControlRef D_远程攻击半径{MainWindowNumber, 369220055};
inline constexpr kit::ControlRef 标签_34{MainWindowNumber, 369220056};
inline constexpr kit::ControlRef D_推力水平{MainWindowNumber, 369220057};
inline constexpr kit::ControlRef D_推力高{MainWindowNumber, 369220058};
inline constexpr kit::ControlRef 标签_32{MainWindowNumber, 369220059};
inline constexpr kit::ControlRef D_调用粒子组{MainWindowNumber, 369220060};
inline constexpr kit::ControlRef 标签_31{MainWindowNumber, 369220061};
inline constexpr kit::ControlRef D_范围伤害{MainWindowNumber, 369220062};
inline constexpr kit::ControlRef 标签_30{MainWindowNumber, 369220063};
inline constexpr kit::ControlRef D_范围攻击{MainWindowNumber, 369220064};
inline constexpr kit::ControlRef 标签_29{MainWindowNumber, 369220065};
inline constexpr kit::ControlRef 按钮EX6{MainWindowNumber, 369220066};
inline constexpr kit::ControlRef C_发送信息{MainWindowNumber, 369220067};
inline constexpr kit::ControlRef 标签_28{MainWindowNumber, 369220068};
inline constexpr kit::ControlRef D_雷击{MainWindowNumber, 369220069};
inline constexpr kit::ControlRef 标签_27{MainWindowNumber, 369220070};
inline constexpr kit::ControlRef 标签_25{MainWindowNumber, 369220071};
inline constexpr kit::ControlRef 标签_26{MainWindowNumber, 369220072};
inline constexpr kit::ControlRef 组合框_投掷物{MainWindowNumber, 369220073};
inline constexpr kit::ControlRef C_投掷物伤害{MainWindowNumber, 369220074};
inline constexpr kit::ControlRef 按钮EX5{MainWindowNumber, 369220075};
inline constexpr kit::ControlRef 按钮EX4{MainWindowNumber, 369220076};
inline constexpr kit::ControlRef C_执行命令{MainWindowNumber, 369220077};
inline constexpr kit::ControlRef 标签_24{MainWindowNumber, 369220078};
// This group box is nested in page 2's group box rather than being a page itself. Its three radio
// buttons follow at 369220080 to 369220082 and name it as parent.
inline constexpr kit::ControlRef 分组框EX4{MainWindowNumber, 369220079};
// Listed first in kRows and flagged kGroupStart even though it is placed lower (y 28) than the
// other two buttons. 玩家 is the button flagged kChecked.
inline constexpr kit::ControlRef C_执行命令控制台{MainWindowNumber, 369220080};
inline constexpr kit::ControlRef C_执行命令OP{MainWindowNumber, 369220081};
inline constexpr kit::ControlRef C_执行命令玩家{MainWindowNumber, 369220082};
inline constexpr kit::ControlRef 标签_23{MainWindowNumber, 369220083};
inline constexpr kit::ControlRef 标签_22{MainWindowNumber, 369220084};
inline constexpr kit::ControlRef 标签_21{MainWindowNumber, 369220085};
inline constexpr kit::ControlRef D_冷却时间{MainWindowNumber, 369220086};
inline constexpr kit::ControlRef 标签_20{MainWindowNumber, 369220087};
inline constexpr kit::ControlRef D_冷却回复{MainWindowNumber, 369220088};
inline constexpr kit::ControlRef 标签_19{MainWindowNumber, 369220089};
inline constexpr kit::ControlRef D_技能组名{MainWindowNumber, 369220090};
inline constexpr kit::ControlRef 标签_18{MainWindowNumber, 369220091};
inline constexpr kit::ControlRef D_文件名{MainWindowNumber, 369220092};
inline constexpr kit::ControlRef 技能编辑生成{MainWindowNumber, 369220093};
inline constexpr kit::ControlRef 按钮EX2{MainWindowNumber, 369220094};
inline constexpr kit::ControlRef C_音效名{MainWindowNumber, 369220095};
inline constexpr kit::ControlRef 标签_15{MainWindowNumber, 369220096};
inline constexpr kit::ControlRef 标签_14{MainWindowNumber, 369220097};

// Particle editor page (page 3).
inline constexpr kit::ControlRef 分组框EX5{MainWindowNumber, 369211263};
// Page 3 runs from 369220098 to 369220134, which is 37 refs. Its label 标签_55 opens the run, but
// its editor E_文件名 closes it, because the run follows row order.
inline constexpr kit::ControlRef 标签_55{MainWindowNumber, 369220098};
inline constexpr kit::ControlRef 按钮EX11{MainWindowNumber, 369220099};
inline constexpr kit::ControlRef E_是否原点旋转{MainWindowNumber, 369220100};
inline constexpr kit::ControlRef 标签_54{MainWindowNumber, 369220101};
inline constexpr kit::ControlRef E_函数表达式{MainWindowNumber, 369220102};
inline constexpr kit::ControlRef 标签_53{MainWindowNumber, 369220103};
inline constexpr kit::ControlRef 标签_52{MainWindowNumber, 369220104};
inline constexpr kit::ControlRef E_开始X坐标{MainWindowNumber, 369220105};
inline constexpr kit::ControlRef E_终止X坐标{MainWindowNumber, 369220106};
inline constexpr kit::ControlRef 按钮EX10{MainWindowNumber, 369220107};
inline constexpr kit::ControlRef 标签_51{MainWindowNumber, 369220108};
inline constexpr kit::ControlRef E_半径{MainWindowNumber, 369220109};
inline constexpr kit::ControlRef 标签_49{MainWindowNumber, 369220110};
inline constexpr kit::ControlRef E_延迟{MainWindowNumber, 369220111};
inline constexpr kit::ControlRef 标签_50{MainWindowNumber, 369220112};
inline constexpr kit::ControlRef 按钮EX9{MainWindowNumber, 369220113};
inline constexpr kit::ControlRef 按钮EX8{MainWindowNumber, 369220114};
inline constexpr kit::ControlRef 标签_48{MainWindowNumber, 369220115};
inline constexpr kit::ControlRef E_B坐标{MainWindowNumber, 369220116};
inline constexpr kit::ControlRef 标签_47{MainWindowNumber, 369220117};
inline constexpr kit::ControlRef E_A坐标{MainWindowNumber, 369220118};
inline constexpr kit::ControlRef 标签_46{MainWindowNumber, 369220119};
inline constexpr kit::ControlRef E_画圆密度{MainWindowNumber, 369220120};
inline constexpr kit::ControlRef 标签_45{MainWindowNumber, 369220121};
inline constexpr kit::ControlRef E_粒子密度{MainWindowNumber, 369220122};
inline constexpr kit::ControlRef 标签_44{MainWindowNumber, 369220123};
inline constexpr kit::ControlRef E_扩散速度{MainWindowNumber, 369220124};
inline constexpr kit::ControlRef 标签_43{MainWindowNumber, 369220125};
inline constexpr kit::ControlRef E_密集数{MainWindowNumber, 369220126};
inline constexpr kit::ControlRef 标签_42{MainWindowNumber, 369220127};
inline constexpr kit::ControlRef E_坐标轴原点{MainWindowNumber, 369220128};
// At 330 wide, this list box is wider than the 216-wide list boxes on pages 2 and 4.
inline constexpr kit::ControlRef 列表框_粒子组{MainWindowNumber, 369220129};
inline constexpr kit::ControlRef 组合框_粒子{MainWindowNumber, 369220130};
inline constexpr kit::ControlRef 粒子编辑生成{MainWindowNumber, 369220131};
inline constexpr kit::ControlRef 标签_40{MainWindowNumber, 369220132};
inline constexpr kit::ControlRef E_粒子组名{MainWindowNumber, 369220133};
inline constexpr kit::ControlRef E_文件名{MainWindowNumber, 369220134};

// Item-hit page (page 4).
inline constexpr kit::ControlRef 分组框EX6{MainWindowNumber, 369211480};
// Page 4 runs from 369220135 to 369220166, which is 32 refs. 分组框EX8 and its radio buttons take
// 369220142 to 369220145.
inline constexpr kit::ControlRef C_调用是否自己{MainWindowNumber, 369220135};
inline constexpr kit::ControlRef 按钮EX17{MainWindowNumber, 369220136};
inline constexpr kit::ControlRef 标签_64{MainWindowNumber, 369220137};
inline constexpr kit::ControlRef F_调用粒子组{MainWindowNumber, 369220138};
inline constexpr kit::ControlRef C_击打雷电1{MainWindowNumber, 369220139};
inline constexpr kit::ControlRef 按钮EX20{MainWindowNumber, 369220140};
inline constexpr kit::ControlRef 标签_59{MainWindowNumber, 369220141};
// Mirrors 分组框EX4 on page 2: the same three radio captions, with kGroupStart on the 控制台 button and
// kChecked on the 玩家 button. The trailing 1 in the names tells the two sets apart.
inline constexpr kit::ControlRef 分组框EX8{MainWindowNumber, 369220142};
inline constexpr kit::ControlRef C_执行命令控制台1{MainWindowNumber, 369220143};
inline constexpr kit::ControlRef C_执行命令OP1{MainWindowNumber, 369220144};
inline constexpr kit::ControlRef C_执行命令玩家1{MainWindowNumber, 369220145};
inline constexpr kit::ControlRef C_推力是否自己{MainWindowNumber, 369220146};
inline constexpr kit::ControlRef 标签_61{MainWindowNumber, 369220147};
inline constexpr kit::ControlRef 按钮EX21{MainWindowNumber, 369220148};
inline constexpr kit::ControlRef 标签_62{MainWindowNumber, 369220149};
inline constexpr kit::ControlRef 标签_63{MainWindowNumber, 369220150};
inline constexpr kit::ControlRef F_推力高{MainWindowNumber, 369220151};
inline constexpr kit::ControlRef F_推力水平{MainWindowNumber, 369220152};
inline constexpr kit::ControlRef C_牵线{MainWindowNumber, 369220153};
inline constexpr kit::ControlRef 标签_56{MainWindowNumber, 369220154};
inline constexpr kit::ControlRef 按钮EX19{MainWindowNumber, 369220155};
inline constexpr kit::ControlRef F_发送信息{MainWindowNumber, 369220156};
inline constexpr kit::ControlRef 标签_60{MainWindowNumber, 369220157};
inline constexpr kit::ControlRef F_执行命令{MainWindowNumber, 369220158};
inline constexpr kit::ControlRef C_击打雷电{MainWindowNumber, 369220159};
inline constexpr kit::ControlRef 按钮EX18{MainWindowNumber, 369220160};
inline constexpr kit::ControlRef 标签_57{MainWindowNumber, 369220161};
inline constexpr kit::ControlRef 标签_58{MainWindowNumber, 369220162};
inline constexpr kit::ControlRef F_音效名{MainWindowNumber, 369220163};
inline constexpr kit::ControlRef 列表框_击打{MainWindowNumber, 369220164};
inline constexpr kit::ControlRef F_是否启用击打{MainWindowNumber, 369220165};
inline constexpr kit::ControlRef 组合框_牵线粒子{MainWindowNumber, 369220166};

// Colour page (page 5).
inline constexpr kit::ControlRef 分组框EX7{MainWindowNumber, 369211528};
// Page 5 takes 369220167 to 369220170, four refs. 滑块条EX2 carries OnFontColourChanged, and 按钮EX16
// carries OnChangeBackground.
inline constexpr kit::ControlRef 标签EX7{MainWindowNumber, 369220167};
inline constexpr kit::ControlRef 滑块条EX2{MainWindowNumber, 369220168};
inline constexpr kit::ControlRef F_测试项{MainWindowNumber, 369220169};
inline constexpr kit::ControlRef 按钮EX16{MainWindowNumber, 369220170};

// About page (page 6).
inline constexpr kit::ControlRef 分组框EX3{MainWindowNumber, 369210590};
// Page 6 closes the run with 369220171 to 369220174. 标签EX5 and 标签EX6 are the two kLink labels;
// they raise OnSecondLinkClicked and OnFirstLinkClicked.
inline constexpr kit::ControlRef 标签EX2{MainWindowNumber, 369220171};
inline constexpr kit::ControlRef 标签EX3{MainWindowNumber, 369220172};
inline constexpr kit::ControlRef 标签EX5{MainWindowNumber, 369220173};
// The highest numbered page control. Nothing here counts the refs, so a new control needs both a
// ref here and its row in kRows.
inline constexpr kit::ControlRef 标签EX6{MainWindowNumber, 369220174};

}  // namespace ui
