// The restroom popup: its two purchases, shown and refused against the same price and maximum.
#include "ui/RestroomInfoPopup.h"

#include "constructions/RestroomData.h"
#include "constructions/RestroomUpgrade.h"
#include "core/ConstString.h"
#include "core/ConstructionType.h"
#include "core/EconomyManager.h"
#include "core/GameDataAssets.h"
#include "core/GameDataManager.h"
#include "platform/localization/Localization.h"
#include "platform/log/Log.h"
#include "platform/object/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "ui/PaintPurchaseButton.h"
#include "ui/PopupParts.h"

#include <algorithm>
#include <charconv>
#include <cstddef>
#include <cmath>
#include <optional>
#include <utility>

namespace cretacea {
namespace {

// The toilet count reads against this fixed total, whatever the data's maximum.
const std::string kToiletTotal = "/8";
const std::string kLevelPrefix = "LEVEL ";
// A visit to the restroom always takes this long.
const std::string kDuration = "12S";
const std::string kMaxKey = "max";

const RestroomData& Data() { return GameDataManager::Assets().restroomData; }

}  // namespace

// The base price is multiplied by Rate once per level: a CostBase of 100 and a Rate of 1.5 give
// 100 at level 0, 150 at level 1 and 225 at level 2. Rounding is applied to the finished product
// only, so it does not build up from level to level.
double RestroomInfoPopup::LevelPrice(const RestroomData& data, int level) {
  const double raw = data.CostBase * std::pow(static_cast<double>(data.Rate), level);
  // To the cent, halves to the even cent (the default rounding mode).
  return std::nearbyint(raw * 100.0) / 100.0;
}

// The stored level is one below the shown one: with a LevelMax of 10, stored level 9 is the
// maximum and 8 can still be upgraded.
bool RestroomInfoPopup::LevelAtMax(const RestroomData& data, int level) { return level >= data.LevelMax - 1; }

// Once this returns false, `toilets` is a valid index into LstPriceToilet, and callers rely on
// that. With a MaxToilet of 8 but only six prices, the maximum is reached at 6 toilets.
bool RestroomInfoPopup::ToiletAtMax(const RestroomData& data, int toilets) {
  return toilets < 0 || toilets >= data.MaxToilet || static_cast<std::size_t>(toilets) >= data.LstPriceToilet.size();
}

std::string RestroomInfoPopup::PlainNumber(double value) {
  char buf[64];
  // Without a precision, to_chars writes the fewest digits that read back as the same value, and
  // the fixed format rules out an exponent. It adds no terminator, so the string is built from the
  // range up to `end`. A value too long for the buffer gives "0".
  auto [end, ec] = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::fixed);
  if (ec != std::errc()) return "0";
  return std::string(buf, end);
}

// Fills only the handles that the scene left empty. A button and its image sit on the same child,
// so both are looked up under one name. The base's Awake runs last, when the handles have already
// been filled.
void RestroomInfoPopup::Awake() {
  GameObject* root = gameObject();
  if (!_currentLevelTxt) _currentLevelTxt = PopupParts::Find<Label>(*root, "CurrentLevelTxt");
  if (!_maxLevelTxt) _maxLevelTxt = PopupParts::Find<Label>(*root, "MaxLevelTxt");
  if (!_bgFillAmountLevelImg) _bgFillAmountLevelImg = PopupParts::Find<Image>(*root, "BgFillAmount");
  if (!_restroomTxt) _restroomTxt = PopupParts::Find<Label>(*root, "RestroomTxt");
  if (!_queueTxt) _queueTxt = PopupParts::Find<Label>(*root, "QueueTxt");
  if (!_durationTxt) _durationTxt = PopupParts::Find<Label>(*root, "DurationTxt");
  if (!_upgradeRestroomBtn) _upgradeRestroomBtn = PopupParts::Find<Button>(*root, "UpgradeRestroomBtn");
  if (!_upgradeRestroomImg) _upgradeRestroomImg = PopupParts::Find<Image>(*root, "UpgradeRestroomBtn");
  if (!_upgradeRestroomPriceTxt) _upgradeRestroomPriceTxt = PopupParts::Find<Label>(*root, "UpgradeRestroomPriceTxt");
  if (!_upgradeRestroomInfoTxt) _upgradeRestroomInfoTxt = PopupParts::Find<Label>(*root, "UpgradeRestroomInfoTxt");
  if (!_buyToletBtn) _buyToletBtn = PopupParts::Find<Button>(*root, "BuildToletBtn");
  if (!_buyToletImg) _buyToletImg = PopupParts::Find<Image>(*root, "BuildToletBtn");
  if (!_buyToletPriceTxt) _buyToletPriceTxt = PopupParts::Find<Label>(*root, "BuildToletPriceTxt");
  if (!_buyToletInfoTxt) _buyToletInfoTxt = PopupParts::Find<Label>(*root, "BuyToletInfoTxt");
  ConstructionPopupBase::Awake();
}

