// An entrance-booth row: its texts, its line mark and its check-in upgrade.
#include "ui/TicketBuildingUI.h"

#include "core/AudioManager.h"
#include "core/ConstString.h"
#include "core/EconomyManager.h"
#include "core/GameDataAssets.h"
#include "core/GameDataManager.h"
#include "core/Util.h"
#include "platform/bus/Message.h"
#include "platform/localization/Localization.h"
#include "platform/log/Log.h"
#include "platform/object/GameObject.h"
#include "platform/time/Time.h"
#include "platform/ui/Button.h"
#include "platform/ui/EventTrigger.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/LocalizedText.h"
#include "ui/ButtonUpgrade.h"
#include "ui/PopupParts.h"

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <map>
#include <optional>

namespace cretacea {
namespace {

// Visitors per minute with one decimal ("12.5").
std::string OneDecimal(float value) {
  // A value too long for the buffer is cut short by snprintf, which still ends the text with a
  // null.
  char buf[32];
  std::snprintf(buf, sizeof buf, "%.1f", static_cast<double>(value));
  return buf;
}

// Seconds per visitor as the shortest decimal text that reads back as the same number ("1.5", "0.75").
std::string DefaultDecimal(float value) {
  char buf[32];
  // Unlike snprintf, to_chars ignores the locale, so the separator in the sent duration stays a
  // point. It writes no terminating null, which is why the string is built from the range up to
  // end.
  auto [end, error] = std::to_chars(buf, buf + sizeof buf, value);
  if (error != std::errc()) return "0";
  return std::string(buf, end);
}

}  // namespace

// May run again for the same row: data, child references and texts are set anew and the waiting
// send is replaced, while _bound keeps the listeners and pointer events from being added twice.
// indexBuilding has to be set before the first call, because the name of the queue message is
// built from it once.
void TicketBuildingUI::InitData(const TicketBuildingData& data) {
  ticketBuildingDataData = data;
  // Without this stop, two calls within a second would each send the duration.
  StopRoutine(_sendDelay);
  Ref<TicketBuildingUI> self(this);
  _sendDelay = Util::DelayFromSecond(1.f, [self] {
    if (TicketBuildingUI* row = self.Get()) row->SendDurationTicketEntrance();
  });
  // FillRow needs both steps before it: the stored data for the maximum level and the found
  // children for the texts.
  FindChildren();
  FillRow();
  if (_bound) return;
  _bound = true;
  MessageBus& bus = MessageBus::Current();
  // The repaint also reads _curCost anew, the sum that the next upgrade compares and charges.
  bus.AddListener(ConstString::EventTotalMoneyChange, [this](const Message&) { RepaintUpgradeButton(); }, Id());
  // Each booth has its own message name: the row with index 2 listens to the constant followed by
  // "2" and so does not take the counts of other booths.
  bus.AddListener(
      ConstString::UpdateQueueTicketEntrance + std::to_string(indexBuilding),
      [this](const Message& m) {
        if (auto n = m.GetInt()) SetQueue(*n);
      },
      Id());
  WireButton();
}

// The button's pointer events come through the event trigger among the row's children: a click (when
// the button takes taps) upgrades once, and down, up, enter and exit drive the hold-to-repeat.
void TicketBuildingUI::WireButton() {
  EventTrigger* trigger = gameObject()->GetComponentInChildren<EventTrigger>(true);
  if (!trigger) {
    Log::Error("Booth row {}: no event trigger on its upgrade button; the button does nothing", indexBuilding);
    return;
  }
  Ref<TicketBuildingUI> row(this);
  trigger->AddListener(EventTriggerType::PointerClick, [row](const PointerEvent&) {
    // The click comes from the trigger and not from the button, so the button's interactable state
    // has to be asked for here.
    if (TicketBuildingUI* r = row.Get(); r && r->ButtonTakesTaps()) r->UpgradeTimeTicket();
  });
  trigger->AddListener(EventTriggerType::PointerEnter, [row](const PointerEvent&) {
    if (TicketBuildingUI* r = row.Get()) r->_isPointerEnter = true;
  });
  // Off the button the timer and the interval stay: back over it, the hold goes on where it was.
  trigger->AddListener(EventTriggerType::PointerExit, [row](const PointerEvent&) {
    if (TicketBuildingUI* r = row.Get()) r->_isPointerEnter = false;
  });
  trigger->AddListener(EventTriggerType::PointerDown, [row](const PointerEvent&) {
    if (TicketBuildingUI* r = row.Get()) r->_isPointerDown = true;
  });
  // Lifting the pointer ends the hold for good: the next press starts again from an empty timer
  // and kFirstInterval. Whether the pointer is over the button is left to the enter and exit
  // events.
  trigger->AddListener(EventTriggerType::PointerUp, [row](const PointerEvent&) {
    if (TicketBuildingUI* r = row.Get()) {
      r->_isPointerDown = false;
      r->_pointerDownTimer = 0.f;
      r->_timeVelocity = ButtonUpgrade::kFirstInterval;
    }
  });
}

bool TicketBuildingUI::ButtonTakesTaps() const {
  Button* b = _upgradeBtn.Get();
  return b && b->IsInteractable();
}

// A hold counts while the pointer is down and over the button, the tutorial has been shown and the
// button takes taps. StepHold works on the timer and the interval and answers whether an upgrade
// is due, so one frame makes at most one.
void TicketBuildingUI::Update() {
  if (!_isPointerEnter || !GameDataManager::isTutorialShowed() || !_isPointerDown || !ButtonTakesTaps()) return;
  if (!ButtonUpgrade::StepHold(_pointerDownTimer, _timeVelocity, Time::deltaTime())) return;
  UpgradeTimeTicket();
}

// A row hidden during a press may get no pointer-up; without the reset the hold could go on when
// the row is shown again.
void TicketBuildingUI::OnDisable() { ForgetPress(); }

void TicketBuildingUI::ForgetPress() {
  _isPointerDown = false;
  _isPointerEnter = false;
  _pointerDownTimer = 0.f;
  _timeVelocity = ButtonUpgrade::kFirstInterval;
}

// Drops the send that InitData has scheduled, if it is still waiting.
void TicketBuildingUI::OnDestroy() { StopRoutine(_sendDelay); }

void TicketBuildingUI::FindChildren() {
  GameObject* root = gameObject();
  _upgradePriceTxt = PopupParts::Find<Label>(*root, "UpgradePriceTxt");
  _upgradePriceInfoTxt = PopupParts::Find<GameObject>(*root, "UpgradePriceInfoTxt");
  _userAttendedInfo = PopupParts::Find<LocalizedText>(*root, "UserAttendedInfo");
  _upgradeBtn = PopupParts::Find<Button>(*root, "UpgradeBtn");
  // The same object as the button above, looked up for its Image.
  _upgradeImg = PopupParts::Find<Image>(*root, "UpgradeBtn");
  _peopleInQueueTxt = PopupParts::Find<Label>(*root, "PeopleInQueueTxt");
  _levelBuildingTxt = PopupParts::Find<LocalizedText>(*root, "LevelBuildingTxt");
  _indexBuildingTxt = PopupParts::Find<Label>(*root, "IndexBuildingTxt");
  _overLoadStatus = PopupParts::Find<GameObject>(*root, "OverLoadStatus");
  _normalStatus = PopupParts::Find<GameObject>(*root, "NormalStatus");
  _goodStatus = PopupParts::Find<GameObject>(*root, "GoodStatus");
  _maxObj = PopupParts::Find<GameObject>(*root, "MaxObj");
}

void TicketBuildingUI::FillRow() {
  _currentLevel = GameDataManager::GetLevelEntranceTicket(indexBuilding);
  const std::string rate = OneDecimal(EconomyManager::GetClientAttendedInTimeTicketEntrance(indexBuilding));
  if (LocalizedText* t = _userAttendedInfo.Get()) t->SetKey("client_attack_to#" + rate + "/min");
  ShowLevelText();
  // Booths are counted from 0 and shown from 1, so index 0 reads "01".
  if (Label* t = _indexBuildingTxt.Get()) t->SetText("0" + std::to_string(indexBuilding + 1));
  // The row shows a good line until the next queue message, when SetQueue chooses the mark;
  // amountUserInQueue is not changed here.
  if (GameObject* g = _goodStatus.Get()) g->SetActive(true);
  if (GameObject* g = _normalStatus.Get()) g->SetActive(false);
  if (GameObject* g = _overLoadStatus.Get()) g->SetActive(false);
  RepaintUpgradeButton();
}

// Stored levels count from 0: level 0 gives "level#1".
void TicketBuildingUI::ShowLevelText() {
  if (LocalizedText* t = _levelBuildingTxt.Get()) t->SetKey("level#" + std::to_string(_currentLevel + 1));
}

// The last authored level is the maximum; a stored level past it (data shortened) counts as the maximum.
bool TicketBuildingUI::AtMax() const { return _currentLevel >= ticketBuildingDataData.MaxLevel - 1; }

// Keeps the cost in _curCost for UpgradeTimeTicket. With a MaxLevel of 50, stored level 49 is the
// maximum, and the button is then painted with no price in place of the cost.
void TicketBuildingUI::RepaintUpgradeButton() {
  _curCost = EconomyManager::CalculatorCostTicketEntrance(indexBuilding).value_or(0.0);
  const bool atMax = AtMax();
  if (atMax) ShowLevelText();
  PopupParts::PaintPricedButton(_upgradeBtn.Get(), _upgradePriceTxt.Get(), _maxObj.Get(), _upgradePriceInfoTxt.Get(),
                                atMax ? std::nullopt : std::optional<double>(_curCost),
                                EconomyManager::ConvertToFormatCurrency(_curCost));
}

void TicketBuildingUI::UpgradeTimeTicket() {
  // Played before the tests, so a refused tap is heard too.
  if (AudioManager* audio = AudioManager::Instance()) audio->PlayAudioSound(kClickSound);
  // Money equal to the cost is enough.
  if (GameDataManager::totalMoney() < _curCost || AtMax()) return;
  // Copied before the level changes: a repaint during the steps below would put the next level's
  // price into _curCost, and that sum would be charged.
  const double cost = _curCost;
  ++_currentLevel;
  // Stored before the rate and the duration are read, so both are those of the new level.
  GameDataManager::SetLevelEntranceTicket(indexBuilding, _currentLevel);
  const std::string rate = OneDecimal(EconomyManager::GetClientAttendedInTimeTicketEntrance(indexBuilding));
  if (LocalizedText* t = _userAttendedInfo.Get()) t->SetKey("client_attack_to#" + rate + "/min");
  ShowLevelText();
  // Paid after the new level is stored, so a repaint set off by the money event prices the level
  // after it.
  GameDataManager::SetTotalMoney(GameDataManager::totalMoney() - cost);
  SendDurationTicketEntrance();
  // The highest level among the booths, the new one included: with levels 3, 5 and 2 and the last
  // raised to 3, it is 5.
  int highest = 0;
  for (int i = 0; i < GameDataManager::currentAmountEntranceTicket(); ++i)
    highest = std::max(highest, GameDataManager::GetLevelEntranceTicket(i));
  // The quest level follows the booth's level upwards, so a level already recorded is not
  // announced again. The message carries the highest level of the booths, which need not be this
  // one's.
  if (GameDataManager::GetLevelQuestEntranceTicket(indexBuilding) < _currentLevel) {
    GameDataManager::SetLevelQuestEntranceTicket(indexBuilding, _currentLevel);
    MessageBus::Current().Send("ENTRANCE_TICKETSLEVEL_HIGHEST_TICKET", highest);
  }
}

// Runs one second after InitData and on each upgrade; the index and the duration both travel as
// text.
void TicketBuildingUI::SendDurationTicketEntrance() {
  StringMap payload{{"indexBuilding", std::to_string(indexBuilding)},
                    {"duration", DefaultDecimal(EconomyManager::GetTimeCheckInTicketEntrance(indexBuilding))}};
  MessageBus::Current().Send(ConstString::UpgradeEntrance, payload);
}

void TicketBuildingUI::SetQueue(int visitors) {
  const int maxQueue = GameDataManager::Assets().ticketBuildingData->maxQueue;
  // With a maxQueue of 20, a line of 10 is 50 percent. The test keeps a maxQueue of 0 from being
  // divided by.
  const float p = maxQueue > 0 ? static_cast<float>(visitors) * 100.f / static_cast<float>(maxQueue) : 0.f;
  if (maxQueue <= 0) Log::Error("Entrance data: maxQueue is {}; every line shows as good", maxQueue);
  // Tested from the top down, so exactly one of the three states holds, and a line right at a
  // bound takes the worse mark.
  const bool overload = p >= kOverloadPercent;
  const bool normal = !overload && p >= kNormalPercent;
  if (GameObject* g = _goodStatus.Get()) g->SetActive(!overload && !normal);
  if (GameObject* g = _normalStatus.Get()) g->SetActive(normal);
  if (GameObject* g = _overLoadStatus.Get()) g->SetActive(overload);
  if (Label* t = _peopleInQueueTxt.Get()) t->SetText(std::to_string(visitors));
  // Set before the message goes out, so its listeners read the new count; the Stats tab adds up
  // this field in its poll.
  amountUserInQueue = visitors;
  MessageBus::Current().Send(ConstString::CheckAdsFreeCheckIn);
}

}  // namespace cretacea
