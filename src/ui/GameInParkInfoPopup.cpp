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

// Shows one attraction at a time and sells its ticket price, seat and queue upgrades.
// AddUpgradeListeners picks the attraction's data at each opening, and the texts, the buttons and
// the three purchase handlers work from that pointer and leave early when it is null. A purchase
// checks limit and money, then saves the new level and the reduced money; the base class answers
// the money change with RepaintButtons, which brings the buttons and the level bar up to date.
// Ticket levels are stored from 0 but shown from 1, and milestones are compared with the shown
// level.
constexpr float kSlideDuration = 0.6f;

}  // namespace

// Finds the first milestone above the shown level and fills the bar by the share of the segment
// already covered. The milestones must be in ascending order. With 10, 25 and 50, level 16 lies
// between 10 and 25, so the fill is 6 / 15 = 0.4, the next milestone is 25 and the index is 1. A
// level equal to a milestone counts as having reached it: level 10 starts the second segment at
// fill 0.
GameInParkInfoPopup::LevelBar GameInParkInfoPopup::ComputeLevelBar(int shownLevel, const std::vector<int>& milestones) {
  LevelBar bar;
  if (milestones.empty()) return bar;
  auto next = std::find_if(milestones.begin(), milestones.end(), [&](int d) { return shownLevel < d; });
  // At or past the last milestone the bar is full and keeps pointing at that last one: with 10, 25
  // and 50, level 50 gives fill 1, milestone 50 and index 2.
  if (next == milestones.end()) {
    bar.fill = 1.f;
    bar.nextMilestone = milestones.back();
    bar.milestoneIndex = int(milestones.size()) - 1;
    return bar;
  }
  const int i = int(next - milestones.begin());
  // The first segment starts from 0, so level 4 on the way to a first milestone of 10 fills 0.4 of
  // the bar.
  const int previous = i == 0 ? 0 : milestones[size_t(i - 1)];
  // A segment of zero length (two equal milestones) divides in floating point; the fill is clamped.
  float fill = float(shownLevel - previous) / float(*next - previous);
  // The test is negated so that NaN, which fails every ordered comparison, also becomes 0;
  // std::clamp alone would pass it through.
  if (!(fill >= 0.f)) fill = 0.f;
  bar.fill = std::clamp(fill, 0.f, 1.f);
  bar.nextMilestone = *next;
  bar.milestoneIndex = i;
  return bar;
}

