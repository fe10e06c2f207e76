// The skill file: its required inputs and its assembly into bytes.
#pragma once
#include <vector>

#include "editor/formats/list_item.h"
#include "runtime/ansi_text.h"

// Everything the skill file reads from the skill page.
struct SkillFileInputs {
  AnsiText fileName = {};            // D_文件名, without ".yml"
  AnsiText groupName = {};           // D_技能组名
  AnsiText cooldown = {};            // D_冷却时间
  AnsiText recovery = {};            // D_冷却回复, may hold "{cd}"
  bool lightning = false;       // D_雷击
  std::vector<ListItem> lines = {};  // 列表框_技能组, in list order; attached values are not used
};

// The message for the generate button, or empty when the file may be written. Tests, in order:
// D_文件名 "文件名未填写", D_技能组名 "技能组名未填写", D_冷却回复 "冷却回复未填写",
// D_冷却时间 "冷却时间未填写". The generate handler applies the file-name rule
// (IsPlainFileName, "文件名无效") after this.
AnsiText CheckSkillFileInputs(const SkillFileInputs& in);

// The whole file: CR LF after every line, no byte-order mark. Values are copied byte for byte,
// except that the recovery text doubles each "'", YAML's escape inside its single quotes, so the
// plugin reads back exactly what was typed.
ByteArray AssembleSkillFile(const SkillFileInputs& in);
