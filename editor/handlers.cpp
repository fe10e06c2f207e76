// The main window's binding table: every handler name of the template and the routine it runs.
#include "editor/appearance.h"
#include "editor/editor_app.h"
#include "editor/pages/hit_page.h"
#include "editor/pages/item_page.h"
#include "editor/pages/list_menu.h"
#include "editor/pages/particle_page.h"
#include "editor/pages/skill_page.h"
#include "kit/kit.h"
#include "resources/main_window.h"

namespace {

// Most handlers take no argument; the kit passes one (a list item's position) to every handler.
template <void (*Handler)()>
void NoArgument(std::int32_t) {
  // The kit's argument is dropped; Handler is fixed in each instantiation, so every wrapped
  // routine becomes its own plain function with the signature the kit expects.
  Handler();
}

// Each row pairs a handler name with a function taking the kit's int32 argument. Routines that
// take nothing are wrapped in NoArgument, while the right-click handlers already take the item
// position and go in bare. The template argument's type, void(*)(), matches only a routine taking
// nothing, so a name that is also overloaded with a line builder taking inputs still resolves to
// the no-argument routine.
const kit::HandlerBinding kBindings[] = {
    {"OnMainWindowCreated", NoArgument<OnMainWindowCreated>},
    {"OnItemEditorButton", NoArgument<OnItemEditorButton>},
    {"OnSkillEditorButton", NoArgument<OnSkillEditorButton>},
    {"OnParticleEditorButton", NoArgument<OnParticleEditorButton>},
    {"OnHitConfigButton", NoArgument<OnHitConfigButton>},
    {"OnColourPageButton", NoArgument<OnColourPageButton>},
    {"OnAboutButton", NoArgument<OnAboutButton>},
    {"OnExitButton", NoArgument<OnExitButton>},
    {"OnFirstLinkClicked", NoArgument<OnFirstLinkClicked>},
    {"OnSecondLinkClicked", NoArgument<OnSecondLinkClicked>},

    // Page handlers: each page's author adds its rows below as the page lands. The list
    // right-click handlers take the item position.
    {"OnFontColourChanged", NoArgument<OnFontColourChanged>},
    {"OnChangeBackground", NoArgument<OnChangeBackground>},
    {"AddSkillAudio", NoArgument<AddSkillAudio>},
    {"AddSkillMessage", NoArgument<AddSkillMessage>},
    {"AddSkillCommand", NoArgument<AddSkillCommand>},
    {"AddSkillLaunch", NoArgument<AddSkillLaunch>},
    {"AddSkillDelay", NoArgument<AddSkillDelay>},
    {"AddSkillParticle", NoArgument<AddSkillParticle>},
    {"AddSkillPush", NoArgument<AddSkillPush>},
    {"AddSkillNear", NoArgument<AddSkillNear>},
    {"AddSkillReach", NoArgument<AddSkillReach>},
    {"OnGenerateSkill", NoArgument<OnGenerateSkill>},
    {"AddParticleLine", NoArgument<AddParticleLine>},
    {"AddParticleCircle", NoArgument<AddParticleCircle>},
    {"AddParticleFunction", NoArgument<AddParticleFunction>},
    {"AddParticleDelay", NoArgument<AddParticleDelay>},
    {"OnGenerateParticle", NoArgument<OnGenerateParticle>},
    {"OnEnchantmentListRightClick", OnEnchantmentListRightClick},
    {"OnParticleListRightClick", OnParticleListRightClick},
    {"OnSkillListRightClick", OnSkillListRightClick},
    {"OnSkillCallListRightClick", OnSkillCallListRightClick},
    {"OnHitListRightClick", OnHitListRightClick},
    {"OnDeleteListItem", NoArgument<OnDeleteListItem>},
    {"AddEnchantment", NoArgument<AddEnchantment>},
    {"AddSkillGroupCall", NoArgument<AddSkillGroupCall>},
    {"OnGenerateItem", NoArgument<OnGenerateItem>},
    {"AddHitAudio", NoArgument<AddHitAudio>},
    {"AddHitMessage", NoArgument<AddHitMessage>},
    {"AddHitCommand", NoArgument<AddHitCommand>},
    {"AddHitPush", NoArgument<AddHitPush>},
    {"AddHitParticle", NoArgument<AddHitParticle>},
};

}  // namespace

const kit::HandlerBinding* MainWindowBindings(std::size_t& count) {
  // The count is derived from the array itself, so a row added to kBindings is counted without any
  // other edit.
  count = sizeof kBindings / sizeof kBindings[0];
  // The array has static storage, so the returned pointer stays valid after the call.
  return kBindings;
}

void RegisterMainWindowTemplate() {
  std::size_t count = 0;
  const kit::HandlerBinding* bindings = MainWindowBindings(count);
  // The row count travels with the pointer, so the kit gets exactly the table's rows and no end
  // marker is needed.
  kit::RegisterWindowTemplate(ui::MainWindowTemplate(), bindings, count);
}
