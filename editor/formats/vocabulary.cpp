// The vocabulary tables' source texts, in the order the combo boxes list them.
#include "editor/formats/vocabulary.h"

// There are thirty labels, matching EnchantmentIdSource and kEnchantmentCount; only the position
// links a label to its identifier, so both texts must keep the same order.
const char EnchantmentLabelSource[] =
    "力量 (弓)|火焰附加 (弓)|无限 (弓)|击退 (弓)|绑定诅咒|锋利|节肢杀手|亡灵杀手|海底漫步|效率|"
    "耐久|火焰附加|冰霜行者|击退|时运|抢夺|海之眷顾|诱饵 (钓鱼杆)|经验修补|水肺|"
    "保护|爆炸保护|摔落保护|火焰保护|抛射物保护|精准采集|横扫|荆棘|消失诅咒|水下速掘";

// An enchantment item's attached value is a position in this list, so reordering it changes the
// identifiers written for saved lists.
const char EnchantmentIdSource[] =
    "ARROW_DAMAGE|ARROW_FIRE|ARROW_INFINITE|ARROW_KNOCKBACK|BINDING_CURSE|DAMAGE_ALL|"
    "DAMAGE_ARTHROPODS|DAMAGE_UNDEAD|DEPTH_STRIDER|DIG_SPEED|DURABILITY|FIRE_ASPECT|FROST_WALKER|"
    "KNOCKBACK|LOOT_BONUS_BLOCKS|LOOT_BONUS_MOBS|LUCK|LURE|MENDING|OXYGEN|PROTECTION_ENVIRONMENTAL|"
    "PROTECTION_EXPLOSIONS|PROTECTION_FALL|PROTECTION_FIRE|PROTECTION_PROJECTILE|SILK_TOUCH|"
    "SWEEPING_EDGE|THORNS|VANISHING_CURSE|WATER_WORKER";

// Entries 14 and 16 share one label, so only the position tells those two identifiers apart.
const char ProjectileLabelSource[] =
    "箭|龙火球|鸡蛋|末影珍珠|火球|鱼竿|巨型火球|喷射无属性药水|羊驼的口水|潜影贝的子弹(可能会打到自己)|"
    "小火球|雪球|特效箭(比如毒箭)|喷溅药水(?)|经验瓶|喷溅药水(?)|三叉戟|凋零头";

// There are eighteen identifiers, the same count as the labels and kProjectileCount.
const char ProjectileIdSource[] =
    "Arrow|DragonFireball|Egg|EnderPearl|Fireball|FishHook|LargeFireball|LingeringPotion|LlamaSpit|"
    "ShulkerBullet|SmallFireball|Snowball|SpectralArrow|SplashPotion|ThrownExpBottle|ThrownPotion|"
    "Trident|WitherSkull";

// There are forty-five labels. Entries 13 to 15 share one label, and each still maps to its own
// identifier by position.
const char ParticleLabelSource[] =
    "普通爆炸|大爆炸|烟花火星|气泡|水溅起来|钓鱼|悬挂?|深度悬挂?|暴击效果|魔法暴击?|"
    "烟|巨大的烟团|喷溅药水|喷溅药水|喷溅药水|信标|女巫的紫色魔法|水颗粒|岩浆颗粒|村民生气|"
    "村民开心|菌丝|音符盒|小黑传送|附魔台|烈焰人火焰|岩浆|脚步?|云|红石|"
    "扔出雪球|铲雪|史莱姆|爱心|屏障|使用物品?|使用方块?|方块的尘土|水滴|一种神奇还见不到的颗粒(1.13移除)|"
    "远古守卫者|末地烛|龙息|打中生物，掉血|横扫";

const char ParticleIdSource[] =
    "EXPLOSION_NORMAL|EXPLOSION_LARGE|FIREWORKS_SPARK|BUBBLE|SPLASH|WAKE|SUSPENDED|SUSPENDED_DEPTH|"
    "CRIT|MAGIC_CRIT|SMOKE|SMOKE_LARGE|SPELL|SPELL_INSTANT|SPELL_MOB|SPELL_MOB_AMBIENT|WITCH_MAGIC|"
    "DRIP_WATER|DRIP_LAVA|ANGRY_VILLAGER|HAPPY_VILLAGER|TOWN_AURA|NOTE|PORTAL|ENCHANTMENT_TABLE|"
    "FLAME|LAVA|FOOTSTEP|CLOUD|REDSTONE|SNOWBALL|SNOW_SHOVEL|SLIME|HEART|BARRIER|ITEM_CRACK|"
    "BLOCK_CRACK|BLOCK_DUST|WATER_DROP|ITEM_TAKE|MOB_APPEARANCE|END_ROD|DRAGON_BREATH|"
    "DAMAGE_INDICATOR|SWEEP";

// Position 1 gives ids[0]; 0, a negative value or ids.size() + 1 gives nullptr.
const AnsiText* LookupIdentifier(const std::vector<AnsiText>& ids, int32_t position) {
  // The test against 1 comes first, so the cast to size_t never turns a negative position into a
  // huge one.
  if (position < 1 || static_cast<size_t>(position) > ids.size()) return nullptr;
  return &ids[static_cast<size_t>(position) - 1];
}