// The purchases start from these messages. The handlers take nothing from the message itself and
// read the level, the toilet count and the money when it arrives.
void RestroomInfoPopup::AddUpgradeListeners() {
  ListenWhileOpen(RestroomUpgrade::kReduceTime, [this](const Message&) { OnUpgradeLevel(); });
  ListenWhileOpen(RestroomUpgrade::kSeating, [this](const Message&) { OnBuyToilet(); });
}

// These two texts do not depend on the player's progress, so the repaint methods leave them alone.
void RestroomInfoPopup::FillTexts() {
  PopupParts::SetText(_maxLevelTxt, kLevelPrefix + std::to_string(Data().LevelMax));
  PopupParts::SetText(_durationTxt, kDuration);
}

void RestroomInfoPopup::RepaintButtons() {
  PaintLevelButton();
  PaintToiletButton();
}

// Reads the level and the money afresh and applies the same maximum and price tests as
// OnUpgradeLevel. Keep the two in step, or the button would offer a purchase that the handler
// refuses.
void RestroomInfoPopup::PaintLevelButton() {
  const RestroomData& data = Data();
  const int level = GameDataManager::currentLevelRestroom();
  const bool atMax = LevelAtMax(data, level);
  bool acceptable = false;
  if (atMax) {
    PopupParts::SetText(_upgradeRestroomPriceTxt, Localization::Get(kMaxKey));
  } else {
    const double price = LevelPrice(data, level);
    PopupParts::SetText(_upgradeRestroomPriceTxt, EconomyManager::ConvertToFormatCurrency(price));
    acceptable = price <= GameDataManager::totalMoney();
  }
  // No price object is passed, because the price label also carries the maximum text:
  // PaintPurchaseButton would hide it at the maximum.
  if (Button* b = _upgradeRestroomBtn.Get(); b && _upgradeRestroomImg)
    PaintPurchaseButton(*b, *_upgradeRestroomImg.Get(), nullptr, nullptr, PopupParts::ObjectOf(_upgradeRestroomInfoTxt), atMax,
                        acceptable);
  // The shown level is one past the stored one, and the bar is full at the last level.
  const int shown = std::min(level + 1, data.LevelMax);
  PopupParts::SetText(_currentLevelTxt, kLevelPrefix + std::to_string(shown));
  // With a LevelMax of 10, stored level 4 is shown as 5 and fills half the bar. A LevelMax of zero
  // or less skips the division and fills the bar.
  if (Image* bar = _bgFillAmountLevelImg.Get())
    bar->SetFillAmount(data.LevelMax > 0 ? static_cast<float>(shown) / static_cast<float>(data.LevelMax) : 1.f);
}

void RestroomInfoPopup::PaintToiletButton() {
  const RestroomData& data = Data();
  const int toilets = GameDataManager::currentToilet();
  const bool atMax = ToiletAtMax(data, toilets);
  bool acceptable = false;
  if (atMax) {
    PopupParts::SetText(_buyToletPriceTxt, Localization::Get(kMaxKey));
  } else {
    // The number of toilets owned is the index of the next price: with 2 toilets, the third costs
    // LstPriceToilet[2]. ToiletAtMax has already ruled out an index beyond the list.
    const double price = data.LstPriceToilet[static_cast<std::size_t>(toilets)];
    PopupParts::SetText(_buyToletPriceTxt, PlainNumber(price));
    acceptable = price <= GameDataManager::totalMoney();
  }
  if (Button* b = _buyToletBtn.Get(); b && _buyToletImg)
    PaintPurchaseButton(*b, *_buyToletImg.Get(), nullptr, nullptr, PopupParts::ObjectOf(_buyToletInfoTxt), atMax, acceptable);
  PopupParts::SetText(_restroomTxt, std::to_string(toilets) + kToiletTotal);
}

// Tests the maximum and the money itself, so a message that arrives while the button is not
// interactable changes nothing.
void RestroomInfoPopup::OnUpgradeLevel() {
  const RestroomData& data = Data();
  const int level = GameDataManager::currentLevelRestroom();
  if (LevelAtMax(data, level)) return;
  // The price has to be taken before the level is raised; afterwards the same call would give the
  // price of the following level.
  const double price = LevelPrice(data, level);
  // Having exactly the price is enough: 300 of money buys a level at 300 and leaves 0.
  if (GameDataManager::totalMoney() < price) return;
  GameDataManager::SetCurrentLevelRestroom(level + 1);
  GameDataManager::SetTotalMoney(GameDataManager::totalMoney() - price);
}

// Follows the same steps as OnUpgradeLevel, with the price read from the list instead of computed.
void RestroomInfoPopup::OnBuyToilet() {
  const RestroomData& data = Data();
  const int toilets = GameDataManager::currentToilet();
  // This must stay ahead of the list access below, because it is what keeps the index in range.
  if (ToiletAtMax(data, toilets)) return;
  const double price = data.LstPriceToilet[static_cast<std::size_t>(toilets)];
  if (GameDataManager::totalMoney() < price) return;
  GameDataManager::SetCurrentToilet(toilets + 1);
  GameDataManager::SetTotalMoney(GameDataManager::totalMoney() - price);
}

}  // namespace cretacea