void GameInParkInfoPopup::Awake() {
  GameObject& root = *gameObject();
  _titleContent = PopupParts::Find<Label>(root, "TitlePopupTxt");
  _titleDescription = PopupParts::Find<Label>(root, "TitleDescriptionTxt");
  _currentLevelTxt = PopupParts::Find<Label>(root, "CurrentLevelTxt");
  _maxLevelFillAmountTxt = PopupParts::Find<Label>(root, "MaxLevelFillAmountTxt");
  _maxSeatObj = PopupParts::Find<GameObject>(root, "MaxSeatTxt");
  _maxQueueObj = PopupParts::Find<GameObject>(root, "MaxQueueTxt");
  _maxLevelObj = PopupParts::Find<GameObject>(root, "MaxLevelTxt");
  _bgFillAmountImg = PopupParts::Find<Image>(root, "BgFillAmount");
  // The same child is looked up a second time for its rectangle: the Image carries the fill, and
  // the rectangle is what the marker is placed against.
  _bgFillAmountRect = PopupParts::Find<RectTransform>(root, "BgFillAmount");
  _priceTxt = PopupParts::Find<Label>(root, "PriceTxt");
  _seatTxt = PopupParts::Find<Label>(root, "SeatTxt");
  _queueTxt = PopupParts::Find<Label>(root, "QueueTxt");
  _durationTxt = PopupParts::Find<Label>(root, "DurationTxt");
  _upgradeTicketPriceTxt = PopupParts::Find<Label>(root, "UpgradeTicketPriceTxt");
  _multiplierTxt = PopupParts::Find<Label>(root, "MultiplierTxt");
  _amountSeatingIncrease = PopupParts::Find<Label>(root, "AmountSeatingIncreaseTxt");
  _amountQueueIncrease = PopupParts::Find<Label>(root, "AmountQueueIncreaseTxt");
  _upgradeTicketPriceInfoTxt = PopupParts::Find<GameObject>(root, "UpgradeTicketPriceInfoTxt");
  _upgradeSeatingPriceTxt = PopupParts::Find<Label>(root, "IncreaseSeatingTxt");
  _upgradeSeatingInfoTxt = PopupParts::Find<GameObject>(root, "IncreaseSeatingInfoTxt");
  _upgradeQueuePriceTxt = PopupParts::Find<Label>(root, "IncreaseQueueTxt");
  _upgradeQueueInfoTxt = PopupParts::Find<GameObject>(root, "IncreaseQueueInfoTxt");
  _contentUpgradeTicketPriceTxt = PopupParts::Find<Label>(root, "ContentUpgradeTicketTxt");
  _contentIncreaseSeatingTxt = PopupParts::Find<Label>(root, "ContentIncreaseSeatingTxt");
  _contentIncreaseQueueTxt = PopupParts::Find<Label>(root, "ContentIncreaseQueueTxt");
  _contentLockUpgradeSeatingTxt = PopupParts::Find<Label>(root, "ContentLockUpgradeSeatingTxt");
  _upgradeTicketPriceBtn = PopupParts::Find<Button>(root, "UpgradeTicketPriceBtn");
  _upgradeSeatingBtn = PopupParts::Find<Button>(root, "IncreaseSeatingBtn");
  _upgradeQueueBtn = PopupParts::Find<Button>(root, "IncreaseQueueBtn");
  _detailBtn = PopupParts::Find<Button>(root, "DetailBtn");
  _closePopupDetailBtn = PopupParts::Find<Button>(root, "ClosePopupDetailBtn");
  _popupDetail = PopupParts::Find<GameObject>(root, "PopupDetail");
  _x2Icon = PopupParts::Find<GameObject>(root, "x2Icon");
  _iconSeatingImg = PopupParts::Find<Image>(root, "IconSeating");
  _slideBarStarRtf = PopupParts::Find<RectTransform>(root, "SlideBarRtf");
  _slideUP = PopupParts::Find<GameObject>(root, "SlideLvUp");
  _priceStarParticle = PopupParts::Find<UiParticles>(root, "PriceStarParticle");
  _priceCircleParticle = PopupParts::Find<UiParticles>(root, "PriceCircleParticle");
  _seatStarParticle = PopupParts::Find<UiParticles>(root, "SeatStarParticle");
  _seatCircleParticle = PopupParts::Find<UiParticles>(root, "SeatCircleParticle");
  _queueStarParticle = PopupParts::Find<UiParticles>(root, "QueueStarParticle");
  _queueCircleParticle = PopupParts::Find<UiParticles>(root, "QueueCircleParticle");
  _slideBarStarParticle = PopupParts::Find<UiParticles>(root, "SlideBarStarParticle");
  _slideBarCircleParticle = PopupParts::Find<UiParticles>(root, "SlideBarCircleParticle");
  if (GameObject* slide = _slideUP.Get()) slide->SetActive(false);
  if (GameObject* detail = _popupDetail.Get()) detail->SetActive(false);
  // Both handlers below hold a Ref and test it, so a click after the popup is gone has no effect.
  Ref<GameInParkInfoPopup> self(this);
  if (Button* b = _detailBtn.Get())
    b->AddListener([self] {
      if (GameInParkInfoPopup* p = self.Get()) p->ShowMilestones();
    });
  // This button hides the detail panel alone; the popup stays open and its state does not change.
  if (Button* b = _closePopupDetailBtn.Get())
    b->AddListener([self] {
      if (GameInParkInfoPopup* p = self.Get())
        if (GameObject* d = p->_popupDetail.Get()) d->SetActive(false);
    });
  ConstructionPopupBase::Awake();
}

