// Feedback on the generate buttons and the shared write of a generated file.
#include "editor/pages/generate_feedback.h"

#include <iterator>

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

constexpr kit::ControlRef kButtons[] = {ui::物品编辑生成, ui::技能编辑生成, ui::粒子编辑生成};

// How many feedbacks each button has shown: a success puts "生成" back only while its own
// feedback is still the button's latest, so a later success or error keeps the caption.
std::uint32_t feedbackCount[std::size(kButtons)] = {};

// The index of the button of code in kButtons; -1 for any other code.
int ButtonIndex(std::int32_t code) {
  if (code < ItemGenerateCode || code > ParticleGenerateCode) return -1;
  return code - ItemGenerateCode;
}

// Returns the feedback's number on its button.
std::uint32_t SetFeedback(int index, std::int32_t colour, const AnsiText& caption) {
  kit::SetIntProperty(kButtons[index], kit::prop::SuperbuttonTextColour, colour);
  kit::SetTextProperty(kButtons[index], kit::prop::SuperbuttonCaption, caption);
  return ++feedbackCount[index];
}

}  // namespace

void ShowGenerateError(std::int32_t code, const AnsiText& message) {
  const int index = ButtonIndex(code);
  if (index < 0) return;
  SetFeedback(index, kErrorColour, message);
}

void ShowGenerateSuccess(std::int32_t code) {
  const int index = ButtonIndex(code);
  if (index < 0) return;
  const std::uint32_t number = SetFeedback(index, kSuccessColour, "写出成功！");
  // Inside another wait (a page switch's, an earlier success's) this returns at once and the
  // caption comes back from a timer. The colour stays as the latest feedback left it.
  DelayThen(kSuccessShownMs, [index, number] {
    if (feedbackCount[index] != number) return;
    kit::SetTextProperty(kButtons[index], kit::prop::SuperbuttonCaption, "生成");
  });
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
