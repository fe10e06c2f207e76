// The item page's handlers: the enchantment and skill-group-call lists and the item file.
#include "editor/pages/item_page.h"

#include <vector>

#include "editor/editor_app.h"
#include "editor/formats/item_lines.h"
#include "editor/pages/generate_feedback.h"
#include "editor/pages/page_controls.h"
#include "kit/kit.h"
#include "resources/main_window_ids.h"

namespace {

// Reads the whole page once; OnGenerateItem checks this snapshot and then writes the same one, so
// the written file is exactly what passed the checks.
ItemFileInputs ReadItemFileInputs() {
  ItemFileInputs in;
  in.fileName = EditText(ui::A_文件名);
  in.identifier = EditText(ui::A_武器标识);
  in.name = EditText(ui::A_武器名);
  in.id = EditText(ui::A_武器ID);
  in.lore = EditText(ui::A_介绍);
  in.unbreakable = IsTicked(ui::B_无限耐久);
  in.hideEnchants = IsTicked(ui::B_隐藏附魔);
  in.hideUnbreakable = IsTicked(ui::B_隐藏不损);
  in.hideAttributes = IsTicked(ui::B_隐藏属性);
  in.hidePotionEffects = IsTicked(ui::B_隐藏药效);
  in.damage = EditText(ui::A_伤害);
  in.attackSpeed = EditText(ui::A_攻速);
  in.maxHealth = EditText(ui::A_增血);
  in.moveSpeed = EditText(ui::A_增速);
  in.armor = EditText(ui::A_护甲);
  in.luck = EditText(ui::A_幸运);
  in.enchantments = ListItems(ui::列表框_附魔);
  in.skillCalls = ListItems(ui::列表框_调用技能组);
  // The item-hit page is read only when its section is switched on.
  in.hitEnabled = IsTicked(ui::F_是否启用击打);
  // With the hit section off, the five hit fields are left unread and keep whatever ItemFileInputs
  // starts with.
  if (in.hitEnabled) {
    in.lightningTarget = IsTicked(ui::C_击打雷电);
    in.lightningSelf = IsTicked(ui::C_击打雷电1);
    in.particleLine = IsTicked(ui::C_牵线);
    in.lineParticle = ComboSelection(ui::组合框_牵线粒子);
    in.hitLines = ListTitles(ui::列表框_击打);
  }
  return in;
}

}  // namespace

void AddEnchantment() {
  if (ReportUnsavableText({ui::C_附魔等级})) return;
  EnchantmentInputs in;
  in.level = EditText(ui::C_附魔等级);
  // Both the visible label and the selection position are passed; only the level box is tested for
  // unsavable text, because the combo label is not typed.
  in.label = kit::GetTextProperty(ui::组合框_附魔, kit::prop::ComboboxSelectedText);
  in.selection = ComboSelection(ui::组合框_附魔);
  AppendLineOrReport(AddEnchantment(in), ui::列表框_附魔);
}

void AddSkillGroupCall() {
  if (ReportUnsavableText({ui::C_技能组名})) return;
  SkillGroupCallInputs in;
  in.name = EditText(ui::C_技能组名);
  in.left = IsTicked(ui::C_技能组是否左键);
  AppendLineOrReport(AddSkillGroupCall(in), ui::列表框_调用技能组);
}

void OnGenerateItem() {
  const ItemFileInputs in = ReadItemFileInputs();
  // Missing or impossible inputs are reported first. Only when they pass is the typed text tested
  // for unsavable characters, with the file name checked before ItemGenerateTextBoxes.
  AnsiText message = CheckItemFileInputs(in, EnchantmentIds, ParticleIds);
  if (message.empty()) {
    message = UnsavableTextMessage(ui::A_文件名, ItemGenerateTextBoxes);
  }
  if (!message.empty()) {
    ShowGenerateError(ItemGenerateCode, message);
    return;
  }
  WriteItemFile(in);
}

void WriteItemFile(const ItemFileInputs& inputs) {
  // EnchantmentIds and ParticleIds go to the assembler along with the inputs, so list positions
  // and combo selections are turned into ids from the same tables the check used.
  WriteGeneratedFile(ItemGenerateCode, ItemsFolderPath, inputs.fileName,
                     AssembleItemFile(inputs, EnchantmentIds, ParticleIds));
}
