// The item-hit page's five add buttons; their lines form the hit section of the item file.
#pragma once

#include "editor/formats/line_result.h"
#include "runtime/ansi_text.h"

struct HitAudioInputs {
  AnsiText sound;          // F_音效名
};

struct HitMessageInputs {
  AnsiText text;           // F_发送信息
};

struct HitCommandInputs {
  AnsiText command;        // F_执行命令 (starts as "不需要/")
  bool player = false;     // C_执行命令玩家1 selected
  bool op = false;         // C_执行命令OP1 selected
  bool console = false;    // C_执行命令控制台1 selected
};

struct HitPushInputs {
  AnsiText height;         // F_推力高
  AnsiText horizontal;     // F_推力水平
  bool self = false;       // C_推力是否自己 ticked
};

struct HitParticleInputs {
  AnsiText group;          // F_调用粒子组
  bool self = false;       // C_调用是否自己 ticked
};

// Hit lines carry no attached value. Each tests its boxes in the order the page's users know and
// reports only the first empty one.
LineResult AddHitAudio(const HitAudioInputs& in);
LineResult AddHitMessage(const HitMessageInputs& in);
// The first selected of player, op, console decides ";t=..."; with none selected the result is
// empty (no message, no line).
LineResult AddHitCommand(const HitCommandInputs& in);
// The height is tested first but written last; " @self" or " @target" ends the line.
LineResult AddHitPush(const HitPushInputs& in);
LineResult AddHitParticle(const HitParticleInputs& in);
