// The item file: its required inputs, its assembly into bytes, and the level digits of an
// enchantment item.
#pragma once
#include <cstdint>
#include <vector>

#include "editor/formats/list_item.h"
#include "runtime/ansi_text.h"

// Everything the item file reads: the item page and, for the hit section, the item-hit page.
struct ItemFileInputs {
  AnsiText fileName;            // A_文件名, without ".yml"
  AnsiText identifier;          // A_武器标识
  AnsiText name;                // A_武器名
  AnsiText id;                  // A_武器ID
  AnsiText lore;                // A_介绍, lines separated by CR LF
  bool unbreakable = false;     // B_无限耐久
  bool hideEnchants = false;    // B_隐藏附魔
  bool hideUnbreakable = false; // B_隐藏不损
  bool hideAttributes = false;  // B_隐藏属性
  bool hidePotionEffects = false; // B_隐藏药效
  AnsiText damage;              // A_伤害
  AnsiText attackSpeed;         // A_攻速
  AnsiText maxHealth;           // A_增血
  AnsiText moveSpeed;           // A_增速
  AnsiText armor;               // A_护甲
  AnsiText luck;                // A_幸运
  std::vector<ListItem> enchantments;  // 列表框_附魔: attached = enchantment position
  std::vector<ListItem> skillCalls;    // 列表框_调用技能组: attached 1 left, 2 right
  bool hitEnabled = false;      // F_是否启用击打; nothing below is used when it is unticked
  bool lightningTarget = false; // C_击打雷电
  bool lightningSelf = false;   // C_击打雷电1
  bool particleLine = false;    // C_牵线
  int32_t lineParticle = 0;     // 1-based selection of 组合框_牵线粒子
  std::vector<AnsiText> hitLines; // titles of 列表框_击打
};

// The message for the generate button, or empty when the file may be written. Tests, in order:
// A_文件名 "文件名未填写", A_武器标识 "武器标识未填写", A_武器名 "武器名未填写",
// A_武器ID "武器ID未填写"; then positions the page controls never give but a file must not
// silently lose: an enchantment outside enchantmentIds "附魔无效", and (only when the hit section
// and its particle line are on) a 牵线 selection outside particleIds "牵线粒子无效".
// The generate handler applies the file-name rule (IsPlainFileName, "文件名无效") after this.
AnsiText CheckItemFileInputs(const ItemFileInputs& in, const std::vector<AnsiText>& enchantmentIds,
                             const std::vector<AnsiText>& particleIds);

// The whole file: CR LF after every line, no byte-order mark. A position outside the identifier
// arrays (which CheckItemFileInputs refuses first) leaves its line out rather than read beyond.
// The name and the lore lines double each "'", YAML's escape inside single quotes, so a typed
// quote reaches the plugin intact instead of breaking the file.
ByteArray AssembleItemFile(const ItemFileInputs& in, const std::vector<AnsiText>& enchantmentIds,
                           const std::vector<AnsiText>& particleIds);

// Every ASCII digit of the text in order ("锋利:-1.5" gives "15"), or "null" when there is none.
AnsiText DigitsOf(const AnsiText& text);
