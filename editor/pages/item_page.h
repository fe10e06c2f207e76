// The item page's handlers: its two add buttons and its generate button "生成".
#pragma once

#include "editor/formats/item_file.h"
#include "resources/main_window_ids.h"

// The boxes after A_文件名 whose text OnGenerateItem refuses when GBK cannot hold it, in the
// order it checks them.
inline constexpr kit::ControlRef ItemGenerateTextBoxes[] = {
    ui::A_武器标识, ui::A_武器名, ui::A_武器ID, ui::A_介绍, ui::A_伤害,
    ui::A_攻速,     ui::A_增血,   ui::A_增速,   ui::A_护甲, ui::A_幸运};

// 按钮EX1: appends the selected enchantment with the typed level to 列表框_附魔, attached its
// table position; an empty level gets the "提示：" box instead.
void AddEnchantment();

// 按钮EX3: appends "左键 " or "右键 " + the typed name to 列表框_调用技能组, attached 1 or 2.
void AddSkillGroupCall();

// 物品编辑生成: reads the item page and, for the hit section, the item-hit page; the first
// missing required box (or an impossible list position) goes in red on the button, otherwise
// WriteItemFile runs.
void OnGenerateItem();

// Writes Vekthorn\Items\<A_文件名>.yml from inputs that passed CheckItemFileInputs, with the
// shared generate feedback (file-name rule, write, success or "写出失败！").
void WriteItemFile(const ItemFileInputs& inputs);
