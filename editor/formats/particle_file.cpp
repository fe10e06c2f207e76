// The particle file: header, group key, its settings (three offsets and the range fixed), effects.
#include "editor/formats/particle_file.h"

#include "runtime/text.h"

namespace {

void AddLine(AnsiText& text, const AnsiText& line) {
  text += line;
  text += "\r\n";
}

}  // namespace

AnsiText CheckParticleFileInputs(const ParticleFileInputs& in) {
  const struct { const AnsiText& value; const char* message; } required[] = {
      {in.fileName, "文件名未填写"},     {in.groupName, "粒子组名未填写"},
      {in.origin, "坐标轴原点未填写"},   {in.amount, "密集数未填写"},
      {in.speed, "扩散速度未填写"},      {in.precision, "粒子密度未填写"},
      {in.circlePrecision, "画圆密度未填写"},
  };
  for (const auto& r : required) {
    if (r.value.empty()) return r.message;
  }
  return {};
}

ByteArray AssembleParticleFile(const ParticleFileInputs& in) {
  AnsiText text;
  AddLine(text, "");
  AddLine(text, "#VKT编辑器自动生成 - BY 岚川舟客");
  AddLine(text, in.groupName + ":");
  AddLine(text, "  origin: " + in.origin);
  AddLine(text, "  amount: " + in.amount);
  AddLine(text, "  offsetX: 0");
  AddLine(text, "  offsetY: 0");
  AddLine(text, "  offsetZ: 0");
  AddLine(text, "  speed: " + in.speed);
  AddLine(text, "  range: 10");
  AddLine(text, "  precision: " + in.precision);
  AddLine(text, "  circlePrecision: " + in.circlePrecision);
  AddLine(text, "  Effect:");
  for (const ListItem& item : in.lines) AddLine(text, "  - " + item.title);
  return ToBytes(text);
}
