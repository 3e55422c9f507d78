// The entrance popup and the making of its booth rows.
#include "ui/EntranceTicketInfoPopup.h"

#include "constructions/EntranceTicketsUpgrade.h"
#include "core/ConstString.h"
#include "core/EconomyManager.h"
#include "core/GameDataAssets.h"
#include "core/GameDataManager.h"
#include "platform/log/Log.h"
#include "platform/object/GameObject.h"
#include "platform/object/Transform.h"
#include "platform/resources/Resources.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"
#include "ui/GamePlayUI.h"
#include "ui/PopupParts.h"
#include "ui/TicketBuildingUI.h"

#include <cstdio>
#include <optional>

namespace cretacea {
namespace {

// Shows the entrance figures, keeps a stacked list of booth rows and sells the next booth. The
// saved booth count is also the index of the next booth to build: with 3 built, entry 3 is priced,
// bought and given a row. Start makes the rows of the booths already built, and BuildNewTicket
// adds one per purchase. While the popup is open, the build message leads to BuildNewTicket, and
// the base class calls RepaintButtons on money changes.
constexpr float kRowGap = 12.f;

// Gives a reference into the loaded assets, not a copy; ticketBuildingData must be set before this
// is called.
const ListTicketBuildingData& Booths() { return *GameDataManager::Assets().ticketBuildingData; }

}  // namespace

void EntranceTicketInfoPopup::Awake() {
  GameObject* root = gameObject();
  ConstructionPopupBase::Awake();
  _parentListTicket = PopupParts::Find<GameObject>(*root, "ContentUpgradeEntranceTicket");
  _ticketPriceTxt = PopupParts::Find<Label>(*root, "TicketPriceTxt");
  _entranceTicketTxt = PopupParts::Find<Label>(*root, "EntranceTicketsTxt");
  _visitorTxt = PopupParts::Find<Label>(*root, "VisitorTxt");
  _buildingInfoTxt = PopupParts::Find<GameObject>(*root, "BuildingInfoTxt");
  _buildingPriceTxt = PopupParts::Find<Label>(*root, "BuildPriceTxt");
  _BuildingBtn = PopupParts::Find<Button>(*root, "BuildingBtn");
  _BuildingImg = PopupParts::Find<Image>(*root, "BuildingBtn");
  _maxBuildPrice = PopupParts::Find<GameObject>(*root, "MaxBuildPrice");
}

void EntranceTicketInfoPopup::Start() {
  ConstructionPopupBase::Start();
  const int count = GameDataManager::currentAmountEntranceTicket();
  // A saved count larger than the booth list does no harm to the loop: each index past the end is
  // logged and skipped by CreateTicketRow.
  for (int i = 0; i < count; ++i) CreateTicketRow(i);
}

TicketBuildingUI* EntranceTicketInfoPopup::CreateTicketRow(int index) {
  const auto& booths = Booths().lstTicketBuilding;
  if (index < 0 || index >= static_cast<int>(booths.size())) {
    Log::Error("Entrance data has no booth {} (it lists {}); no row made", index, booths.size());
    return nullptr;
  }
  GameObject* parent = _parentListTicket.Get();
  if (!parent) return nullptr;
  GameObject* go = Resources::Instantiate(TicketBuildingUI::kTemplatePath);
  if (!go) return nullptr;
  go->transform()->SetParent(parent->transform(), false);
  go->transform()->SetSiblingIndex(index);
  go->transform()->SetLocalScale(Vec3(1.f, 1.f, 0.f));
  // The rows stack down the list in booth order; the list grows to hold them, so it scrolls to the last.
  if (auto* rect = go->GetComponent<RectTransform>()) {
    // With a row 100 high the step is 112, so row 2 sits at y = -224 and the list needs a height
    // of 336.
    const float step = rect->sizeDelta().y + kRowGap;
    rect->SetAnchoredPosition(Vec2(0.f, -static_cast<float>(index) * step));
    if (auto* list = parent->GetComponent<RectTransform>()) {
      const float needed = static_cast<float>(index + 1) * step;
      // The list is made taller when needed and is not shrunk; its width stays as it was.
      if (list->sizeDelta().y < needed) list->SetSizeDelta(Vec2(list->sizeDelta().x, needed));
    }
  }
  auto* row = go->GetComponent<TicketBuildingUI>();
  // A template without the row component gets one here, so the binding below has a row to work on.
  if (!row) row = go->AddComponent<TicketBuildingUI>();
  row->indexBuilding = index;
  row->InitData(booths[static_cast<std::size_t>(index)]);
  if (GamePlayUI* hud = GamePlayUI::Instance()) hud->lstTicketBuildingUI.push_back(Ref<TicketBuildingUI>(row));
  return row;
}

bool EntranceTicketInfoPopup::IsOwnType(ConstructionType type) const {
  return type == ConstructionType::ENTRANCE_TICKETS;
}

void EntranceTicketInfoPopup::FillTexts() {
  if (Label* t = _ticketPriceTxt.Get())
    t->SetText(EconomyManager::ConvertToFormatCurrency(EconomyManager::CalculatorIncomeEntranceTicket()));
  ShowBoothCount(GameDataManager::currentAmountEntranceTicket());
  ShowVisitors();
}

void EntranceTicketInfoPopup::ShowBoothCount(int count) {
  // The second number is the allowed maximum, not the length of the booth list: 3 built of 8
  // allowed reads "3/8".
  if (Label* t = _entranceTicketTxt.Get())
    t->SetText(std::to_string(count) + "/" + std::to_string(Booths().maxLineTicketEntrance));
}

void EntranceTicketInfoPopup::ShowVisitors() {
  char buf[32];
  // The format drops trailing zeros and keeps six significant digits: 12.5 gives "12.5/min" and 12
  // gives "12/min".
  std::snprintf(buf, sizeof buf, "%g", static_cast<double>(EconomyManager::CalculatorTotalVisitorInMin()));
  if (Label* t = _visitorTxt.Get()) t->SetText(std::string(buf) + "/min");
}

void EntranceTicketInfoPopup::RepaintButtons() {
  const auto& data = Booths();
  const int count = GameDataManager::currentAmountEntranceTicket();
  // At or past the last booth the data allows (or the last it lists) the build is at its maximum.
  const bool atMax = count >= data.maxLineTicketEntrance || count >= static_cast<int>(data.lstTicketBuilding.size());
  // Stays empty at the maximum, where count may lie past the end of the list and must not be used
  // as an index.
  std::optional<double> price;
  if (!atMax) price = data.lstTicketBuilding[static_cast<std::size_t>(count)].PriceBuild;
  PopupParts::PaintPricedButton(_BuildingBtn.Get(), _buildingPriceTxt.Get(), _maxBuildPrice.Get(), _buildingInfoTxt.Get(),
                                price, price ? EconomyManager::ConvertToFormatCurrency(*price) : "");
}

void EntranceTicketInfoPopup::AddUpgradeListeners() {
  ListenWhileOpen(ConstString::UpgradeEntrance, [this](const Message&) { ShowVisitors(); });
  ListenWhileOpen(EntranceTicketsUpgrade::kBuildNewTicket, [this](const Message&) { BuildNewTicket(); });
}

void EntranceTicketInfoPopup::BuildNewTicket() {
  const auto& data = Booths();
  const int count = GameDataManager::currentAmountEntranceTicket();
  // The limits are tested again here because the build arrives as a message, whatever the button
  // shows.
  if (count >= data.maxLineTicketEntrance || count >= static_cast<int>(data.lstTicketBuilding.size())) return;
  const double price = data.lstTicketBuilding[static_cast<std::size_t>(count)].PriceBuild;
  // Money equal to the price is enough.
  if (GameDataManager::totalMoney() < price) return;
  // The count is saved before the money changes because RepaintButtons reads it on the
  // money-change message; in the other order a repaint could price the booth just bought.
  GameDataManager::SetCurrentAmountEntranceTicket(count + 1);
  GameDataManager::SetTotalMoney(GameDataManager::totalMoney() - price);
  // The old count is the index of the new booth: with 3 built before, row 3 is added and the label
  // below shows 4.
  CreateTicketRow(count);
  ShowVisitors();
  MessageBus::Current().Send(kBuildNewTicketSuccess);
  ShowBoothCount(count + 1);
  // The quest mark holds the highest count announced so far, so a count reached before sends no
  // second quest message. The message carries the index of the new booth, one less than the saved
  // mark.
  if (GameDataManager::currentAmountEntranceTicketQuest() < count + 1) {
    GameDataManager::SetCurrentAmountEntranceTicketQuest(count + 1);
    MessageBus::Current().Send(kBuildNewTicketQuest, count);
  }
}

}  // namespace cretacea
