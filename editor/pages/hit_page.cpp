// The item-hit page's add handlers: read the boxes, build the line, show the message or append.
#include "editor/pages/hit_page.h"

#include "editor/formats/hit_lines.h"
#include "editor/pages/skill_page.h"
#include "kit/kit.h"
#include "resources/main_window_ids.h"

namespace {

AnsiText Text(kit::ControlRef box) { return kit::GetTextProperty(box, kit::prop::EditboxText); }

bool Ticked(kit::ControlRef box) { return kit::GetIntProperty(box, kit::prop::ChoiceboxTicked) != 0; }

bool Selected(kit::ControlRef radio) {
  return kit::GetIntProperty(radio, kit::prop::RadiobuttonsSelected) != 0;
}

void AppendHitLine(const LineResult& result) { AppendLineOrReport(result, ui::列表框_击打); }

}  // namespace

void AddHitAudio() { AppendHitLine(AddHitAudio(HitAudioInputs{Text(ui::F_音效名)})); }

void AddHitMessage() { AppendHitLine(AddHitMessage(HitMessageInputs{Text(ui::F_发送信息)})); }

void AddHitCommand() {
  HitCommandInputs in;
  in.command = Text(ui::F_执行命令);
  in.player = Selected(ui::C_执行命令玩家1);
  in.op = Selected(ui::C_执行命令OP1);
  in.console = Selected(ui::C_执行命令控制台1);
  AppendHitLine(AddHitCommand(in));
}

void AddHitPush() {
  HitPushInputs in;
  in.height = Text(ui::F_推力高);
  in.horizontal = Text(ui::F_推力水平);
  in.self = Ticked(ui::C_推力是否自己);
  AppendHitLine(AddHitPush(in));
}

void AddHitParticle() {
  HitParticleInputs in;
  in.group = Text(ui::F_调用粒子组);
  in.self = Ticked(ui::C_调用是否自己);
  AppendHitLine(AddHitParticle(in));
}
