// The editor application's chief header: its module variables and the routines of start-up,
// window creation, the side menu, the vocabularies and the clean-up.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "kit/template.h"
#include "runtime/ansi_text.h"

// Folder paths, each absolute with one trailing backslash, set once by SetUpPaths; UTF-16, so
// that a program folder whose name GBK cannot hold is still found.
extern std::wstring RootFolderPath;
extern std::wstring ItemsFolderPath;
extern std::wstring ParticlesFolderPath;
extern std::wstring SkillsFolderPath;
extern std::wstring ToolsFolderPath;

// The list and 1-based item position of the last right click that opened the list menu; 0 none.
extern std::int32_t PopupListCode;
extern std::int32_t PopupItemIndex;

// Vocabulary arrays, 1-based positions shared by a label array and its identifier array. A label
// array is emptied once its combo boxes hold the labels; identifier arrays stay until the end.
extern std::vector<AnsiText> ParticleLabels;
extern std::vector<AnsiText> EnchantmentLabels;
extern std::vector<AnsiText> EnchantmentIds;
extern std::vector<AnsiText> ProjectileLabels;
extern std::vector<AnsiText> ProjectileIds;
extern std::vector<AnsiText> ParticleIds;

// The about page's two help links.
extern const char FirstLinkAddress[];
extern const char SecondLinkAddress[];

// Start-up and clean-up, in the order ProgramEntry runs them.
std::int32_t ProgramEntry();
void InitGlobals();
std::int32_t RunModuleInit();
void ModuleInitBody();
// 0, or MainWindowFailedCode after the failure was reported; ProgramEntry then returns it.
std::int32_t StartUp();
inline constexpr std::int32_t MainWindowFailedCode = 1;
// Tells the user that the main window could not be made (error: GetLastError's, 0 unknown).
void ReportMainWindowFailure(unsigned long error);
void InitHook();
void SetUpPaths();
// Registered as the exit routine: runs once, whichever way the program ends.
void FreeGlobals();

// Registers the main window's template with its handler bindings (handlers.cpp).
void RegisterMainWindowTemplate();
// Every handler name of the template bound to its routine; names missing here stay unbound.
const kit::HandlerBinding* MainWindowBindings(std::size_t& count);

// Window creation and the side menu.
void OnMainWindowCreated();
// Unmarks the menu buttons, slides the marker towards page and shows page after a 200 ms wait,
// unless another switch was asked for meanwhile: then only the later one shows its page. Inside
// another wait it returns at once and finishes from a timer.
void SwitchTab(std::int32_t page);
void OnItemEditorButton();
void OnSkillEditorButton();
void OnParticleEditorButton();
void OnHitConfigButton();
void OnColourPageButton();
void OnAboutButton();
[[noreturn]] void OnExitButton();
void OnFirstLinkClicked();
void OnSecondLinkClicked();

// Vocabularies: split the six source texts, and fill the combo boxes once each.
void LoadVocabularyTables();
void FillEnchantmentCombo();
void FillProjectileCombo();
void FillParticleCombos();