bool GameInParkInfoPopup::IsOwnType(ConstructionType type) const {
  // There is no list of kinds to maintain: a kind belongs to this popup exactly when the game data
  // has an attraction entry for it.
  return GameDataManager::GetGameInParkDataFromConstructionType(type) != nullptr;
}

std::optional<SkipTutorialBadge::Popup> GameInParkInfoPopup::SkipTutBadge() const { return SkipTutorialBadge::Popup::Game; }

void GameInParkInfoPopup::AddUpgradeListeners() {
  // The first step of an opening that knows the kind: the upgrade buttons address it from here on.
  const ConstructionType type = shownType();
  Common::ConstructionTypeGameInPark = type;
  // Looked up again at each opening because one popup serves many attractions. OpenPopup calls
  // this hook before FillTexts and RepaintButtons, which would otherwise show the attraction
  // opened before.
  _gameInParkData = GameDataManager::GetGameInParkDataFromConstructionType(type);
  // The message name joins the kind's text and the upgrade's text, so a tap meant for another
  // attraction does not match. The names can differ from one opening to the next, since the base
  // class removes these listeners at the end of a closing.
  ListenWhileOpen(ToString(type) + ToString(UpgradeType::_UPGRADE_TICKET_PRICE),
                  [this](const Message&) { OnUpgradeTicketPrice(); });
  ListenWhileOpen(ToString(type) + ToString(UpgradeType::_UPGRADE_SEATING), [this](const Message&) { OnUpgradeSeating(); });
  ListenWhileOpen(ToString(type) + ToString(UpgradeType::_UPGRADE_QUEUE), [this](const Message&) { OnUpgradeQueue(); });
  // A ride ticket while the popup is open credits nothing here: the attraction's own income already
  // paid for it, and money must not depend on whether a window is open.
}

// Kept apart from FillTexts because a ticket price upgrade changes these two figures while the
// popup is open, and RepaintButtons does not write them.
void GameInParkInfoPopup::FillIncomeTexts() {
  if (!_gameInParkData) return;
  PopupParts::SetText(_multiplierTxt, "<sprite=0>+" + std::to_string(EconomyManager::CalculatorMultiplierGameInPark(shownType())) + "%");
  PopupParts::SetText(_priceTxt, EconomyManager::ConvertToFormatCurrency(EconomyManager::CalculatorIncomeGameInPark(*_gameInParkData)));
}

void GameInParkInfoPopup::FillTexts() {
  // Set ahead of the data check, so the icon follows the boost even when the kind has no data. It
  // is read once per opening.
  if (GameObject* x2 = _x2Icon.Get()) x2->SetActive(Common::IsBoostRevenue);
  const GameInParkData* data = _gameInParkData;
  if (!data) return;
  char duration[32];
  std::snprintf(duration, sizeof duration, "%g", double(EconomyManager::GetDurationGameInPark(shownType())));
  PopupParts::SetText(_durationTxt, duration);
  PopupParts::SetText(_titleContent, Localization::Get(data->titleContent));
  PopupParts::SetText(_contentUpgradeTicketPriceTxt, PopupParts::DataText(data->upgradeContent));
  PopupParts::SetText(_contentIncreaseSeatingTxt, PopupParts::DataText(data->increaseSeatingContent));
  PopupParts::SetText(_contentIncreaseQueueTxt, PopupParts::DataText(data->increaseQueueContent));
  // The two increase texts are written here first and may be cleared afterwards by PaintSeatButton
  // and PaintQueueButton when an upgrade is sold out. RepaintButtons must therefore run after
  // FillTexts, as OpenPopup does.
  PopupParts::SetText(_amountSeatingIncrease, "+" + std::to_string(data->amountSeatsUpgrade));
  PopupParts::SetText(_amountQueueIncrease, "+" + std::to_string(data->amountQueueUpgrade));
  FillIncomeTexts();
  PaintLevelBar();
}

