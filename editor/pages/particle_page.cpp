// The particle page's handlers: read the boxes, build the line or file, add or write the result.
#include "editor/pages/particle_page.h"

#include "editor/editor_app.h"
#include "editor/formats/particle_file.h"
#include "editor/formats/particle_lines.h"
#include "editor/pages/generate_feedback.h"
#include "editor/pages/skill_page.h"
#include "kit/kit.h"
#include "resources/main_window_ids.h"

namespace {

AnsiText Text(kit::ControlRef box) { return kit::GetTextProperty(box, kit::prop::EditboxText); }

std::int32_t ParticleSelection() {
  return kit::GetIntProperty(ui::组合框_粒子, kit::prop::ComboboxSelection);
}

void AppendParticleLine(const LineResult& result) {
  AppendLineOrReport(result, ui::列表框_粒子组);
}

ParticleFileInputs ReadParticlePage() {
  ParticleFileInputs in;
  in.fileName = Text(ui::E_文件名);
  in.groupName = Text(ui::E_粒子组名);
  in.origin = Text(ui::E_坐标轴原点);
  in.amount = Text(ui::E_密集数);
  in.speed = Text(ui::E_扩散速度);
  in.precision = Text(ui::E_粒子密度);
  in.circlePrecision = Text(ui::E_画圆密度);
  const int count = kit::ListboxEx::GetTotalItemCount(ui::列表框_粒子组);
  for (int position = 1; position <= count; ++position) {
    in.lines.push_back({kit::ListboxEx::GetTitle(ui::列表框_粒子组, position), 0});
  }
  return in;
}

}  // namespace

void AddParticleLine() {
  ParticleLineInputs in;
  in.pointA = Text(ui::E_A坐标);
  in.pointB = Text(ui::E_B坐标);
  in.selection = ParticleSelection();
  AppendParticleLine(AddParticleLine(in, ParticleIds));
}

void AddParticleCircle() {
  ParticleCircleInputs in;
  in.pointA = Text(ui::E_A坐标);
  in.radius = Text(ui::E_半径);
  in.selection = ParticleSelection();
  AppendParticleLine(AddParticleCircle(in, ParticleIds));
}

void AddParticleFunction() {
  ParticleFunctionInputs in;
  in.startX = Text(ui::E_开始X坐标);
  in.endX = Text(ui::E_终止X坐标);
  in.expression = Text(ui::E_函数表达式);
  in.symmetric = kit::GetIntProperty(ui::E_是否原点旋转, kit::prop::ChoiceboxTicked) != 0;
  in.selection = ParticleSelection();
  AppendParticleLine(AddParticleFunction(in, ParticleIds));
}

void AddParticleDelay() {
  AppendParticleLine(AddParticleDelay(ParticleDelayInputs{Text(ui::E_延迟)}));
}

void OnGenerateParticle() {
  const AnsiText message = CheckParticleFileInputs(ReadParticlePage());
  if (!message.empty()) {
    ShowGenerateError(ParticleGenerateCode, message);
    return;
  }
  WriteParticleFile();
}

void WriteParticleFile() {
  const ParticleFileInputs in = ReadParticlePage();
  WriteGeneratedFile(ParticleGenerateCode, ParticlesFolderPath, in.fileName,
                     AssembleParticleFile(in));
}
