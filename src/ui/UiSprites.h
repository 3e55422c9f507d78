// The game's interface sprites, painted when the park scene starts: panels, pills, round buttons in the
// HUD's colours, discs and rings for the countdown widgets, badges, bubbles, and the icons. Icons are the
// font's colour emoji when the font engine is in use, else painted shapes (so a headless run has every
// sprite too). Also maps the inline sprites of rich text ("<sprite=N>").
#pragma once

#include <string>
#include <vector>

namespace cretacea {

class UiSprites {
 public:
  // Shapes (white ones are meant to be tinted by the image colour).
  static constexpr const char* kCircle = "circle";          // white disc, 128 px
  static constexpr const char* kRing = "ring";              // white ring, 128 px
  static constexpr const char* kPanel = "panel";            // white rounded panel with a soft shadow, sliced
  static constexpr const char* kPanelDark = "panel_dark";   // dark see-through rounded panel, sliced
  static constexpr const char* kPill = "pill";              // the counters' dark see-through pill, sliced
  static constexpr const char* kButton = "button";          // white rounded button with a shadow, sliced
  static constexpr const char* kBar = "bar";                // white pill for progress bars, sliced
  static constexpr const char* kBarTrack = "bar_track";     // dark track under a bar, sliced
  static constexpr const char* kBadge = "badge";            // red notification dot with a white rim
  static constexpr const char* kBubble = "bubble";          // white speech bubble, tail down
  static constexpr const char* kGlow = "glow";              // soft white halo behind a highlighted button
  static constexpr const char* kStar = "star";              // white five-pointed star, for sparkle bursts
  // The attraction's development stages: "icon_milestone_1" .. "icon_milestone_5", stars from bronze to gold.
  static std::string MilestoneIcon(int stage) { return "icon_milestone_" + std::to_string(stage); }
  static constexpr int kMilestoneIcons = 5;

  // Round HUD buttons: "btn_round_" + one of RoundButtonColours().
  static std::string RoundButton(const std::string& colour) { return "btn_round_" + colour; }
  static const std::vector<std::string>& RoundButtonColours();

  // Icons.
  static constexpr const char* kIconCoin = "icon_coin";
  static constexpr const char* kIconGem = "icon_gem";
  static constexpr const char* kIconLock = "icon_lock";
  static constexpr const char* kIconSeat = "btn_seat";
  static constexpr const char* kIconBuild = "icon_build";
  static constexpr const char* kIconQuest = "icon_quest";
  static constexpr const char* kIconEpic = "icon_epic";
  static constexpr const char* kIconIsland = "icon_island";
  static constexpr const char* kIconMarketing = "icon_marketing";
  static constexpr const char* kIconSetting = "icon_setting";
  static constexpr const char* kIconTicket = "icon_ticket";
  static constexpr const char* kIconTime = "icon_time";
  static constexpr const char* kIconSpeed = "icon_speed";
  static constexpr const char* kIconVisitor = "icon_visitor";
  static constexpr const char* kIconMoon = "icon_moon";
  static constexpr const char* kIconTool = "icon_tool";

  // Every sprite name above (round buttons included).
  static std::vector<std::string> AllNames();

  // Paints and registers every sprite, once per process (again after the sprites were cleared, or when
  // the font engine has come in since the icons were painted), and sets the inline sprites:
  // 0 coin (money, and the figures' cost bonus), 1 gem (gold, and the figures' money bonus),
  // 2 time, 3 speed, 4 visitor.
  static void Register();
  // True when the icons came from the font's colour emoji.
  static bool emojiIcons();
};

}  // namespace cretacea
