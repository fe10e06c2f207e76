// The item file: required inputs, then the lines in their fixed order, CR LF after each.
#include "editor/formats/item_file.h"

#include "editor/formats/file_text.h"
#include "editor/formats/item_lines.h"
#include "editor/formats/vocabulary.h"
#include "runtime/text.h"

// Returns the first failing message, or an empty text when every check passes. AssembleItemFile
// silently skips an enchantment or line particle whose lookup fails, so this check is what
// prevents such entries from being dropped from the file.
AnsiText CheckItemFileInputs(const ItemFileInputs& in, const std::vector<AnsiText>& enchantmentIds,
                             const std::vector<AnsiText>& particleIds) {
  if (in.fileName.empty()) return "文件名未填写";
  if (in.identifier.empty()) return "武器标识未填写";
  if (in.name.empty()) return "武器名未填写";
  if (in.id.empty()) return "武器ID未填写";
  for (const ListItem& e : in.enchantments) {
    if (!LookupIdentifier(enchantmentIds, e.attached)) return "附魔无效";
  }
  if (in.hitEnabled && in.particleLine && !LookupIdentifier(particleIds, in.lineParticle)) {
    return "牵线粒子无效";
  }
  return {};
}

// The sections are always written in this order: identifier, name, id, lore, Options, attributes,
// Enchantment, Skills, Heat.
ByteArray AssembleItemFile(const ItemFileInputs& in, const std::vector<AnsiText>& enchantmentIds,
                           const std::vector<AnsiText>& particleIds) {
  FileText out;
  out.Add(in.identifier + ":");
  out.Add("  name: '" + QuoteEscaped(in.name) + "'");
  out.Add("  id: " + in.id);
  if (!in.lore.empty()) {
    out.Add("  lore:");
    // Each CR LF in the lore starts a new quoted entry; "a\r\nb" gives two entries.
    for (const AnsiText& piece : SplitText(in.lore, "\r\n")) {
      out.Add("  - '" + QuoteEscaped(piece) + "'");
    }
  }

  // The Options and Skills headers are written even when nothing follows them; Enchantment is
  // written only when the list is non-empty, and Heat only when hit is enabled.
  out.Add("  Options:");
  const struct { bool ticked; const char* line; } options[] = {
      {in.unbreakable, "  - UNBREAKABLE ~ true"},
      {in.hideEnchants, "  - HIDE_ENCHANTS ~ true"},
      {in.hideUnbreakable, "  - HIDE_UNBREAKABLE ~ true"},
      {in.hideAttributes, "  - HIDE_ATTRIBUTES ~ true"},
      {in.hidePotionEffects, "  - HIDE_POTION_EFFECTS ~ true"},
  };
  for (const auto& o : options) {
    if (o.ticked) out.Add(o.line);
  }
  // The entries hold references to the inputs' strings, and an empty value leaves its line out.
  const struct { const AnsiText& value; const char* prefix; } attributes[] = {
      {in.damage, "  - DAMAGE ~ "},         {in.attackSpeed, "  - ATTACK_SPEED ~ "},
      {in.maxHealth, "  - MAX_HEALTH ~ "},  {in.moveSpeed, "  - MOVE_SPEED ~ "},
      {in.armor, "  - ARMOR_VALUE ~ "},     {in.luck, "  - LUCK_VALUE ~ "},
  };
  for (const auto& a : attributes) {
    if (!a.value.empty()) out.Add(a.prefix + a.value);
  }

  if (!in.enchantments.empty()) {
    out.Add("  Enchantment:");
    for (const ListItem& e : in.enchantments) {
      if (const AnsiText* id = LookupIdentifier(enchantmentIds, e.attached)) {
        out.Add("  - " + *id + " ~ " + DigitsOf(e.title));
      }
    }
  }

  out.Add("  Skills:");
  for (const ListItem& call : in.skillCalls) {
    // The title is "左键 " or "右键 " (5 bytes) and the name as typed.
    const AnsiText name = RightOfText(call.title, TextLength(call.title) - 5);
    // Only kLeftButtonCall gives " @LEFT"; every other attached value gives " @RIGHT".
    out.Add("  - skill ~ n=" + name + (call.attached == kLeftButtonCall ? " @LEFT" : " @RIGHT"));
  }

  if (in.hitEnabled) {
    out.Add("  Heat:");
    if (in.lightningTarget) out.Add("  - lightning ~ @target");
    if (in.lightningSelf) out.Add("  - lightning ~ @self");
    if (in.particleLine) {
      if (const AnsiText* id = LookupIdentifier(particleIds, in.lineParticle)) out.Add("  - line ~ t=" + *id);
    }
    // The page's added lines come after the lightning and line entries.
    for (const AnsiText& line : in.hitLines) out.Add("  - " + line);
  }
  return out.Bytes();
}

// Keeps every digit wherever it lies, in order: "a1b2" gives "12", and a title with no digits
// gives "null".
AnsiText DigitsOf(const AnsiText& text) {
  AnsiText digits;
  // Byte by byte is sound: no GBK trail byte lies in '0'..'9'.
  for (char c : text) {
    if (c >= '0' && c <= '9') digits += c;
  }
  return digits.empty() ? AnsiText("null") : digits;
}
