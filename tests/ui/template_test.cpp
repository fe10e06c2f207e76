// Checks the main window's template: numbering, nesting, layout, the controls the handlers rely on
// and the frame's texts to the byte.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

#include "resources/main_window.h"
#include "resources/main_window_ids.h"

namespace {

using kit::ControlDef;
using kit::Kind;

// Shorthand for the single template that every test here reads.
const kit::WindowTemplate& Tmpl() { return ui::MainWindowTemplate(); }

// Linear search by control number that returns the first matching row, or nullptr when no row
// carries that number.
const ControlDef* Find(std::uint32_t number) {
  for (std::size_t i = 0; i < Tmpl().count; ++i)
    if (Tmpl().controls[i].number == number) return &Tmpl().controls[i];
  return nullptr;
}

// Records a failure when the reference names no row, then returns a static placeholder row so the
// calling test keeps running instead of dereferencing null.
const ControlDef& At(kit::ControlRef ref) {
  const ControlDef* row = Find(ref.control);
  EXPECT_NE(row, nullptr) << ref.control;
  static const ControlDef none{"", Kind::Window, 0, 0};
  return row ? *row : none;
}

// Lists the three kinds that the nesting test accepts as parents of non-menu rows.
bool IsContainer(Kind kind) {
  return kind == Kind::Window || kind == Kind::MinutesboxEx || kind == Kind::SelectthefolderEx;
}

// The template's own number and its first row must both equal MainWindowNumber. Row 0 has parent 0
// and a fixed 960x540 frame at (50,50).
TEST(MainWindowTemplate, WindowRowComesFirst) {
  ASSERT_GT(Tmpl().count, 1u);
  const ControlDef& window = Tmpl().controls[0];
  EXPECT_EQ(Tmpl().number, ui::MainWindowNumber);
  EXPECT_EQ(window.kind, Kind::Window);
  EXPECT_EQ(window.number, ui::MainWindowNumber);
  EXPECT_EQ(window.parent, 0u);
  EXPECT_EQ(window.x, 50);
  EXPECT_EQ(window.y, 50);
  EXPECT_EQ(window.width, 960);
  EXPECT_EQ(window.height, 540);
  EXPECT_STREQ(window.event, "OnMainWindowCreated");
}

// Number 0 is ruled out because a parent of 0 means no parent, as row 0 shows. Names and numbers
// must each be unique, so Find and At can never pick the wrong row.
TEST(MainWindowTemplate, NumbersAndNamesAreUnique) {
  std::set<std::uint32_t> numbers;
  std::set<std::string> names;
  for (std::size_t i = 0; i < Tmpl().count; ++i) {
    const ControlDef& row = Tmpl().controls[i];
    EXPECT_NE(row.number, 0u) << row.name;
    EXPECT_TRUE(numbers.insert(row.number).second) << "number used twice: " << row.number;
    EXPECT_TRUE(names.insert(row.name).second) << "name used twice: " << row.name;
  }
}

// Rows are walked in template order, so a parent must appear before all of its children. Seeding
// seen with row 0 lets top-level rows point at the window.
TEST(MainWindowTemplate, ParentsComeFirstAndCanHoldTheirChildren) {
  std::set<std::uint32_t> seen{Tmpl().controls[0].number};
  for (std::size_t i = 1; i < Tmpl().count; ++i) {
    const ControlDef& row = Tmpl().controls[i];
    // Once the parent is in seen, Find below is sure to return a row, so dereferencing its result
    // is sound.
    ASSERT_TRUE(seen.count(row.parent)) << row.name << " comes before its parent";
    const ControlDef& parent = *Find(row.parent);
    if (row.kind == Kind::MenuItem)
      EXPECT_EQ(parent.kind, Kind::PopupMenu) << row.name;
    else
      EXPECT_TRUE(IsContainer(parent.kind)) << row.name << " sits in a " << int(parent.kind);
    // Children of the tab kind must use pages 1 through DeclaredPageCount-1, which leaves the last
    // declared page without children. Every other row must keep page 0.
    if (parent.kind == Kind::SelectthefolderEx) {
      EXPECT_GE(row.page, 1) << row.name;
      EXPECT_LE(row.page, ui::DeclaredPageCount - 1) << row.name << ": the last page stays empty";
    } else {
      EXPECT_EQ(row.page, 0) << row.name;
    }
    seen.insert(row.number);
  }
}

// Three controls stand out of their parent's box by the template's own measures.
TEST(MainWindowTemplate, EveryControlLiesInsideItsParent) {
  // The check runs both ways: a listed control that fits fails, and so does an unlisted control
  // that overhangs.
  const std::set<std::uint32_t> overhanging{ui::分组框_菜单.control, ui::C_执行命令控制台.control,
                                            ui::C_执行命令OP1.control};
  for (std::size_t i = 1; i < Tmpl().count; ++i) {
    const ControlDef& row = Tmpl().controls[i];
    // Popup menus and menu items are skipped because they are not laid out inside a parent box.
    if (row.kind == Kind::PopupMenu || row.kind == Kind::MenuItem) continue;
    const ControlDef& parent = *Find(row.parent);
    EXPECT_GE(row.x, 0) << row.name;
    EXPECT_GE(row.y, 0) << row.name;
    EXPECT_GT(row.width, 0) << row.name;
    EXPECT_GT(row.height, 0) << row.name;
    // Positions are relative to the parent, so only the right and bottom edges are compared with
    // the parent's size. For example, x 10 with width 100 in a 100-wide parent reaches 110, which
    // is outside.
    const bool inside =
        row.x + row.width <= parent.width && row.y + row.height <= parent.height;
    EXPECT_EQ(inside, !overhanging.count(row.number)) << row.name << " in " << parent.name;
  }
}

// Only these seven kinds are counted exactly; counts for all other kinds go unchecked.
TEST(MainWindowTemplate, KindCountsMatchTheHandlers) {
  std::map<Kind, int> counts;
  // operator[] starts an unseen kind at 0, so a kind missing from the template reads as 0 and
  // fails its expectation.
  for (std::size_t i = 0; i < Tmpl().count; ++i) ++counts[Tmpl().controls[i].kind];
  EXPECT_EQ(counts[Kind::EditboxEx], 50);
  EXPECT_EQ(counts[Kind::ListboxEx], 5);
  EXPECT_EQ(counts[Kind::ComboboxEx], 4);
  EXPECT_EQ(counts[Kind::SelectthefolderEx], 1);
  EXPECT_EQ(counts[Kind::WindowEx], 1);
  EXPECT_EQ(counts[Kind::PopupMenu], 1);
  EXPECT_EQ(counts[Kind::MenuItem], 1);
}

TEST(MainWindowTemplate, SixPagesHoldTheirGroupBoxes) {
  // Each group box is pinned to a fixed control number, a tab page and a 758x498 size inside
  // 选择夹EX1.
  const struct { kit::ControlRef box; std::uint32_t number; int page; } pages[] = {
      {ui::分组框EX1, 369210614, ui::ItemEditorPage}, {ui::分组框EX2, 369210607, ui::SkillEditorPage},
      {ui::分组框EX5, 369211263, ui::ParticleEditorPage}, {ui::分组框EX6, 369211480, ui::ItemHitPage},
      {ui::分组框EX7, 369211528, ui::ColourPage}, {ui::分组框EX3, 369210590, ui::AboutPage},
  };
  // The caption lists seven '|'-separated tab titles, one more than the six boxes checked here.
  EXPECT_STREQ(At(ui::选择夹EX1).caption, "1|2|3|4|5|6|7");
  for (const auto& p : pages) {
    const ControlDef& row = At(p.box);
    EXPECT_EQ(row.number, p.number);
    EXPECT_EQ(row.kind, Kind::MinutesboxEx);
    EXPECT_EQ(row.parent, ui::选择夹EX1.control);
    EXPECT_EQ(row.page, p.page);
    EXPECT_EQ(row.width, 758);
    EXPECT_EQ(row.height, 498);
  }
}

// Texts are compared as std::string, byte for byte, so leading spaces and every encoded byte must
// match exactly.
TEST(MainWindowTemplate, FrameTextsAreExactGbk) {
  // The run of spaces before each label is part of the expected text, so changing the padding
  // fails the test.
  const struct { kit::ControlRef ref; std::string text; } texts[] = {
      {ui::超级按钮EX1, std::string(12, ' ') + "\xCE\xEF\xC6\xB7\xB1\xE0\xBC\xAD\xC6\xF7"},
      {ui::超级按钮EX2, std::string(12, ' ') + "技能编辑器"},
      {ui::超级按钮EX3, std::string(12, ' ') + "粒子编辑器"},
      {ui::超级按钮EX4, std::string(10, ' ') + "物品击打配置"},
      {ui::超级按钮EX5, std::string(13, ' ') + "颜色配置"},
      {ui::超级按钮EX6, std::string(13, ' ') + "关于我们"},
      {ui::超级按钮EX10, std::string(16, ' ') + "\xCD\xCB\xB3\xF6"},
      {ui::标签_版本号, "\xB0\xE6\xB1\xBE\xA3\xBA\x20\x31\x2E\x32\x2E\x30"},
      {ui::标签EX1, "Vekthorn"},
      {ui::菜单_列表框, "\xC1\xD0\xB1\xED\xBF\xF2"},
      {ui::菜单_删除, "\xC9\xBE\xB3\xFD"},
  };
  EXPECT_EQ(std::string(Tmpl().controls[0].caption), "\x56\x4B\x54\xB1\xE0\xBC\xAD\xC6\xF7");
  for (const auto& t : texts) EXPECT_EQ(std::string(At(t.ref).caption), t.text) << At(t.ref).name;
  // Only the tail of the credits caption is checked. It must end with a CR LF followed by the same
  // bytes as the caption of 标签_版本号.
  const std::string credits = At(ui::标签EX3).caption;
  const std::string lastLine = "\r\n\xB0\xE6\xB1\xBE\xA3\xBA\x20\x31\x2E\x32\x2E\x30";
  // The ASSERT guards the unsigned subtraction below: without it, a short caption would wrap the
  // substr start and throw.
  ASSERT_GT(credits.size(), lastLine.size());
  EXPECT_EQ(credits.substr(credits.size() - lastLine.size()), lastLine);
}

// Seven buttons are stacked at a 46-pixel pitch from y 96, so button i sits at 96+46*i. For
// example, the seventh (i=6) sits at 372.
TEST(MainWindowTemplate, FrameLayoutStacksTheMenuButtons) {
  const kit::ControlRef buttons[] = {ui::超级按钮EX1, ui::超级按钮EX2, ui::超级按钮EX3, ui::超级按钮EX4,
                                     ui::超级按钮EX5, ui::超级按钮EX6, ui::超级按钮EX10};
  for (int i = 0; i < 7; ++i) {
    const ControlDef& row = At(buttons[i]);
    EXPECT_EQ(row.parent, ui::分组框_菜单.control);
    EXPECT_EQ(row.y, 96 + 46 * i) << row.name;
    EXPECT_EQ(row.height, 46);
    EXPECT_EQ(row.width, 176);
  }
  // The vertical slider starts at the first button's y and spans six button heights (276), which
  // also equals its maximum. Its extent equals one button's height.
  const ControlDef& indicator = At(ui::滑块条EX1);
  EXPECT_EQ(indicator.kind, Kind::SliderbarEx);
  EXPECT_TRUE(indicator.flags & kit::kVertical);
  EXPECT_EQ(indicator.y, 96);
  EXPECT_EQ(indicator.height, 6 * 46);
  EXPECT_EQ(indicator.minimum, 0);
  EXPECT_EQ(indicator.maximum, 276);
  EXPECT_EQ(indicator.value, 0);
  EXPECT_EQ(indicator.extent, 46);
  // The horizontal slider's maximum is 0xFFFFFF, the largest 24-bit value, and its starting value
  // is fixed.
  const ControlDef& colour = At(ui::滑块条EX2);
  EXPECT_FALSE(colour.flags & kit::kVertical);
  EXPECT_EQ(colour.maximum, 0xFFFFFF);
  EXPECT_EQ(colour.value, 65408);
}

// Every edit, combo and list box must start empty unless it is listed in initialTexts, in which
// case it must start with exactly that text.
TEST(MainWindowTemplate, InitialStatesOfInputs) {
  const std::map<std::uint32_t, std::string> initialTexts{
      {ui::C_执行命令.control, "不需要/"}, {ui::F_执行命令.control, "不需要/"},
      {ui::D_范围攻击.control, "x=10;y=10;z=10"}, {ui::E_A坐标.control, "(2,0,2)"},
      {ui::E_B坐标.control, "(-2,0,-2)"}, {ui::E_坐标轴原点.control, "(0,0,0)"},
      {ui::F_测试项.control, "测试内容"}};
  const std::set<std::uint32_t> checkedAtStart{ui::C_执行命令玩家.control, ui::C_执行命令玩家1.control};
  for (std::size_t i = 0; i < Tmpl().count; ++i) {
    const ControlDef& row = Tmpl().controls[i];
    if (row.kind == Kind::EditboxEx || row.kind == Kind::ComboboxEx || row.kind == Kind::ListboxEx) {
      auto it = initialTexts.find(row.number);
      EXPECT_EQ(std::string(row.caption), it == initialTexts.end() ? "" : it->second) << row.name;
    }
    // This check covers all rows, not just inputs, so any row other than the two in checkedAtStart
    // that starts checked fails.
    EXPECT_EQ(bool(row.flags & kit::kChecked), checkedAtStart.count(row.number) == 1) << row.name;
  }
  // A_介绍 must also carry the multiline flag.
  EXPECT_TRUE(At(ui::A_介绍).flags & kit::kMultiline);
}

// In each of the two boxes, every child must be a radio button. There must be exactly three, and
// the group-start flag must appear once, on the first child in template order.
TEST(MainWindowTemplate, EachRadioGroupStartsOnceInItsBox) {
  for (kit::ControlRef box : {ui::分组框EX4, ui::分组框EX8}) {
    int radios = 0, starts = 0;
    for (std::size_t i = 0; i < Tmpl().count; ++i) {
      const ControlDef& row = Tmpl().controls[i];
      if (row.parent != box.control) continue;
      EXPECT_EQ(row.kind, Kind::RadiobuttonsEx) << row.name;
      if (row.flags & kit::kGroupStart) {
        // radios counts the children already passed, so 0 means this row is the box's first child.
        EXPECT_EQ(radios, 0) << row.name << ": a group starts with its first radio button";
        ++starts;
      }
      ++radios;
    }
    EXPECT_EQ(radios, 3);
    EXPECT_EQ(starts, 1);
  }
}

// Every event names a handler of the editor, and each handler is bound where the Parts put it.
TEST(MainWindowTemplate, EventsNameTheEditorsHandlers) {
  // Maps each control number to its expected event name. Any row whose number is absent here must
  // have a null event.
  const std::map<std::uint32_t, std::string> bound{
      {ui::菜单_删除.control, "OnDeleteListItem"},
      {ui::超级按钮EX1.control, "OnItemEditorButton"}, {ui::超级按钮EX2.control, "OnSkillEditorButton"},
      {ui::超级按钮EX3.control, "OnParticleEditorButton"}, {ui::超级按钮EX4.control, "OnHitConfigButton"},
      {ui::超级按钮EX5.control, "OnColourPageButton"}, {ui::超级按钮EX6.control, "OnAboutButton"},
      {ui::超级按钮EX10.control, "OnExitButton"},
      {ui::标签EX6.control, "OnFirstLinkClicked"}, {ui::标签EX5.control, "OnSecondLinkClicked"},
      {ui::按钮EX1.control, "AddEnchantment"}, {ui::按钮EX3.control, "AddSkillGroupCall"},
      {ui::物品编辑生成.control, "OnGenerateItem"},
      {ui::按钮EX2.control, "AddSkillAudio"}, {ui::按钮EX6.control, "AddSkillMessage"},
      {ui::按钮EX4.control, "AddSkillCommand"}, {ui::按钮EX5.control, "AddSkillLaunch"},
      {ui::按钮EX7.control, "AddSkillDelay"}, {ui::按钮EX13.control, "AddSkillParticle"},
      {ui::按钮EX14.control, "AddSkillPush"}, {ui::按钮EX12.control, "AddSkillNear"},
      {ui::按钮EX15.control, "AddSkillReach"}, {ui::技能编辑生成.control, "OnGenerateSkill"},
      {ui::按钮EX8.control, "AddParticleLine"}, {ui::按钮EX10.control, "AddParticleCircle"},
      {ui::按钮EX11.control, "AddParticleFunction"}, {ui::按钮EX9.control, "AddParticleDelay"},
      {ui::粒子编辑生成.control, "OnGenerateParticle"},
      {ui::按钮EX18.control, "AddHitAudio"}, {ui::按钮EX19.control, "AddHitMessage"},
      {ui::按钮EX20.control, "AddHitCommand"}, {ui::按钮EX21.control, "AddHitPush"},
      {ui::按钮EX17.control, "AddHitParticle"},
      {ui::列表框_附魔.control, "OnEnchantmentListRightClick"},
      {ui::列表框_粒子组.control, "OnParticleListRightClick"},
      {ui::列表框_技能组.control, "OnSkillListRightClick"},
      {ui::列表框_调用技能组.control, "OnSkillCallListRightClick"},
      {ui::列表框_击打.control, "OnHitListRightClick"},
      {ui::滑块条EX2.control, "OnFontColourChanged"}, {ui::按钮EX16.control, "OnChangeBackground"},
  };
  std::size_t events = 0;
  // The loop starts at 1 because row 0's event is checked in WindowRowComesFirst.
  for (std::size_t i = 1; i < Tmpl().count; ++i) {
    const ControlDef& row = Tmpl().controls[i];
    auto it = bound.find(row.number);
    if (it == bound.end()) {
      EXPECT_EQ(row.event, nullptr) << row.name;
      continue;
    }
    ++events;
    ASSERT_NE(row.event, nullptr) << row.name;
    EXPECT_EQ(std::string(row.event), it->second) << row.name;
  }
  // Confirms that every map entry matched a row. A number in the map with no matching row would
  // leave events short of bound.size().
  EXPECT_EQ(events, bound.size());
}

}  // namespace
