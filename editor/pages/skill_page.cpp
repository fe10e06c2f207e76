// The skill page's handlers: read the boxes, build the line or file, add or write the result.
#include "editor/pages/skill_page.h"

#include "editor/editor_app.h"
#include "editor/formats/skill_file.h"
#include "editor/formats/skill_lines.h"
#include "editor/pages/generate_feedback.h"
#include "kit/kit.h"
#include "resources/main_window_ids.h"

namespace {

AnsiText Text(kit::ControlRef box) { return kit::GetTextProperty(box, kit::prop::EditboxText); }

bool IsOn(kit::ControlRef control, int property) {
  return kit::GetIntProperty(control, property) != 0;
}

void AppendSkillLine(const LineResult& result) { AppendLineOrReport(result, ui::列表框_技能组); }

SkillFileInputs ReadSkillPage() {
  SkillFileInputs in;
  in.fileName = Text(ui::D_文件名);
  in.groupName = Text(ui::D_技能组名);
  in.cooldown = Text(ui::D_冷却时间);
  in.recovery = Text(ui::D_冷却回复);
  in.lightning = IsOn(ui::D_雷击, kit::prop::ChoiceboxTicked);
  const int count = kit::ListboxEx::GetTotalItemCount(ui::列表框_技能组);
  for (int position = 1; position <= count; ++position) {
    in.lines.push_back({kit::ListboxEx::GetTitle(ui::列表框_技能组, position), 0});
  }
  return in;
}

}  // namespace

void AppendLineOrReport(const LineResult& result, kit::ControlRef list) {
  if (!result.message.empty()) {
    kit::ShowMessageBox(result.message, "提示：");
  } else if (!result.title.empty()) {
    kit::ListboxEx::AddItem(list, result.title, result.attached);
  }
}

void AddSkillAudio() { AppendSkillLine(AddSkillAudio(SkillAudioInputs{Text(ui::C_音效名)})); }

void AddSkillMessage() {
  AppendSkillLine(AddSkillMessage(SkillMessageInputs{Text(ui::C_发送信息)}));
}

void AddSkillCommand() {
  SkillCommandInputs in;
  in.command = Text(ui::C_执行命令);
  in.player = IsOn(ui::C_执行命令玩家, kit::prop::RadiobuttonsSelected);
  in.op = IsOn(ui::C_执行命令OP, kit::prop::RadiobuttonsSelected);
  in.console = IsOn(ui::C_执行命令控制台, kit::prop::RadiobuttonsSelected);
  AppendSkillLine(AddSkillCommand(in));
}

void AddSkillLaunch() {
  SkillLaunchInputs in;
  in.damage = Text(ui::C_投掷物伤害);
  in.selection = kit::GetIntProperty(ui::组合框_投掷物, kit::prop::ComboboxSelection);
  AppendSkillLine(AddSkillLaunch(in, ProjectileIds));
}

void AddSkillDelay() { AppendSkillLine(AddSkillDelay(SkillDelayInputs{Text(ui::C_延迟)})); }

void AddSkillParticle() {
  AppendSkillLine(AddSkillParticle(SkillParticleInputs{Text(ui::D_调用粒子组)}));
}

void AddSkillPush() {
  AppendSkillLine(AddSkillPush(SkillPushInputs{Text(ui::D_推力高), Text(ui::D_推力水平)}));
}

void AddSkillNear() {
  AppendSkillLine(AddSkillNear(SkillNearInputs{Text(ui::D_范围攻击), Text(ui::D_范围伤害)}));
}

void AddSkillReach() {
  AppendSkillLine(
      AddSkillReach(SkillReachInputs{Text(ui::D_远程攻击半径), Text(ui::D_远程攻击伤害)}));
}

void OnGenerateSkill() {
  const AnsiText message = CheckSkillFileInputs(ReadSkillPage());
  if (!message.empty()) {
    ShowGenerateError(SkillGenerateCode, message);
    return;
  }
  WriteSkillFile();
}

void WriteSkillFile() {
  const SkillFileInputs in = ReadSkillPage();
  WriteGeneratedFile(SkillGenerateCode, SkillsFolderPath, in.fileName, AssembleSkillFile(in));
}
