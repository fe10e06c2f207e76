// The worked item example (sword.yml) as the item file must hold it, shared by the item-file
// tests and the end-to-end test that produces it through the real window.
#pragma once

inline constexpr char kSwordItemFile[] =
    "\r\n"
    "#VKT编辑器自动生成 - BY 岚川舟客\r\n"
    "fire_sword:\r\n"
    "  name: '火焰之剑'\r\n"
    "  id: 276\r\n"
    "  lore:\r\n"
    "  - '第一行'\r\n"
    "  - '第二行'\r\n"
    "  Options:\r\n"
    "  - UNBREAKABLE ~ true\r\n"
    "  - DAMAGE ~ 10\r\n"
    "  Enchantment:\r\n"
    "  - DAMAGE_ALL ~ 5\r\n"
    "  Skills:\r\n"
    "  - skill ~ n=fireball @RIGHT\r\n"
    "  Heat:\r\n"
    "  - lightning ~ @target\r\n"
    "  - msg ~ m=hit\r\n";
