// The car park's popup: its three purchases, its figures, and the parked-car counts kept for the whole
// life of the park.
#include "ui/CarParkInfoPopup.h"

#include "constructions/CarParkContent.h"
#include "core/Common.h"
#include "core/ConstString.h"
#include "core/EconomyManager.h"
#include "core/GameDataAssets.h"
#include "core/GameDataManager.h"
#include "platform/bus/MessageBus.h"
#include "platform/localization/Localization.h"
#include "platform/log/Log.h"
#include "platform/object/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiParticles.h"
#include "ui/PaintPurchaseButton.h"
#include "ui/PopupParts.h"

#include <cmath>
#include <cstdio>
#include <optional>
#include <string>
#include <vector>

namespace cretacea {
namespace {

// Sells parking levels and two one-time security purchases, and counts cars from their arrival and
// departure messages. Awake subscribes the counting whether or not the popup is open, while the
// purchase messages are heard only when it is. A purchase first checks ownership or the maximum
// and then the money, changes the stored state, and repaints from that state, so the stores have
// to come before the repaint. Common::AmountCarOccupied rises and falls with the cars, whereas the
// member _amountCarOccupied only rises and is stored on each arrival.
const CarParkContent& Content() { return *GameDataManager::Assets().carParkContent; }

// The rate list's length sets the number of levels. Stored levels count from 0 and shown ones from
// 1, so ten rates mean 0 to 9 stored and 1 to 10 on screen.
int Levels() { return static_cast<int>(Content().lstCarEntranceDataUpgrade.size()); }

// At or past the last authored level (or no price authored for the next one): nothing more to buy.
bool ParkingAtMax() {
  // With ten rates, stored level 9 is the maximum. A missing price counts as the maximum too, so a
  // false result tells callers that the price can be dereferenced.
  const int level = GameDataManager::currentLevelParkSpacing();
  return level >= Levels() - 1 || !EconomyManager::CalculatorCarParkSpacingPrice().has_value();
}

std::string LevelText(int shownLevel) { return Localization::Get("level") + " " + std::to_string(shownLevel); }

// A price as its plain digits (no thousands suffix).
std::string PlainNumber(double value) {
  // "%.0f" alone would round up and show 1999.7 as 2000; the floor keeps it at 1999.
  char buf[64];
  std::snprintf(buf, sizeof buf, "%.0f", std::floor(value));
  return buf;
}

}  // namespace

void CarParkInfoPopup::Awake() {
  GameObject* root = gameObject();
  ConstructionPopupBase::Awake();

  _maxSecurityObj = PopupParts::Find<GameObject>(*root, "MaxSecurityObj");
  _maxGuardObj = PopupParts::Find<GameObject>(*root, "MaxGuardObj");
  _maxSpaceObj = PopupParts::Find<GameObject>(*root, "MaxSpaceObj");
  _currentLevelTxt = PopupParts::Find<Label>(*root, "CurrentLevel");
  _maxLevelTxt = PopupParts::Find<Label>(*root, "MaxLevel");
  // The same child is looked up twice, once for the image that holds the fill and once for the
  // rectangle the marker is placed against.
  _bgFillAmountImg = PopupParts::Find<Image>(*root, "BgFillAmount");
  _bgFillAmountRtf = PopupParts::Find<RectTransform>(*root, "BgFillAmount");
  _priceTxt = PopupParts::Find<Label>(*root, "PriceTxt");
  _parkingSpaceTxt = PopupParts::Find<Label>(*root, "ParkingSpaceTxt");
  _occupiedTxt = PopupParts::Find<Label>(*root, "OccupiedTxt");
  _carEntranceTxt = PopupParts::Find<Label>(*root, "CarEntranceTxt");
  _upgradeParkingSpaceBtn = PopupParts::Find<Button>(*root, "UpgradeParkingSpaceBtn");
  _upgradeParkingSpaceImg = PopupParts::Find<Image>(*root, "UpgradeParkingSpaceBtn");
  _upgradeSecurityCameraBtn = PopupParts::Find<Button>(*root, "UpgradeSecurityCamera");
  _upgradeSecurityCameraImg = PopupParts::Find<Image>(*root, "UpgradeSecurityCamera");
  _upgradeSecurityGuardBtn = PopupParts::Find<Button>(*root, "UpgradeSecurityGuard");
  _upgradeSecurityGuardImg = PopupParts::Find<Image>(*root, "UpgradeSecurityGuard");
  _parkingSpacePriceTxt = PopupParts::Find<Label>(*root, "ParkingSpacePriceTxt");
  _securityCameraPriceTxt = PopupParts::Find<Label>(*root, "SecurityCameraPriceTxt");
  _securityGuardPriceTxt = PopupParts::Find<Label>(*root, "SecurityGuardPriceTxt");
  _upgradeParkingSpaceInfoTxt = PopupParts::Find<GameObject>(*root, "UpgradeParkingSpaceInfoTxt");
  _upgradeSecurityCameraInfoTxt = PopupParts::Find<GameObject>(*root, "UpgradeSecurityCameraInfoTxt");
  _upgradeSecurityGuardInfoTxt = PopupParts::Find<GameObject>(*root, "UpgradeSecurityGuardInfoTxt");
  _slideBarStarRtf = PopupParts::Find<RectTransform>(*root, "SlideBarRtf");
  _priceStarParticle = PopupParts::Find<UiParticles>(*root, "PriceStarParticle");
  _priceCircleParticle = PopupParts::Find<UiParticles>(*root, "PriceCircleParticle");
  _slideBarStarParticle = PopupParts::Find<UiParticles>(*root, "SlideBarStarParticle");
  _slideBarCircleParticle = PopupParts::Find<UiParticles>(*root, "SlideBarCircleParticle");

  // The cumulative count resumes from the store before the listeners are added; starting from 0,
  // the first arrival would overwrite the saved total with 1.
  _amountCarOccupied = GameDataManager::GetVisitorConstruction(ConstructionType::CAR_PARK);
  MessageBus& bus = MessageBus::Current();
  bus.AddListener(ConstString::CarIn, [this](const Message&) { OnCarIn(); }, Id());
  bus.AddListener(ConstString::CarOut, [this](const Message&) { OnCarOut(); }, Id());
}

// --- Car counting -------------------------------------------------------------------------------------

void CarParkInfoPopup::OnCarIn() {
  ++Common::AmountCarOccupied;
  ++_amountCarOccupied;
  // The old total is read before it is overwritten, as the comparison below needs it. With 41
  // stored and 41 in the member, the arrival makes 42, which is stored and passed to the quest. If
  // the store already held 42 or more, the quest would not be told.
  const int stored = GameDataManager::GetVisitorConstruction(ConstructionType::CAR_PARK);
  ShowOccupied();
  GameDataManager::SetVisitorConstruction(ConstructionType::CAR_PARK, _amountCarOccupied);
  if (stored < _amountCarOccupied) {
    GameDataManager::SetVisitorQuestConstruction(ConstructionType::CAR_PARK, _amountCarOccupied);
    MessageBus::Current().Send(kVisitorQuestMessage, _amountCarOccupied);
  }
}

void CarParkInfoPopup::OnCarOut() {
  // A car that leaves after an island reset emptied the count does not push it below zero.
  if (Common::AmountCarOccupied > 0) --Common::AmountCarOccupied;
  // Only the count of cars parked now goes down; the cumulative one is left alone, since the
  // visitor quest follows arrivals.
  ShowOccupied();
}

void CarParkInfoPopup::ShowOccupied() { PopupParts::SetText(_occupiedTxt, std::to_string(Common::AmountCarOccupied)); }

// --- Texts and buttons --------------------------------------------------------------------------------

void CarParkInfoPopup::ShowIncome() {
  PopupParts::SetText(_priceTxt, EconomyManager::ConvertToFormatCurrency(EconomyManager::CalculatorIncomeCarParking()) + "/s");
}

void CarParkInfoPopup::ShowCarsPerMinute(int level) {
  const std::vector<int>& rates = Content().lstCarEntranceDataUpgrade;
  // An empty list has no last entry to fall back on, so the label keeps its text.
  if (rates.empty()) return;
  // A stored level past the authored list shows the last level's rate.
  const int at = level < 0 ? 0 : level >= static_cast<int>(rates.size()) ? static_cast<int>(rates.size()) - 1 : level;
  // The index is clamped at both ends: with five rates, level -1 shows entry 0 and level 7 shows
  // entry 4.
  PopupParts::SetText(_carEntranceTxt, std::to_string(rates[static_cast<size_t>(at)]) + "/min");
}

void CarParkInfoPopup::FillTexts() {
  PopupParts::SetText(_maxLevelTxt, LevelText(Levels()));
  ShowIncome();
  ShowOccupied();
  PopupParts::SetText(_parkingSpaceTxt, std::to_string(GameDataManager::GetAmountCarSpacing()));
  ShowCarsPerMinute(GameDataManager::currentLevelParkSpacing());
}

void CarParkInfoPopup::PaintParkingButton() {
  std::optional<double> price;
  // The price stays empty at the maximum, and the button is then painted with an empty price text.
  if (!ParkingAtMax()) price = EconomyManager::CalculatorCarParkSpacingPrice();
  PopupParts::PaintPricedButton(_upgradeParkingSpaceBtn.Get(), _parkingSpacePriceTxt.Get(), _maxSpaceObj.Get(),
                                _upgradeParkingSpaceInfoTxt.Get(), price,
                                price ? Common::iconMoney + EconomyManager::ConvertToFormatCurrency(*price) : "");
  const int levels = Levels();
  // Stored level 3 of 10 shows as 4 with the bar at 0.4, and stored level 9 as 10 with a full bar.
  // A stored 12 is held at 10, so the fill never passes 1. Without authored levels the bar is
  // full.
  const int shown = levels > 0 && GameDataManager::currentLevelParkSpacing() >= levels
                        ? levels
                        : GameDataManager::currentLevelParkSpacing() + 1;
  PopupParts::SetText(_currentLevelTxt, LevelText(shown));
  if (Image* bar = _bgFillAmountImg.Get())
    bar->SetFillAmount(levels > 0 ? static_cast<float>(shown) / static_cast<float>(levels) : 1.f);
  // The marker follows the fill's end from the opening on, not only after a purchase.
  PlaceBarMarker();
}

void CarParkInfoPopup::PlaceBarMarker() {
  // The position is read back from the image, so the fill amount has to be set before this is
  // called.
  if (Image* fill = _bgFillAmountImg.Get())
    PopupParts::PlaceBarMarker(_bgFillAmountRtf.Get(), _slideBarStarRtf.Get(), fill->fillAmount());
}

void CarParkInfoPopup::PaintSecurityButton(Button* button, Image* image, Label* price, GameObject* maxMarker,
                                           GameObject* info, bool bought, double cost) {
  // Button and image are both required; the label, marker and info text may be missing, and each
  // is checked before use.
  if (!button || !image) return;
  if (bought) {
    // Bought once for good: the marker in place of the price; the colour stays as it was.
    if (maxMarker) maxMarker->SetActive(true);
    if (price) price->gameObject()->SetActive(false);
    if (info) info->SetActive(false);
    button->SetInteractable(false);
    return;
  }
  // The full digits are shown here, unlike the parking price, which goes through the currency
  // format.
  if (price) price->SetText(Common::iconMoney + PlainNumber(cost));
  // The bought case has already returned, hence the fixed false. Money equal to the cost is
  // enough, which matches the check in BuySecurity.
  PaintPurchaseButton(*button, *image, price ? price->gameObject() : nullptr, maxMarker, info, false,
                      cost <= GameDataManager::totalMoney());
}

void CarParkInfoPopup::RepaintButtons() {
  // All three buttons are repainted together because they share one purse: paying for one can put
  // another out of reach.
  PaintParkingButton();
  PaintSecurityButton(_upgradeSecurityCameraBtn.Get(), _upgradeSecurityCameraImg.Get(), _securityCameraPriceTxt.Get(),
                      _maxSecurityObj.Get(), _upgradeSecurityCameraInfoTxt.Get(),
                      GameDataManager::isUpgradeSecurityCamera(), Content().securityCameraPrice);
  PaintSecurityButton(_upgradeSecurityGuardBtn.Get(), _upgradeSecurityGuardImg.Get(), _securityGuardPriceTxt.Get(),
                      _maxGuardObj.Get(), _upgradeSecurityGuardInfoTxt.Get(), GameDataManager::isUpgradeSecurityGuard(),
                      Content().guardCameraPrice);
}

// --- Purchases ----------------------------------------------------------------------------------------

void CarParkInfoPopup::AddUpgradeListeners() {
  ListenWhileOpen(kUpgradeSpaceMessage, [this](const Message&) { UpgradeParkingSpace(); });
  // One handler serves both security purchases; false stands for the camera and true for the
  // guard.
  ListenWhileOpen(kUpgradeCameraMessage, [this](const Message&) { BuySecurity(false); });
  ListenWhileOpen(kUpgradeGuardMessage, [this](const Message&) { BuySecurity(true); });
}

void CarParkInfoPopup::UpgradeParkingSpace() {
  if (ParkingAtMax()) return;
  // The dereference relies on the maximum check above. The price is taken before the level is
  // raised, so the player pays for the step being bought and not the one after it.
  const double price = *EconomyManager::CalculatorCarParkSpacingPrice();
  if (GameDataManager::totalMoney() < price) return;
  PopupParts::Play(_priceCircleParticle);
  PopupParts::Play(_priceStarParticle);
  PopupParts::Play(_slideBarStarParticle);
  PopupParts::Play(_slideBarCircleParticle);
  const int level = GameDataManager::currentLevelParkSpacing() + 1;
  GameDataManager::SetTotalMoney(GameDataManager::totalMoney() - price);
  GameDataManager::SetCurrentLevelParkSpacing(level);
  ShowCarsPerMinute(level);
  MessageBus& bus = MessageBus::Current();
  bus.Send(kLevelUpMessage, level);
  // The quest level only moves up: reaching level 4 when the quest has already recorded 6 neither
  // stores nor sends anything.
  if (GameDataManager::currentLevelQuestParkSpacing() < level) {
    GameDataManager::SetCurrentLevelQuestParkSpacing(level);
    bus.Send(kLevelQuestMessage, level);
  }
  // Money and level are both stored by now, so the repaint shows the next price, or the maximum
  // marker after the last level.
  RepaintButtons();
  bus.Send(kSpawnIntervalMessage, EconomyManager::GetTimeSpawnCar());
  PopupParts::SetText(_parkingSpaceTxt, std::to_string(GameDataManager::GetAmountCarSpacing()));
  PlaceBarMarker();
}

void CarParkInfoPopup::BuySecurity(bool guard) {
  // Bought once for good: a second purchase message (a held button's repeat) takes no more money.
  if (guard ? GameDataManager::isUpgradeSecurityGuard() : GameDataManager::isUpgradeSecurityCamera()) return;
  // The price comes from the park data at the moment of purchase and not from the label, so the
  // painted text has no say in what is charged.
  const double price = guard ? Content().guardCameraPrice : Content().securityCameraPrice;
  if (GameDataManager::totalMoney() < price) return;
  PopupParts::Play(_priceCircleParticle);
  PopupParts::Play(_priceStarParticle);
  // The ownership flag is stored before ShowIncome and RepaintButtons run, so that both work from
  // the new state. It also makes a repeated message stop at the first check.
  if (guard) {
    GameDataManager::SetIsUpgradeSecurityGuard(true);
  } else {
    GameDataManager::SetIsUpgradeSecurityCamera(true);
  }
  GameDataManager::SetTotalMoney(GameDataManager::totalMoney() - price);
  ShowIncome();
  MessageBus::Current().Send(guard ? kGuardBoughtMessage : kCameraBoughtMessage);
  RepaintButtons();
}

}  // namespace cretacea
