// The popup menu "列表框" shared by the five lists: right click on an item, then "删除".
#pragma once
#include <cstdint>

// List codes kept in PopupListCode.
enum ListCode : std::int32_t {
  EnchantmentListCode = 1,  // 列表框_附魔
  ParticleListCode = 2,     // 列表框_粒子组
  SkillListCode = 3,        // 列表框_技能组
  SkillCallListCode = 4,    // 列表框_调用技能组
  HitListCode = 5,          // 列表框_击打
};

// Bound to ListboxEx::OnRightClick of the five lists; position is the clicked item's (1-based).
// Each remembers its list and the position, then pops up the menu at the cursor.
void OnEnchantmentListRightClick(std::int32_t position);
void OnParticleListRightClick(std::int32_t position);
void OnSkillListRightClick(std::int32_t position);
void OnSkillCallListRightClick(std::int32_t position);
void OnHitListRightClick(std::int32_t position);

// Bound to the menu item "删除": removes the remembered item from the remembered list; an
// unknown list or a position outside the list changes nothing. The memory is kept afterwards.
void OnDeleteListItem();
