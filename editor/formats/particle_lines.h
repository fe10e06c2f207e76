// The particle page's four add buttons: effect lines for 列表框_粒子组 (no attached values).
#pragma once
#include <cstdint>
#include <vector>

#include "editor/formats/line_result.h"
#include "runtime/ansi_text.h"

struct ParticleLineInputs {
  AnsiText pointA = {};         // E_A坐标 (starts as "(2,0,2)")
  AnsiText pointB = {};         // E_B坐标 (starts as "(-2,0,-2)")
  int32_t selection = 0;   // the 1-based selection of 组合框_粒子
};

struct ParticleCircleInputs {
  AnsiText pointA = {};         // E_A坐标, the centre
  AnsiText radius = {};         // E_半径
  int32_t selection = 0;   // the 1-based selection of 组合框_粒子
};

struct ParticleFunctionInputs {
  AnsiText startX = {};         // E_开始X坐标
  AnsiText endX = {};           // E_终止X坐标
  AnsiText expression = {};     // E_函数表达式
  bool symmetric = false;  // E_是否原点旋转 ticked
  int32_t selection = 0;   // the 1-based selection of 组合框_粒子
};

struct ParticleDelayInputs {
  AnsiText delay = {};          // E_延迟
};

// Shown when the particle selection names no entry of ParticleIds (asked only once every box
// is filled); nothing is added then.
extern const char NoParticleMessage[];

// Each tests its boxes in order and reports only the first empty one (a box holding only blanks
// is not empty); texts are copied byte for byte, never trimmed or checked for form.
LineResult AddParticleLine(const ParticleLineInputs& in, const std::vector<AnsiText>& particleIds);
LineResult AddParticleCircle(const ParticleCircleInputs& in, const std::vector<AnsiText>& particleIds);
LineResult AddParticleFunction(const ParticleFunctionInputs& in,
                               const std::vector<AnsiText>& particleIds);
// The delay goes through a 32-bit integer: "007" gives "delay ~ 7", "abc" gives "delay ~ 0".
LineResult AddParticleDelay(const ParticleDelayInputs& in);
