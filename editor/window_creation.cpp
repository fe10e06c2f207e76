// Preparing the main window before it is first shown.
#include "editor/appearance.h"
#include "editor/editor_app.h"
#include "editor/glow.h"
#include "kit/kit.h"
#include "resources/main_window_ids.h"

namespace {
// The kit's window transition; its second parameter is 1 when opening, 2 when closing.
constexpr int kTransitionCommand = 20019;
}  // namespace

void OnMainWindowCreated() {
  RestoreFontColour();
  RestoreBackground();
  kit::SetIntProperty(ui::选择夹EX1, kit::prop::SelectthefolderCurrentTab, ui::ItemEditorPage);
  kit::WindowEx::ExecuteCommand(ui::窗口EX1, kTransitionCommand, -1, 1);
  AttachMainWindowGlow();
  LoadVocabularyTables();
  FillEnchantmentCombo();
}
