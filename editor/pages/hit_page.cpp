// The item-hit page's add handlers: read the boxes, build the line, show the message or append.
#include "editor/pages/hit_page.h"

#include "editor/formats/hit_lines.h"
#include "editor/pages/page_controls.h"
#include "resources/main_window_ids.h"

namespace {

// Every hit handler ends here: a message from the built result goes to a "提示：" box, and otherwise
// its title is added to 列表框_击打.
void AppendHitLine(const LineResult& result) { AppendLineOrReport(result, ui::列表框_击打); }

}  // namespace

void AddHitAudio() {
  // The check runs before the line is built, so text that cannot be read exactly stops the click
  // at the "提示：" box and no line is built.
  if (ReportUnsavableText({ui::F_音效名})) return;
  AppendHitLine(AddHitAudio(HitAudioInputs{EditText(ui::F_音效名)}));
}

void AddHitMessage() {
  if (ReportUnsavableText({ui::F_发送信息})) return;
  AppendHitLine(AddHitMessage(HitMessageInputs{EditText(ui::F_发送信息)}));
}

void AddHitCommand() {
  if (ReportUnsavableText({ui::F_执行命令})) return;
  HitCommandInputs in;
  in.command = EditText(ui::F_执行命令);
  // These radio buttons are the hit page's own controls, separate from the ones the skill page's
  // command handler reads.
  in.player = IsSelected(ui::C_执行命令玩家1);
  in.op = IsSelected(ui::C_执行命令OP1);
  in.console = IsSelected(ui::C_执行命令控制台1);
  AppendHitLine(AddHitCommand(in));
}

void AddHitPush() {
  if (ReportUnsavableText({ui::F_推力高, ui::F_推力水平})) return;
  HitPushInputs in;
  in.height = EditText(ui::F_推力高);
  in.horizontal = EditText(ui::F_推力水平);
  in.self = IsTicked(ui::C_推力是否自己);
  AppendHitLine(AddHitPush(in));
}

void AddHitParticle() {
  if (ReportUnsavableText({ui::F_调用粒子组})) return;
  HitParticleInputs in;
  in.group = EditText(ui::F_调用粒子组);
  in.self = IsTicked(ui::C_调用是否自己);
  AppendHitLine(AddHitParticle(in));
}
