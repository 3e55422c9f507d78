// The attraction popup: one popup for every attraction, showing its ride income, ride time, seats and
// queue slots and a level bar between the ticket-price milestones, and selling the ticket-price, seat
// and queue upgrades.
#pragma once

#include "ui/ConstructionPopupBase.h"

#include <string>

namespace cretacea {

class Button;
class GameObject;
class Image;
class Label;
class RectTransform;
class UiParticles;
struct GameInParkData;

class GameInParkInfoPopup : public ConstructionPopupBase {
 public:
  inline static const std::string kCloseButton = "ClosePopupGameInPark";
  inline static const std::string kLockSeatSprite = "icon_lock";
  inline static const std::string kUnlockSeatSprite = "btn_seat";

  // The level bar at a shown level against ascending milestones: the fill of the current segment, the
  // next milestone (the last one at or past it) and that milestone's index.
  struct LevelBar {
    float fill = 0.f;
    int nextMilestone = 0;
    int milestoneIndex = 0;
  };
  static LevelBar ComputeLevelBar(int shownLevel, const std::vector<int>& milestones);

  // Shows the milestone panel, every milestone row filled for the attraction shown.
  void ShowMilestones();

  // The attraction shown (null when none was opened).
  const GameInParkData* gameInParkData() const { return _gameInParkData; }

  void Awake() override;

 protected:
  bool IsOwnType(ConstructionType type) const override;
  void FillTexts() override;
  void RepaintButtons() override;
  void AddUpgradeListeners() override;
  std::optional<SkipTutorialBadge::Popup> SkipTutBadge() const override;
  const std::string& CloseButtonName() const override { return kCloseButton; }

 private:
  void FillIncomeTexts();
  void PaintLevelBar();
  void PaintLevelButton();
  void PaintSeatButton();
  void PaintQueueButton();
  void OnUpgradeTicketPrice();
  void OnUpgradeSeating();
  void OnUpgradeQueue();
  void PlaceBarMarker();
  bool LevelAtMax() const;

  const GameInParkData* _gameInParkData = nullptr;
  Ref<Label> _titleContent, _titleDescription, _currentLevelTxt, _maxLevelFillAmountTxt, _priceTxt, _seatTxt,
      _queueTxt, _durationTxt, _upgradeTicketPriceTxt, _multiplierTxt, _amountSeatingIncrease,
      _amountQueueIncrease, _upgradeSeatingPriceTxt, _upgradeQueuePriceTxt, _contentUpgradeTicketPriceTxt,
      _contentIncreaseSeatingTxt, _contentIncreaseQueueTxt, _contentLockUpgradeSeatingTxt;
  Ref<GameObject> _maxSeatObj, _maxQueueObj, _maxLevelObj, _upgradeTicketPriceInfoTxt, _upgradeSeatingInfoTxt,
      _upgradeQueueInfoTxt, _x2Icon, _slideUP, _popupDetail;
  Ref<Image> _bgFillAmountImg, _iconSeatingImg;
  Ref<RectTransform> _bgFillAmountRect, _slideBarStarRtf;
  Ref<Button> _upgradeTicketPriceBtn, _upgradeSeatingBtn, _upgradeQueueBtn, _detailBtn, _closePopupDetailBtn;
  // The purchases' sparkles.
  Ref<UiParticles> _priceStarParticle, _priceCircleParticle, _seatStarParticle, _seatCircleParticle,
      _queueStarParticle, _queueCircleParticle, _slideBarStarParticle, _slideBarCircleParticle;
};

}  // namespace cretacea
