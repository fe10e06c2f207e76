// The particle page: its four add buttons and its generate button.
#pragma once

// Bound to 按钮EX8, 按钮EX10, 按钮EX11 and 按钮EX9; each appends one effect line to 列表框_粒子组.
void AddParticleLine();
void AddParticleCircle();
void AddParticleFunction();
void AddParticleDelay();

// Bound to 粒子编辑生成: the seven header boxes' messages, then WriteParticleFile.
void OnGenerateParticle();
// Reads the page and writes Vekthorn\Particles\<E_文件名>.yml with the generate-button feedback.
void WriteParticleFile();
