// The car park's popup: sells the parking levels (more spaces, more cars a minute), the security camera
// and the security guard (a higher parking income), and shows the parking income, spaces and cars.
// For as long as the park lives, open or not, it also counts the cars parked now
// (Common::AmountCarOccupied, which the parking income and the stats read) and the cars that have ever
// arrived (the car park's stored visitor count, which the car-park visitor quest follows).
#pragma once

#include "ui/ConstructionPopupBase.h"

#include <string>

namespace cretacea {

class Button;
class Image;
class Label;
class RectTransform;
class UiParticles;

class CarParkInfoPopup : public ConstructionPopupBase {
 public:
  inline static const std::string kVisitorQuestMessage = "CAR_PARKVISITOR";
  inline static const std::string kLevelQuestMessage = "CAR_PARKLEVEL_CAR_PARK";
  inline static const std::string kLevelUpMessage = "CAR_PARK_UPGRADE_TICKET_PRICE_SUCCESS";
  inline static const std::string kSpawnIntervalMessage = "TimeSpawnCarChange";
  inline static const std::string kCameraBoughtMessage = "UpgradeCamera";
  inline static const std::string kGuardBoughtMessage = "UpgradeSecurity";
  inline static const std::string kUpgradeSpaceMessage = "CAR_PARK_UPGRADE_PARKING_SPACE";
  inline static const std::string kUpgradeCameraMessage = "CAR_PARK_UPGRADE_SECURITY_CAMERA";
  inline static const std::string kUpgradeGuardMessage = "CAR_PARK_UPGRADE_SECURITY_GUARD";
  inline static const std::string kCloseButton = "ClosePopup";

  // Scene: found among the children by their names before the first frame.
  Ref<GameObject> _maxSecurityObj, _maxGuardObj, _maxSpaceObj;
  Ref<Label> _currentLevelTxt, _maxLevelTxt;
  Ref<Image> _bgFillAmountImg;
  Ref<RectTransform> _bgFillAmountRtf;
  Ref<Label> _priceTxt, _parkingSpaceTxt, _occupiedTxt, _carEntranceTxt;
  Ref<Button> _upgradeParkingSpaceBtn, _upgradeSecurityCameraBtn, _upgradeSecurityGuardBtn;
  Ref<Image> _upgradeParkingSpaceImg, _upgradeSecurityCameraImg, _upgradeSecurityGuardImg;
  Ref<Label> _parkingSpacePriceTxt, _securityCameraPriceTxt, _securityGuardPriceTxt;
  Ref<GameObject> _upgradeParkingSpaceInfoTxt, _upgradeSecurityCameraInfoTxt, _upgradeSecurityGuardInfoTxt;
  Ref<RectTransform> _slideBarStarRtf;
  // The purchases' sparkles.
  Ref<UiParticles> _priceStarParticle, _priceCircleParticle, _slideBarStarParticle, _slideBarCircleParticle;

  // Cars that have arrived since the park opened for the first time (never lowered).
  int amountCarOccupied() const { return _amountCarOccupied; }

  // Finds the parts, reads the stored cumulative count and listens to the cars' arrivals and departures.
  void Awake() override;

 protected:
  bool IsOwnType(ConstructionType type) const override { return type == ConstructionType::CAR_PARK; }
  void FillTexts() override;
  void RepaintButtons() override;
  void AddUpgradeListeners() override;
  std::optional<SkipTutorialBadge::Popup> SkipTutBadge() const override { return SkipTutorialBadge::Popup::CarPark; }
  const std::string& CloseButtonName() const override { return kCloseButton; }

 private:
  void OnCarIn();
  void OnCarOut();
  void ShowOccupied();
  void ShowIncome();
  void ShowCarsPerMinute(int level);
  void PaintParkingButton();
  void PlaceBarMarker();
  void PaintSecurityButton(Button* button, Image* image, Label* price, GameObject* maxMarker, GameObject* info,
                           bool bought, double cost);
  void UpgradeParkingSpace();
  void BuySecurity(bool guard);

  int _amountCarOccupied = 0;
};

}  // namespace cretacea
