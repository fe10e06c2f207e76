// The item page's handlers: the enchantment and skill-group-call lists and the item file.
#include "editor/pages/item_page.h"

#include <vector>

#include "editor/editor_app.h"
#include "editor/formats/item_lines.h"
#include "editor/formats/list_item.h"
#include "editor/pages/generate_feedback.h"
#include "editor/pages/skill_page.h"
#include "kit/kit.h"
#include "resources/main_window_ids.h"

namespace {

AnsiText Text(kit::ControlRef box) { return kit::GetTextProperty(box, kit::prop::EditboxText); }

bool Ticked(kit::ControlRef box) { return kit::GetIntProperty(box, kit::prop::ChoiceboxTicked) != 0; }

std::vector<ListItem> Items(kit::ControlRef list) {
  std::vector<ListItem> items;
  const int count = kit::ListboxEx::GetTotalItemCount(list);
  for (int i = 1; i <= count; ++i) {
    items.push_back({kit::ListboxEx::GetTitle(list, i), kit::ListboxEx::GetAttachedValue(list, i)});
  }
  return items;
}

std::vector<AnsiText> Titles(kit::ControlRef list) {
  std::vector<AnsiText> titles;
  const int count = kit::ListboxEx::GetTotalItemCount(list);
  for (int i = 1; i <= count; ++i) titles.push_back(kit::ListboxEx::GetTitle(list, i));
  return titles;
}

ItemFileInputs ReadItemFileInputs() {
  ItemFileInputs in;
  in.fileName = Text(ui::A_文件名);
  in.identifier = Text(ui::A_武器标识);
  in.name = Text(ui::A_武器名);
  in.id = Text(ui::A_武器ID);
  in.lore = Text(ui::A_介绍);
  in.unbreakable = Ticked(ui::B_无限耐久);
  in.hideEnchants = Ticked(ui::B_隐藏附魔);
  in.hideUnbreakable = Ticked(ui::B_隐藏不损);
  in.hideAttributes = Ticked(ui::B_隐藏属性);
  in.hidePotionEffects = Ticked(ui::B_隐藏药效);
  in.damage = Text(ui::A_伤害);
  in.attackSpeed = Text(ui::A_攻速);
  in.maxHealth = Text(ui::A_增血);
  in.moveSpeed = Text(ui::A_增速);
  in.armor = Text(ui::A_护甲);
  in.luck = Text(ui::A_幸运);
  in.enchantments = Items(ui::列表框_附魔);
  in.skillCalls = Items(ui::列表框_调用技能组);
  // The item-hit page is read only when its section is switched on.
  in.hitEnabled = Ticked(ui::F_是否启用击打);
  if (in.hitEnabled) {
    in.lightningTarget = Ticked(ui::C_击打雷电);
    in.lightningSelf = Ticked(ui::C_击打雷电1);
    in.particleLine = Ticked(ui::C_牵线);
    in.lineParticle = kit::GetIntProperty(ui::组合框_牵线粒子, kit::prop::ComboboxSelection);
    in.hitLines = Titles(ui::列表框_击打);
  }
  return in;
}

}  // namespace

void AddEnchantment() {
  EnchantmentInputs in;
  in.level = Text(ui::C_附魔等级);
  in.label = kit::GetTextProperty(ui::组合框_附魔, kit::prop::ComboboxSelectedText);
  in.selection = kit::GetIntProperty(ui::组合框_附魔, kit::prop::ComboboxSelection);
  AppendLineOrReport(AddEnchantment(in), ui::列表框_附魔);
}

void AddSkillGroupCall() {
  SkillGroupCallInputs in;
  in.name = Text(ui::C_技能组名);
  in.left = Ticked(ui::C_技能组是否左键);
  AppendLineOrReport(AddSkillGroupCall(in), ui::列表框_调用技能组);
}

void OnGenerateItem() {
  const ItemFileInputs in = ReadItemFileInputs();
  const AnsiText message = CheckItemFileInputs(in, EnchantmentIds, ParticleIds);
  if (!message.empty()) {
    ShowGenerateError(ItemGenerateCode, message);
    return;
  }
  WriteItemFile(in);
}

void WriteItemFile(const ItemFileInputs& inputs) {
  WriteGeneratedFile(ItemGenerateCode, ItemsFolderPath, inputs.fileName,
                     AssembleItemFile(inputs, EnchantmentIds, ParticleIds));
}
