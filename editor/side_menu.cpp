// The side menu: page switching, the about page's links and the exit button.
#include "editor/editor_app.h"
#include "editor/glow.h"
#include "editor/indicator.h"
#include "kit/kit.h"
#include "resources/main_window_ids.h"
#include "runtime/app.h"

// Reference pages for the names the generated files use (enchantments, particle kinds).
const char FirstLinkAddress[] =
    "https://hub.spigotmc.org/javadocs/bukkit/org/bukkit/enchantments/Enchantment.html";
const char SecondLinkAddress[] = "https://hub.spigotmc.org/javadocs/bukkit/org/bukkit/Particle.html";

namespace {

constexpr kit::ControlRef kPageButtons[] = {ui::超级按钮EX1, ui::超级按钮EX2, ui::超级按钮EX3,
                                            ui::超级按钮EX4, ui::超级按钮EX5, ui::超级按钮EX6};
constexpr int kSwitchDelayMs = 200;
constexpr int kTransitionCommand = 20019;

// Every switch asked for takes the next number; when its wait ends, a switch whose number is no
// longer the latest leaves the page and the marks to the later one: the last click wins.
std::uint32_t latestSwitch = 0;

void MarkSelected(kit::ControlRef button, bool selected) {
  kit::SetIntProperty(button, kit::prop::SuperbuttonSelected, selected ? 1 : 0);
}

void StartSwitch(std::int32_t page, bool markButton) {
  for (kit::ControlRef button : kPageButtons) MarkSelected(button, false);
  StartIndicatorSlide(page);
  const std::uint32_t number = ++latestSwitch;
  // Messages keep flowing while the indicator slides. A switch asked for inside another wait
  // does not wait nested in it: it finishes from a timer (DelayThen).
  DelayThen(kSwitchDelayMs, [page, markButton, number] {
    if (number != latestSwitch) return;
    kit::SetIntProperty(ui::选择夹EX1, kit::prop::SelectthefolderCurrentTab, page);
    CurrentTab = page;
    if (markButton) MarkSelected(kPageButtons[page - 1], true);
  });
}

void ShowPageFromButton(ui::Page page) { StartSwitch(page, true); }

}  // namespace

void SwitchTab(std::int32_t page) { StartSwitch(page, false); }

void OnItemEditorButton() { ShowPageFromButton(ui::ItemEditorPage); }

void OnSkillEditorButton() {
  FillProjectileCombo();
  ShowPageFromButton(ui::SkillEditorPage);
}

void OnParticleEditorButton() {
  FillParticleCombos();
  ShowPageFromButton(ui::ParticleEditorPage);
}

void OnHitConfigButton() {
  FillParticleCombos();
  ShowPageFromButton(ui::ItemHitPage);
}

void OnColourPageButton() { ShowPageFromButton(ui::ColourPage); }

void OnAboutButton() { ShowPageFromButton(ui::AboutPage); }

void OnExitButton() {
  RemoveMainWindowGlow();
  kit::WindowEx::ExecuteCommand(ui::窗口EX1, kTransitionCommand, -1, 2);
  EndProgram(0);
}

void OnFirstLinkClicked() { OpenWebAddress(FirstLinkAddress); }

void OnSecondLinkClicked() { OpenWebAddress(SecondLinkAddress); }
