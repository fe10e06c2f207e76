// The item-hit page's five add buttons; each appends one hit line to 列表框_击打, which the item
// file's hit section copies.
#pragma once

void AddHitAudio();     // 按钮EX18
void AddHitMessage();   // 按钮EX19
void AddHitCommand();   // 按钮EX20
void AddHitPush();      // 按钮EX21
void AddHitParticle();  // 按钮EX17
