// Feedback on the generate buttons and the shared write of a generated file.
#include "editor/pages/generate_feedback.h"

#include "editor/formats/file_name.h"
#include "kit/kit.h"
#include "resources/main_window_ids.h"
#include "runtime/app.h"
#include "runtime/files.h"
#include "runtime/wide.h"

namespace {

constexpr std::int32_t kErrorColour = 0x0000FF;
constexpr std::int32_t kSuccessColour = 0x80E000;
constexpr int kSuccessShownMs = 5000;

const kit::ControlRef* ButtonOfCode(std::int32_t code) {
  static constexpr kit::ControlRef kButtons[] = {ui::物品编辑生成, ui::技能编辑生成,
                                                 ui::粒子编辑生成};
  if (code < ItemGenerateCode || code > ParticleGenerateCode) return nullptr;
  return &kButtons[code - ItemGenerateCode];
}

void SetFeedback(kit::ControlRef button, std::int32_t colour, const AnsiText& caption) {
  kit::SetIntProperty(button, kit::prop::SuperbuttonTextColour, colour);
  kit::SetTextProperty(button, kit::prop::SuperbuttonCaption, caption);
}

}  // namespace

void ShowGenerateError(std::int32_t code, const AnsiText& message) {
  const kit::ControlRef* button = ButtonOfCode(code);
  if (button == nullptr) return;
  SetFeedback(*button, kErrorColour, message);
}

void ShowGenerateSuccess(std::int32_t code) {
  const kit::ControlRef* button = ButtonOfCode(code);
  if (button == nullptr) return;
  SetFeedback(*button, kSuccessColour, "写出成功！");
  DelayWithEvents(kSuccessShownMs);
  // Whatever a nested generate wrote meanwhile, the outer run ends on "生成" in the last colour.
  kit::SetTextProperty(*button, kit::prop::SuperbuttonCaption, "生成");
}

void WriteGeneratedFile(std::int32_t code, const std::wstring& folder, const AnsiText& typedName,
                        const ByteArray& bytes) {
  if (!IsPlainFileName(typedName)) {
    ShowGenerateError(code, InvalidFileNameMessage);
    return;
  }
  if (WriteFileBytes(OutputFilePath(folder, ToWide(typedName)), bytes)) {
    ShowGenerateSuccess(code);
  } else {
    ShowGenerateError(code, "写出失败！");
  }
}
