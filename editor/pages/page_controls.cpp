// How every page handler reads its controls, and the add-line rule all four pages share.
#include "editor/pages/page_controls.h"

#include <cstring>

#include "editor/formats/file_name.h"
#include "kit/kit.h"
#include "resources/main_window.h"

namespace {

// The long form, used in the add handlers' "提示：" box; combined with BoxLabel it reads, for
// example, "武器名含有无法保存的字符".
const char kUnsavableText[] = "含有无法保存的字符";
// A generate button shows its refusal as its caption on one line: the short form fits its width.
const char kUnsavableCaption[] = "无法保存";

bool HoldsUnsavableText(kit::ControlRef box) {
  AnsiText text;
  // Only whether the exact read succeeded matters; the text itself is thrown away.
  return !kit::EditboxEx::GetTextExactly(box, text);
}

// The returned pointer points into the caller's storage, so it is valid only while that list or
// span lives; both callers use it at once.
const kit::ControlRef* FirstUnsavable(std::span<const kit::ControlRef> boxes) {
  for (const kit::ControlRef& box : boxes) {
    if (HoldsUnsavableText(box)) return &box;
  }
  return nullptr;
}

// The box's template name after its page prefix: "A_武器名" names the box "武器名".
AnsiText BoxLabel(kit::ControlRef box) {
  const kit::WindowTemplate& window = ui::MainWindowTemplate();
  // A linear search by control number; a box that is not in the template gives an empty label, and
  // the message is then just the suffix.
  for (std::size_t row = 0; row < window.count; ++row) {
    if (window.controls[row].number != box.control) continue;
    const char* name = window.controls[row].name;
    const char* prefix = std::strchr(name, '_');
    // Splits at the first '_': "E_A坐标" gives "A坐标", and a name without '_' is used whole.
    return prefix != nullptr ? AnsiText(prefix + 1) : AnsiText(name);
  }
  return {};
}

}  // namespace

AnsiText EditText(kit::ControlRef box) {
  return kit::GetTextProperty(box, kit::prop::EditboxText);
}

bool IsTicked(kit::ControlRef checkBox) {
  return kit::GetIntProperty(checkBox, kit::prop::ChoiceboxTicked) != 0;
}

bool IsSelected(kit::ControlRef radioButton) {
  return kit::GetIntProperty(radioButton, kit::prop::RadiobuttonsSelected) != 0;
}

std::int32_t ComboSelection(kit::ControlRef combo) {
  return kit::GetIntProperty(combo, kit::prop::ComboboxSelection);
}

std::vector<ListItem> ListItems(kit::ControlRef list) {
  std::vector<ListItem> items;
  const int count = kit::ListboxEx::GetTotalItemCount(list);
  // Positions run from 1 to count, the list's own numbering; an empty list gives an empty vector.
  for (int position = 1; position <= count; ++position) {
    items.push_back({kit::ListboxEx::GetTitle(list, position),
                     kit::ListboxEx::GetAttachedValue(list, position)});
  }
  return items;
}

std::vector<AnsiText> ListTitles(kit::ControlRef list) {
  std::vector<AnsiText> titles;
  const int count = kit::ListboxEx::GetTotalItemCount(list);
  for (int position = 1; position <= count; ++position) {
    titles.push_back(kit::ListboxEx::GetTitle(list, position));
  }
  return titles;
}

void AppendLineOrReport(const LineResult& result, kit::ControlRef list) {
  // A message wins over a title; a result with both empty shows nothing and adds nothing.
  if (!result.message.empty()) {
    kit::ShowMessageBox(result.message, "提示：");
  } else if (!result.title.empty()) {
    kit::ListboxEx::AddItem(list, result.title, result.attached);
  }
}

AnsiText UnsavableTextMessage(std::initializer_list<kit::ControlRef> boxes) {
  // Views the initializer list's elements as a span built from its begin pointer and size.
  const kit::ControlRef* box = FirstUnsavable({boxes.begin(), boxes.size()});
  return box != nullptr ? BoxLabel(*box) + kUnsavableText : AnsiText();
}

AnsiText UnsavableTextMessage(kit::ControlRef fileNameBox, std::span<const kit::ControlRef> boxes) {
  // The file-name box is tested first, and when it is unsavable it yields InvalidFileNameMessage
  // instead of a label, so it reads like any other bad name.
  if (HoldsUnsavableText(fileNameBox)) return InvalidFileNameMessage;
  const kit::ControlRef* box = FirstUnsavable(boxes);
  return box != nullptr ? BoxLabel(*box) + kUnsavableCaption : AnsiText();
}

bool ReportUnsavableText(std::initializer_list<kit::ControlRef> boxes) {
  const AnsiText message = UnsavableTextMessage(boxes);
  // False means no box was shown, and the caller goes on to read its inputs and add.
  if (message.empty()) return false;
  kit::ShowMessageBox(message, "提示：");
  return true;
}
