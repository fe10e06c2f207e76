// The vocabulary tables split into arrays of the expected sizes, and positions map to identifiers.
#include "editor/formats/vocabulary.h"

#include <gtest/gtest.h>

#include "runtime/text.h"

namespace {

// One vocabulary: its label source and identifier source, both "|"-separated, and the count each
// must split into.
struct Table {
  const char* name;
  const char* labels;
  const char* ids;
  int32_t count;
};

// Looked up by name when checking kEntries.
const Table kTables[] = {
    {"enchantments", EnchantmentLabelSource, EnchantmentIdSource, kEnchantmentCount},
    {"projectiles", ProjectileLabelSource, ProjectileIdSource, kProjectileCount},
    {"particles", ParticleLabelSource, ParticleIdSource, kParticleCount},
};

std::vector<AnsiText> Split(const char* source) { return SplitText(source, "|"); }

TEST(VocabularyTest, EveryTableSplitsIntoPairedNonEmptyEntries) {
  // The counts are pinned, so a table edited to another size fails here as well as in the split
  // checks below.
  EXPECT_EQ(kEnchantmentCount, 30);
  EXPECT_EQ(kProjectileCount, 18);
  EXPECT_EQ(kParticleCount, 45);
  for (const Table& t : kTables) {
    SCOPED_TRACE(t.name);
    const auto labels = Split(t.labels);
    const auto ids = Split(t.ids);
    // Labels and identifiers must split into the same count, since one position picks both.
    ASSERT_EQ(labels.size(), static_cast<size_t>(t.count));
    ASSERT_EQ(ids.size(), static_cast<size_t>(t.count));
    for (int32_t p = 0; p < t.count; ++p) {
      EXPECT_FALSE(labels[p].empty()) << "label " << p + 1;
      ASSERT_FALSE(ids[p].empty()) << "identifier " << p + 1;
      // Identifiers may hold only ASCII letters and underscores; a stray blank or separator left
      // in a source shows up here.
      for (char c : ids[p]) {
        EXPECT_TRUE((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_')
            << "identifier " << p + 1 << ": " << ids[p];
      }
    }
  }
}

struct Entry {
  const char* table;
  // A 1-based position, as LookupIdentifier takes it.
  int32_t position;
  const char* label;
  const char* id;
};

// Ends of each table, equal labels at different positions, and one label shared across tables.
const Entry kEntries[] = {
    {"enchantments", 1, "力量 (弓)", "ARROW_DAMAGE"},
    {"enchantments", 18, "诱饵 (钓鱼杆)", "LURE"},
    {"enchantments", 27, "横扫", "SWEEPING_EDGE"},
    {"enchantments", 30, "水下速掘", "WATER_WORKER"},
    {"projectiles", 1, "箭", "Arrow"},
    {"projectiles", 10, "潜影贝的子弹(可能会打到自己)", "ShulkerBullet"},
    {"projectiles", 12, "雪球", "Snowball"},
    {"projectiles", 14, "喷溅药水(?)", "SplashPotion"},
    {"projectiles", 16, "喷溅药水(?)", "ThrownPotion"},
    {"projectiles", 18, "凋零头", "WitherSkull"},
    {"particles", 1, "普通爆炸", "EXPLOSION_NORMAL"},
    {"particles", 13, "喷溅药水", "SPELL"},
    {"particles", 14, "喷溅药水", "SPELL_INSTANT"},
    {"particles", 15, "喷溅药水", "SPELL_MOB"},
    {"particles", 40, "一种神奇还见不到的颗粒(1.13移除)", "ITEM_TAKE"},
    {"particles", 44, "打中生物，掉血", "DAMAGE_INDICATOR"},
    {"particles", 45, "横扫", "SWEEP"},
};

TEST(VocabularyTest, PositionGivesLabelAndIdentifier) {
  for (const Entry& e : kEntries) {
    SCOPED_TRACE(std::string(e.table) + " " + std::to_string(e.position));
    // Finds the table named by the entry; ASSERT_NE stops the case when no name matches.
    const Table* t = nullptr;
    for (const Table& candidate : kTables) {
      if (std::string(candidate.name) == e.table) t = &candidate;
    }
    ASSERT_NE(t, nullptr);
    const auto labels = Split(t->labels);
    const auto ids = Split(t->ids);
    // The same lookup serves labels and identifiers, so both come from one position and stay
    // paired.
    const AnsiText* label = LookupIdentifier(labels, e.position);
    const AnsiText* id = LookupIdentifier(ids, e.position);
    ASSERT_NE(label, nullptr);
    ASSERT_NE(id, nullptr);
    EXPECT_EQ(*label, e.label);
    EXPECT_EQ(*id, e.id);
  }
}

TEST(VocabularyTest, LookupOutsideTheArrayGivesNothing) {
  const auto enchantments = Split(EnchantmentIdSource);
  const auto projectiles = Split(ProjectileIdSource);
  const auto particles = Split(ParticleIdSource);
  const std::vector<AnsiText> empty;
  const struct {
    // Held by reference to the arrays split above, which live until the loop ends.
    const std::vector<AnsiText>& ids;
    int32_t position;
  } cases[] = {
      {enchantments, 0},  {enchantments, 31}, {enchantments, -1},
      {projectiles, 19},  {particles, 46},    {particles, INT32_MIN},
      {particles, INT32_MAX}, {empty, 1},     {empty, 0},
  };
  // Position 0, one past the end of each table, negatives, both int32_t extremes and any position
  // in an empty array all give nullptr.
  for (const auto& c : cases) {
    EXPECT_EQ(LookupIdentifier(c.ids, c.position), nullptr) << "position " << c.position;
  }
}

}  // namespace
