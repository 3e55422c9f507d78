// A Stats-tab row: one built attraction's figures from the economy rules.
#include "ui/GameInParkStatsUI.h"

#include "core/Common.h"
#include "core/ConstString.h"
#include "core/EconomyManager.h"
#include "core/GameDataAssets.h"
#include "core/GameDataManager.h"
#include "core/SpriteManager.h"
#include "platform/bus/MessageBus.h"
#include "platform/localization/Localization.h"
#include "platform/log/Log.h"
#include "platform/object/GameObject.h"
#include "platform/scene/World.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/LocalizedText.h"
#include "ui/ThemeParkManagerInfoPopup.h"
#include "ui/PopupParts.h"

#include <charconv>
#include <cstddef>
#include <system_error>

namespace cretacea {
namespace {

// Fills one attraction row from a stored copy of its data. InitData takes the copy, finds the
// child widgets, wires the tap and paints once; after that, bus messages drive the repaints, Init
// for all the figures and SetStatus for the mark alone. Both read the stored copy, so InitData has
// to run first. A required child that is absent is logged and leaves a null Ref.
template <class T>
Ref<T> Child(GameObject* root, const std::string& name) {
  GameObject* go = root->FindChildByName(name);
  T* c = go ? go->GetComponent<T>() : nullptr;
  if (!c) Log::Error("The stats row has no \"{}\"", name);
  return Ref<T>(c);
}

std::string Money(double amount, const std::string& suffix) {
  return Common::iconMoney + EconomyManager::ConvertToFormatCurrency(amount) + suffix;
}

// Gives the shortest digits that read back as the same float, without trailing zeros: 12.5 becomes
// "12.5" and 3 becomes "3".
std::string PlainFloat(float value) {
  char buf[64];
  auto [end, ec] = std::to_chars(buf, buf + sizeof buf, value);
  return ec == std::errc() ? std::string(buf, end) : "0";
}

}  // namespace

void GameInParkStatsUI::InitData(const GameInParkData& data) {
  _gameInParkData = data;
  GameObject* root = gameObject();
  _levelTxt = Child<Label>(root, "LevelTxt");
  _iconImg = Child<Image>(root, "Icon");
  _bg = Child<Button>(root, "Bg");
  _titleTxt = Child<Label>(root, "TitleTxt");
  // Looked up without Child, so a row lacking this label logs no error.
  if (GameObject* c = root->FindChildByName("ContentTxt")) _contentTxt = Ref<Label>(c->GetComponent<Label>());
  _valueTxt = Child<Label>(root, "ValueTxt");
  _profitTxt = Child<Label>(root, "ProfitTxt");
  _capacityTxt = Child<Label>(root, "CapacityTxt");
  _statusProfitTxt = Child<Label>(root, "StatusProfitTxt");
  _themeParkManager = Ref<ThemeParkManagerInfoPopup>(World::Current().FindObjectOfType<ThemeParkManagerInfoPopup>(true));
  if (Button* b = _bg.Get()) {
    // The handler goes through a Ref and tests it at each tap, so it does nothing once the row can
    // no longer be reached.
    Ref<GameInParkStatsUI> self(this);
    b->AddListener([self] {
      if (GameInParkStatsUI* row = self.Get()) row->OpenConstruction();
    });
  }
  Init();
  MessageBus& bus = MessageBus::Current();
  // The message name starts with the attraction's own type, so an upgrade of another attraction
  // does not repaint this row.
  bus.AddListener(
      ToString(data.constructionType) + "_UPGRADE_TICKET_PRICE_SUCCESS", [this](const Message&) { Init(); }, Id());
  bus.AddListener(ConstString::UpdateStatusProfit, [this](const Message&) { SetStatus(); }, Id());
}

void GameInParkStatsUI::Init() {
  const GameInParkData& d = _gameInParkData;
  // The stored level counts from zero and the label from one: level 0 reads "1".
  PopupParts::SetText(_levelTxt, std::to_string(GameDataManager::GetLevelTicketPriceGame(d.constructionType) + 1));
  if (Label* t = _titleTxt.Get()) {
    // Init runs again after each upgrade, so an existing LocalizedText is reused and one is added
    // only when there is none.
    auto* text = t->gameObject()->GetComponent<LocalizedText>();
    if (!text) text = t->gameObject()->AddComponent<LocalizedText>();
    text->SetKey(d.titleContent);
  }
  PopupParts::SetText(_valueTxt, Money(EconomyManager::CalculatorIncomeGameInPark(d), ""));
  PopupParts::SetText(_profitTxt, Money(EconomyManager::CalculatorIncomeGameInParkInMinutes(d), "/min"));
  PopupParts::SetText(_capacityTxt, "<sprite=0>" + PlainFloat(EconomyManager::GetCapacityConstruction(d)) + "/min");
  if (Image* icon = _iconImg.Get()) {
    const auto& games = GameDataManager::Assets().lstGameInParkData->lstGameInParkContentData;
    // The icon list is read by the attraction's position in the game list. With no match k stays 0
    // and the first icon is used; past the end of the icon list the sprite is left as it was.
    std::size_t k = 0;
    for (std::size_t i = 0; i < games.size(); ++i)
      if (games[i].constructionType == d.constructionType) {
        k = i;
        break;
      }
    if (SpriteManager* sprites = SpriteManager::Instance(); sprites && k < sprites->lstIconNewGameUi.size())
      icon->SetSprite(sprites->lstIconNewGameUi[k]);
  }
  SetStatus();
}

void GameInParkStatsUI::SetStatus() {
  _statusKey = EconomyManager::GetStateGameInParkStats(_gameInParkData);
  // An empty key means no mark: the label is cleared without a localization lookup.
  if (Label* l = _statusProfitTxt.Get()) l->SetText(_statusKey.empty() ? "" : Localization::Get(_statusKey));
}

void GameInParkStatsUI::OpenConstruction() {
  if (ThemeParkManagerInfoPopup* manager = _themeParkManager.Get()) manager->ClosePopup();
  MessageBus::Current().Send(ConstString::OpenPopupConstruction, _gameInParkData.constructionType);
}

}  // namespace cretacea
