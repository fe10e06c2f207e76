// The skill page: its nine add buttons, its generate button, and the add-line rule all pages share.
#pragma once
#include "editor/formats/line_result.h"
#include "kit/template.h"

// The end of every add handler: a message goes to a "提示：" box and nothing is added; otherwise
// the title (with its attached value) is appended to list; neither means the click does nothing.
void AppendLineOrReport(const LineResult& result, kit::ControlRef list);

// Bound to the add buttons 按钮EX2, 按钮EX6, 按钮EX4, 按钮EX5, 按钮EX7, 按钮EX13, 按钮EX14,
// 按钮EX12 and 按钮EX15; each appends one effect line to 列表框_技能组.
void AddSkillAudio();
void AddSkillMessage();
void AddSkillCommand();
void AddSkillLaunch();
void AddSkillDelay();
void AddSkillParticle();
void AddSkillPush();
void AddSkillNear();
void AddSkillReach();

// Bound to 技能编辑生成: the four header boxes' messages, then WriteSkillFile.
void OnGenerateSkill();
// Reads the page and writes Vekthorn\Skills\<D_文件名>.yml with the generate-button feedback.
void WriteSkillFile();
