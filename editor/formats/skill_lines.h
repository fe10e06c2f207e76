// The skill page's nine add buttons: effect lines for 列表框_技能组 (no attached values).
#pragma once
#include <cstdint>
#include <vector>

#include "editor/formats/line_result.h"
#include "runtime/ansi_text.h"

struct SkillAudioInputs {
  AnsiText sound = {};          // C_音效名
};

struct SkillMessageInputs {
  AnsiText text = {};           // C_发送信息
};

struct SkillCommandInputs {
  AnsiText command = {};        // C_执行命令 (starts as "不需要/")
  bool player = false;     // C_执行命令玩家 selected
  bool op = false;         // C_执行命令OP selected
  bool console = false;    // C_执行命令控制台 selected
};

struct SkillLaunchInputs {
  AnsiText damage = {};         // C_投掷物伤害
  int32_t selection = 0;   // the 1-based selection of 组合框_投掷物
};

struct SkillDelayInputs {
  AnsiText delay = {};          // C_延迟
};

struct SkillParticleInputs {
  AnsiText group = {};          // D_调用粒子组
};

struct SkillPushInputs {
  AnsiText height = {};         // D_推力高
  AnsiText horizontal = {};     // D_推力水平
};

struct SkillNearInputs {
  AnsiText range = {};          // D_范围攻击 (starts as "x=10;y=10;z=10")
  AnsiText damage = {};         // D_范围伤害
};

struct SkillReachInputs {
  AnsiText radius = {};         // D_远程攻击半径
  AnsiText damage = {};         // D_远程攻击伤害
};

// Shown when the projectile selection names no entry of ProjectileIds; nothing is added then.
extern const char NoProjectileMessage[];

// Each tests its boxes in order and reports only the first empty one (a box holding only blanks
// is not empty); values are copied byte for byte, never trimmed or checked for form.
LineResult AddSkillAudio(const SkillAudioInputs& in);
LineResult AddSkillMessage(const SkillMessageInputs& in);
// The first selected of player, op, console decides ";t=..."; with none selected the result is
// empty (no message, no line).
LineResult AddSkillCommand(const SkillCommandInputs& in);
// Tests nothing: an empty damage is written as "0".
LineResult AddSkillLaunch(const SkillLaunchInputs& in, const std::vector<AnsiText>& projectileIds);
LineResult AddSkillDelay(const SkillDelayInputs& in);
LineResult AddSkillParticle(const SkillParticleInputs& in);
// The height is tested first but written last.
LineResult AddSkillPush(const SkillPushInputs& in);
// The range is tested first but written last.
LineResult AddSkillNear(const SkillNearInputs& in);
LineResult AddSkillReach(const SkillReachInputs& in);
