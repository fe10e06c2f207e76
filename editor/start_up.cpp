// Program start-up, output folders, folder paths, the module variables and the clean-up.
#include <windows.h>

#include "editor/editor_app.h"
#include "editor/glow.h"
#include "editor/indicator.h"
#include "kit/kit.h"
#include "resources/main_window_ids.h"
#include "runtime/app.h"
#include "runtime/files.h"
#include "runtime/wide.h"

std::wstring RootFolderPath;
std::wstring ItemsFolderPath;
std::wstring ParticlesFolderPath;
std::wstring SkillsFolderPath;
std::wstring ToolsFolderPath;

std::int32_t PopupListCode = 0;
std::int32_t PopupItemIndex = 0;

std::vector<AnsiText> ParticleLabels;
std::vector<AnsiText> EnchantmentLabels;
std::vector<AnsiText> EnchantmentIds;
std::vector<AnsiText> ProjectileLabels;
std::vector<AnsiText> ProjectileIds;
std::vector<AnsiText> ParticleIds;

namespace {

// Swapping with an empty value gives the memory back, not just the length.
void Release(std::wstring& text) { std::wstring().swap(text); }
void Release(std::vector<AnsiText>& texts) { std::vector<AnsiText>().swap(texts); }

}  // namespace

std::int32_t ProgramEntry() {
  InitRuntime();
  RegisterMainWindowTemplate();
  InitGlobals();
  RegisterExitRoutine(FreeGlobals);
  StartGlowModule();
  RunModuleInit();
  // Without a main window the loop would return at once and the run would look like a success.
  if (const std::int32_t failed = StartUp(); failed != 0) return failed;
  RunMessageLoop();
  return 0;
}

void InitGlobals() {
  Release(ParticleLabels);
  CreateIndicatorTween();
  CreateShadowImages();
  Release(EnchantmentLabels);
  Release(EnchantmentIds);
  Release(ProjectileLabels);
  Release(ProjectileIds);
  Release(ParticleIds);
}

std::int32_t RunModuleInit() {
  ModuleInitBody();
  return 0;
}

void ModuleInitBody() {}

std::int32_t StartUp() {
  kit::SetMultiThreadCompatibilityLevel(1);
  InitHook();
  // Relative to the current directory, which InitRuntime has made the program's folder; the
  // root comes first so that the others can be made. Folders that exist already are no error.
  CreateFolder(L"Vekthorn");
  CreateFolder(L"Vekthorn\\Items");
  CreateFolder(L"Vekthorn\\Particles");
  CreateFolder(L"Vekthorn\\Skills");
  CreateFolder(L"Vekthorn\\Tools");
  SetUpPaths();
  if (!kit::LoadWindow(ui::MainWindowNumber, 0, false)) {
    ReportMainWindowFailure(GetLastError());
    return MainWindowFailedCode;
  }
  return 0;
}

void InitHook() {}

void ReportMainWindowFailure(unsigned long error) {
  AnsiText message = "VKT编辑器无法创建主窗口，程序已退出。";
  if (error != 0) message += "\r\n错误代码：" + std::to_string(error);
  // Also for a debugger: without a display even the message box cannot be shown.
  OutputDebugStringW((L"VKTEditor: " + ToWide(message) + L"\n").c_str());
  // Not the main window's title, so that nobody takes the box for the window itself.
  kit::ShowMessageBox(message, "VKT编辑器启动失败");
}

void SetUpPaths() {
  const std::wstring folder = GetRunDirectory();
  RootFolderPath = folder + L"\\Vekthorn\\";
  ItemsFolderPath = RootFolderPath + L"Items\\";
  ParticlesFolderPath = RootFolderPath + L"Particles\\";
  SkillsFolderPath = RootFolderPath + L"Skills\\";
  ToolsFolderPath = RootFolderPath + L"Tools\\";
}

void FreeGlobals() {
  Release(RootFolderPath);
  Release(ItemsFolderPath);
  Release(ParticlesFolderPath);
  Release(SkillsFolderPath);
  Release(ToolsFolderPath);
  Release(ParticleLabels);
  FreeIndicatorTween();
  FreeShadowImages();
  Release(EnchantmentLabels);
  Release(EnchantmentIds);
  Release(ProjectileLabels);
  Release(ProjectileIds);
  Release(ParticleIds);
  // Lets a debugger, or the end-to-end tests, see that the clean-up ran and how often.
  OutputDebugStringW(L"VKTEditor: FreeGlobals\n");
}
