// The vocabulary arrays and the four combo boxes that show their labels.
#include "editor/editor_app.h"
#include "editor/formats/vocabulary.h"
#include "kit/kit.h"
#include "resources/main_window_ids.h"
#include "runtime/text.h"

namespace {

bool IsEmpty(kit::ControlRef combo) { return kit::ComboboxEx::GetItemCount(combo) == 0; }

void SelectFirst(kit::ControlRef combo) {
  kit::SetIntProperty(combo, kit::prop::ComboboxSelection, 1);
}

// From here on the labels live only as combo items.
void Release(std::vector<AnsiText>& labels) { std::vector<AnsiText>().swap(labels); }

void FillOnce(kit::ControlRef combo, std::vector<AnsiText>& labels) {
  if (!IsEmpty(combo)) return;
  for (const AnsiText& label : labels) kit::ComboboxEx::AddItem(combo, label);
  SelectFirst(combo);
  Release(labels);
}

}  // namespace

void LoadVocabularyTables() {
  EnchantmentLabels = SplitText(EnchantmentLabelSource, "|");
  EnchantmentIds = SplitText(EnchantmentIdSource, "|");
  ProjectileLabels = SplitText(ProjectileLabelSource, "|");
  ProjectileIds = SplitText(ProjectileIdSource, "|");
  ParticleLabels = SplitText(ParticleLabelSource, "|");
  ParticleIds = SplitText(ParticleIdSource, "|");
}

void FillEnchantmentCombo() { FillOnce(ui::组合框_附魔, EnchantmentLabels); }

void FillProjectileCombo() { FillOnce(ui::组合框_投掷物, ProjectileLabels); }

// Both particle boxes show one array; they are filled together when either is still empty.
void FillParticleCombos() {
  if (!IsEmpty(ui::组合框_粒子) && !IsEmpty(ui::组合框_牵线粒子)) return;
  for (const AnsiText& label : ParticleLabels) {
    kit::ComboboxEx::AddItem(ui::组合框_粒子, label);
    kit::ComboboxEx::AddItem(ui::组合框_牵线粒子, label);
  }
  SelectFirst(ui::组合框_粒子);
  SelectFirst(ui::组合框_牵线粒子);
  Release(ParticleLabels);
}
