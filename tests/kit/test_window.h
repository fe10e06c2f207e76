// A small window template holding one control of every kind, and the events it records.
#pragma once
#include <cstdint>
#include <vector>

#include "kit/kit.h"

namespace kittest {

inline constexpr std::uint32_t kWindow = 1001;
inline constexpr std::uint32_t kMenu = 2001;
inline constexpr std::uint32_t kMenuDelete = 2002;

// Control numbers; deliberately above 16 bits, like the editor's.
enum : std::uint32_t {
  kSkin = 369100100,
  kPanel = 369100110,
  kTitle = 369100111,
  kIndicator = 369100112,
  kMenuButton = 369100113,
  kDialog = 369100114,
  kTabs = 369100120,
  kPage1 = 369100121,
  kEdit = 369100122,
  kList = 369100123,
  kCombo = 369100124,
  kCheck = 369100125,
  kGroup = 369100126,
  kRadioA = 369100127,
  kRadioB = 369100128,
  kRadioC = 369100129,
  kButton = 369100130,
  kColourSlider = 369100131,
  kLink = 369100132,
  kGenerate = 369100133,
  kSecondList = 369100134,
  kPage2Label = 369100140,
  kLore = 369100150,
};

inline kit::ControlRef Ref(std::uint32_t control) { return kit::ControlRef{kWindow, control}; }

struct Events {
  int created = 0;
  bool visibleWhenCreated = true;
  bool handleWhenCreated = false;
  std::vector<std::int32_t> rightClicks;
  int buttonClicks = 0;
  int superClicks = 0;
  int linkClicks = 0;
  int sliderChanges = 0;
  int menuDeletes = 0;
};
Events& Recorded();

// Registers the template (with its handlers) under kWindow.
void RegisterTestWindow();

// A template with faulty rows: a parent that never comes, a number used twice, a page that the
// tab control does not have.
inline constexpr std::uint32_t kFaultyWindow = 1002;
enum : std::uint32_t { kOrphan = 501, kTwice = 502, kFaultyTabs = 503, kNoPage = 504 };
void RegisterFaultyWindow();

}  // namespace kittest
