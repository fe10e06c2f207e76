// How every page handler reads its controls, and the add-line rule all four pages share.
#include "editor/pages/page_controls.h"

#include "kit/kit.h"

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
  if (!result.message.empty()) {
    kit::ShowMessageBox(result.message, "提示：");
  } else if (!result.title.empty()) {
    kit::ListboxEx::AddItem(list, result.title, result.attached);
  }
}
