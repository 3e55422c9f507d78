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

template <typename T>
Ref<T> Part(GameObject* root, const std::string& name) {
  GameObject* go = root->FindChildByName(name);
  T* c = go ? go->GetComponent<T>() : nullptr;
  if (!c) Log::Error("The car park popup has no \"{}\"", name);
  return Ref<T>(c);
}

Ref<GameObject> Child(GameObject* root, const std::string& name) {
  GameObject* go = root->FindChildByName(name);
  if (!go) Log::Error("The car park popup has no \"{}\"", name);
  return Ref<GameObject>(go);
}

const CarParkContent& Content() { return *GameDataManager::Assets().carParkContent; }

int Levels() { return static_cast<int>(Content().lstCarEntranceDataUpgrade.size()); }

// At or past the last authored level (or no price authored for the next one): nothing more to buy.
bool ParkingAtMax() {
  const int level = GameDataManager::currentLevelParkSpacing();
  return level >= Levels() - 1 || !EconomyManager::CalculatorCarParkSpacingPrice().has_value();
}

std::string LevelText(int shownLevel) { return Localization::Get("level") + " " + std::to_string(shownLevel); }

// A price as its plain digits (no thousands suffix).
std::string PlainNumber(double value) {
  char buf[64];
  std::snprintf(buf, sizeof buf, "%.0f", std::floor(value));
  return buf;
}

void SetText(const Ref<Label>& label, std::string text) {
  if (Label* l = label.Get()) l->SetText(std::move(text));
}

}  // namespace

void CarParkInfoPopup::DummyTotalMoney() { GameDataManager::SetTotalMoney(GameDataManager::totalMoney() + 10000.0); }

void CarParkInfoPopup::Awake() {
  GameObject* root = gameObject();
  if (!closeButton) closeButton = Part<Button>(root, kCloseButton);
  ConstructionPopupBase::Awake();

  _maxSecurityObj = Child(root, "MaxSecurityObj");
  _maxGuardObj = Child(root, "MaxGuardObj");
  _maxSpaceObj = Child(root, "MaxSpaceObj");
  _currentLevelTxt = Part<Label>(root, "CurrentLevel");
  _maxLevelTxt = Part<Label>(root, "MaxLevel");
  _bgFillAmountImg = Part<Image>(root, "BgFillAmount");
  _bgFillAmountRtf = Part<RectTransform>(root, "BgFillAmount");
  _priceTxt = Part<Label>(root, "PriceTxt");
  _parkingSpaceTxt = Part<Label>(root, "ParkingSpaceTxt");
  _occupiedTxt = Part<Label>(root, "OccupiedTxt");
  _carEntranceTxt = Part<Label>(root, "CarEntranceTxt");
  _upgradeParkingSpaceBtn = Part<Button>(root, "UpgradeParkingSpaceBtn");
  _upgradeParkingSpaceImg = Part<Image>(root, "UpgradeParkingSpaceBtn");
  _upgradeSecurityCameraBtn = Part<Button>(root, "UpgradeSecurityCamera");
  _upgradeSecurityCameraImg = Part<Image>(root, "UpgradeSecurityCamera");
  _upgradeSecurityGuardBtn = Part<Button>(root, "UpgradeSecurityGuard");
  _upgradeSecurityGuardImg = Part<Image>(root, "UpgradeSecurityGuard");
  _parkingSpacePriceTxt = Part<Label>(root, "ParkingSpacePriceTxt");
  _securityCameraPriceTxt = Part<Label>(root, "SecurityCameraPriceTxt");
  _securityGuardPriceTxt = Part<Label>(root, "SecurityGuardPriceTxt");
  _upgradeParkingSpaceInfoTxt = Child(root, "UpgradeParkingSpaceInfoTxt");
  _upgradeSecurityCameraInfoTxt = Child(root, "UpgradeSecurityCameraInfoTxt");
  _upgradeSecurityGuardInfoTxt = Child(root, "UpgradeSecurityGuardInfoTxt");
  _slideBarStarRtf = Part<RectTransform>(root, "SlideBarRtf");
  _priceStarParticle = Part<UiParticles>(root, "PriceStarParticle");
  _priceCircleParticle = Part<UiParticles>(root, "PriceCircleParticle");
  _slideBarStarParticle = Part<UiParticles>(root, "SlideBarStarParticle");
  _slideBarCircleParticle = Part<UiParticles>(root, "SlideBarCircleParticle");

  _amountCarOccupied = GameDataManager::GetVisitorConstruction(ConstructionType::CAR_PARK);
  MessageBus& bus = MessageBus::Current();
  bus.AddListener(ConstString::CarIn, [this](const Message&) { OnCarIn(); }, Id());
  bus.AddListener(ConstString::CarOut, [this](const Message&) { OnCarOut(); }, Id());
}

// --- Car counting -------------------------------------------------------------------------------------

void CarParkInfoPopup::OnCarIn() {
  ++Common::AmountCarOccupied;
  ++_amountCarOccupied;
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
  ShowOccupied();
}

void CarParkInfoPopup::ShowOccupied() { SetText(_occupiedTxt, std::to_string(Common::AmountCarOccupied)); }

// --- Texts and buttons --------------------------------------------------------------------------------

