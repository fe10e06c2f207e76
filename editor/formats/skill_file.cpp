// The skill file: header, group key, cooldown, recovery text, then the effect lines in list order.
#include "editor/formats/skill_file.h"

#include "runtime/text.h"

namespace {

// Doubling the quote byte by byte is safe in GBK: 0x27 is never a trail byte.
AnsiText QuoteEscaped(const AnsiText& text) {
  AnsiText out;
  out.reserve(text.size());
  for (char c : text) {
    out += c;
    if (c == '\'') out += '\'';
  }
  return out;
}

void AddLine(AnsiText& text, const AnsiText& line) {
  text += line;
  text += "\r\n";
}

}  // namespace

AnsiText CheckSkillFileInputs(const SkillFileInputs& in) {
  if (in.fileName.empty()) return "文件名未填写";
  if (in.groupName.empty()) return "技能组名未填写";
  if (in.recovery.empty()) return "冷却回复未填写";
  if (in.cooldown.empty()) return "冷却时间未填写";
  return {};
}

ByteArray AssembleSkillFile(const SkillFileInputs& in) {
  AnsiText text;
  AddLine(text, "");
  AddLine(text, "#VKT编辑器自动生成 - BY 岚川舟客");
  AddLine(text, in.groupName + ":");
  AddLine(text, "  cooldown: " + in.cooldown);
  AddLine(text, "  wait: '" + QuoteEscaped(in.recovery) + "'");
  AddLine(text, "  Skills:");
  if (in.lightning) AddLine(text, "  - lightning ~");
  for (const ListItem& item : in.lines) AddLine(text, "  - " + item.title);
  return ToBytes(text);
}
