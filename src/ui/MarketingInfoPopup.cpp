// The Marketing tab: choosing and starting a campaign, its countdown from the stored start time, and
// the car interval it sets.
#include "ui/MarketingInfoPopup.h"

#include "core/AudioManager.h"
#include "core/ConstString.h"
#include "core/DateText.h"
#include "core/EconomyManager.h"
#include "core/GameDataAssets.h"
#include "core/GameDataManager.h"
#include "core/Master.h"
#include "core/Util.h"
#include "platform/clock/WallClock.h"
#include "platform/localization/Localization.h"
#include "platform/log/Log.h"
#include "platform/object/GameObject.h"
#include "platform/object/Transform.h"
#include "platform/scene/World.h"
#include "platform/time/Time.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiTweens.h"
#include "ui/ListMarketingCampaignData.h"
#include "ui/PaintPurchaseButton.h"
#include "ui/PopupParts.h"

#include <algorithm>
#include <charconv>
#include <chrono>
#include <cmath>
#include <cstddef>
#include <cstdio>
#include <system_error>

namespace cretacea {
namespace {

// Logs an error and returns an empty Ref when the child or its component is missing, so the tab
// still comes up and each later use has to test the Ref.
template <class T>
Ref<T> Find(GameObject* root, const std::string& name) {
  GameObject* go = root ? root->FindChildByName(name) : nullptr;
  T* c = go ? go->GetComponent<T>() : nullptr;
  if (!c) Log::Error("The Marketing tab has no \"{}\"", name);
  return Ref<T>(c);
}

void PlayClick() {
  if (AudioManager* audio = AudioManager::Instance()) audio->PlayAudioSound("ui click");
}

// A number as the shortest plain text: 5, 2.5.
std::string Plain(double value) {
  char buf[64];
  // to_chars writes no terminating zero, so the string is built from the range up to end.
  auto [end, ec] = std::to_chars(buf, buf + sizeof buf, value);
  return ec == std::errc() ? std::string(buf, end) : "0";
}

// Returns a reference into the loaded assets; the pointers handed out by Campaign() point into
// this same list. The JSON reader refuses a list of fewer than four, so index 0 exists as a
// fallback.
const std::vector<CampaignData>& Campaigns() {
  return GameDataManager::Assets().lstMarketingCampaignData->lstMarketingCampaignData;
}

// The stored campaign index, when the campaign list has it.
std::optional<int> StoredIndex() {
  const int id = GameDataManager::idMarketingCampaignRunning();
  if (id >= 0 && id < static_cast<int>(Campaigns().size())) return id;
  // The callers differ on an empty result: the two set-up methods fall back to campaign 0, while
  // Countdown ends the campaign.
  Log::Error("The stored marketing campaign {} is not in the campaign list (it holds {})", id, Campaigns().size());
  return std::nullopt;
}

}  // namespace

// With an income of 200 a minute, campaign 0 costs 200 and campaign 3 costs 800. The price follows
// the current income, so it is worked out anew at each repaint instead of being kept.
double MarketingInfoPopup::CampaignPrice(int index) {
  return EconomyManager::CalculatorIncomeInMinutesAllConstruction() * (index + 1);
}

int MarketingInfoPopup::RemainingSeconds(const CampaignData& campaign, const std::string& startTime) {
  // Only whole minutes count: 2.5 minutes give 120 seconds.
  const int length = static_cast<int>(std::floor(campaign.timeCampain)) * 60;
  std::optional<DateText::time_point> start = DateText::Parse(startTime);
  if (!start) {
    Log::Error("The marketing campaign's start time \"{}\" is unreadable; the campaign ends", startTime);
    return 0;
  }
  const auto elapsed = std::chrono::duration_cast<std::chrono::seconds>(WallClock::Current().Now() - *start).count();
  // A device clock set back before the start gives a negative elapsed time, which is held to 0, so
  // the full length is left and never more. A 5-minute campaign begun 90 seconds ago has 300 - 90
  // = 210 left; one begun yesterday has 0.
  const long long held = std::clamp<long long>(elapsed, 0, length);
  return length - static_cast<int>(held);
}

std::string MarketingInfoPopup::ClockText(int seconds) {
  const int s = std::max(seconds, 0);
  char buf[16];
  // 3725 seconds read 01:02:05. The hours wrap at 24, so exactly 86400 would read 00:00:00;
  // Countdown takes off one second before its first paint, so a campaign of a full day begins at
  // 23:59:59.
  std::snprintf(buf, sizeof buf, "%02d:%02d:%02d", (s / 3600) % 24, (s / 60) % 60, s % 60);
  return buf;
}

const CampaignData* MarketingInfoPopup::Campaign(int index) const {
  const auto& list = Campaigns();
  if (index < 0 || index >= static_cast<int>(list.size())) return nullptr;
  return &list[static_cast<std::size_t>(index)];
}

// Fields already set are kept; the rest are looked up under this object, except the HUD widget,
// which is searched for in the whole world because it lies outside the tab.
void MarketingInfoPopup::Awake() {
  GameObject* root = gameObject();
  if (!_popupGroup) _popupGroup = Ref<GameObject>(root->FindChildByName("MarketingPopupGroup"));
  if (!_popupGroup) Log::Error("The Marketing tab has no \"MarketingPopupGroup\"");
  if (!_infoCampaignTxt) _infoCampaignTxt = Find<Label>(root, "InfoCampaignTxt");
  if (!_percentVisitorsTxt) _percentVisitorsTxt = Find<Label>(root, "PercentVisitorsTxt");
  if (!_timeCampaignTxt) _timeCampaignTxt = Find<Label>(root, "TimeCampaignTxt");
  if (!_bgFillAmountImg) _bgFillAmountImg = Find<Image>(root, "BgFillAmountImg");
  if (!_currentTimeTxt) _currentTimeTxt = Find<Label>(root, "TimeTxt");
  if (!_buyCampaignBtn) _buyCampaignBtn = Find<Button>(root, "BuyCampaignBtn");
  // The image sits on the same object as the button; SetStateBtnBuyCampaign tints it by whether
  // the price can be paid.
  if (!_buyCampaignImg) _buyCampaignImg = Find<Image>(root, "BuyCampaignBtn");
  if (!_newsPaperCampaignBtn) _newsPaperCampaignBtn = Find<Button>(root, "BgNewPagerBtn");
  if (!_radioCampaignBtn) _radioCampaignBtn = Find<Button>(root, "BgRadioBtn");
  if (!_tvCampaignBtn) _tvCampaignBtn = Find<Button>(root, "BgTvBtn");
  if (!_smartphoneCampaignBtn) _smartphoneCampaignBtn = Find<Button>(root, "BgSmartphoneBtn");
  if (!_priceBuyCampaignTxt) _priceBuyCampaignTxt = Find<Label>(root, "PriceBuyCampaignTxt");
  if (!_activeAdvertisingCampaignTxt)
    _activeAdvertisingCampaignTxt = Ref<GameObject>(root->FindChildByName("ActiveAdvertisingCampaignTxt"));
  if (!_tickImg) _tickImg = Find<RectTransform>(root, "TickImg");
  if (!_lstTickPosition) _lstTickPosition = Ref<GameObject>(root->FindChildByName("LstPositionTick"));
  if (!_countDownMarketing) _countDownMarketing = Ref<GameObject>(World::Current().Find("CountDownMarketing"));
  if (GameObject* widget = _countDownMarketing.Get()) {
    // This "TimeTxt" is looked up under the widget and is a different label from the tab's own one
    // of the same name above.
    if (!_countDownMarketingTxt) _countDownMarketingTxt = Find<Label>(widget, "TimeTxt");
    _countDownRtf = Ref<RectTransform>(widget->GetComponent<RectTransform>());
    // The resting position is recorded before any slide. Countdown slides to this x plus
    // rangeMoveCountDown and back to this x, so reading it later, with the widget moved, would
    // shift both ends.
    if (RectTransform* r = _countDownRtf.Get()) _countDownPos = r->anchoredPosition();
  } else {
    Log::Error("The HUD has no \"CountDownMarketing\"; the campaign countdown shows in the tab only");
  }

  // The buttons hold a Ref instead of a bare pointer, so a click that comes after this component
  // is gone does nothing.
  Ref<MarketingInfoPopup> self(this);
  if (Button* b = _buyCampaignBtn.Get()) b->AddListener([self] {
      if (MarketingInfoPopup* p = self.Get()) p->BuyCampaign();
    });
  // The order here is the campaign index passed to SelectCampaign, so it must match the order of
  // the campaign list.
  const Ref<Button> choices[] = {_newsPaperCampaignBtn, _radioCampaignBtn, _tvCampaignBtn, _smartphoneCampaignBtn};
  for (int i = 0; i < 4; ++i)
    if (Button* b = choices[i].Get()) b->AddListener([self, i] {
        if (MarketingInfoPopup* p = self.Get()) p->SelectCampaign(i);
      });
}

void MarketingInfoPopup::Start() {
  Master::WaitAndDo(
      kSetupDelay,
      [this] {
        // The tick's marks must be collected first: MoveTick ignores an index beyond _lstRtf,
        // which is empty until then.
        SetUpTick();
        SetUpCountdown();
      },
      this);
}

void MarketingInfoPopup::SetUpTick() {
  // Each child of the list marks the tick's place for the campaign with the same index, so the
  // order of the children matters.
  _lstRtf.clear();
  if (GameObject* list = _lstTickPosition.Get())
    for (Transform* child : list->transform()->children())
      _lstRtf.emplace_back(child->gameObject()->GetComponent<RectTransform>());
  const int index = StoredIndex().value_or(0);
  MoveTick(index);
  ShowTitle(index);
  _currentIndexCampaign = index;
}

void MarketingInfoPopup::SetUpCountdown() {
  const int index = StoredIndex().value_or(0);
  MoveTick(index);
  ShowTitle(index);
  if (const CampaignData* c = Campaign(index)) {
    PopupParts::SetText(_timeCampaignTxt, Plain(c->timeCampain));
    // Also the extra cars, so that the tab shows the chosen campaign's figures before any choice.
    PopupParts::SetText(_percentVisitorsTxt, "+" + std::to_string(c->percentVisitors) + "%");
  }
  // This is how a campaign goes on after a restart: the stored flag is still set but no routine
  // runs yet. If the player has bought one during the set-up delay, its routine is running already
  // and no second one is started.
  if (GameDataManager::isMarketingCampaignRunning() && !_lastRoutine.IsRunning()) {
    StartCountdown();
  } else {
    if (Image* fill = _bgFillAmountImg.Get()) fill->SetFillAmount(0.f);
    PopupParts::SetText(_currentTimeTxt, "0s");
  }
}

void MarketingInfoPopup::MoveTick(int index) {
  RectTransform* tick = _tickImg.Get();
  // An index without a mark leaves the tick where it is.
  if (!tick || index < 0 || index >= static_cast<int>(_lstRtf.size())) return;
  if (RectTransform* at = _lstRtf[static_cast<std::size_t>(index)].Get())
    tick->transform()->SetPosition(at->transform()->position());
}

void MarketingInfoPopup::ShowTitle(int index) {
  if (const CampaignData* c = Campaign(index)) PopupParts::SetText(_infoCampaignTxt, Localization::Get(c->title));
}

void MarketingInfoPopup::InitTab() {
  Util::SetShown(_popupGroup, true);
  SetStateBtnBuyCampaign();
  // Added only once however often the tab is opened; a second listener would overwrite the id of
  // the first, which could then no longer be removed.
  if (!_moneyListener)
    _moneyListener = MessageBus::Current().AddListener(
        ConstString::EventTotalMoneyChange, [this](const Message&) { SetStateBtnBuyCampaign(); }, Id());
  ShowTitle(_currentIndexCampaign);
}

void MarketingInfoPopup::DisalbeTab() {
  Util::SetShown(_popupGroup, false);
  if (_moneyListener) MessageBus::Current().RemoveListener(*_moneyListener);
  // Emptied so that the next InitTab registers again.
  _moneyListener.reset();
}

// Changes only the selection shown in the tab. The stored campaign id is untouched, so choosing
// another one during a running campaign does not alter its countdown.
void MarketingInfoPopup::SelectCampaign(int index) {
  const CampaignData* c = Campaign(index);
  if (!c) {
    Log::Error("No marketing campaign {} to choose", index);
    return;
  }
  PlayClick();
  _currentIndexCampaign = index;
  ShowTitle(index);
  PopupParts::SetText(_percentVisitorsTxt, "+" + std::to_string(c->percentVisitors) + "%");
  PopupParts::SetText(_timeCampaignTxt, Plain(c->timeCampain));
  MoveTick(index);
  PopupParts::SetText(_priceBuyCampaignTxt, EconomyManager::ConvertToFormatCurrency(CampaignPrice(index)));
  SetStateBtnBuyCampaign();
}

// Called when the tab opens, on each change of money while it is open, after a choice and after a
// purchase. During a campaign the button gives way to the "active" text and the price is left
// unpainted.
void MarketingInfoPopup::SetStateBtnBuyCampaign() {
  GameObject* buy = _buyCampaignBtn.Get() ? _buyCampaignBtn.Get()->gameObject() : nullptr;
  if (GameDataManager::isMarketingCampaignRunning()) {
    if (buy) buy->SetActive(false);
    Util::SetShown(_activeAdvertisingCampaignTxt, true);
    return;
  }
  Util::SetShown(_activeAdvertisingCampaignTxt, false);
  if (buy) buy->SetActive(true);
  MoveTick(_currentIndexCampaign);
  const double price = CampaignPrice(_currentIndexCampaign);
  PopupParts::SetText(_priceBuyCampaignTxt, EconomyManager::ConvertToFormatCurrency(price));
  Button* b = _buyCampaignBtn.Get();
  Image* img = _buyCampaignImg.Get();
  if (!b || !img) return;
  // A price equal to the money held still counts as affordable.
  const bool affordable = price <= GameDataManager::totalMoney();
  b->SetInteractable(affordable);
  img->color = affordable ? kAffordableColor : kUnaffordableColor;
}

void MarketingInfoPopup::BuyCampaign() {
  // The routine is tested as well as the flag: after EndCampaign clears the flag, Countdown still
  // waits out its last second, and StartCountdown would refuse a new campaign in that time.
  if (GameDataManager::isMarketingCampaignRunning() || _lastRoutine.IsRunning()) {
    Log::Warning("A marketing campaign runs already; another cannot start");
    return;
  }
  if (!Campaign(_currentIndexCampaign)) {
    Log::Error("No marketing campaign {} to start", _currentIndexCampaign);
    return;
  }
  PlayClick();
  GameDataManager::SetIsMarketingCampaignRunning(true);
  // The start time and the id must be stored before StartCountdown, since Countdown takes both
  // from the stored data and not from this popup.
  GameDataManager::SetTimeStartMarketingCampaign(DateText::Format(WallClock::Current().Now()));
  GameDataManager::SetIdMarketingCampaignRunning(_currentIndexCampaign);
  StartCountdown();
  SetStateBtnBuyCampaign();
}

void MarketingInfoPopup::SendEventTimeSpawnCarChange() {
  MessageBus::Current().Send(ConstString::TimeSpawnCarChange, EconomyManager::GetTimeSpawnCar());
}

void MarketingInfoPopup::StartCountdown() {
  // One routine at a time; two would both paint the same labels and move the same widget.
  if (_lastRoutine.IsRunning()) return;
  _lastRoutine = StartRoutine(this, Countdown());
}

void MarketingInfoPopup::EndCampaign() {
  // The flag goes down before the car event is sent, so GetTimeSpawnCar is asked with the campaign
  // already over. Clearing it is also what ends the loop in Countdown.
  GameDataManager::SetIsMarketingCampaignRunning(false);
  if (Image* fill = _bgFillAmountImg.Get()) fill->SetFillAmount(0.f);
  PopupParts::SetText(_currentTimeTxt, "");
  if (Button* b = _buyCampaignBtn.Get()) b->gameObject()->SetActive(true);
  SendEventTimeSpawnCarChange();
  Util::SetShown(_activeAdvertisingCampaignTxt, false);
}

void MarketingInfoPopup::Slide(float x) {
  RectTransform* rect = _countDownRtf.Get();
  if (!rect) return;
  // The previous slide is stopped first, or two tweens would pull the same x towards different
  // ends.
  _tweenerCountDown.Kill();
  _tweenerCountDown = UiTweens::AnchorPosX(rect, x, kSlideSeconds).SetEase(Ease::OutCubic);
}

// Reads the wall clock once, through RemainingSeconds, then takes one off r at each step of game
// time. It serves both a fresh purchase and a campaign resumed at start-up.
Routine MarketingInfoPopup::Countdown() {
  std::optional<int> index = StoredIndex();
  const CampaignData* campaign = index ? Campaign(*index) : nullptr;
  int r = campaign ? RemainingSeconds(*campaign, GameDataManager::timeStartMarketingCampaign()) : 0;
  SendEventTimeSpawnCarChange();
  // Reached when the campaign ran out while the game was closed, or when its index or start time
  // cannot be used. The widget has not slid in yet, so it needs no slide back.
  if (r <= 0) {
    EndCampaign();
    co_return;
  }
  // The last use of the campaign pointer, before the first wait; the loop needs only this number.
  const double length = campaign->timeCampain * 60.0;
  Slide(_countDownPos.x + rangeMoveCountDown);
  // Each step falls due a whole second after the one before, so frame lengths do not add up to a drift.
  double due = Time::timeAsDouble();
  while (GameDataManager::isMarketingCampaignRunning()) {
    r -= 1;
    // EndCampaign does not leave the loop: the lines below still paint zero, and the widget stays
    // one more second before the flag is seen and it slides out.
    if (r <= 0) EndCampaign();
    const int shown = std::max(r, 0);
    PopupParts::SetText(_currentTimeTxt, std::to_string(shown / 60) + "m " + std::to_string(shown % 60) + "s");
    if (Image* fill = _bgFillAmountImg.Get())
      fill->SetFillAmount(length > 0 ? static_cast<float>(shown / length) : 0.f);
    PopupParts::SetText(_countDownMarketingTxt, ClockText(shown));
    due += 1.0;
    // The wait is shortened by the lateness of this frame: with a step due at 11.0 that runs at
    // 11.03, the next is due at 12.0 and waits 0.97.
    co_await Seconds(due - Time::timeAsDouble());
  }
  Slide(_countDownPos.x);
}

}  // namespace cretacea
