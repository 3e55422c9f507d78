// The attraction popup: figures, level bar and the three upgrades of the attraction the player tapped.
#include "ui/GameInParkInfoPopup.h"

#include "constructions/GameInParkData.h"
#include "constructions/UpgradeType.h"
#include "core/Common.h"
#include "core/EconomyManager.h"
#include "core/GameDataManager.h"
#include "platform/bus/MessageBus.h"
#include "platform/localization/Localization.h"
#include "platform/object/GameObject.h"
#include "platform/scene/World.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiParticles.h"
#include "platform/ui/UiTweens.h"
#include "ui/ItemMultiplier.h"
#include "ui/PaintPurchaseButton.h"
#include "ui/PopupParts.h"

#include <algorithm>
#include <any>

namespace cretacea {
namespace {

constexpr float kSlideDuration = 0.6f;

template <typename T>
Ref<T> Part(GameObject& root, const char* name) {
  GameObject* go = root.FindChildByName(name);
  return go ? Ref<T>(go->GetComponent<T>()) : Ref<T>();
}

Ref<GameObject> PartObject(GameObject& root, const char* name) { return Ref<GameObject>(root.FindChildByName(name)); }

GameObject* ObjectOf(const Ref<Label>& label) { return label ? label->gameObject() : nullptr; }

}  // namespace

GameInParkInfoPopup::LevelBar GameInParkInfoPopup::ComputeLevelBar(int shownLevel, const std::vector<int>& milestones) {
  LevelBar bar;
  if (milestones.empty()) return bar;
  auto next = std::find_if(milestones.begin(), milestones.end(), [&](int d) { return shownLevel < d; });
  if (next == milestones.end()) {
    bar.fill = 1.f;
    bar.nextMilestone = milestones.back();
    bar.milestoneIndex = int(milestones.size()) - 1;
    return bar;
  }
  const int i = int(next - milestones.begin());
  const int previous = i == 0 ? 0 : milestones[size_t(i - 1)];
  // A segment of zero length (two equal milestones) divides in floating point; the fill is clamped.
  float fill = float(shownLevel - previous) / float(*next - previous);
  if (!(fill >= 0.f)) fill = 0.f;
  bar.fill = std::clamp(fill, 0.f, 1.f);
  bar.nextMilestone = *next;
  bar.milestoneIndex = i;
  return bar;
}

void GameInParkInfoPopup::Awake() {
  GameObject& root = *gameObject();
  if (!closeButton) closeButton = Part<Button>(root, "ClosePopupGameInPark");
  _titleContent = Part<Label>(root, "TitlePopupTxt");
  _titleDescription = Part<Label>(root, "TitleDescriptionTxt");
  _currentLevelTxt = Part<Label>(root, "CurrentLevelTxt");
  _maxLevelFillAmountTxt = Part<Label>(root, "MaxLevelFillAmountTxt");
  _maxSeatObj = PartObject(root, "MaxSeatTxt");
  _maxQueueObj = PartObject(root, "MaxQueueTxt");
  _maxLevelObj = PartObject(root, "MaxLevelTxt");
  _bgFillAmountImg = Part<Image>(root, "BgFillAmount");
  _bgFillAmountRect = Part<RectTransform>(root, "BgFillAmount");
  _priceTxt = Part<Label>(root, "PriceTxt");
  _seatTxt = Part<Label>(root, "SeatTxt");
  _queueTxt = Part<Label>(root, "QueueTxt");
  _durationTxt = Part<Label>(root, "DurationTxt");
  _upgradeTicketPriceTxt = Part<Label>(root, "UpgradeTicketPriceTxt");
  _multiplierTxt = Part<Label>(root, "MultiplierTxt");
  _amountSeatingIncrease = Part<Label>(root, "AmountSeatingIncreaseTxt");
  _amountQueueIncrease = Part<Label>(root, "AmountQueueIncreaseTxt");
  _upgradeTicketPriceInfoTxt = PartObject(root, "UpgradeTicketPriceInfoTxt");
  _upgradeSeatingPriceTxt = Part<Label>(root, "IncreaseSeatingTxt");
  _upgradeSeatingInfoTxt = PartObject(root, "IncreaseSeatingInfoTxt");
  _upgradeQueuePriceTxt = Part<Label>(root, "IncreaseQueueTxt");
  _upgradeQueueInfoTxt = PartObject(root, "IncreaseQueueInfoTxt");
  _contentUpgradeTicketPriceTxt = Part<Label>(root, "ContentUpgradeTicketTxt");
  _contentIncreaseSeatingTxt = Part<Label>(root, "ContentIncreaseSeatingTxt");
  _contentIncreaseQueueTxt = Part<Label>(root, "ContentIncreaseQueueTxt");
  _contentLockUpgradeSeatingTxt = Part<Label>(root, "ContentLockUpgradeSeatingTxt");
  _upgradeTicketPriceBtn = Part<Button>(root, "UpgradeTicketPriceBtn");
  _upgradeSeatingBtn = Part<Button>(root, "IncreaseSeatingBtn");
  _upgradeQueueBtn = Part<Button>(root, "IncreaseQueueBtn");
  _detailBtn = Part<Button>(root, "DetailBtn");
  _closePopupDetailBtn = Part<Button>(root, "ClosePopupDetailBtn");
  _popupDetail = PartObject(root, "PopupDetail");
  _x2Icon = PartObject(root, "x2Icon");
  _iconSeatingImg = Part<Image>(root, "IconSeating");
  _slideBarStarRtf = Part<RectTransform>(root, "SlideBarRtf");
  _slideUP = PartObject(root, "SlideLvUp");
  _priceStarParticle = Part<UiParticles>(root, "PriceStarParticle");
  _priceCircleParticle = Part<UiParticles>(root, "PriceCircleParticle");
  _seatStarParticle = Part<UiParticles>(root, "SeatStarParticle");
  _seatCircleParticle = Part<UiParticles>(root, "SeatCircleParticle");
  _queueStarParticle = Part<UiParticles>(root, "QueueStarParticle");
  _queueCircleParticle = Part<UiParticles>(root, "QueueCircleParticle");
  _slideBarStarParticle = Part<UiParticles>(root, "SlideBarStarParticle");
  _slideBarCircleParticle = Part<UiParticles>(root, "SlideBarCircleParticle");
  if (GameObject* slide = _slideUP.Get()) slide->SetActive(false);
  if (GameObject* detail = _popupDetail.Get()) detail->SetActive(false);
  Ref<GameInParkInfoPopup> self(this);
  if (Button* b = _detailBtn.Get())
    b->AddListener([self] {
      if (GameInParkInfoPopup* p = self.Get()) p->ShowMilestones();
    });
  if (Button* b = _closePopupDetailBtn.Get())
    b->AddListener([self] {
      if (GameInParkInfoPopup* p = self.Get())
        if (GameObject* d = p->_popupDetail.Get()) d->SetActive(false);
    });
  ConstructionPopupBase::Awake();
}

bool GameInParkInfoPopup::IsOwnType(ConstructionType type) const {
  return GameDataManager::GetGameInParkDataFromConstructionType(type) != nullptr;
}

std::optional<SkipTutorialBadge::Popup> GameInParkInfoPopup::SkipTutBadge() const { return SkipTutorialBadge::Popup::Game; }

void GameInParkInfoPopup::SetText(const Ref<Label>& label, const std::string& text) {
  if (Label* l = label.Get()) l->SetText(text);
}

void GameInParkInfoPopup::AddUpgradeListeners() {
  // The first step of an opening that knows the kind: the upgrade buttons address it from here on.
  const ConstructionType type = shownType();
  Common::ConstructionTypeGameInPark = type;
  _gameInParkData = GameDataManager::GetGameInParkDataFromConstructionType(type);
  ListenWhileOpen(ToString(type) + ToString(UpgradeType::_UPGRADE_TICKET_PRICE),
                  [this](const Message&) { OnUpgradeTicketPrice(); });
  ListenWhileOpen(ToString(type) + ToString(UpgradeType::_UPGRADE_SEATING), [this](const Message&) { OnUpgradeSeating(); });
  ListenWhileOpen(ToString(type) + ToString(UpgradeType::_UPGRADE_QUEUE), [this](const Message&) { OnUpgradeQueue(); });
  // A ride ticket while the popup is open credits nothing here: the attraction's own income already
  // paid for it, and money must not depend on whether a window is open.
}

void GameInParkInfoPopup::FillIncomeTexts() {
  if (!_gameInParkData) return;
  SetText(_multiplierTxt, "<sprite=0>+" + std::to_string(EconomyManager::CalculatorMultiplierGameInPark(shownType())) + "%");
  SetText(_priceTxt, EconomyManager::ConvertToFormatCurrency(EconomyManager::CalculatorIncomeGameInPark(*_gameInParkData)));
}

void GameInParkInfoPopup::FillTexts() {
  if (GameObject* x2 = _x2Icon.Get()) x2->SetActive(Common::IsBoostRevenue);
  const GameInParkData* data = _gameInParkData;
  if (!data) return;
  char duration[32];
  std::snprintf(duration, sizeof duration, "%g", double(EconomyManager::GetDurationGameInPark(shownType())));
  SetText(_durationTxt, duration);
  SetText(_titleContent, Localization::Get(data->titleContent));
  SetText(_contentUpgradeTicketPriceTxt, data->upgradeContent);
  SetText(_contentIncreaseSeatingTxt, data->increaseSeatingContent);
  SetText(_contentIncreaseQueueTxt, data->increaseQueueContent);
  SetText(_amountSeatingIncrease, "+" + std::to_string(data->amountSeatsUpgrade));
  SetText(_amountQueueIncrease, "+" + std::to_string(data->amountQueueUpgrade));
  FillIncomeTexts();
  PaintLevelBar();
}

void GameInParkInfoPopup::RepaintButtons() {
  if (!_gameInParkData) return;
  PaintLevelButton();
  PaintSeatButton();
  PaintQueueButton();
}

bool GameInParkInfoPopup::LevelAtMax() const {
  const std::vector<int>& d = _gameInParkData->multiplierData.lstLevelDevelopment;
  return d.empty() || GameDataManager::GetLevelTicketPriceGame(shownType()) + 1 >= d.back();
}

void GameInParkInfoPopup::PaintLevelBar() {
  const GameInParkData& data = *_gameInParkData;
  const int shown = GameDataManager::GetLevelTicketPriceGame(shownType()) + 1;
  const std::string word = Localization::Get("level");
  const LevelBar bar = ComputeLevelBar(shown, data.multiplierData.lstLevelDevelopment);
  SetText(_maxLevelFillAmountTxt, word + " " + std::to_string(bar.nextMilestone));
  const auto& stages = data.LevelUpgradeData.lstDevelopmentGameInPark;
  SetText(_titleDescription, bar.milestoneIndex >= 0 && size_t(bar.milestoneIndex) < stages.size()
                                 ? stages[size_t(bar.milestoneIndex)].titlePopup
                                 : std::string());
  if (Image* fill = _bgFillAmountImg.Get()) fill->SetFillAmount(bar.fill);
  SetText(_currentLevelTxt, word + ": " + std::to_string(shown));
}

void GameInParkInfoPopup::PaintLevelButton() {
  PaintLevelBar();
  Button* button = _upgradeTicketPriceBtn.Get();
  Image* image = button ? button->gameObject()->GetComponent<Image>() : nullptr;
  const bool atMax = LevelAtMax();
  bool affordable = false;
  if (!atMax) {
    const double price = EconomyManager::CalculatorCostTicketGameInPark(*_gameInParkData);
    SetText(_upgradeTicketPriceTxt, Common::iconMoney + EconomyManager::ConvertToFormatCurrency(price));
    affordable = price <= GameDataManager::totalMoney();
  }
  if (button && image)
    PaintPurchaseButton(*button, *image, ObjectOf(_upgradeTicketPriceTxt), _maxLevelObj.Get(),
                        _upgradeTicketPriceInfoTxt.Get(), atMax, affordable);
}

void GameInParkInfoPopup::PaintSeatButton() {
  const ConstructionType type = shownType();
  const auto& rows = _gameInParkData->LevelUpgradeData.lstPriceUpgradeSeatsData;
  const int s = GameDataManager::GetLevelSeatConstruction(type);
  Button* button = _upgradeSeatingBtn.Get();
  Image* image = button ? button->gameObject()->GetComponent<Image>() : nullptr;
  Image* icon = _iconSeatingImg.Get();
  if (s >= int(rows.size())) {
    if (button && image)
      PaintPurchaseButton(*button, *image, ObjectOf(_upgradeSeatingPriceTxt), _maxSeatObj.Get(),
                          _upgradeSeatingInfoTxt.Get(), true, false);
    if (icon) icon->SetSprite(kLockSeatSprite);
    SetText(_contentLockUpgradeSeatingTxt, Localization::Get("max"));
    SetText(_amountSeatingIncrease, "");
  } else {
    const PriceUpgradeSeatsData& row = rows[size_t(std::max(s, 0))];
    const double price = EconomyManager::CalculatorSeatsPrice(type, s);
    SetText(_upgradeSeatingPriceTxt, Common::iconMoney + EconomyManager::ConvertToFormatCurrency(price));
    const int shown = GameDataManager::GetLevelTicketPriceGame(type) + 1;
    const bool locked = shown < row.level;
    const bool enabled = price <= GameDataManager::totalMoney() && !locked;
    if (GameObject* m = _maxSeatObj.Get()) m->SetActive(false);
    if (button && image)
      PaintPurchaseButton(*button, *image, ObjectOf(_upgradeSeatingPriceTxt), nullptr, nullptr, false, enabled);
    if (enabled) SetText(_contentIncreaseSeatingTxt, _gameInParkData->increaseSeatingContent);
    SetText(_contentLockUpgradeSeatingTxt, locked ? "Lv" + std::to_string(row.level) : std::string());
    if (icon) icon->SetSprite(locked ? kLockSeatSprite : kUnlockSeatSprite);
  }
  if (icon) icon->SetNativeSize();
  SetText(_seatTxt, std::to_string(GameDataManager::GetAmountSeatConstruction(type)));
}

void GameInParkInfoPopup::PaintQueueButton() {
  const ConstructionType type = shownType();
  const int q = GameDataManager::GetLevelQueueConstruction(type);
  const int n = int(_gameInParkData->LevelUpgradeData.lstPriceUpgradeQueue.size());
  Button* button = _upgradeQueueBtn.Get();
  Image* image = button ? button->gameObject()->GetComponent<Image>() : nullptr;
  std::optional<double> price = q >= n ? std::nullopt : EconomyManager::CalculatorQueuesPrice(type, q);
  const bool atMax = !price.has_value();
  if (atMax) {
    SetText(_amountQueueIncrease, "");
  } else {
    SetText(_upgradeQueuePriceTxt, Common::iconMoney + EconomyManager::ConvertToFormatCurrency(*price));
    if (GameObject* m = _maxQueueObj.Get()) m->SetActive(false);
  }
  if (button && image)
    PaintPurchaseButton(*button, *image, ObjectOf(_upgradeQueuePriceTxt), _maxQueueObj.Get(),
                        _upgradeQueueInfoTxt.Get(), atMax, !atMax && *price <= GameDataManager::totalMoney());
  SetText(_queueTxt, std::to_string(GameDataManager::GetAmountQueueConstruction(type)));
}

void GameInParkInfoPopup::OnUpgradeTicketPrice() {
  if (!_gameInParkData) return;
  const ConstructionType type = shownType();
  const std::vector<int>& d = _gameInParkData->multiplierData.lstLevelDevelopment;
  const int level = GameDataManager::GetLevelTicketPriceGame(type);
  const int mark = GameDataManager::GetLevelQuestTicketPriceGame(type);
  const double price = EconomyManager::CalculatorCostTicketGameInPark(*_gameInParkData);
  if (GameDataManager::totalMoney() < price || LevelAtMax()) return;
  PopupParts::Play(_priceCircleParticle);
  PopupParts::Play(_priceStarParticle);
  PopupParts::Play(_slideBarStarParticle);
  PopupParts::Play(_slideBarCircleParticle);
  const int next = level + 1;
  if (std::find(d.begin(), d.end(), next + 1) != d.end()) {
    if (GameObject* slide = _slideUP.Get()) {
      slide->SetActive(true);
      Ref<GameObject> slideRef(slide);
      if (auto* rect = slide->GetComponent<RectTransform>())
        UiTweens::AnchorPosX(rect, 1.f, kSlideDuration).OnComplete([slideRef] {
          if (GameObject* s = slideRef.Get()) s->SetActive(false);
        });
    }
  }
  GameDataManager::SetLevelTicketPriceConstruction(type, next);
  GameDataManager::SetTotalMoney(GameDataManager::totalMoney() - price);
  MessageBus::Current().Send(ToString(type) + "_UPGRADE_TICKET_PRICE_SUCCESS", next);
  FillIncomeTexts();
  if (mark < next) {
    GameDataManager::SetLevelQuestTicketPriceConstruction(type, next);
    MessageBus::Current().Send(ToString(type) + "LEVEL", next);
  }
  PlaceBarMarker();
}

void GameInParkInfoPopup::ShowMilestones() {
  if (GameObject* d = _popupDetail.Get()) d->SetActive(true);
  if (!_gameInParkData) return;
  for (ItemMultiplier* row : World::Current().FindObjectsOfType<ItemMultiplier>(true)) row->InitData(*_gameInParkData);
}

void GameInParkInfoPopup::PlaceBarMarker() {
  RectTransform* bar = _bgFillAmountRect.Get();
  RectTransform* marker = _slideBarStarRtf.Get();
  Image* fill = _bgFillAmountImg.Get();
  if (!bar || !marker || !fill) return;
  const float width = bar->sizeDelta().x;
  marker->SetAnchoredPosition(Vec2(fill->fillAmount() * width - width / 2.f, marker->anchoredPosition().y));
}

void GameInParkInfoPopup::OnUpgradeSeating() {
  if (!_gameInParkData) return;
  const ConstructionType type = shownType();
  const int s = GameDataManager::GetLevelSeatConstruction(type);
  const int mark = GameDataManager::GetLevelSeatQuestConstruction(type);
  const int n = int(_gameInParkData->LevelUpgradeData.lstPriceUpgradeSeatsData.size());
  if (s >= n) return;
  const double price = EconomyManager::CalculatorSeatsPrice(type, s);
  if (GameDataManager::totalMoney() < price) return;
  PopupParts::Play(_seatCircleParticle);
  PopupParts::Play(_seatStarParticle);
  GameDataManager::SetLevelSeatConstruction(type, s + 1);
  if (mark < s + 1) {
    GameDataManager::SetLevelSeatQuestConstruction(type, s + 1);
    MessageBus::Current().Send(ToString(type) + "SEATS", s + 1);
  }
  GameDataManager::SetTotalMoney(GameDataManager::totalMoney() - price);
}

void GameInParkInfoPopup::OnUpgradeQueue() {
  if (!_gameInParkData) return;
  const ConstructionType type = shownType();
  const int q = GameDataManager::GetLevelQueueConstruction(type);
  const int mark = GameDataManager::GetLevelQueueQuestConstruction(type);
  const int n = int(_gameInParkData->LevelUpgradeData.lstPriceUpgradeQueue.size());
  if (q >= n) return;
  const std::optional<double> price = EconomyManager::CalculatorQueuesPrice(type, q);
  if (!price || GameDataManager::totalMoney() < *price) return;
  GameDataManager::SetLevelQueueConstruction(type, q + 1);
  PopupParts::Play(_queueCircleParticle);
  PopupParts::Play(_queueStarParticle);
  if (mark < q + 1) {
    GameDataManager::SetLevelQueueQuestConstruction(type, q + 1);
    MessageBus::Current().Send(ToString(type) + "QUEUES", q + 1);
  }
  GameDataManager::SetTotalMoney(GameDataManager::totalMoney() - *price);
}

}  // namespace cretacea
