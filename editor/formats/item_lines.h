// The item page's two add buttons: an enchantment with its level, a skill-group call.
#pragma once
#include <cstdint>

#include "editor/formats/line_result.h"
#include "runtime/ansi_text.h"

struct EnchantmentInputs {
  AnsiText level;          // C_附魔等级 as typed
  AnsiText label;          // the selected title of 组合框_附魔
  int32_t selection = 0;   // the 1-based selection of 组合框_附魔
};

struct SkillGroupCallInputs {
  AnsiText name;           // C_技能组名 as typed
  bool left = false;       // C_技能组是否左键 ticked
};

// Attached values of a skill-group call item.
inline constexpr int32_t kLeftButtonCall = 1;
inline constexpr int32_t kRightButtonCall = 2;

// "锋利" + ":" + "5", attached the combo position; the item file looks the identifier up by that
// position and takes the level from the title's digits.
LineResult AddEnchantment(const EnchantmentInputs& in);

// "左键 " or "右键 " (5 bytes, which the item file drops again) + the name.
LineResult AddSkillGroupCall(const SkillGroupCallInputs& in);
