// The skill page: its nine add buttons and its generate button.
#pragma once

#include "resources/main_window_ids.h"

// The boxes after D_文件名 whose text OnGenerateSkill refuses when GBK cannot hold it, in the
// order it checks them.
inline constexpr kit::ControlRef SkillGenerateTextBoxes[] = {ui::D_技能组名, ui::D_冷却时间,
                                                             ui::D_冷却回复};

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