void GameInParkInfoPopup::RepaintButtons() {
  // The three paint methods use the data pointer without testing it, so this check has to come
  // first.
  if (!_gameInParkData) return;
  PaintLevelButton();
  PaintSeatButton();
  PaintQueueButton();
}

bool GameInParkInfoPopup::LevelAtMax() const {
  const std::vector<int>& d = _gameInParkData->multiplierData.lstLevelDevelopment;
  // The limit is the last milestone, compared with the shown level. If it is 50, a stored level of
  // 49 is shown as 50 and is at the maximum, while 48 can still be raised. An attraction without
  // milestones counts as being at its maximum, which also keeps back() off an empty list.
  return d.empty() || GameDataManager::GetLevelTicketPriceGame(shownType()) + 1 >= d.back();
}

void GameInParkInfoPopup::PaintLevelBar() {
  const GameInParkData& data = *_gameInParkData;
  const int shown = GameDataManager::GetLevelTicketPriceGame(shownType()) + 1;
  const std::string word = Localization::Get("level");
  const LevelBar bar = ComputeLevelBar(shown, data.multiplierData.lstLevelDevelopment);
  PopupParts::SetText(_maxLevelFillAmountTxt, word + " " + std::to_string(bar.nextMilestone));
  const auto& stages = data.LevelUpgradeData.lstDevelopmentGameInPark;
  // The stage titles are a separate list from the milestones and may be shorter, so an index
  // outside it gives an empty description.
  PopupParts::SetText(_titleDescription, bar.milestoneIndex >= 0 && size_t(bar.milestoneIndex) < stages.size()
                                 ? PopupParts::DataText(stages[size_t(bar.milestoneIndex)].titlePopup)
                                 : std::string());
  if (Image* fill = _bgFillAmountImg.Get()) fill->SetFillAmount(bar.fill);
  PopupParts::SetText(_currentLevelTxt, word + ": " + std::to_string(shown));
}

void GameInParkInfoPopup::PaintLevelButton() {
  // The bar is painted along with the button, so a money change after an upgrade also moves the
  // bar and the level text.
  PaintLevelBar();
  std::optional<double> price;
  // The price stays empty at the maximum, and the text passed below is then empty too.
  if (!LevelAtMax()) price = EconomyManager::CalculatorCostTicketGameInPark(*_gameInParkData);
  PopupParts::PaintPricedButton(_upgradeTicketPriceBtn.Get(), _upgradeTicketPriceTxt.Get(), _maxLevelObj.Get(),
                                _upgradeTicketPriceInfoTxt.Get(), price,
                                price ? Common::iconMoney + EconomyManager::ConvertToFormatCurrency(*price) : "");
}

