// The item page's add buttons: texts are joined byte for byte, never trimmed or checked for form.
#include "editor/formats/item_lines.h"

LineResult AddEnchantment(const EnchantmentInputs& in) {
  if (in.level.empty()) return {"请填写附魔等级", {}, 0};
  return {{}, in.label + ":" + in.level, in.selection};
}

LineResult AddSkillGroupCall(const SkillGroupCallInputs& in) {
  if (in.name.empty()) return {"请填写技能组名", {}, 0};
  if (in.left) return {{}, "左键 " + in.name, kLeftButtonCall};
  return {{}, "右键 " + in.name, kRightButtonCall};
}
