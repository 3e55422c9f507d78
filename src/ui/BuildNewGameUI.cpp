// A Building-tab row: its painting against the islands owned and the money, and the build itself.
#include "ui/BuildNewGameUI.h"

#include "constructions/IslandData.h"
#include "core/AudioManager.h"
#include "core/CameraHandler.h"
#include "core/ConstString.h"
#include "core/EconomyManager.h"
#include "core/GameDataAssets.h"
#include "core/GameDataManager.h"
#include "core/Master.h"
#include "core/SpriteManager.h"
#include "platform/bus/MessageBus.h"
#include "platform/log/Log.h"
#include "platform/object/GameObject.h"
#include "platform/scene/World.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/LocalizedText.h"
#include "ui/GamePlayUI.h"
#include "ui/PaintPurchaseButton.h"
#include "ui/ThemeParkManagerInfoPopup.h"

#include <charconv>
#include <cstddef>
#include <memory>
#include <system_error>

namespace cretacea {
namespace {

// Runs one row of the build list, from its first painting to the purchase. InitData copies the
// row's data, finds its widgets and hooks up the button and the money message; Init then paints
// the row as owned, for sale or locked. Money changes repaint only the button, while a tap goes
// through CanBuild before anything is spent. On a type's first build the purchase also closes the
// manager popup, raises the click blocker and flies the camera to the section, and the park is
// told once, by whichever of arrival and timer comes first.
const std::string kBuildKey = "build";
const std::string kAvailablePrefix = "game_available-";

// A missing object or component is logged and gives an empty Ref, so later uses of these widgets
// check for null first.
template <class T>
Ref<T> Child(GameObject* root, const std::string& name) {
  GameObject* go = root->FindChildByName(name);
  T* c = go ? go->GetComponent<T>() : nullptr;
  if (!c) Log::Error("The build row \"{}\" has no \"{}\"", root->name(), name);
  return Ref<T>(c);
}

void Show(GameObject* go, bool on) {
  if (go) go->SetActive(on);
}
template <class T>
void Show(const Ref<T>& c, bool on) {
  if (T* p = c.Get()) p->gameObject()->SetActive(on);
}

// Reuses the label's LocalizedText if it has one. A locked row binds its description twice in
// Init, and the second key replaces the first.
void Bind(const Ref<Label>& label, const std::string& key) {
  Label* l = label.Get();
  if (!l) return;
  auto* text = l->gameObject()->GetComponent<LocalizedText>();
  if (!text) text = l->gameObject()->AddComponent<LocalizedText>();
  text->SetKey(key);
}

void PlayClick() {
  if (AudioManager* audio = AudioManager::Instance()) audio->PlayAudioSound("ui click");
}

void SetSprite(const Ref<Image>& image, const std::vector<std::string>* list, std::size_t index) {
  Image* img = image.Get();
  if (!img || !list) return;
  if (index >= list->size()) {
    Log::Warning("No row sprite {} (the list holds {})", index, list->size());
    return;
  }
  img->SetSprite((*list)[index]);
}

const std::vector<GameInParkData>& Games() {
  return GameDataManager::Assets().lstGameInParkData->lstGameInParkContentData;
}

// The position in the park's game list doubles as the index into the icon list, so both must keep
// the same order. A type that is not listed gets the first icon.
std::size_t IconIndex(ConstructionType type) {
  const auto& games = Games();
  for (std::size_t i = 0; i < games.size(); ++i)
    if (games[i].constructionType == type) return i;
  return 0;
}

}  // namespace

// A type without a section gives nullopt, and its first build is then announced without a camera
// flight.
std::optional<std::string> BuildNewGameUI::SectionObjectName(ConstructionType type) {
  switch (type) {
    case ConstructionType::BALLOON: return "Section 4 Collider";
    case ConstructionType::WHEEL: return "Section 3 Collider";
    case ConstructionType::GROUND_FERRIS: return "Section 2 Collider";
    case ConstructionType::CINEMA: return "Section 6 Collider";
    case ConstructionType::UpDownGame: return "Section 5 Collider";
    case ConstructionType::WATER_DINO: return "Section 9 Collider";
    default: return std::nullopt;
  }
}

double BuildNewGameUI::Price(const GameInParkData& data) {
  double value = 0;
  const std::string& text = data.priceBuilding;
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  // The whole text must be a number: "1500" gives 1500, while "1,500" stops at the comma and is
  // logged and read as 0.
  if (ec != std::errc() || end != text.data() + text.size()) {
    Log::Error("The build price \"{}\" of {} is no number; read as 0", text, ToString(data.constructionType));
    return 0;
  }
  return value;
}

bool BuildNewGameUI::IsAvailable(ConstructionType type) {
  for (const GameInParkData& d : GameDataManager::LstGameInParkAvailable)
    if (d.constructionType == type) return true;
  return false;
}

void BuildNewGameUI::InitData(const GameInParkData& data) {
  _isGameBuild = GameDataManager::IsGameBuilded(data.constructionType);
  gameInParkData = data;
  GameObject* root = gameObject();
  _iconImg = Child<Image>(root, "IconImg");
  _buildNewGameBtn = Child<Button>(root, "BuildNewGameBtn");
  _buildNewGameImg = Child<Image>(root, "BuildNewGameBtn");
  // Looked up without Child, so a row without this button logs no error.
  if (GameObject* visit = root->FindChildByName("VisitBtn")) _visitBtn = Ref<Button>(visit->GetComponent<Button>());
  _titleTxt = Child<Label>(root, "TitleTxt");
  _descriptionTxt = Child<Label>(root, "ContentTxt");
  _buildTxt = Child<Label>(root, "BuildTxt");
  _priceTxt = Child<Label>(root, "PriceTxt");
  _bg = Child<Image>(root, "Bg");
  _iconBuyed = Ref<GameObject>(root->FindChildByName("IconBuyed"));
  _cameraHandler = Ref<CameraHandler>(World::Current().FindObjectOfType<CameraHandler>(true));
  if (Button* b = _buildNewGameBtn.Get()) {
    // The listener holds a Ref and checks it at the tap, in case the row is gone by then.
    Ref<BuildNewGameUI> self(this);
    b->AddListener([self] {
      if (BuildNewGameUI* row = self.Get()) row->BuildNewGame();
    });
  }
  Init();
  MessageBus::Current().AddListener(
      ConstString::EventTotalMoneyChange,
      [this](const Message&) {
        // Owned and locked rows ignore money changes, so the look Init gave them stays.
        if (Buyable()) SetupStateButtonBuildNewGame();
      },
      Id());
}

bool BuildNewGameUI::Buyable() const {
  const ConstructionType type = gameInParkData.constructionType;
  return type != ConstructionType::ROLLER_COASTER && !_isGameBuild && IsAvailable(type);
}

// Asks the game data again because _isGameBuild is this row's own copy, taken in InitData. The
// price is compared inclusively: 500 in hand buys a game costing 500.
bool BuildNewGameUI::CanBuild() const {
  return Buyable() && !GameDataManager::IsGameBuilded(gameInParkData.constructionType) &&
         GameDataManager::totalMoney() >= Price(gameInParkData);
}

void BuildNewGameUI::Init() {
  const ConstructionType type = gameInParkData.constructionType;
  Bind(_titleTxt, gameInParkData.titleContent);
  Bind(_descriptionTxt, gameInParkData.titleContent);
  Bind(_buildTxt, kBuildKey);
  SpriteManager* sprites = SpriteManager::Instance();
  const std::vector<std::string>* bgs = sprites ? &sprites->lstNewGameUiBg : nullptr;
  // The roller coaster is always painted as owned, whatever the game data says about it.
  if (type == ConstructionType::ROLLER_COASTER || _isGameBuild) {
    Show(_priceTxt, false);
    if (Button* b = _buildNewGameBtn.Get()) b->SetInteractable(false);
    Show(_buildNewGameBtn, false);
    SetSprite(_bg, bgs, 1);
    Show(_iconBuyed.Get(), true);
  } else if (IsAvailable(type)) {
    if (Label* price = _priceTxt.Get())
      price->SetText("<sprite=0>" + EconomyManager::ConvertToFormatCurrency(Price(gameInParkData)));
    SetSprite(_bg, bgs, 1);
    SetupStateButtonBuildNewGame();
  } else {
    Show(_priceTxt, false);
    Show(_buildNewGameBtn, false);
    SetSprite(_bg, bgs, 0);
    std::string island;
    // The first island whose list holds this type supplies the title that completes the
    // description's key; the search stops there.
    for (const IslandItem& item : GameDataManager::Assets().islandData->lstIslandData) {
      bool has = false;
      for (const GameInParkData& d : item.lstGameInParkAvailable) has = has || d.constructionType == type;
      if (has) {
        island = item.title;
        break;
      }
    }
    Bind(_descriptionTxt, kAvailablePrefix + island);
  }
  SetSprite(_iconImg, sprites ? &sprites->lstIconNewGameUi : nullptr, IconIndex(type));
}

// Touches only the button's state and tint, and does not ask whether the row is for sale; the
// money listener checks that before calling.
void BuildNewGameUI::SetupStateButtonBuildNewGame() {
  Button* b = _buildNewGameBtn.Get();
  Image* img = _buildNewGameImg.Get();
  if (!b || !img) return;
  const bool affordable = GameDataManager::totalMoney() >= Price(gameInParkData);
  b->SetInteractable(affordable);
  img->color = affordable ? kAffordableColor : kUnaffordableColor;
}

void BuildNewGameUI::BuildNewGame() {
  const ConstructionType type = gameInParkData.constructionType;
  // The button may have been tapped in the same frame as the money fell, or by a stale press.
  if (!CanBuild()) {
    Log::Warning("{} cannot be built now (built, locked or not affordable); the tap is ignored", ToString(type));
    SetupStateButtonBuildNewGame();
    return;
  }
  PlayClick();
  GameDataManager::SetStateBuildNewGame(type);
  // Set before the money is taken, so a money message arriving during SetTotalMoney finds the row
  // no longer buyable and leaves its button alone.
  _isGameBuild = true;
  Show(_priceTxt, false);
  if (Button* b = _buildNewGameBtn.Get()) b->SetInteractable(false);
  if (Image* img = _buildNewGameImg.Get()) img->color = kUnaffordableColor;
  GameDataManager::SetTotalMoney(GameDataManager::totalMoney() - Price(gameInParkData));
  Show(_iconBuyed.Get(), true);
  Show(_priceTxt, false);
  Show(_buildNewGameBtn, false);

  // Without the first-build flag the park is told at once, and the popup, blocker and camera are
  // left alone.
  if (!GameDataManager::GetIsFirstBuildConstruction(type)) {
    MessageBus::Current().Send(ConstString::BuildNewConstruction, type);
    return;
  }
  if (ThemeParkManagerInfoPopup* manager = World::Current().FindObjectOfType<ThemeParkManagerInfoPopup>(true))
    manager->ClosePopup();
  GamePlayUI* hud = GamePlayUI::Instance();
  if (hud)
    if (GameObject* blocker = hud->ignoreClick.Get()) blocker->SetActive(true);
  GameDataManager::SetIsFirstBuildConstruction(type);

  // The park hears of the build once: when the camera arrives, at once without a section to fly to,
  // and at the latest when the blocker goes.
  auto announced = std::make_shared<bool>(false);
  // The listener's ID is known only after AddListener returns, yet announce, which removes that
  // listener, must exist before it. Both therefore share the ID through this pointer.
  auto listener = std::make_shared<ListenerId>();
  Ref<BuildNewGameUI> self(this);
  auto announce = [announced, listener, type] {
    // The flag is set before the message goes out, so a second call, from the timer after the
    // camera's arrival for example, does nothing.
    if (*announced) return;
    *announced = true;
    MessageBus::Current().RemoveListener(*listener);
    MessageBus::Current().Send(ConstString::BuildNewConstruction, type);
  };
  *listener = MessageBus::Current().AddListener(
      kCameraArrived,
      [announce, type](const Message& m) {
        // The arrival message carries a construction type, so a flight for another type does not
        // announce this one.
        if (m.Get<ConstructionType>() == type) announce();
      },
      Id());
  GameObject* section = nullptr;
  if (auto name = SectionObjectName(type)) section = World::Current().Find(*name);
  CameraHandler* camera = _cameraHandler.Get();
  if (section && camera) {
    camera->CallbackCameraFollowPosition(section, false, CameraHandler::ArrivalMessage{kCameraArrived, type});
  } else {
    Log::Info("No section object to fly to for {}; it is built at once", ToString(type));
    announce();
  }
  Master::WaitAndDo(
      kBlockerSeconds,
      [announce] {
        // The HUD is looked up afresh because it may have gone during the wait. The blocker is
        // lowered even when the camera has already announced the build.
        if (GamePlayUI* h = GamePlayUI::Instance())
          if (GameObject* blocker = h->ignoreClick.Get()) blocker->SetActive(false);
        announce();
        if (!GameDataManager::isRated()) MessageBus::Current().Send(ConstString::EventOpenRatePopup);
      },
      nullptr);  // on the scene helper: the row is hidden with the closed manager
}

}  // namespace cretacea
