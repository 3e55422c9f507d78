// The park manager: one window with three tabs (Building, Marketing, Stats), opened from the HUD's build
// and marketing buttons on "OpenPopupConstruction_" and closed by its close button, the back key,
// "CloseAllPopup", a first build or a stats row. It shows and hides the tabs and animates their buttons.
#pragma once

#include "core/ConstructionType.h"
#include "platform/object/Component.h"
#include "platform/object/Ref.h"

#include <vector>

namespace cretacea {

class BuildingManagerInfoPopup;
class Button;
class CanvasGroup;
class GameObject;
class Image;
class Label;
class MarketingInfoPopup;
class StatsInfoPopup;

// One tab: its button, the button's highlight, the tab's content group (its alpha is animated) and
// whether the tab is the open one.
struct TabData {
  Ref<GameObject> ButtonObj;
  Ref<Image> ButtonWhiteBg;
  Ref<CanvasGroup> InfoPopup;
  bool IsOpen = false;
};

class ThemeParkManagerInfoPopup final : public Component {
 public:
  // How far an open tab's button stands up, in canvas units.
  static constexpr float kTabLift = 12.f;
  // Seconds of the content fade of a tab that closes.
  static constexpr float kTabFadeOut = 0.05f;

  // Found by name at creation when not set.
  Ref<GameObject> _popupGroup;
  Ref<Button> _buildingTabBtn;
  Ref<Image> _buildingTabWhiteImg;
  Ref<Button> _marketingTabBtn;
  Ref<Image> _marketingTabWhiteImg;
  Ref<Button> _statsTabBtn;
  Ref<Image> _statsTabWhiteImg;
  Ref<Button> _closePopup;
  Ref<Label> _titlePopup;
  Ref<GameObject> _topBarObj;
  Ref<BuildingManagerInfoPopup> _buildingManagerInfoPopup;
  Ref<MarketingInfoPopup> _marketingInfoPopup;
  Ref<StatsInfoPopup> _statsInfoPopup;
  std::vector<TabData> _lstTabData;
  float _timeTabAnim = 0.25f;

  // Listens to the open and close-all messages, finds the children, builds the tabs, wires the buttons.
  void Awake() override;

  // MANAGERMENT opens on Building, MARKETING on Marketing; other kinds are not this window's.
  void InitPopup(ConstructionType type);
  void SwitchTabBuilding();
  void SwitchTabMarketing();
  void SwitchTabStats();
  // Closes the window; it runs in full also when the window is already closed.
  void ClosePopup();

  bool IsOpen() const;

 private:
  void OpenWindow();
  void TabAnimation(GameObject* button);

  // Each tab button's resting height: an open tab stands kTabLift above it, whatever tween was under way.
  std::vector<float> _tabBaseY;
};

}  // namespace cretacea
