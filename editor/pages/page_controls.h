// How every page handler reads its controls, and the add-line rule all four pages share.
#pragma once
#include <cstdint>
#include <initializer_list>
#include <span>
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

// Before a handler uses what it read: the message for the first of boxes whose text GBK cannot
// hold (its template name without the page prefix + "含有无法保存的字符"), empty when every text
// fits. Such a text would reach the file with "?" in place of the character.
AnsiText UnsavableTextMessage(std::initializer_list<kit::ControlRef> boxes);

// The same for a generate button, in the short form its caption has room for (the label +
// "无法保存"). The typed file name comes first: a name GBK cannot hold gets the message of any
// other name that cannot be a file's, "文件名无效".
AnsiText UnsavableTextMessage(kit::ControlRef fileNameBox, std::span<const kit::ControlRef> boxes);

// The "提示：" box of an add handler for UnsavableTextMessage(boxes); true when it was shown, and
// the handler then adds nothing.
bool ReportUnsavableText(std::initializer_list<kit::ControlRef> boxes);

// The end of every add handler: a message goes to a "提示：" box and nothing is added; otherwise
// the title (with its attached value) is appended to list; neither means the click does nothing.
void AppendLineOrReport(const LineResult& result, kit::ControlRef list);
