// The editor's binding table against the template: no stale or doubled names, and the frame's
// handlers all bound.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "editor/editor_app.h"
#include "resources/main_window.h"

namespace {

std::set<std::string> TemplateEvents() {
  std::set<std::string> events;
  const kit::WindowTemplate& tmpl = ui::MainWindowTemplate();
  for (std::size_t i = 0; i < tmpl.count; ++i)
    if (tmpl.controls[i].event) events.insert(tmpl.controls[i].event);
  return events;
}

// Each binding must have a non-null name and handler, must name an event the template lists, and
// must appear only once. seen.insert(...).second is false for a name already inserted, which flags
// a duplicate.
TEST(MainWindowBindings, EveryBindingNamesATemplateEventOnce) {
  const std::set<std::string> events = TemplateEvents();
  std::size_t count = 0;
  // MainWindowBindings writes the table length into count and returns the first entry, so count
  // must start before the call and bound the loop.
  const kit::HandlerBinding* bindings = MainWindowBindings(count);
  std::set<std::string> seen;
  for (std::size_t i = 0; i < count; ++i) {
    // The ASSERT stops the test on a null name, because building a std::string from a null pointer
    // in the checks below is undefined.
    ASSERT_NE(bindings[i].name, nullptr);
    EXPECT_NE(bindings[i].handler, nullptr) << bindings[i].name;
    EXPECT_TRUE(events.count(bindings[i].name)) << "not in the template: " << bindings[i].name;
    EXPECT_TRUE(seen.insert(bindings[i].name).second) << "bound twice: " << bindings[i].name;
  }
}

// A fixed list of handlers that must be present. The test above only rejects extra or repeated
// bindings, so a handler missing from the table is caught only here.
TEST(MainWindowBindings, WindowCreationSideMenuAndLinksAreBound) {
  std::size_t count = 0;
  const kit::HandlerBinding* bindings = MainWindowBindings(count);
  std::set<std::string> bound;
  for (std::size_t i = 0; i < count; ++i) bound.insert(bindings[i].name);
  for (const char* name :
       {"OnMainWindowCreated", "OnItemEditorButton", "OnSkillEditorButton", "OnParticleEditorButton",
        "OnHitConfigButton", "OnColourPageButton", "OnAboutButton", "OnExitButton",
        "OnFirstLinkClicked", "OnSecondLinkClicked"})
    EXPECT_TRUE(bound.count(name)) << name;
}

}  // namespace
