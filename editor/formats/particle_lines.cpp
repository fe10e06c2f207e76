// The particle page's effect lines: shapes with a particle identifier, and a numeric delay.
#include "editor/formats/particle_lines.h"

#include <utility>

#include "editor/formats/vocabulary.h"
#include "runtime/text.h"

const char NoParticleMessage[] = "请选择粒子";

namespace {

// A refusal carries only the message, with an empty title and attached value 0, so nothing is
// added.
LineResult Refuse(const char* message) { return {message, {}, 0}; }

// The identifier ends every shape line, so a missing one refuses the line instead.
LineResult WithParticle(AnsiText line, const std::vector<AnsiText>& particleIds, int32_t selection) {
  // The selection is the combo's 1-based position; 0 (no selection) or one past the array gives
  // nullptr.
  const AnsiText* id = LookupIdentifier(particleIds, selection);
  if (!id) return Refuse(NoParticleMessage);
  // The identifier is appended after the closing "type=", for example "line ~
  // A=(2,0,2);B=(-2,0,-2);type=" followed by the identifier at that position.
  return {{}, std::move(line) + *id, 0};
}

}  // namespace

LineResult AddParticleLine(const ParticleLineInputs& in, const std::vector<AnsiText>& particleIds) {
  // The boxes are tested before the particle, so an empty box is reported even when no particle is
  // chosen.
  if (in.pointA.empty()) return Refuse("A坐标未填写");
  if (in.pointB.empty()) return Refuse("B坐标未填写");
  return WithParticle("line ~ A=" + in.pointA + ";B=" + in.pointB + ";type=", particleIds,
                      in.selection);
}

LineResult AddParticleCircle(const ParticleCircleInputs& in, const std::vector<AnsiText>& particleIds) {
  if (in.pointA.empty()) return Refuse("A坐标未填写");
  if (in.radius.empty()) return Refuse("半径未填写");
  // The circle's centre comes from the same A coordinate box that gives the line's first point.
  return WithParticle("circle ~ centre=" + in.pointA + ";r=" + in.radius + ";type=", particleIds,
                      in.selection);
}

LineResult AddParticleFunction(const ParticleFunctionInputs& in,
                               const std::vector<AnsiText>& particleIds) {
  if (in.startX.empty()) return Refuse("开始X坐标未填写");
  if (in.endX.empty()) return Refuse("终止X坐标未填写");
  if (in.expression.empty()) return Refuse("函数表达式未填写");
  // The tick adds ";symmetric=true" or ";symmetric=false"; both end in ";type=" for WithParticle
  // to finish.
  return WithParticle("f ~ start=" + in.startX + ";end=" + in.endX + ";ex=" + in.expression +
                          (in.symmetric ? ";symmetric=true;type=" : ";symmetric=false;type="),
                      particleIds, in.selection);
}

LineResult AddParticleDelay(const ParticleDelayInputs& in) {
  if (in.delay.empty()) return Refuse("延迟时间未填写");
  // This is the only particle line without a particle, so it never shows NoParticleMessage.
  return {{}, "delay ~ " + ToText(ToInteger(in.delay)), 0};
}
