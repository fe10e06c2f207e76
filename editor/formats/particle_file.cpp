// The particle file: header, group key, its settings (three offsets and the range fixed), effects.
#include "editor/formats/particle_file.h"

#include "editor/formats/file_text.h"

// Each required box is paired with its message, in the order they are tested; the references bind
// to in's members, so the table lives only for this call.
AnsiText CheckParticleFileInputs(const ParticleFileInputs& in) {
  const struct { const AnsiText& value; const char* message; } required[] = {
      {in.fileName, "文件名未填写"},     {in.groupName, "粒子组名未填写"},
      {in.origin, "坐标轴原点未填写"},   {in.amount, "密集数未填写"},
      {in.speed, "扩散速度未填写"},      {in.precision, "粒子密度未填写"},
      {in.circlePrecision, "画圆密度未填写"},
  };
  for (const auto& r : required) {
    // Only the first empty box is reported: with the group name and speed both empty, the message
    // is "粒子组名未填写".
    if (r.value.empty()) return r.message;
  }
  return {};
}

ByteArray AssembleParticleFile(const ParticleFileInputs& in) {
  FileText text;
  text.Add(in.groupName + ":");
  text.Add("  origin: " + in.origin);
  text.Add("  amount: " + in.amount);
  // The three offsets and the range are written as fixed text and never read from the page.
  text.Add("  offsetX: 0");
  text.Add("  offsetY: 0");
  text.Add("  offsetZ: 0");
  text.Add("  speed: " + in.speed);
  text.Add("  range: 10");
  text.Add("  precision: " + in.precision);
  text.Add("  circlePrecision: " + in.circlePrecision);
  text.Add("  Effect:");
  // Each list title becomes one "  - " entry under Effect:, in list order.
  for (const ListItem& item : in.lines) text.Add("  - " + item.title);
  return text.Bytes();
}
