// Appearance settings: the text colour of inputs and lists, and the window's background picture.
#include "editor/appearance.h"

#include "editor/editor_app.h"
#include "kit/kit.h"
#include "resources/main_window_ids.h"
#include "runtime/files.h"
#include "runtime/text.h"

namespace {

const char kColourSection[] = "color";
const char kColourKey[] = "font";
const char kDefaultColour[] = "65408";

const kit::ControlRef kEditboxes[] = {
    ui::A_文件名,     ui::A_武器标识,   ui::A_武器名,     ui::A_武器ID,     ui::A_介绍,
    ui::A_伤害,       ui::A_攻速,       ui::A_增血,       ui::A_增速,       ui::A_护甲,
    ui::A_幸运,       ui::C_附魔等级,   ui::C_技能组名,   ui::D_文件名,     ui::D_技能组名,
    ui::D_冷却回复,   ui::D_冷却时间,   ui::C_音效名,     ui::C_发送信息,   ui::C_执行命令,
    ui::C_投掷物伤害, ui::C_延迟,       ui::D_调用粒子组, ui::D_推力高,     ui::D_推力水平,
    ui::D_范围攻击,   ui::D_范围伤害,   ui::D_远程攻击半径, ui::D_远程攻击伤害, ui::E_文件名,
    ui::E_粒子组名,   ui::E_坐标轴原点, ui::E_密集数,     ui::E_扩散速度,   ui::E_粒子密度,
    ui::E_画圆密度,   ui::E_延迟,       ui::E_A坐标,      ui::E_B坐标,      ui::E_半径,
    ui::E_开始X坐标,  ui::E_终止X坐标,  ui::E_函数表达式, ui::F_音效名,     ui::F_发送信息,
    ui::F_执行命令,   ui::F_推力高,     ui::F_推力水平,   ui::F_调用粒子组, ui::F_测试项,
};

const kit::ControlRef kListboxes[] = {
    ui::列表框_附魔, ui::列表框_调用技能组, ui::列表框_技能组, ui::列表框_粒子组, ui::列表框_击打,
};

std::wstring ColourFile() { return ToolsFolderPath + L"color.ini"; }
std::wstring BackgroundFile() { return ToolsFolderPath + L"background.dat"; }

}  // namespace

void ApplyFontColour(std::int32_t colour) {
  for (const kit::ControlRef& box : kEditboxes)
    kit::SetIntProperty(box, kit::prop::EditboxTextColour, colour);
  for (const kit::ControlRef& list : kListboxes)
    kit::SetIntProperty(list, kit::prop::ListboxTextColour, colour);
}

void RestoreFontColour() {
  const AnsiText value = ReadIniValue(ColourFile(), kColourSection, kColourKey, kDefaultColour);
  ApplyFontColour(ToInteger(value));
}

void RestoreBackground() {
  if (!FileExists(BackgroundFile())) return;
  ByteArray bytes;
  ReadFileBytes(BackgroundFile(), bytes);
  kit::SetBytesProperty(ui::窗口EX1, kit::prop::WindowExBackgroundPicture, bytes);
}

void OnFontColourChanged() {
  const std::int32_t position = kit::GetIntProperty(ui::滑块条EX2, kit::prop::SliderbarPosition);
  // A failed write keeps the colour for this run only, and the stored one as it was; there is
  // nobody to tell.
  WriteIniValue(ColourFile(), kColourSection, kColourKey, ToText(position));
  ApplyFontColour(kit::GetIntProperty(ui::滑块条EX2, kit::prop::SliderbarPosition));
}

void OnChangeBackground() {
  if (!kit::CommonDlg::Open(ui::通用对话框1)) return;
  ByteArray bytes;
  // A file that cannot be read would overwrite the stored picture with nothing: keep it instead.
  if (!ReadFileBytes(kit::CommonDlg::ChosenPath(ui::通用对话框1), bytes)) return;
  WriteFileBytes(BackgroundFile(), bytes);
  // The window shows what the stored copy holds, so that the next start shows the same.
  ByteArray copy;
  ReadFileBytes(BackgroundFile(), copy);
  kit::SetBytesProperty(ui::窗口EX1, kit::prop::WindowExBackgroundPicture, copy);
}
