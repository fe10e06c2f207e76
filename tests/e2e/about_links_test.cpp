// The about page's two links, clicked in the real program: the shell starts whatever the system
// has registered for web addresses, here a stand-in that notes what it was asked to open.
#include <gtest/gtest.h>
#include <windows.h>

#include <optional>
#include <string>
#include <vector>

#include "resources/main_window_ids.h"
#include "tests/e2e/driver.h"

namespace {

using e2e::Editor;
using e2e::WaitUntil;

// The command the shell runs for a scheme ("http", "https"), or nothing when none is set.
std::optional<std::wstring> OpenCommand(const std::wstring& scheme) {
  const std::wstring key = scheme + L"\\shell\\open\\command";
  DWORD size = 0;
  if (RegGetValueW(HKEY_CLASSES_ROOT, key.c_str(), nullptr, RRF_RT_REG_SZ, nullptr, nullptr,
                   &size) != ERROR_SUCCESS)
    return std::nullopt;
  std::wstring value(size / sizeof(wchar_t), L'\0');
  if (RegGetValueW(HKEY_CLASSES_ROOT, key.c_str(), nullptr, RRF_RT_REG_SZ, nullptr, value.data(),
                   &size) != ERROR_SUCCESS)
    return std::nullopt;
  value.resize(wcsnlen(value.c_str(), value.size()));
  return value;
}

bool SetOpenCommand(const std::wstring& scheme, const std::wstring& command) {
  const std::wstring key = scheme + L"\\shell\\open\\command";
  return RegSetKeyValueW(HKEY_CLASSES_ROOT, key.c_str(), nullptr, REG_SZ, command.c_str(),
                         static_cast<DWORD>((command.size() + 1) * sizeof(wchar_t))) ==
         ERROR_SUCCESS;
}

// For its lifetime, the system's browser for http and https is the recording stand-in; the
// commands registered before come back afterwards.
class BrowserStandIn {
 public:
  BrowserStandIn() {
    wchar_t temp[MAX_PATH] = {};
    GetTempPathW(MAX_PATH, temp);
    record_ = std::wstring(temp) + L"vkt-opened-" + std::to_wstring(GetCurrentProcessId()) +
              L".txt";
    DeleteFileW(record_.c_str());
    const std::wstring command = L"\"" + e2e::WindowsPath(VKT_RECORD_BROWSER_EXE) + L"\" \"" +
                                 record_ + L"\" \"%1\"";
    registered_ = true;
    for (int i = 0; i < 2; ++i) {
      previous_[i] = OpenCommand(kSchemes[i]);
      registered_ = SetOpenCommand(kSchemes[i], command) && registered_;
    }
  }
  ~BrowserStandIn() {
    for (int i = 0; i < 2; ++i) {
      const std::wstring key = std::wstring(kSchemes[i]) + L"\\shell\\open\\command";
      if (previous_[i])
        SetOpenCommand(kSchemes[i], *previous_[i]);
      else
        RegDeleteKeyValueW(HKEY_CLASSES_ROOT, key.c_str(), nullptr);
    }
    DeleteFileW(record_.c_str());
  }
  BrowserStandIn(const BrowserStandIn&) = delete;
  BrowserStandIn& operator=(const BrowserStandIn&) = delete;

  bool Registered() const { return registered_; }
  // The addresses opened so far, in order.
  std::vector<std::string> Opened() const {
    std::vector<std::string> lines;
    HANDLE file = CreateFileW(record_.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE,
                              nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) return lines;
    std::string text;
    char buffer[4096];
    DWORD got = 0;
    while (ReadFile(file, buffer, sizeof buffer, &got, nullptr) && got > 0)
      text.append(buffer, got);
    CloseHandle(file);
    std::size_t start = 0;
    for (std::size_t end; (end = text.find('\n', start)) != std::string::npos; start = end + 1)
      lines.push_back(text.substr(start, end - start));
    return lines;
  }

 private:
  static constexpr const wchar_t* kSchemes[2] = {L"http", L"https"};
  std::wstring record_;
  std::optional<std::wstring> previous_[2];
  bool registered_ = false;
};

TEST(AboutPage, EachLinkOpensItsOwnAddressInTheBrowserAndTheEditorRunsOn) {
  BrowserStandIn browser;
  ASSERT_TRUE(browser.Registered());
  Editor editor;
  ASSERT_TRUE(editor.Start());
  editor.Click(ui::超级按钮EX6);
  ASSERT_TRUE(WaitUntil([&] { return editor.IsShown(ui::分组框EX3); }));

  const struct {
    kit::ControlRef link;
    const char* address;
  } links[] = {
      {ui::标签EX6,
       "https://hub.spigotmc.org/javadocs/bukkit/org/bukkit/enchantments/Enchantment.html"},
      {ui::标签EX5, "https://hub.spigotmc.org/javadocs/bukkit/org/bukkit/Particle.html"},
  };
  std::vector<std::string> expected;
  for (const auto& link : links) {
    SCOPED_TRACE(link.address);
    editor.Click(link.link);
    expected.push_back(link.address);
    // A browser start under Wine takes a moment; a second start would show as a third line.
    EXPECT_TRUE(WaitUntil([&] { return browser.Opened().size() >= expected.size(); }, 20000));
    EXPECT_EQ(browser.Opened(), expected);
    EXPECT_TRUE(editor.IsShown(ui::分组框EX3));
  }
  DWORD_PTR result = 0;
  EXPECT_NE(SendMessageTimeoutW(editor.Window(), WM_NULL, 0, 0, SMTO_ABORTIFHUNG, 10000, &result),
            0)
      << "the editor answers after both links";
  EXPECT_EQ(browser.Opened(), expected) << "each click opened one address";
}

}  // namespace
