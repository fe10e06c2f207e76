// The skill file: header, group key, cooldown, recovery text, then the effect lines in list order.
#include "editor/formats/skill_file.h"

#include "editor/formats/file_text.h"

AnsiText CheckSkillFileInputs(const SkillFileInputs& in) {
  if (in.fileName.empty()) return "文件名未填写";
  if (in.groupName.empty()) return "技能组名未填写";
  if (in.recovery.empty()) return "冷却回复未填写";
  if (in.cooldown.empty()) return "冷却时间未填写";
  return {};
}

ByteArray AssembleSkillFile(const SkillFileInputs& in) {
  FileText text;
  text.Add(in.groupName + ":");
  text.Add("  cooldown: " + in.cooldown);
  text.Add("  wait: '" + QuoteEscaped(in.recovery) + "'");
  text.Add("  Skills:");
  if (in.lightning) text.Add("  - lightning ~");
  for (const ListItem& item : in.lines) text.Add("  - " + item.title);
  return text.Bytes();
}
