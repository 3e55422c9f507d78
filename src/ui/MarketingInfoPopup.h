// The park manager's Marketing tab: four advertising campaigns; a running one raises the flow of cars
// for its length. The countdown runs here and in a small HUD widget, from the stored start time, so it
// goes on across restarts of the game. One campaign runs at a time.
#pragma once

#include "platform/math/Math.h"
#include "platform/bus/MessageBus.h"
#include "platform/object/Component.h"
#include "platform/object/Ref.h"
#include "platform/routine/Routine.h"
#include "platform/tween/TweenManager.h"

#include <optional>
#include <string>
#include <vector>

namespace cretacea {

class Button;
class GameObject;
class Image;
class Label;
class RectTransform;
struct CampaignData;

class MarketingInfoPopup final : public Component {
 public:
  // Seconds after creation before the tick and the countdown are set up.
  static constexpr float kSetupDelay = 0.5f;
  // Seconds of the HUD widget's slide in or out.
  static constexpr float kSlideSeconds = 0.5f;

  // Found by name at creation when not set.
  Ref<GameObject> _popupGroup;
  Ref<Label> _infoCampaignTxt;
  Ref<Label> _percentVisitorsTxt;
  Ref<Label> _timeCampaignTxt;
  Ref<Image> _bgFillAmountImg;
  Ref<Label> _currentTimeTxt;
  Ref<Button> _buyCampaignBtn;
  Ref<Image> _buyCampaignImg;
  Ref<Button> _newsPaperCampaignBtn;
  Ref<Button> _radioCampaignBtn;
  Ref<Button> _tvCampaignBtn;
  Ref<Button> _smartphoneCampaignBtn;
  Ref<Label> _priceBuyCampaignTxt;
  Ref<GameObject> _activeAdvertisingCampaignTxt;
  int _currentIndexCampaign = 0;
  RoutineHandle _lastRoutine;
  Ref<RectTransform> _tickImg;
  Ref<GameObject> _lstTickPosition;
  std::vector<Ref<RectTransform>> _lstRtf;
  Ref<GameObject> _countDownMarketing;
  Ref<Label> _countDownMarketingTxt;
  // Set in the scene: how far the HUD widget slides in.
  float rangeMoveCountDown = 0.f;
  TweenHandle _tweenerCountDown;
  Ref<RectTransform> _countDownRtf;
  Vec2 _countDownPos{0.f};

  // The price of campaign `index`: the park's income per minute times (index + 1).
  static double CampaignPrice(int index);
  // Seconds left of the stored campaign at `now`: its whole minutes x 60 less the whole seconds since
  // its start, the elapsed time held to [0, that length]; 0 when the start time is unreadable.
  static int RemainingSeconds(const CampaignData& campaign, const std::string& startTime);
  // "HH:MM:SS" of the HUD widget (hours of the day only).
  static std::string ClockText(int seconds);

  void Awake() override;
  void Start() override;

  void InitTab();
  void DisalbeTab();
  void SelectCampaign(int index);
  void BuyCampaign();
  void SendEventTimeSpawnCarChange();
  void SetStateBtnBuyCampaign();

  bool countdownRunning() const { return _lastRoutine.IsRunning(); }

 private:
  void SetUpTick();
  void SetUpCountdown();
  void MoveTick(int index);
  void ShowTitle(int index);
  void StartCountdown();
  void EndCampaign();
  void Slide(float x);
  Routine Countdown();
  const CampaignData* Campaign(int index) const;

  std::optional<ListenerId> _moneyListener;
};

}  // namespace cretacea
