// The main window's glow shadow, attached at window creation and removed by the exit button.
#include "editor/glow.h"

#include <memory>

#include "effects/shadow_draw.h"
#include "effects/window_shadow.h"
#include "kit/kit.h"
#include "resources/main_window_ids.h"

namespace {
// Orange (red 255, green 128, blue 0), 5 pixels wide.
constexpr COLORREF kGlowColour = 0x000080FF;
constexpr std::int32_t kGlowSize = 5;
// Any colour: a size below 1 removes the glow.
constexpr COLORREF kRemovedColour = 0xFF000000;
}  // namespace

void StartGlowModule() { ShadowModuleInit(); }

// The editor's glow is orange, so the black built-in pictures are never loaded into these.
void CreateShadowImages() {
  SmallShadowImage = std::make_unique<ShadowImage>();
  LargeShadowImage = std::make_unique<ShadowImage>();
}

void FreeShadowImages() {
  SmallShadowImage.reset();
  LargeShadowImage.reset();
}

// The window is still hidden here; the shadow module shows the glow when the window is shown.
void AttachMainWindowGlow() {
  SetWindowShadow(kit::GetWindowHandle(ui::MainWindowNumber), kGlowColour, kGlowSize);
}

void RemoveMainWindowGlow() {
  SetWindowShadow(kit::GetWindowHandle(ui::MainWindowNumber), kRemovedColour, 0);
}
