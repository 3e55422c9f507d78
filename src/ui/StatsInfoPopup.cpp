// The Stats tab: its figures, the two load polls and the attraction rows.
#include "ui/StatsInfoPopup.h"

#include "constructions/CarParkContent.h"
#include "constructions/GameInParkData.h"
#include "constructions/ListTicketBuildingData.h"
#include "core/Common.h"
#include "core/ConstString.h"
#include "core/EconomyManager.h"
#include "core/GameDataAssets.h"
#include "core/GameDataManager.h"
#include "platform/invoke/MethodRegistry.h"
#include "platform/log/Log.h"
#include "platform/object/GameObject.h"
#include "platform/object/Transform.h"
#include "platform/resources/Resources.h"
#include "platform/scene/World.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"
#include "ui/GameInParkStatsUI.h"
#include "ui/TicketBuildingUI.h"
#include "ui/PopupParts.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <optional>

namespace cretacea {

// Fills the park manager's Stats tab and keeps its load figures current. Awake resolves the labels
// and images; Start makes one row per built attraction and starts two polls by method name, which
// is why both poll methods are registered here. InitTab writes the figures afresh whenever the tab
// is chosen and follows the car messages until DisableTab. The queue total is the sum of the
// counts held by the booth rows, so the list of those rows has to be current before a poll is of
// use.
REGISTER_METHOD(StatsInfoPopup, UpdateStateQueueStats);
REGISTER_METHOD(StatsInfoPopup, UpdateStateFreeParkingStats);

namespace {

// AddRow uses this gap for the row position and for the content height, so the two stay in step.
constexpr float kRowGap = 12.f;

// A missing object and a missing component end in the same error and an empty reference.
template <class T>
Ref<T> Find(GameObject* root, const std::string& name) {
  GameObject* go = root->FindChildByName(name);
  T* c = go ? go->GetComponent<T>() : nullptr;
  if (!c) Log::Error("The Stats tab has no \"{}\"", name);
  return Ref<T>(c);
}

std::string Money(double amount, const std::string& suffix) {
  return Common::iconMoney + EconomyManager::ConvertToFormatCurrency(amount) + suffix;
}

constexpr Vec4 Rgba(int r, int g, int b) { return Vec4(r / 255.f, g / 255.f, b / 255.f, 1.f); }

}  // namespace

// A bound belongs to the higher band: 70 gives red, 69.9 and 30 give orange, 29.9 gives blue. NaN
// needs its own test because every ordered comparison with it is false and it would fall through
// to blue; infinity passes the first bound by itself.
Vec4 StatsInfoPopup::LoadColour(double percent) {
  if (std::isnan(percent) || percent >= 70.0) return Rgba(243, 57, 8);
  if (percent >= 30.0) return Rgba(243, 139, 9);
  return Rgba(0, 93, 200);
}

// References that are already set are kept; the search by name fills just the empty ones. A failed
// search is logged and leaves the reference empty, and the other figures are still written.
void StatsInfoPopup::Awake() {
  GameObject* root = gameObject();
  if (!_popupGroup) _popupGroup = Ref<GameObject>(root->FindChildByName("StatsPopupGroup"));
  if (!_popupGroup) Log::Error("The Stats tab has no \"StatsPopupGroup\"");
  if (!_attractionRideEarningsTxt) _attractionRideEarningsTxt = Find<Label>(root, "AttractionEarningsTxt");
  if (!_entranceFeeEarningsTxt) _entranceFeeEarningsTxt = Find<Label>(root, "EntranceFeeEarningsTxt");
  if (!_parkingSpaceEarningsTxt) _parkingSpaceEarningsTxt = Find<Label>(root, "ParkingSpaceEarningsTxt");
  if (!_visitorRateTxt) _visitorRateTxt = Find<Label>(root, "VisitorRateTxt");
  if (!_attractionRideCapacityTxt) _attractionRideCapacityTxt = Find<Label>(root, "AttractionRideCapacityTxt");
  if (!_queuesTxt) _queuesTxt = Find<Label>(root, "QueuesTxt");
  if (!_freeParkingSpacesTxt) _freeParkingSpacesTxt = Find<Label>(root, "FreeParkingSpacesTxt");
  if (!_bgQueuesImg) _bgQueuesImg = Find<Image>(root, "BgQueuesImg");
  if (!_bgFreeParkingSpacesImg) _bgFreeParkingSpacesImg = Find<Image>(root, "BgFreeParkingSpacesImg");
  if (!_parentGameInParkStats) _parentGameInParkStats = Ref<GameObject>(root->FindChildByName("ContentGameInParkStats"));
  if (!_parentGameInParkStats) Log::Error("The Stats tab has no \"ContentGameInParkStats\"");
}

void StatsInfoPopup::Start() {
  FindBoothRows();
  // The strings have to match the methods registered at the top, so a rename must change both.
  // Nothing in this class cancels the polls: they go on after DisableTab.
  InvokeRepeating("UpdateStateQueueStats", 0.1f, 1.f);
  InvokeRepeating("UpdateStateFreeParkingStats", 0.1f, 1.f);
  // Attractions built before this point get their rows here, in the order of the data list; later
  // ones come through the build message below and go to the end.
  for (const GameInParkData& d : GameDataManager::Assets().lstGameInParkData->lstGameInParkContentData)
    if (GameDataManager::IsGameBuilded(d.constructionType)) AddRow(d);
  MessageBus& bus = MessageBus::Current();
  bus.AddListener(
      "ENTRANCE_TICKETS_UPGRADE_BUILD_NEW_TICKET_SUCCESS", [this](const Message&) { FindBoothRows(); }, Id());
  bus.AddListener(
      ConstString::BuildNewConstruction,
      [this](const Message& m) {
        // The message may carry no kind, or a kind without attraction data; both leave d null and
        // end in the log.
        std::optional<ConstructionType> type = m.Get<ConstructionType>();
        const GameInParkData* d = type ? GameDataManager::GetGameInParkDataFromConstructionType(*type) : nullptr;
        if (!d) {
          Log::Error("\"BuildNewConstruction\" for a kind without attraction data; no stats row");
          return;
        }
        AddRow(*d);
      },
      Id());
}

void StatsInfoPopup::FindBoothRows() {
  // Starts from an empty list, since a booth kept from an earlier search would be entered twice
  // and its visitors counted double in the queue total.
  _lstTicketBuilding.clear();
  for (TicketBuildingUI* row : World::Current().FindObjectsOfType<TicketBuildingUI>(true))
    _lstTicketBuilding.emplace_back(row);
}

void StatsInfoPopup::AddRow(const GameInParkData& data) {
  // One row per attraction, whatever repeats the build message.
  for (const Ref<GameInParkStatsUI>& r : _rows)
    if (GameInParkStatsUI* row = r.Get(); row && row->_gameInParkData.constructionType == data.constructionType) return;
  GameObject* parent = _parentGameInParkStats.Get();
  if (!parent) return;
  GameObject* go = Resources::Instantiate(GameInParkStatsUI::kTemplatePath);
  if (!go) {
    Log::Error("No row template \"{}\"; the attraction has no stats row", GameInParkStatsUI::kTemplatePath);
    return;
  }
  go->transform()->SetParent(parent->transform(), false);
  go->transform()->SetAsLastSibling();
  go->transform()->SetLocalScale(Vec3(1.f, 1.f, 0.f));
  // The new row is already a child here, so the count includes it and the last index is its own.
  // Every child of the parent counts, so one that is no row would shift the rows by a place.
  const int index = static_cast<int>(parent->transform()->childCount()) - 1;
  auto* rect = go->GetComponent<RectTransform>();
  // Each row sits one row height plus the gap lower than the one before: with a height of 100, the
  // third row (index 2) goes to y = -224.
  if (rect) rect->SetAnchoredPosition(Vec2(0.f, -static_cast<float>(index) * (rect->sizeDelta().y + kRowGap)));
  // The height covers all rows with their gaps, 336 for three rows of height 100; the width is
  // kept.
  if (auto* content = parent->GetComponent<RectTransform>(); content && rect)
    content->SetSizeDelta(Vec2(content->sizeDelta().x, static_cast<float>(index + 1) * (rect->sizeDelta().y + kRowGap)));
  auto* row = go->GetComponent<GameInParkStatsUI>();
  if (!row) row = go->AddComponent<GameInParkStatsUI>();
  row->InitData(data);
  _rows.emplace_back(row);
}

void StatsInfoPopup::InitTab() {
  // Both calls come before the first figure is read, so whatever they bring up to date is already
  // in the texts below.
  if (EconomyManager* economy = EconomyManager::Instance()) economy->CallbackUpgradeTicket();
  MessageBus::Current().Send(ConstString::UpdateStatusProfit);
  if (GameObject* g = _popupGroup.Get()) g->SetActive(true);
  FindBoothRows();

  PopupParts::SetText(_attractionRideEarningsTxt, Money(EconomyManager::CalculatorIncomeAllGameInPark(), " / MIN"));
  PopupParts::SetText(_entranceFeeEarningsTxt,
          Money(EconomyManager::CalculatorIncomeEntranceTicket() * EconomyManager::CalculatorTotalVisitorInMin(), " / MIN"));
  WriteParking();
  const auto& rates = GameDataManager::Assets().carParkContent->lstCarEntranceDataUpgrade;
  // Past the last car-park level the last rate applies, as for the car spawner.
  int carsPerMinute = 0;
  if (!rates.empty()) {
    // With five rates, level 7 is clamped to index 4 and a negative level to 0. The test for an
    // empty list has to come first: the upper bound would be -1, below the lower one, which
    // std::clamp does not allow.
    const int level = std::clamp(GameDataManager::currentLevelParkSpacing(), 0, static_cast<int>(rates.size()) - 1);
    carsPerMinute = rates[static_cast<std::size_t>(level)];
  }
  PopupParts::SetText(_visitorRateTxt, std::to_string(2 * carsPerMinute) + " / MIN");
  int seats = 0;
  for (const GameInParkData* d : GameDataManager::GetListGameInParkActive())
    seats += GameDataManager::GetAmountSeatConstruction(d->constructionType);
  PopupParts::SetText(_attractionRideCapacityTxt, std::to_string(seats));
  // Written at once, so a newly opened tab does not wait for the next poll.
  UpdateStateQueueStats();
  UpdateStateFreeParkingStats();

  // InitTab also runs when the open tab is chosen again; this test keeps the car messages from
  // being registered twice.
  if (_carListeners.empty()) {
    MessageBus& bus = MessageBus::Current();
    for (const std::string& name : {ConstString::CarIn, ConstString::CarOut})
      _carListeners.push_back(bus.AddListener(name, [this](const Message&) {
        WriteParking();
        UpdateStateFreeParkingStats();
      }, Id()));
  }
}

// May run while the tab is not open: the list is then empty and nothing is removed. The listeners
// from Start stay, so attractions built meanwhile still get their rows.
void StatsInfoPopup::DisableTab() {
  if (GameObject* g = _popupGroup.Get()) g->SetActive(false);
  for (ListenerId id : _carListeners) MessageBus::Current().RemoveListener(id);
  _carListeners.clear();
}

void StatsInfoPopup::WriteParking() {
  PopupParts::SetText(_parkingSpaceEarningsTxt,
          Money(EconomyManager::CalculatorIncomeCarParking() * Common::AmountCarOccupied, " / MIN"));
}

// Adds up the counts that TicketBuildingUI::SetQueue leaves in the rows; a row that is gone since
// the last search is skipped.
void StatsInfoPopup::UpdateStateQueueStats() {
  int total = 0;
  for (const Ref<TicketBuildingUI>& r : _lstTicketBuilding)
    if (TicketBuildingUI* row = r.Get()) total += row->amountUserInQueue;
  _totalUserInQueueTicketEntrance = total;
  // The cast makes the product a double. With a maxQueue of 10 and 3 booths, 12 waiting visitors
  // are 40 percent, which is orange.
  const double capacity = static_cast<double>(GameDataManager::Assets().ticketBuildingData->maxQueue) *
                          GameDataManager::currentAmountEntranceTicket();
  // No booth counted: 0 / 0, which reads as full.
  const double p = capacity > 0 ? total * 100.0 / capacity : (total > 0 ? INFINITY : NAN);
  if (Image* bg = _bgQueuesImg.Get()) bg->color = LoadColour(p);
  PopupParts::SetText(_queuesTxt, std::to_string(total));
}

// The colour follows the occupied share and the text the free count: with 15 of 20 spaces taken,
// the load is 75 percent and the text reads 5.
void StatsInfoPopup::UpdateStateFreeParkingStats() {
  const int spaces = GameDataManager::GetAmountCarSpacing();
  const int occupied = Common::AmountCarOccupied;
  const double p = spaces > 0 ? occupied * 100.0 / spaces : (occupied > 0 ? INFINITY : NAN);
  if (Image* bg = _bgFreeParkingSpacesImg.Get()) bg->color = LoadColour(p);
  PopupParts::SetText(_freeParkingSpacesTxt, std::to_string(spaces - occupied));
}

}  // namespace cretacea
