// How every page handler reads its controls, and the add-line rule all four pages share.
#pragma once
#include <cstdint>
#include <vector>

#include "editor/formats/line_result.h"
#include "editor/formats/list_item.h"
#include "kit/template.h"

AnsiText EditText(kit::ControlRef box);
bool IsTicked(kit::ControlRef checkBox);
bool IsSelected(kit::ControlRef radioButton);
std::int32_t ComboSelection(kit::ControlRef combo);
// A list's items 1 to N in list order, with their attached values.
std::vector<ListItem> ListItems(kit::ControlRef list);
std::vector<AnsiText> ListTitles(kit::ControlRef list);

// The end of every add handler: a message goes to a "提示：" box and nothing is added; otherwise
// the title (with its attached value) is appended to list; neither means the click does nothing.
void AppendLineOrReport(const LineResult& result, kit::ControlRef list);
