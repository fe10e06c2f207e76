// CommonDlg: the open-file dialog. Its window has no body (it only carries the control ID);
// FileName holds the path of the file last chosen.
#include <vector>

#include "kit/internal.h"
#include "runtime/system_library.h"
#include "runtime/wide.h"

#include <commdlg.h>

namespace kit {
namespace detail {
namespace {

// The dialog library, and the shell it brings with it, are loaded when a dialog is first opened.
using OpenFileFunction = BOOL(WINAPI*)(OPENFILENAMEW*);

OpenFileFunction OpenFileDialog() {
  static const OpenFileFunction function =
      LoadSystemFunction<OpenFileFunction>(L"comdlg32.dll", "GetOpenFileNameW");
  return function;
}

std::vector<std::wstring> Split(const std::wstring& text, wchar_t separator) {
  std::vector<std::wstring> parts(1);
  for (wchar_t c : text) {
    if (c == separator) parts.emplace_back();
    else parts.back() += c;
  }
  return parts;
}

bool IsPatternList(const std::wstring& text) {
  if (text.empty()) return false;
  for (const std::wstring& pattern : Split(text, L';')) {
    if (pattern.empty() || pattern.find_first_of(L"*?") == std::wstring::npos ||
        pattern.find_first_of(L"() ") != std::wstring::npos) {
      return false;
    }
  }
  return true;
}

class CommonDlgControl : public Control {
 public:
  using Control::Control;

  HWND Create(HWND parent) override { return CreateChild(kHiddenClass, 0, 0, parent, L""); }

  bool GetText(int property, AnsiText& value) const override {
    if (property != prop::CommonDlgFileName) return false;
    value = FromWide(fileName_);
    return true;
  }

  bool SetText(int property, const AnsiText& value) override {
    if (property != prop::CommonDlgFileName) return false;
    fileName_ = ToWide(value);
    return true;
  }

  bool Open() {
    const std::wstring filter = OpenDialogFilter(ToWide(def_.caption));
    std::vector<wchar_t> path(32768, L'\0');
    OPENFILENAMEW dialog{};
    dialog.lStructSize = sizeof(dialog);
    dialog.hwndOwner = GetAncestor(hwnd_, GA_ROOT);
    dialog.lpstrFilter = filter.c_str();
    dialog.nFilterIndex = 1;
    dialog.lpstrFile = path.data();
    dialog.nMaxFile = static_cast<DWORD>(path.size());
    // The current directory stays the program's folder, which relative paths rely on.
    dialog.Flags = OFN_EXPLORER | OFN_FILEMUSTEXIST | OFN_PATHMUSTEXIST | OFN_HIDEREADONLY |
                   OFN_NOCHANGEDIR;
    const OpenFileFunction open = OpenFileDialog();
    if (open == nullptr || !open(&dialog)) return false;
    fileName_ = path.data();
    return true;
  }

  const std::wstring& FileName() const { return fileName_; }

 private:
  // UTF-16, so that a picture in a folder whose name GBK cannot hold can still be read.
  std::wstring fileName_;
};

}  // namespace

std::wstring OpenDialogFilter(const std::wstring& text) {
  std::vector<std::wstring> parts = Split(text, L'|');
  bool pairs = parts.size() % 2 == 0;
  for (std::size_t i = 1; pairs && i < parts.size(); i += 2) pairs = IsPatternList(parts[i]);
  std::wstring filter;
  if (pairs) {
    for (const std::wstring& part : parts) filter += part + L'\0';
  } else {
    std::wstring patterns;
    for (std::size_t at = text.find(L"*."); at != std::wstring::npos; at = text.find(L"*.", at)) {
      std::size_t end = at + 2;
      while (end < text.size() && (iswalnum(text[end]) != 0 || text[end] == L'_')) ++end;
      if (end > at + 2) patterns += (patterns.empty() ? L"" : L";") + text.substr(at, end - at);
      at = end;
    }
    filter += text + L'\0' + (patterns.empty() ? std::wstring(L"*.*") : patterns) + L'\0';
  }
  return filter + L'\0';
}

std::unique_ptr<Control> MakeCommonDlg(Host& host, const ControlDef& def) {
  return std::make_unique<CommonDlgControl>(host, def);
}

}  // namespace detail

bool CommonDlg::Open(ControlRef control) {
  auto* dialog = dynamic_cast<detail::CommonDlgControl*>(detail::FindControl(control));
  return dialog != nullptr && dialog->Open();
}

std::wstring CommonDlg::ChosenPath(ControlRef control) {
  auto* dialog = dynamic_cast<detail::CommonDlgControl*>(detail::FindControl(control));
  return dialog != nullptr ? dialog->FileName() : std::wstring();
}

}  // namespace kit