void GameInParkInfoPopup::PaintSeatButton() {
  const ConstructionType type = shownType();
  const auto& rows = _gameInParkData->LevelUpgradeData.lstPriceUpgradeSeatsData;
  // The seat level counts the upgrades bought and is also the index of the next price row: with 3
  // rows, level 2 offers the last row and level 3 is sold out.
  const int s = GameDataManager::GetLevelSeatConstruction(type);
  Button* button = _upgradeSeatingBtn.Get();
  Image* image = button ? button->gameObject()->GetComponent<Image>() : nullptr;
  Image* icon = _iconSeatingImg.Get();
  if (s >= int(rows.size())) {
    if (button && image)
      PaintPurchaseButton(*button, *image, PopupParts::ObjectOf(_upgradeSeatingPriceTxt), _maxSeatObj.Get(),
                          _upgradeSeatingInfoTxt.Get(), true, false);
    if (icon) icon->SetSprite(kLockSeatSprite);
    PopupParts::SetText(_contentLockUpgradeSeatingTxt, Localization::Get("max"));
    PopupParts::SetText(_amountSeatingIncrease, "");
  } else {
    // A negative saved level is raised to 0 here, so the row lookup stays inside the list.
    const PriceUpgradeSeatsData& row = rows[size_t(std::max(s, 0))];
    const double price = EconomyManager::CalculatorSeatsPrice(type, s);
    const int shown = GameDataManager::GetLevelTicketPriceGame(type) + 1;
    // A seat row opens at a shown ticket level. For a row level of 10, a stored level of 8 is
    // shown as 9 and stays locked with the text "Lv10"; a stored level of 9 opens it.
    const bool locked = shown < row.level;
    const bool enabled = price <= GameDataManager::totalMoney() && !locked;
    // The maximum mark may still be showing from an attraction opened earlier. The paint call
    // below gets null in its place, so it has to be hidden here.
    if (GameObject* m = _maxSeatObj.Get()) m->SetActive(false);
    PopupParts::PaintPricedButton(button, _upgradeSeatingPriceTxt.Get(), nullptr, nullptr, price,
                                  Common::iconMoney + EconomyManager::ConvertToFormatCurrency(price), !locked);
    if (enabled) PopupParts::SetText(_contentIncreaseSeatingTxt, PopupParts::DataText(_gameInParkData->increaseSeatingContent));
    PopupParts::SetText(_contentLockUpgradeSeatingTxt, locked ? "Lv" + std::to_string(row.level) : std::string());
    if (icon) icon->SetSprite(locked ? kLockSeatSprite : kUnlockSeatSprite);
  }
  // Done after the sprite is chosen in either branch, so the icon takes the size of the new sprite
  // and is not stretched to that of the old one.
  if (icon) icon->SetNativeSize();
  PopupParts::SetText(_seatTxt, std::to_string(GameDataManager::GetAmountSeatConstruction(type)));
}

void GameInParkInfoPopup::PaintQueueButton() {
  const ConstructionType type = shownType();
  const int q = GameDataManager::GetLevelQueueConstruction(type);
  const int n = int(_gameInParkData->LevelUpgradeData.lstPriceUpgradeQueue.size());
  // Empty in two cases: every queue row is bought, or the economy gives no price for this level.
  // Both are painted as the maximum.
  const std::optional<double> price = q >= n ? std::nullopt : EconomyManager::CalculatorQueuesPrice(type, q);
  if (!price) {
    // FillTexts writes this text again at the next opening, so clearing it does not carry over to
    // another attraction.
    PopupParts::SetText(_amountQueueIncrease, "");
  } else if (GameObject* m = _maxQueueObj.Get()) {
    m->SetActive(false);
  }
  PopupParts::PaintPricedButton(_upgradeQueueBtn.Get(), _upgradeQueuePriceTxt.Get(), _maxQueueObj.Get(),
                                _upgradeQueueInfoTxt.Get(), price,
                                price ? Common::iconMoney + EconomyManager::ConvertToFormatCurrency(*price) : "");
  PopupParts::SetText(_queueTxt, std::to_string(GameDataManager::GetAmountQueueConstruction(type)));
}

