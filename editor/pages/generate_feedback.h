// Feedback on the three generate buttons, and the one routine every generator ends with.
#pragma once
#include <cstdint>
#include <string>

#include "runtime/ansi_text.h"

// Button codes of the generate buttons: 1 物品编辑生成, 2 技能编辑生成, 3 粒子编辑生成.
enum GenerateButtonCode : std::int32_t {
  ItemGenerateCode = 1,
  SkillGenerateCode = 2,
  ParticleGenerateCode = 3,
};

// The message in red on the button of code; any other code does nothing. The message stays
// until the next generate action of that page changes the caption.
void ShowGenerateError(std::int32_t code, const AnsiText& message);

// "写出成功！" in green on the button of code, a 5-second wait that keeps the window working
// (a nested generate may run inside it), then "生成"; the green is left as it is.
void ShowGenerateSuccess(std::int32_t code);

// The end of every generator, once its required inputs were found filled: a typed name that
// IsPlainFileName refuses shows "文件名无效" in red and writes nothing; otherwise bytes replace
// folder + typedName + ".yml" whole (an older file stays intact when the write fails) and the
// button shows the success sequence, or "写出失败！" in red.
void WriteGeneratedFile(std::int32_t code, const std::wstring& folder, const AnsiText& typedName,
                        const ByteArray& bytes);
