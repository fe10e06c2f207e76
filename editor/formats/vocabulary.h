// The three fixed vocabularies (enchantments, projectiles, particle kinds) and the position lookup.
#pragma once
#include <cstdint>
#include <vector>

#include "runtime/ansi_text.h"

// Each table as two "|"-joined texts, labels (GBK) and identifiers (ASCII), entries in table
// order; splitting them at "|" gives the label and identifier arrays of one shared 1-based position.
extern const char EnchantmentLabelSource[];
extern const char EnchantmentIdSource[];
extern const char ProjectileLabelSource[];
extern const char ProjectileIdSource[];
extern const char ParticleLabelSource[];
extern const char ParticleIdSource[];

inline constexpr int32_t kEnchantmentCount = 30;
inline constexpr int32_t kProjectileCount = 18;
inline constexpr int32_t kParticleCount = 45;

// Entry `position` (1-based, as a combo selection or an enchantment item's attached value) of an
// identifier array; nullptr when the position lies outside the array, so no caller reads past it.
const AnsiText* LookupIdentifier(const std::vector<AnsiText>& ids, int32_t position);