void CarParkInfoPopup::ShowIncome() {
  SetText(_priceTxt, EconomyManager::ConvertToFormatCurrency(EconomyManager::CalculatorIncomeCarParking()) + "/s");
}

void CarParkInfoPopup::ShowCarsPerMinute(int level) {
  const std::vector<int>& rates = Content().lstCarEntranceDataUpgrade;
  if (rates.empty()) return;
  // A stored level past the authored list shows the last level's rate.
  const int at = level < 0 ? 0 : level >= static_cast<int>(rates.size()) ? static_cast<int>(rates.size()) - 1 : level;
  SetText(_carEntranceTxt, std::to_string(rates[static_cast<size_t>(at)]) + "/min");
}

void CarParkInfoPopup::FillTexts() {
  SetText(_maxLevelTxt, LevelText(Levels()));
  ShowIncome();
  ShowOccupied();
  SetText(_parkingSpaceTxt, std::to_string(GameDataManager::GetAmountCarSpacing()));
  ShowCarsPerMinute(GameDataManager::currentLevelParkSpacing());
}

void CarParkInfoPopup::PaintParkingButton() {
  Button* button = _upgradeParkingSpaceBtn.Get();
  Image* image = _upgradeParkingSpaceImg.Get();
  const bool atMax = ParkingAtMax();
  bool affordable = false;
  if (!atMax) {
    const double price = *EconomyManager::CalculatorCarParkSpacingPrice();
    SetText(_parkingSpacePriceTxt, Common::iconMoney + EconomyManager::ConvertToFormatCurrency(price));
    affordable = GameDataManager::totalMoney() >= price;
  }
  if (button && image) {
    Label* price = _parkingSpacePriceTxt.Get();
    PaintPurchaseButton(*button, *image, price ? price->gameObject() : nullptr, _maxSpaceObj.Get(),
                        _upgradeParkingSpaceInfoTxt.Get(), atMax, affordable);
  }
  const int levels = Levels();
  const int shown = levels > 0 && GameDataManager::currentLevelParkSpacing() >= levels
                        ? levels
                        : GameDataManager::currentLevelParkSpacing() + 1;
  SetText(_currentLevelTxt, LevelText(shown));
  if (Image* bar = _bgFillAmountImg.Get())
    bar->SetFillAmount(levels > 0 ? static_cast<float>(shown) / static_cast<float>(levels) : 1.f);
  // The marker follows the fill's end from the opening on, not only after a purchase.
  PlaceBarMarker();
}

void CarParkInfoPopup::PlaceBarMarker() {
  RectTransform* bar = _bgFillAmountRtf.Get();
  RectTransform* marker = _slideBarStarRtf.Get();
  Image* fill = _bgFillAmountImg.Get();
  if (!bar || !marker || !fill) return;
  const float width = bar->screenRect().size().x / (bar->pixelScale().x > 0.f ? bar->pixelScale().x : 1.f);
  marker->SetAnchoredPosition(Vec2(fill->fillAmount() * width - width / 2.f, marker->anchoredPosition().y));
}

void CarParkInfoPopup::PaintSecurityButton(Button* button, Image* image, Label* price, GameObject* maxMarker,
                                           GameObject* info, bool bought, double cost) {
  if (!button || !image) return;
  if (bought) {
    // Bought once for good: the marker in place of the price; the colour stays as it was.
    if (maxMarker) maxMarker->SetActive(true);
    if (price) price->gameObject()->SetActive(false);
    if (info) info->SetActive(false);
    button->SetInteractable(false);
    return;
  }
  if (price) price->SetText(Common::iconMoney + PlainNumber(cost));
  PaintPurchaseButton(*button, *image, price ? price->gameObject() : nullptr, maxMarker, info, false,
                      cost <= GameDataManager::totalMoney());
}

void CarParkInfoPopup::RepaintButtons() {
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
  ListenWhileOpen(kUpgradeCameraMessage, [this](const Message&) { BuySecurity(false); });
  ListenWhileOpen(kUpgradeGuardMessage, [this](const Message&) { BuySecurity(true); });
}

void CarParkInfoPopup::UpgradeParkingSpace() {
  if (ParkingAtMax()) return;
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
  if (GameDataManager::currentLevelQuestParkSpacing() < level) {
    GameDataManager::SetCurrentLevelQuestParkSpacing(level);
    bus.Send(kLevelQuestMessage, level);
  }
  RepaintButtons();
  bus.Send(kSpawnIntervalMessage, EconomyManager::GetTimeSpawnCar());
  SetText(_parkingSpaceTxt, std::to_string(GameDataManager::GetAmountCarSpacing()));
  PlaceBarMarker();
}

void CarParkInfoPopup::BuySecurity(bool guard) {
  // Bought once for good: a second purchase message (a held button's repeat) takes no more money.
  if (guard ? GameDataManager::isUpgradeSecurityGuard() : GameDataManager::isUpgradeSecurityCamera()) return;
  const double price = guard ? Content().guardCameraPrice : Content().securityCameraPrice;
  if (GameDataManager::totalMoney() < price) return;
  PopupParts::Play(_priceCircleParticle);
  PopupParts::Play(_priceStarParticle);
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
