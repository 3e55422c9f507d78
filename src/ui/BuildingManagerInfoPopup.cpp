// The Building tab: its rows, made once, and the build badges.
#include "ui/BuildingManagerInfoPopup.h"

#include "constructions/GameInParkData.h"
#include "core/GameDataAssets.h"
#include "core/GameDataManager.h"
#include "platform/invoke/MethodRegistry.h"
#include "platform/log/Log.h"
#include "platform/object/GameObject.h"
#include "platform/object/Transform.h"
#include "platform/resources/Resources.h"
#include "platform/scene/World.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "ui/BuildNewGameUI.h"
#include "ui/NotificationConstruction.h"

#include <cstddef>

namespace cretacea {

// Fills the tab's list with one row per park data entry at start, and keeps the build badges
// current from a repeating poll. Awake finds the containers and badges that the later methods use,
// so it has to run before Start. The poll weighs every available attraction against the stored
// money: a spot's badge follows its own kind, while the two entry badges light when at least one
// kind can be built. The poll is scheduled by its name as a string, so the name registered here
// and the one given to InvokeRepeating have to stay equal.
REGISTER_METHOD(BuildingManagerInfoPopup, CheckNotificationBuildNewGame);

namespace {

// Gap between rows of the list, in canvas units.
constexpr float kRowGap = 16.f;

GameObject* PlaceRow(GameObject* row, GameObject* parent, int index) {
  // Parent, order and position all follow from the index. With rows 100 units high, index 2 lands
  // at y = -2 * (100 + 16) = -232. The step uses this row's own height, so even spacing relies on
  // templates of equal height.
  row->transform()->SetParent(parent->transform(), false);
  row->transform()->SetSiblingIndex(index);
  row->transform()->SetLocalScale(Vec3(1.f, 1.f, 0.f));
  // The rows stack down the list in data order.
  if (auto* rect = row->GetComponent<RectTransform>())
    rect->SetAnchoredPosition(Vec2(0.f, -static_cast<float>(index) * (rect->sizeDelta().y + kRowGap)));
  return row;
}

}  // namespace

void BuildingManagerInfoPopup::Awake() {
  GameObject* root = gameObject();
  if (!_popupGroup) _popupGroup = Ref<GameObject>(root->FindChildByName("BuildingManagerPopupGroup"));
  if (!_parentListGameInPark) _parentListGameInPark = Ref<GameObject>(root->FindChildByName("ContentListGameInPark"));
  if (!_popupGroup || !_parentListGameInPark)
    Log::Error("The Building tab lacks \"BuildingManagerPopupGroup\" or \"ContentListGameInPark\"");
  // These badges sit outside this popup, hence the search through the scene. One that is not found
  // stays empty, and the poll then passes over it.
  if (!_notificationBuildNewGameInPark)
    if (GameObject* entry = World::Current().Find("Build Manager"))
      _notificationBuildNewGameInPark = Ref<GameObject>(entry->FindChildByName("NotificationBuildNewGameInPark"));
  if (!_notificationBuildNewGameUI)
    if (GameObject* badge = World::Current().Find("NotificationBuildNewGameUI"))
      _notificationBuildNewGameUI = Ref<Image>(badge->GetComponent<Image>());
}

void BuildingManagerInfoPopup::Start() {
  InvokeRepeating("CheckNotificationBuildNewGame", 0.f, 1.f);
  _lstNotificationConstruction.clear();
  for (NotificationConstruction* n : World::Current().FindObjectsOfType<NotificationConstruction>(true))
    _lstNotificationConstruction.emplace_back(n);
  MakeRows();
}

void BuildingManagerInfoPopup::MakeRows() {
  _lstBuildNewGameUi.clear();
  GameObject* parent = _parentListGameInPark.Get();
  if (!parent) return;
  const auto& games = GameDataManager::Assets().lstGameInParkData->lstGameInParkContentData;
  for (std::size_t i = 0; i < games.size(); ++i) {
    GameObject* go = Resources::Instantiate(kRowTemplate);
    if (!go) {
      // Leaving here also skips the coming-soon row and the content height below.
      Log::Error("No row template \"{}\"; the Building tab stays empty", kRowTemplate);
      return;
    }
    PlaceRow(go, parent, static_cast<int>(i));
    // A template without the row component gets one here, so InitData has an object to work on.
    auto* row = go->GetComponent<BuildNewGameUI>();
    if (!row) row = go->AddComponent<BuildNewGameUI>();
    row->InitData(games[i]);
    _lstBuildNewGameUi.emplace_back(row);
  }
  if (GameObject* soon = Resources::Instantiate(kComingSoonTemplate))
    PlaceRow(soon, parent, static_cast<int>(games.size()));
  // The list's content holds every row, for the scroll.
  if (auto* rect = parent->GetComponent<RectTransform>()) {
    // Each child adds its height plus one gap, the last one too: five children of 100 give 5 * 116
    // = 580.
    float height = 0.f;
    for (Transform* child : parent->transform()->children())
      if (auto* r = child->gameObject()->GetComponent<RectTransform>()) height += r->sizeDelta().y + kRowGap;
    rect->SetSizeDelta(Vec2(rect->sizeDelta().x, height));
  }
}

void BuildingManagerInfoPopup::InitTab() {
  if (GameObject* g = _popupGroup.Get()) g->SetActive(true);
  // The first opening after a skipped tutorial counts as having seen the badge. Setting the flag
  // ends the forced branch of the poll, and hiding the badge here saves waiting for the next tick.
  if (GameDataManager::isSkipTut() && !GameDataManager::isShowedNotificationBuildingSkipTut()) {
    GameDataManager::SetIsShowedNotificationBuildingSkipTut(true);
    if (GameObject* badge = _notificationBuildNewGameInPark.Get()) badge->SetActive(false);
  }
}

void BuildingManagerInfoPopup::DisableTab() {
  if (GameObject* g = _popupGroup.Get()) g->SetActive(false);
}

void BuildingManagerInfoPopup::CheckNotificationBuildNewGame() {
  if (!GameDataManager::isTutorialShowed()) return;
  GameObject* inPark = _notificationBuildNewGameInPark.Get();
  // Until the tab has been opened once after a skipped tutorial, the park badge is on whatever the
  // money, and the other badges are left as they are.
  if (GameDataManager::isSkipTut() && !GameDataManager::isShowedNotificationBuildingSkipTut()) {
    if (inPark) inPark->SetActive(true);
    return;
  }
  const GameDataManager* store = GameDataManager::Instance();
  const bool tutorialOff = store && store->isDisableTutorial;
  auto entries = [&](bool on) {
    if (Image* ui = _notificationBuildNewGameUI.Get()) ui->SetEnabled(on);
    if (inPark) inPark->SetActive(on);
  };
  // Once one kind qualifies, later ones can't switch the entry badges off: no, yes, no gives off,
  // on, on. With no available kinds the loop doesn't run and the badges keep their state.
  bool any = false;
  for (const GameInParkData& game : GameDataManager::LstGameInParkAvailable) {
    // The tutorial-off switch waives the money, but a built attraction never asks to be built.
    const bool qualifies = !GameDataManager::IsGameBuilded(game.constructionType) &&
                           (BuildNewGameUI::Price(game) <= GameDataManager::totalMoney() || tutorialOff);
    for (const Ref<NotificationConstruction>& r : _lstNotificationConstruction)
      if (NotificationConstruction* n = r.Get(); n && n->constructionType == game.constructionType) n->Show(qualifies);
    if (qualifies) {
      any = true;
      entries(true);
    } else if (!any) {
      entries(false);
    }
  }
}

}  // namespace cretacea
