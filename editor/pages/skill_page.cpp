// The skill page's handlers: read the boxes, build the line or file, add or write the result.
#include "editor/pages/skill_page.h"

#include "editor/editor_app.h"
#include "editor/formats/skill_file.h"
#include "editor/formats/skill_lines.h"
#include "editor/pages/generate_feedback.h"
#include "editor/pages/page_controls.h"
#include "kit/kit.h"
#include "resources/main_window_ids.h"

namespace {

// Every one of the nine handlers ends here, either appending to 列表框_技能组 or showing the result's
// message.
void AppendSkillLine(const LineResult& result) { AppendLineOrReport(result, ui::列表框_技能组); }

// Reads the header's three text boxes, the lightning tick box and the effect list; it runs once
// for the check and again when writing.
SkillFileInputs ReadSkillPage() {
  SkillFileInputs in;
  in.fileName = EditText(ui::D_文件名);
  in.groupName = EditText(ui::D_技能组名);
  in.cooldown = EditText(ui::D_冷却时间);
  in.recovery = EditText(ui::D_冷却回复);
  in.lightning = IsTicked(ui::D_雷击);
  in.lines = ListItems(ui::列表框_技能组);
  return in;
}

}  // namespace

void AddSkillAudio() {
  if (ReportUnsavableText({ui::C_音效名})) return;
  AppendSkillLine(AddSkillAudio(SkillAudioInputs{EditText(ui::C_音效名)}));
}

void AddSkillMessage() {
  if (ReportUnsavableText({ui::C_发送信息})) return;
  AppendSkillLine(AddSkillMessage(SkillMessageInputs{EditText(ui::C_发送信息)}));
}

void AddSkillCommand() {
  if (ReportUnsavableText({ui::C_执行命令})) return;
  SkillCommandInputs in;
  in.command = EditText(ui::C_执行命令);
  // The skill page's own radio buttons, separate from the hit page's C_执行命令玩家1 group.
  in.player = IsSelected(ui::C_执行命令玩家);
  in.op = IsSelected(ui::C_执行命令OP);
  in.console = IsSelected(ui::C_执行命令控制台);
  AppendSkillLine(AddSkillCommand(in));
}

void AddSkillLaunch() {
  if (ReportUnsavableText({ui::C_投掷物伤害})) return;
  SkillLaunchInputs in;
  in.damage = EditText(ui::C_投掷物伤害);
  // Only the damage text is checked; the projectile position is passed with ProjectileIds and
  // comes from the combo that FillProjectileCombo fills when the page is opened.
  in.selection = ComboSelection(ui::组合框_投掷物);
  AppendSkillLine(AddSkillLaunch(in, ProjectileIds));
}

void AddSkillDelay() {
  if (ReportUnsavableText({ui::C_延迟})) return;
  AppendSkillLine(AddSkillDelay(SkillDelayInputs{EditText(ui::C_延迟)}));
}

void AddSkillParticle() {
  if (ReportUnsavableText({ui::D_调用粒子组})) return;
  AppendSkillLine(AddSkillParticle(SkillParticleInputs{EditText(ui::D_调用粒子组)}));
}

void AddSkillPush() {
  if (ReportUnsavableText({ui::D_推力高, ui::D_推力水平})) return;
  // The braces fill the inputs' members in declaration order, so the two boxes must follow that
  // order.
  AppendSkillLine(AddSkillPush(SkillPushInputs{EditText(ui::D_推力高), EditText(ui::D_推力水平)}));
}

void AddSkillNear() {
  if (ReportUnsavableText({ui::D_范围攻击, ui::D_范围伤害})) return;
  // Both range boxes are checked before either is read, and only the first failing one is named.
  AppendSkillLine(AddSkillNear(SkillNearInputs{EditText(ui::D_范围攻击), EditText(ui::D_范围伤害)}));
}

void AddSkillReach() {
  if (ReportUnsavableText({ui::D_远程攻击半径, ui::D_远程攻击伤害})) return;
  AppendSkillLine(
      AddSkillReach(SkillReachInputs{EditText(ui::D_远程攻击半径), EditText(ui::D_远程攻击伤害)}));
}

void OnGenerateSkill() {
  // Missing inputs are reported before unsavable text, and D_文件名 is tested before
  // SkillGenerateTextBoxes.
  AnsiText message = CheckSkillFileInputs(ReadSkillPage());
  if (message.empty()) {
    message = UnsavableTextMessage(ui::D_文件名, SkillGenerateTextBoxes);
  }
  if (!message.empty()) {
    ShowGenerateError(SkillGenerateCode, message);
    return;
  }
  WriteSkillFile();
}

void WriteSkillFile() {
  // Takes a fresh read rather than the checked one, so it can run on its own.
  const SkillFileInputs in = ReadSkillPage();
  WriteGeneratedFile(SkillGenerateCode, SkillsFolderPath, in.fileName, AssembleSkillFile(in));
}
