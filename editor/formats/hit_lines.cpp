// The item-hit page's add buttons: lines in the skill grammar, two of them with a target suffix.
#include "editor/formats/hit_lines.h"

#include <utility>

namespace {

// A refusal carries only the message; the line is empty and the last field is 0.
LineResult Refuse(const char* message) { return {message, {}, 0}; }

LineResult Line(AnsiText text) { return {{}, std::move(text), 0}; }

const char* TargetSuffix(bool self) { return self ? " @self" : " @target"; }

}  // namespace

LineResult AddHitAudio(const HitAudioInputs& in) {
  if (in.sound.empty()) return Refuse("请填写音效名");
  return Line("audio ~ n=" + in.sound);
}

LineResult AddHitMessage(const HitMessageInputs& in) {
  if (in.text.empty()) return Refuse("请填写发送的信息");
  return Line("msg ~ m=" + in.text);
}

LineResult AddHitCommand(const HitCommandInputs& in) {
  if (in.command.empty()) return Refuse("请填写执行命令");
  // Player is tested first, then op, then console: with op and console both selected, the suffix
  // is ";t=op". With none selected, the function returns an empty result.
  const char* executor = in.player ? ";t=player" : in.op ? ";t=op" : in.console ? ";t=console" : nullptr;
  if (!executor) return {};
  // A typed "give" with player selected gives "command ~ c=/give;t=player".
  return Line("command ~ c=/" + in.command + executor);
}

LineResult AddHitPush(const HitPushInputs& in) {
  if (in.height.empty()) return Refuse("推力高未填写");
  if (in.horizontal.empty()) return Refuse("推力水平未填写");
  // With height "1", horizontal "2" and self ticked, the line is "push ~ dp=2;dh=1 @self".
  return Line("push ~ dp=" + in.horizontal + ";dh=" + in.height + TargetSuffix(in.self));
}

LineResult AddHitParticle(const HitParticleInputs& in) {
  if (in.group.empty()) return Refuse("粒子组名未填写");
  return Line("particle ~ n=" + in.group + TargetSuffix(in.self));
}
