// The particle page: its four add buttons and its generate button.
#pragma once

#include "resources/main_window_ids.h"

// The boxes after E_文件名 whose text OnGenerateParticle refuses when GBK cannot hold it, in the
// order it checks them.
inline constexpr kit::ControlRef ParticleGenerateTextBoxes[] = {
    ui::E_粒子组名, ui::E_坐标轴原点, ui::E_密集数, ui::E_扩散速度, ui::E_粒子密度, ui::E_画圆密度};

// Bound to 按钮EX8, 按钮EX10, 按钮EX11 and 按钮EX9; each appends one effect line to 列表框_粒子组.
void AddParticleLine();
void AddParticleCircle();
void AddParticleFunction();
void AddParticleDelay();

// Bound to 粒子编辑生成: the seven header boxes' messages, then WriteParticleFile.
void OnGenerateParticle();
// Reads the page and writes Vekthorn\Particles\<E_文件名>.yml with the generate-button feedback.
void WriteParticleFile();
