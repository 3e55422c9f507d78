// The short stats panel: its toggle, its refresh while shown and the parking income on every car.
#include "ui/ShortStatsInfoPopup.h"

#include "constructions/GameInParkData.h"
#include "core/Common.h"
#include "core/ConstString.h"
#include "core/EconomyManager.h"
#include "core/GameDataManager.h"
#include "platform/bus/MessageBus.h"
#include "platform/log/Log.h"
#include "platform/object/GameObject.h"
#include "platform/time/Time.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"

#include <string>

namespace cretacea {
namespace {

// Keeps a panel of three per-minute incomes current. Awake subscribes to the bus and resolves the
// widgets; the toggle message and the background button change _isShowStats together with the
// group's visibility, and while the flag is set Update rewrites all the figures about once a
// second. Car messages rewrite the parking figure at once, even while the panel is hidden. A
// missing widget is logged in Awake and skipped afterwards.
template <class T>
Ref<T> Find(GameObject* root, const std::string& name) {
  GameObject* go = root->FindChildByName(name);
  T* c = go ? go->GetComponent<T>() : nullptr;
  if (!c) Log::Error("The short stats have no \"{}\"", name);
  return Ref<T>(c);
}

void SetText(const Ref<Label>& label, double amount) {
  if (Label* l = label.Get()) l->SetText(EconomyManager::ConvertToFormatCurrency(amount) + "/min");
}

}  // namespace

void ShortStatsInfoPopup::Awake() {
  MessageBus& bus = MessageBus::Current();
  bus.AddListener(ConstString::OpenShortStats, [this](const Message&) { SetStateShortStats(); }, Id());
  bus.AddListener(ConstString::CarIn, [this](const Message&) { WriteParking(); }, Id());
  bus.AddListener(ConstString::CarOut, [this](const Message&) { WriteParking(); }, Id());
  GameObject* root = gameObject();
  // The group is a plain object and not a component, so it is looked up directly instead of
  // through Find.
  if (!_popupGroup) _popupGroup = Ref<GameObject>(root->FindChildByName("PopupGroup"));
  if (!_popupGroup) Log::Error("The short stats have no \"PopupGroup\"");
  if (!_bgEventBtn) _bgEventBtn = Find<Button>(root, "BgEvent");
  if (!_parkingIncomeTxt) _parkingIncomeTxt = Find<Label>(root, "ParkingIncomeTxt");
  if (!_EntranceTicketTxt) _EntranceTicketTxt = Find<Label>(root, "EntranceTicketIncomeTxt");
  if (!_AttractionTxt) _AttractionTxt = Find<Label>(root, "AttractionsIncomeTxt");
  if (Button* bg = _bgEventBtn.Get()) {
    // The listener holds a handle instead of `this`, so a tap that comes after the panel is
    // destroyed finds null and returns.
    Ref<ShortStatsInfoPopup> self(this);
    bg->AddListener([self] {
      ShortStatsInfoPopup* p = self.Get();
      if (!p) return;
      if (GameObject* g = p->_popupGroup.Get()) g->SetActive(false);
      // The flag has to follow the group's visibility; left set, the next toggle would hide a
      // panel that is already hidden.
      p->_isShowStats = false;
    });
  }
}

void ShortStatsInfoPopup::SetStateShortStats() {
  GameObject* group = _popupGroup.Get();
  if (_isShowStats) {
    if (group) group->SetActive(false);
  } else {
    if (group) group->SetActive(true);
    // Written at once, since the countdown in Update may still have up to a second to run.
    WriteIncomes();
  }
  _isShowStats = !_isShowStats;
}

void ShortStatsInfoPopup::Update() {
  if (!_isShowStats) return;
  // The countdown stands still while the panel is hidden, so the first refresh after reopening can
  // come early. It restarts at a full second instead of carrying the remainder over, so a long
  // frame causes one refresh and not several.
  _timeUpdateShortStats -= Time::deltaTime();
  if (_timeUpdateShortStats <= 0.f) {
    _timeUpdateShortStats = 1.f;
    WriteIncomes();
  }
}

void ShortStatsInfoPopup::WriteParking() {
  SetText(_parkingIncomeTxt, EconomyManager::CalculatorIncomeCarParking() * Common::AmountCarOccupied);
}

void ShortStatsInfoPopup::WriteIncomes() {
  WriteParking();
  SetText(_EntranceTicketTxt, EconomyManager::CalculatorIncomeEntranceTicket() * EconomyManager::CalculatorTotalVisitorInMin());
  // Summed anew on each refresh, so attractions that have become active since the last one are
  // included; with none active the amount is 0.
  double attractions = 0;
  for (const GameInParkData* d : GameDataManager::GetListGameInParkActive())
    attractions += EconomyManager::CalculatorIncomeGameInParkInMinutes(*d);
  SetText(_AttractionTxt, attractions);
}

}  // namespace cretacea
