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
// until the next generate action of that page changes the caption; a success shown before it
// no longer puts "生成" back.
void ShowGenerateError(std::int32_t code, const AnsiText& message);

// "写出成功！" in green on the button of code, a 5-second wait that keeps the window working,
// then "生成" unless a later success or error on that button came meanwhile; the colour is left
// as it is. Inside another wait it returns at once and "生成" comes from a timer.
void ShowGenerateSuccess(std::int32_t code);

// The end of every generator, once its required inputs were found filled: a typed name that
// IsPlainFileName refuses shows "文件名无效" in red and writes nothing; otherwise bytes replace
// folder + typedName + ".yml" whole (an older file stays intact when the write fails) and the
// button shows the success sequence, or "写出失败！" in red.
void WriteGeneratedFile(std::int32_t code, const std::wstring& folder, const AnsiText& typedName,
                        const ByteArray& bytes);
