// The skill page's effect lines: a keyword, " ~ ", then the typed values joined byte for byte.
#include "editor/formats/skill_lines.h"

#include <utility>

#include "editor/formats/vocabulary.h"

const char NoProjectileMessage[] = "请选择投掷物";

namespace {

// A refusal carries only the message, so the page adds nothing.
LineResult Refuse(const char* message) { return {message, {}, 0}; }

// A line has no attached value; the skill file writes only the titles.
LineResult Line(AnsiText text) { return {{}, std::move(text), 0}; }

}  // namespace

LineResult AddSkillAudio(const SkillAudioInputs& in) {
  if (in.sound.empty()) return Refuse("请填写音效名");
  return Line("audio ~ n=" + in.sound);
}

LineResult AddSkillMessage(const SkillMessageInputs& in) {
  if (in.text.empty()) return Refuse("请填写发送的信息");
  return Line("msg ~ m=" + in.text);
}

LineResult AddSkillCommand(const SkillCommandInputs& in) {
  if (in.command.empty()) return Refuse("请填写执行命令");
  // Player is checked before op, and op before console; with player and console both set, the
  // result is ";t=player".
  const char* executor = in.player ? ";t=player" : in.op ? ";t=op" : in.console ? ";t=console" : nullptr;
  if (!executor) return {};
  // A "/" is put before the typed command, so "say hi" with op selected gives "command ~ c=/say
  // hi;t=op".
  return Line("command ~ c=/" + in.command + executor);
}

LineResult AddSkillLaunch(const SkillLaunchInputs& in, const std::vector<AnsiText>& projectileIds) {
  // The projectile lookup is the only test here, so a missing selection is the only way this line
  // is refused.
  const AnsiText* id = LookupIdentifier(projectileIds, in.selection);
  if (!id) return Refuse(NoProjectileMessage);
  // AnsiText("0") gives both branches of ?: one type. An empty damage with selection 1 gives
  // "launch ~ type=Arrow;d=0".
  return Line("launch ~ type=" + *id + ";d=" + (in.damage.empty() ? AnsiText("0") : in.damage));
}

LineResult AddSkillDelay(const SkillDelayInputs& in) {
  if (in.delay.empty()) return Refuse("延迟时间未填写");
  // The delay is copied as typed, unlike the particle delay, which goes through an integer.
  return Line("delay ~ " + in.delay);
}

LineResult AddSkillParticle(const SkillParticleInputs& in) {
  if (in.group.empty()) return Refuse("粒子组名未填写");
  return Line("particle ~ n=" + in.group);
}

LineResult AddSkillPush(const SkillPushInputs& in) {
  if (in.height.empty()) return Refuse("推力高未填写");
  if (in.horizontal.empty()) return Refuse("推力水平未填写");
  // A height of 1 and a horizontal of 2 give "push ~ dp=2;dh=1".
  return Line("push ~ dp=" + in.horizontal + ";dh=" + in.height);
}

LineResult AddSkillNear(const SkillNearInputs& in) {
  if (in.range.empty()) return Refuse("范围未填写");
  if (in.damage.empty()) return Refuse("伤害未填写");
  // The range box is written bare after ";", so its starting text with a damage of 5 gives "near ~
  // d=5;x=10;y=10;z=10".
  return Line("near ~ d=" + in.damage + ";" + in.range);
}

LineResult AddSkillReach(const SkillReachInputs& in) {
  if (in.radius.empty()) return Refuse("半径未填写");
  if (in.damage.empty()) return Refuse("伤害未填写");
  return Line("reach ~ r=" + in.radius + ";d=" + in.damage);
}
