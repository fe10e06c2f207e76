// The particle page's handlers: read the boxes, build the line or file, add or write the result.
#include "editor/pages/particle_page.h"

#include "editor/editor_app.h"
#include "editor/formats/particle_file.h"
#include "editor/formats/particle_lines.h"
#include "editor/pages/generate_feedback.h"
#include "editor/pages/page_controls.h"
#include "kit/kit.h"
#include "resources/main_window_ids.h"

namespace {

// All three shape handlers read this same combo; the delay handler has no particle selection.
std::int32_t ParticleSelection() {
  return ComboSelection(ui::组合框_粒子);
}

void AppendParticleLine(const LineResult& result) {
  AppendLineOrReport(result, ui::列表框_粒子组);
}

// Reads the file's header boxes and the effect list. Both OnGenerateParticle and WriteParticleFile
// call it, and each takes its own fresh read.
ParticleFileInputs ReadParticlePage() {
  ParticleFileInputs in;
  in.fileName = EditText(ui::E_文件名);
  in.groupName = EditText(ui::E_粒子组名);
  in.origin = EditText(ui::E_坐标轴原点);
  in.amount = EditText(ui::E_密集数);
  in.speed = EditText(ui::E_扩散速度);
  in.precision = EditText(ui::E_粒子密度);
  in.circlePrecision = EditText(ui::E_画圆密度);
  in.lines = ListItems(ui::列表框_粒子组);
  return in;
}

}  // namespace

void AddParticleLine() {
  // Only the typed coordinates are checked; the combo selection is a position, passed to the line
  // builder together with ParticleIds.
  if (ReportUnsavableText({ui::E_A坐标, ui::E_B坐标})) return;
  ParticleLineInputs in;
  in.pointA = EditText(ui::E_A坐标);
  in.pointB = EditText(ui::E_B坐标);
  in.selection = ParticleSelection();
  AppendParticleLine(AddParticleLine(in, ParticleIds));
}

void AddParticleCircle() {
  // E_A坐标 is shared with the line handler; the circle takes E_半径 in place of E_B坐标.
  if (ReportUnsavableText({ui::E_A坐标, ui::E_半径})) return;
  ParticleCircleInputs in;
  in.pointA = EditText(ui::E_A坐标);
  in.radius = EditText(ui::E_半径);
  in.selection = ParticleSelection();
  AppendParticleLine(AddParticleCircle(in, ParticleIds));
}

void AddParticleFunction() {
  // The three boxes are checked in this order, and only the first unsavable one is named.
  if (ReportUnsavableText({ui::E_开始X坐标, ui::E_终止X坐标, ui::E_函数表达式})) return;
  ParticleFunctionInputs in;
  in.startX = EditText(ui::E_开始X坐标);
  in.endX = EditText(ui::E_终止X坐标);
  in.expression = EditText(ui::E_函数表达式);
  in.symmetric = IsTicked(ui::E_是否原点旋转);
  in.selection = ParticleSelection();
  AppendParticleLine(AddParticleFunction(in, ParticleIds));
}

void AddParticleDelay() {
  if (ReportUnsavableText({ui::E_延迟})) return;
  AppendParticleLine(AddParticleDelay(ParticleDelayInputs{EditText(ui::E_延迟)}));
}

void OnGenerateParticle() {
  // Content checks come first; the unsavable-text check runs only when they pass, with E_文件名
  // tested before ParticleGenerateTextBoxes.
  AnsiText message = CheckParticleFileInputs(ReadParticlePage());
  if (message.empty()) {
    message = UnsavableTextMessage(ui::E_文件名, ParticleGenerateTextBoxes);
  }
  if (!message.empty()) {
    ShowGenerateError(ParticleGenerateCode, message);
    return;
  }
  WriteParticleFile();
}

void WriteParticleFile() {
  // Reads the page again instead of taking the checked inputs, so it can also be called on its
  // own.
  const ParticleFileInputs in = ReadParticlePage();
  WriteGeneratedFile(ParticleGenerateCode, ParticlesFolderPath, in.fileName,
                     AssembleParticleFile(in));
}
