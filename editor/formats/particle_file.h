// The particle file: its required inputs and its assembly into bytes.
#pragma once
#include <vector>

#include "editor/formats/list_item.h"
#include "runtime/ansi_text.h"

// Everything the particle file reads from the particle page.
struct ParticleFileInputs {
  AnsiText fileName = {};            // E_文件名, without ".yml"
  AnsiText groupName = {};           // E_粒子组名
  AnsiText origin = {};              // E_坐标轴原点 (starts as "(0,0,0)")
  AnsiText amount = {};              // E_密集数
  AnsiText speed = {};               // E_扩散速度
  AnsiText precision = {};           // E_粒子密度
  AnsiText circlePrecision = {};     // E_画圆密度
  std::vector<ListItem> lines = {};  // 列表框_粒子组, in list order; attached values are not used
};

// The message for the generate button, or empty when the file may be written. Tests, in order:
// E_文件名 "文件名未填写", E_粒子组名 "粒子组名未填写", E_坐标轴原点 "坐标轴原点未填写",
// E_密集数 "密集数未填写", E_扩散速度 "扩散速度未填写", E_粒子密度 "粒子密度未填写",
// E_画圆密度 "画圆密度未填写". The generate handler applies the file-name rule
// (IsPlainFileName, "文件名无效") after this.
AnsiText CheckParticleFileInputs(const ParticleFileInputs& in);

// The whole file: CR LF after every line, no byte-order mark; every value byte for byte.
ByteArray AssembleParticleFile(const ParticleFileInputs& in);