void GameInParkInfoPopup::OnUpgradeTicketPrice() {
  if (!_gameInParkData) return;
  const ConstructionType type = shownType();
  const std::vector<int>& d = _gameInParkData->multiplierData.lstLevelDevelopment;
  const int level = GameDataManager::GetLevelTicketPriceGame(type);
  // The mark is the highest level already announced to the quests. It is compared with the new
  // level further down.
  const int mark = GameDataManager::GetLevelQuestTicketPriceGame(type);
  const double price = EconomyManager::CalculatorCostTicketGameInPark(*_gameInParkData);
  // A refusal leaves before anything is played, saved or sent. Money equal to the price is enough.
  if (GameDataManager::totalMoney() < price || LevelAtMax()) return;
  PopupParts::Play(_priceCircleParticle);
  PopupParts::Play(_priceStarParticle);
  PopupParts::Play(_slideBarStarParticle);
  PopupParts::Play(_slideBarCircleParticle);
  const int next = level + 1;
  // The level-up slide plays when the new shown level is itself a milestone. With a milestone of
  // 10, a stored level of 8 becomes 9, which is shown as 10, so the slide appears.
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
  // The level is saved before the money because the repaint on a money change reads the level;
  // otherwise the button could offer the level just bought. The price was worked out earlier from
  // the old level and must not be computed again here.
  GameDataManager::SetLevelTicketPriceConstruction(type, next);
  GameDataManager::SetTotalMoney(GameDataManager::totalMoney() - price);
  // The message carries the stored level, which is one below the number the popup shows.
  MessageBus::Current().Send(ToString(type) + "_UPGRADE_TICKET_PRICE_SUCCESS", next);
  FillIncomeTexts();
  // After a drop to a lower level, levels announced before are passed without a second quest
  // message until the mark is exceeded.
  if (mark < next) {
    GameDataManager::SetLevelQuestTicketPriceConstruction(type, next);
    MessageBus::Current().Send(ToString(type) + "LEVEL", next);
  }
  // The marker is placed from the fill the image has at this moment, so this comes last, after any
  // repaint the money change has set off.
  PlaceBarMarker();
}

void GameInParkInfoPopup::ShowMilestones() {
  if (GameObject* d = _popupDetail.Get()) d->SetActive(true);
  // The panel opens even without data; its rows then keep what they held.
  if (!_gameInParkData) return;
  // The rows are searched for in the whole world, not under this popup, and are bound again each
  // time the panel is shown because the attraction may have changed since.
  for (ItemMultiplier* row : World::Current().FindObjectsOfType<ItemMultiplier>(true)) row->InitData(*_gameInParkData);
}

void GameInParkInfoPopup::PlaceBarMarker() {
  if (Image* fill = _bgFillAmountImg.Get())
    PopupParts::PlaceBarMarker(_bgFillAmountRect.Get(), _slideBarStarRtf.Get(), fill->fillAmount());
}

void GameInParkInfoPopup::OnUpgradeSeating() {
  if (!_gameInParkData) return;
  const ConstructionType type = shownType();
  const int s = GameDataManager::GetLevelSeatConstruction(type);
  const int mark = GameDataManager::GetLevelSeatQuestConstruction(type);
  const int n = int(_gameInParkData->LevelUpgradeData.lstPriceUpgradeSeatsData.size());
  // Level and row count are compared before the price is asked for, so no price is requested past
  // the last row.
  if (s >= n) return;
  const double price = EconomyManager::CalculatorSeatsPrice(type, s);
  if (GameDataManager::totalMoney() < price) return;
  PopupParts::Play(_seatCircleParticle);
  PopupParts::Play(_seatStarParticle);
  // With level 2, the price of row 2 is paid, level 3 is saved and the quest message carries 3.
  GameDataManager::SetLevelSeatConstruction(type, s + 1);
  if (mark < s + 1) {
    GameDataManager::SetLevelSeatQuestConstruction(type, s + 1);
    MessageBus::Current().Send(ToString(type) + "SEATS", s + 1);
  }
  // The money is changed last, so a repaint it causes reads the new seat level and shows the price
  // of the next row.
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
  // A missing price refuses the purchase just as too little money does, and the test must come
  // before the price is read.
  if (!price || GameDataManager::totalMoney() < *price) return;
  GameDataManager::SetLevelQueueConstruction(type, q + 1);
  PopupParts::Play(_queueCircleParticle);
  PopupParts::Play(_queueStarParticle);
  // Only a level above the highest one announced so far moves the mark and tells the quests.
  if (mark < q + 1) {
    GameDataManager::SetLevelQueueQuestConstruction(type, q + 1);
    MessageBus::Current().Send(ToString(type) + "QUEUES", q + 1);
  }
  // This takes the price fetched before the level rose; asking for it again here would charge for
  // the following upgrade.
  GameDataManager::SetTotalMoney(GameDataManager::totalMoney() - *price);
}

}  // namespace cretacea
