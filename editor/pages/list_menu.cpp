// The list popup menu: the five right-click handlers and the deletion they lead to.
#include "editor/pages/list_menu.h"

#include "editor/editor_app.h"
#include "kit/kit.h"
#include "resources/main_window_ids.h"

namespace {

const kit::ControlRef* ListOfCode(std::int32_t code) {
  static constexpr kit::ControlRef kLists[] = {ui::列表框_附魔, ui::列表框_粒子组, ui::列表框_技能组,
                                               ui::列表框_调用技能组, ui::列表框_击打};
  if (code < EnchantmentListCode || code > HitListCode) return nullptr;
  return &kLists[code - EnchantmentListCode];
}

// The target is stored before the menu shows, so "删除" finds it however the menu delivers it.
void PopUpFor(std::int32_t code, std::int32_t position) {
  PopupListCode = code;
  PopupItemIndex = position;
  kit::PopupMenu(ui::MainWindowNumber, ui::菜单_列表框.control);
}

}  // namespace

void OnEnchantmentListRightClick(std::int32_t position) { PopUpFor(EnchantmentListCode, position); }
void OnParticleListRightClick(std::int32_t position) { PopUpFor(ParticleListCode, position); }
void OnSkillListRightClick(std::int32_t position) { PopUpFor(SkillListCode, position); }
void OnSkillCallListRightClick(std::int32_t position) { PopUpFor(SkillCallListCode, position); }
void OnHitListRightClick(std::int32_t position) { PopUpFor(HitListCode, position); }

void OnDeleteListItem() {
  const kit::ControlRef* list = ListOfCode(PopupListCode);
  if (list == nullptr) return;
  kit::ListboxEx::DeleteItem(*list, PopupItemIndex);
}
