// Assembly of the park's life: the house and cashier, the pile, the scenery scenes, the sea creature,
// the guard, the pearl and the collected figures' sections.
#include "scenes/BackupParkLife.h"

#include "constructions/Cashier.h"
#include "constructions/ChickenStoreSendEvent.h"
#include "constructions/CrocodileArea.h"
#include "constructions/EventIncreaseMoney.h"
#include "constructions/FishStoreEvent.h"
#include "constructions/MainHouseController.h"
#include "constructions/NewStore.h"
#include "constructions/Store.h"
#include "constructions/SushiIncome.h"
#include "platform/animator/Animator.h"
#include "platform/data/JsonReader.h"
#include "platform/log/Log.h"
#include "platform/object/GameObject.h"
#include "platform/object/Transform.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/Renderer.h"
#include "platform/scene/World.h"
#include "platform/ui/EventTrigger.h"
#include "scenes/BackupAttractions.h"
#include "visitors/AdditionalGuestManager.h"
#include "visitors/BoatControl.h"
#include "visitors/Boat.h"
#include "visitors/Chicken.h"
#include "visitors/ChickenMan.h"
#include "visitors/Fisherman.h"
#include "visitors/Fisherman2.h"
#include "visitors/NPC.h"
#include "visitors/PetWayControl.h"
#include "visitors/RollerPetWay.h"
#include "visitors/SecurityMan.h"
#include "visitors/Ship.h"
#include "visitors/WaterDinoIdle.h"
#include "visitors/WaterDinoPetWay.h"
#include "visitors/WaterDinoRoar.h"
#include "visitors/WaterRollerPetWay.h"
#include "visitors/pearControl.h"
#include "visitors/paths/Graphway.h"
#include "visitors/paths/RandomMoveGraphaway.h"

#include <functional>
#include <string>

namespace cretacea {
namespace {

// The scenery walkers' speeds and pauses.
constexpr float kWalkerSpeed = 2.5f;
constexpr float kBoatSpeed = 4.f;
constexpr float kCashierSpeed = 3.f;
constexpr float kChickenSpeed = 1.2f;
constexpr float kChickenPause = 2.5f;
constexpr float kGuardSpeed = 1.5f;
constexpr float kGuardPause = 5.f;

// Looks the object up by name in the whole current scene. A missing one is logged and returned as
// null rather than stopping the build, so callers check the pointer before they add components to
// it.
GameObject* Part(const std::string& name) {
  GameObject* go = World::Current().Find(name);
  if (!go) Log::Error("The park layout has no \"{}\"; the park goes without it", name);
  return go;
}

// Returns null for a null parent without logging, since Part has already reported that parent.
// Only a parent that exists but lacks the child adds a line to the log.
GameObject* ChildOf(GameObject* parent, const std::string& name) {
  GameObject* go = parent ? parent->FindChildByName(name) : nullptr;
  if (parent && !go) Log::Error("\"{}\" in the park layout has no \"{}\"", parent->name(), name);
  return go;
}

template <class T>
Ref<T> RefOf(T* p) {
  return Ref<T>(p);
}

// Adds a new particle system to the named object instead of looking for one already there, so call
// it once per effect object. A missing object gives an empty reference.
Ref<ParticleSystem> Effect(const std::string& name) {
  GameObject* go = Part(name);
  return go ? Ref<ParticleSystem>(go->AddComponent<ParticleSystem>()) : Ref<ParticleSystem>();
}

// A tap on the object runs the action (the scene binds the scenery scenes' start operations so).
void OnTap(GameObject* go, std::function<void()> action) {
  if (!go) return;
  // The listener keeps its own copy of the action and can run it at any later tap. The builders
  // therefore capture a Ref to their component and test it inside the action, instead of capturing
  // a raw pointer.
  go->AddComponent<EventTrigger>()->AddListener(EventTriggerType::PointerClick,
                                                [action](const PointerEvent&) { action(); });
}

// Adds the walker component and sets its speed in one step. Walker can be any component type with
// a MAX_SPEED member; a null object gives a null walker.
template <class Walker>
Walker* MakeWalker(GameObject* go, float speed) {
  if (!go) return nullptr;
  auto* w = go->AddComponent<Walker>();
  w->MAX_SPEED = speed;
  return w;
}

// Null has two causes here: the object is missing, which Part logs, or it exists without a
// Graphway, which is not logged. The layout's graph objects must already carry their Graphway when
// the park's life is built.
Graphway* GraphObject(const std::string& name) {
  GameObject* go = Part(name);
  return go ? go->GetComponent<Graphway>() : nullptr;
}

void BuildMainHouse(const JsonReader& at) {
  GameObject* house = Part(at.Get<std::string>("object"));
  GameObject* walker = Part(at.Get<std::string>("cashier"));
  // Both objects are needed, and nothing has been added to either yet, so a missing one leaves the
  // other as plain scenery rather than half wired.
  if (!house || !walker) return;
  auto* cashier = MakeWalker<Cashier>(walker, kCashierSpeed);
  auto* h = house->AddComponent<MainHouseController>();
  h->endNodeID = at.Get<int>("endNodeID");
  h->beginNodeID = at.Get<int>("beginNodeID");
  h->cashier = RefOf(cashier);
  // Every direct child of "MoneyPacks" counts as a pack, in child order, so anything else placed
  // under that object would join the list too.
  if (GameObject* packs = ChildOf(house, "MoneyPacks"))
    for (Transform* t : packs->transform()->children()) h->moneyPacks.emplace_back(t->gameObject());
  // The walker has other children besides the bags, so they are picked by name. Comparing
  // rfind(..., 0) with 0 is a "starts with" test: "CashierBag 1" is taken, while "Old CashierBag
  // 1" or "CashierBag1" without the space is not.
  for (Transform* t : walker->transform()->children())
    if (t->gameObject()->name().rfind("CashierBag ", 0) == 0) h->cashiermoneyPacks.emplace_back(t->gameObject());
  if (GameObject* fx = ChildOf(house, at.Get<std::string>("moneyEffectSpawnPos")))
    h->moneyEffectSpawnPos = RefOf(fx->transform());
}

// The pile needs no walker and no graph; both of its times come from the layout data, so they can
// be tuned there without touching this code.
void BuildMoneyPile(const JsonReader& at) {
  GameObject* go = Part(at.Get<std::string>("object"));
  if (!go) return;
  auto* pile = go->AddComponent<SushiIncome>();
  pile->timeShowIncomeSushi = at.Get<float>("timeShowIncomeSushi");
  pile->timeAutoReceiveIncomeSushi = at.Get<float>("timeAutoReceiveIncomeSushi");
}

// Wires one building and its walker: the tap on the building calls Store::GoFishing, and the store
// reaches the walker through _fisherman. The two node ids come from the layout and must exist in
// the graph that the walker uses.
void BuildFishStore(const JsonReader& at) {
  GameObject* go = Part(at.Get<std::string>("object"));
  GameObject* man = Part(at.Get<std::string>("walker"));
  if (!go || !man) return;
  go->AddComponent<FishStoreEvent>();
  auto* store = go->AddComponent<Store>();
  store->fishPondNodeID = at.Get<int>("fishPondNodeID");
  store->beginNode = at.Get<int>("beginNode");
  store->_fisherman = Ref<AbstractMovingObject>(MakeWalker<Fisherman>(man, kWalkerSpeed));
  store->fish = Ref<GameObject>(ChildOf(man, at.Get<std::string>("fish")));
  store->effectTakeFish = Effect(at.Get<std::string>("effect"));
  // The reference is resolved again at each tap, and a tap does nothing when it no longer leads to
  // a store.
  Ref<Store> ref(store);
  OnTap(go, [ref] {
    if (Store* s = ref.Get()) s->GoFishing();
  });
}

// Follows the same pattern as BuildFishStore with a NewStore and a ChickenMan, and adds the tap
// icon, the shared bubble anchor and the wandering chickens.
void BuildChickenStore(const JsonReader& at) {
  GameObject* go = Part(at.Get<std::string>("object"));
  GameObject* man = Part(at.Get<std::string>("walker"));
  if (!go || !man) return;
  go->AddComponent<ChickenStoreSendEvent>();
  auto* store = go->AddComponent<NewStore>();
  store->fishPondNodeID = at.Get<int>("fishPondNodeID");
  store->beginNode = at.Get<int>("beginNode");
  auto* keeper = MakeWalker<ChickenMan>(man, kWalkerSpeed);
  // The keeper and the store share one bubble anchor. If the layout lacks it, both references stay
  // empty and the store is still built.
  if (GameObject* bubble = ChildOf(man, at.Get<std::string>("bubbleTextPos"))) {
    keeper->bubblePos = RefOf(bubble->transform());
    store->bubbleTextPos = keeper->bubblePos;
  }
  store->_chickenMan = Ref<AbstractMovingObject>(keeper);
  store->fish = Ref<GameObject>(ChildOf(man, at.Get<std::string>("fish")));
  store->effectTakeFish = Effect(at.Get<std::string>("effect"));
  store->symbolOfItem = Ref<GameObject>(Part(at.Get<std::string>("symbolOfItem")));
  // The icon invites the first tap.
  if (GameObject* icon = store->symbolOfItem.Get()) icon->SetActive(true);
  Ref<NewStore> ref(store);
  OnTap(go, [ref] {
    if (NewStore* s = ref.Get()) s->GoFishing();
  });
  // A chicken missing from the layout is logged by Part and skipped, so the rest of the flock is
  // still made.
  for (const std::string& name : at.Get<std::vector<std::string>>("chickens")) {
    GameObject* c = Part(name);
    if (!c) continue;
    auto* chicken = MakeWalker<Chicken>(c, kChickenSpeed);
    auto* wander = c->AddComponent<RandomMoveGraphaway>();
    // The template argument is given because the field holds a reference to the base class; left
    // to deduction, RefOf would return a Ref<Chicken>. The wander component steers the chicken
    // through this reference, so each chicken needs its own pair.
    wander->abstractMovingObject = RefOf<AbstractMovingObject>(chicken);
    wander->delayNextNode = kChickenPause;
  }
}

void BuildCrocodileArea(const JsonReader& at) {
  GameObject* go = Part(at.Get<std::string>("object"));
  GameObject* man = Part(at.Get<std::string>("man"));
  GameObject* boatObject = Part(at.Get<std::string>("boat"));
  Graphway* graph = GraphObject(at.Get<std::string>("graph"));
  // All four lookups run before this test, so one start of the game logs each missing object
  // instead of only the first. Past this point the pointers can be used without further checks.
  if (!go || !man || !boatObject || !graph) return;
  go->AddComponent<EventIncreaseMoney>();
  auto* area = go->AddComponent<CrocodileArea>();
  auto* walker = MakeWalker<Fisherman2>(man, kWalkerSpeed);
  // The man and the boat get the same graph, so node ids mean the same place to both of them.
  walker->boatWay = RefOf(graph);
  auto* boat = MakeWalker<Boat>(boatObject, kBoatSpeed);
  boat->boatWay = RefOf(graph);
  area->_CrocodileMan = RefOf(walker);
  area->boat = RefOf(boat);
  // The creel exists twice, once under the man and once under the boat. Both children are called
  // "Creel", and only the parent passed to ChildOf tells them apart.
  area->creelOfMan = Ref<GameObject>(ChildOf(man, "Creel"));
  area->fishOfMan = Ref<GameObject>(ChildOf(man, "FishOfMan"));
  area->crealOfBoat = Ref<GameObject>(ChildOf(boatObject, "Creel"));
  area->fishOnBoat = Ref<GameObject>(ChildOf(boatObject, "FishOnBoat"));
  area->effectMoney = Effect(at.Get<std::string>("effect"));
  area->keyOfCrocodileMan = at.Get<std::string>("keyOfCrocodileMan");
  if (GameObject* bubble = ChildOf(man, at.Get<std::string>("bubble"))) area->bubblePosCrocodileMan = RefOf(bubble->transform());
  // Unlike the creels, the fish group and the icon are looked up in the whole scene, so their
  // names must be unique there.
  area->_fishGroup = Ref<GameObject>(Part(at.Get<std::string>("fishGroup")));
  area->itemSymbol = Ref<GameObject>(Part(at.Get<std::string>("itemSymbol")));
  if (GameObject* icon = area->itemSymbol.Get()) icon->SetActive(true);
  Ref<CrocodileArea> ref(area);
  OnTap(go, [ref] {
    if (CrocodileArea* a = ref.Get()) a->ManGoToBoat();
  });
}

// Wires three movers to one tap: the boat and the fisherman share "graph", while the wife walks
// her own "wifeGraph". The tap starts with the wife, through WifeMoveToHusband. All six lookups
// must succeed, otherwise nothing is added.
void BuildFishingTrip(const JsonReader& at) {
  GameObject* go = Part(at.Get<std::string>("object"));
  GameObject* boatObject = Part(at.Get<std::string>("boat"));
  GameObject* man = Part(at.Get<std::string>("fisherman"));
  GameObject* wifeObject = Part(at.Get<std::string>("wife"));
  Graphway* graph = GraphObject(at.Get<std::string>("graph"));
  Graphway* wifeGraph = GraphObject(at.Get<std::string>("wifeGraph"));
  if (!go || !boatObject || !man || !wifeObject || !graph || !wifeGraph) return;
  go->AddComponent<EventIncreaseMoney>();
  auto* trip = go->AddComponent<BoatControl>();
  auto* boat = MakeWalker<Boat>(boatObject, kBoatSpeed);
  boat->boatWay = RefOf(graph);
  auto* fisherman = MakeWalker<Fisherman2>(man, kWalkerSpeed);
  fisherman->boatWay = RefOf(graph);
  auto* wife = MakeWalker<NPC>(wifeObject, kWalkerSpeed);
  wife->graphway = RefOf(wifeGraph);
  trip->_boat = RefOf(boat);
  trip->_fisherman2 = RefOf(fisherman);
  trip->_womanWife = RefOf(wife);
  trip->listFishNode = at.Get<std::vector<int>>("listFishNode");
  // A name that is not found under the boat still adds an entry, an empty one, so the later fish
  // keep their positions in the list.
  for (const std::string& name : at.Get<std::vector<std::string>>("fishList"))
    trip->fishList.emplace_back(ChildOf(boatObject, name));
  // Compares the two list lengths, so it counts the names given, not the fish found. Three fishing
  // nodes with two fish names break the rule; three nodes with four names keep it.
  at.Require(trip->fishList.size() >= trip->listFishNode.size(), "fishList", "needs a fish for every fishing node");
  trip->_particleSystem = Effect(at.Get<std::string>("effect"));
  // These are two separate children of the fisherman whose names differ in one word, "Of" and
  // "In", and each goes to the field of the same name.
  trip->fishOfFisherman = Ref<GameObject>(ChildOf(man, "FishOfFisherman"));
  trip->fishInFisherman = Ref<GameObject>(ChildOf(man, "FishInFisherman"));
  trip->fishOnBoat = Ref<GameObject>(ChildOf(boatObject, "FishOnBoat"));
  trip->keyOfWife = at.Get<std::string>("keyOfWife");
  trip->keyOfHusband = at.Get<std::string>("keyOfHusband");
  if (GameObject* b = ChildOf(wifeObject, "BubblePos")) trip->posOfwife = RefOf(b->transform());
  if (GameObject* b = ChildOf(man, "BubblePos")) trip->posOfHusband = RefOf(b->transform());
  trip->itemSymbol = Ref<GameObject>(Part(at.Get<std::string>("itemSymbol")));
  if (GameObject* icon = trip->itemSymbol.Get()) icon->SetActive(true);
  Ref<BoatControl> ref(trip);
  OnTap(go, [ref] {
    if (BoatControl* b = ref.Get()) b->WifeMoveToHusband();
  });
}

// The creature's moods: swimming, letting the visitors off, roaring at a tap, and an idle turn.
AnimatorController SeaCreatureMoods() {
  AnimatorController c;
  // BuildSeaCreature attaches behaviours to "Roar" and "Idle" by these names, so a state renamed
  // here must be renamed there too.
  c.states = {"Swim", "ReleaseGuest", "Roar", "Idle"};
  c.parameters = {{"ReleaseGuest", AnimatorParameterType::Trigger, 0.f},
                  {"Idle", AnimatorParameterType::Trigger, 0.f},
                  {"Roar", AnimatorParameterType::Trigger, 0.f},
                  {"IsCanIdle", AnimatorParameterType::Bool, 0.f}};
  // Parameters and states share some names but are separate things: the "Idle" trigger leads from
  // ReleaseGuest back to Swim, while the Idle state is entered from Swim by the bool "IsCanIdle".
  // Roar is entered only from Swim. Roar and Idle return to Swim without any condition, by the
  // number in the last field, 2 and 3, which the conditional transitions leave empty.
  c.transitions = {{"", "ReleaseGuest", {{"ReleaseGuest", AnimatorConditionMode::If, 0.f}}, std::nullopt},
                   {"ReleaseGuest", "Swim", {{"Idle", AnimatorConditionMode::If, 0.f}}, std::nullopt},
                   {"Swim", "Roar", {{"Roar", AnimatorConditionMode::If, 0.f}}, std::nullopt},
                   {"Roar", "Swim", {}, 2.f},
                   {"Swim", "Idle", {{"IsCanIdle", AnimatorConditionMode::If, 0.f}}, std::nullopt},
                   {"Idle", "Swim", {}, 3.f}};
  return c;
}

void BuildSeaCreature(const JsonReader& at) {
  GameObject* go = Part(at.Get<std::string>("object"));
  if (!go) return;
  GameObject* model = ChildOf(go, "Model");
  // The animation lives on the "Model" child, the movement and the visitors on the object itself.
  // Without a model the creature still swims its route and brings visitors, only without moods.
  if (model) {
    auto* moods = model->AddComponent<Animator>();
    moods->SetController(SeaCreatureMoods());
    // The behaviours attach to states by name, so the controller that holds those states is set
    // first.
    moods->AddStateBehaviour<WaterDinoRoar>("Roar");
    moods->AddStateBehaviour<WaterDinoIdle>("Idle");
  }
  auto* ship = go->AddComponent<Ship>();
  // The speed comes from the layout here, unlike the scenery walkers, whose speeds are the
  // constants at the top.
  ship->MAX_SPEED = at.Get<float>("speed");
  auto* wander = go->AddComponent<RandomMoveGraphaway>();
  wander->abstractMovingObject = RefOf<AbstractMovingObject>(ship);
  wander->delayNextNode = at.Get<float>("wanderDelay");
  auto* manager = go->AddComponent<AdditionalGuestManager>();
  manager->harborNode = at.Get<int>("harborNode");
  manager->delayReleaseGuest = at.Get<float>("delayReleaseGuest");
  // Without a spawn point the manager is still added and its reference stays empty; Part has
  // logged the name.
  if (GameObject* spawn = Part(at.Get<std::string>("spawnPoint"))) manager->spawnPoint = RefOf(spawn->transform());
}

void BuildAmbient(const JsonReader& at) {
  // The guard walks his round while he is on duty (the car park shows him once he is bought).
  if (GameObject* guard = Part(at.Get<std::string>("security"))) {
    auto* man = MakeWalker<SecurityMan>(guard, kGuardSpeed);
    auto* wander = guard->AddComponent<RandomMoveGraphaway>();
    wander->abstractMovingObject = RefOf<AbstractMovingObject>(man);
    wander->delayNextNode = kGuardPause;
  }
  // Independent of the guard above: either one can be missing and the other is still set up.
  if (GameObject* pearl = Part(at.Get<std::string>("pearl"))) {
    AnimatorController c;
    c.states = {"Closed", "Opened"};
    // The trigger names are pearControl's own constants, so the animator and the component that
    // drives it cannot drift apart.
    c.parameters = {{pearControl::Open, AnimatorParameterType::Trigger, 0.f},
                    {pearControl::Close, AnimatorParameterType::Trigger, 0.f}};
    // Each trigger has a transition from one state only: Open leads out of Closed, and Close out
    // of Opened. Open on a pearl that is already open has no transition to take.
    c.transitions = {{"Closed", "Opened", {{pearControl::Open, AnimatorConditionMode::If, 0.f}}, std::nullopt},
                     {"Opened", "Closed", {{pearControl::Close, AnimatorConditionMode::If, 0.f}}, std::nullopt}};
    auto* animator = pearl->AddComponent<Animator>();
    animator->SetController(std::move(c));
    auto* control = pearl->AddComponent<pearControl>();
    control->m_Animator = RefOf(animator);
    control->fx = Ref<GameObject>(ChildOf(pearl, at.Get<std::string>("pearlFx")));
  }
}

// Each section shows the figures of its attraction; three sections place one special figure their way.
void BuildFigureSections(const JsonReader& at) {
  // Looked up once, ahead of the loop, since it does not depend on the section. Only the
  // WATER_DINO case uses it, and a missing graph leaves that one reference empty.
  Graphway* turtleWay = GraphObject(at.Get<std::string>("turtleGraph"));
  for (const JsonReader& s : at.Array("sections")) {
    const int index = s.Get<int>("section");
    // The index comes from the data and is used as a subscript on the next line, so it is checked
    // first. Both ends count: -1 and the table's size are outside, 0 and size - 1 are inside.
    s.Require(index >= 0 && index < static_cast<int>(std::size(kAttractionSites)), "section", "not a park section");
    const AttractionSite& site = kAttractionSites[index];
    GameObject* go = Part(s.Get<std::string>("object"));
    if (!go) continue;
    // Looked up for every section, although only the roller coaster and the river use it. A
    // missing spot is logged and leaves the special figure's position unset, while the section
    // still gets its control.
    GameObject* spot = ChildOf(go, s.Get<std::string>("spot"));
    PetWayControl* control = nullptr;
    // The site's type picks the component class, and each case leaves its result in the shared
    // base pointer. A new case must set control as well, because it is used after the switch
    // without a null check.
    switch (site.type) {
      case ConstructionType::ROLLER_COASTER: {
        auto* roller = go->AddComponent<RollerPetWay>();
        if (spot) roller->gozillaPos = RefOf(spot->transform());
        control = roller;
        break;
      }
      case ConstructionType::RIVER_GAME: {
        auto* river = go->AddComponent<WaterRollerPetWay>();
        if (spot) river->_crocodilePos = RefOf(spot->transform());
        control = river;
        break;
      }
      case ConstructionType::WATER_DINO: {
        auto* dino = go->AddComponent<WaterDinoPetWay>();
        dino->_graphwayTurtle = RefOf(turtleWay);
        control = dino;
        break;
      }
      default:
        control = go->AddComponent<PetWayControl>();
        break;
    }
    // Set once here for all the classes, so a section's type always matches the table entry that
    // chose its class.
    control->_constructionType = site.type;
  }
}

}  // namespace

// Each builder reads its own child of the node data and skips what the layout lacks, so a missing
// object in one scene does not keep the others from being built.
void BuildBackupParkLife(const JsonReader& nodes) {
  BuildMainHouse(nodes.Child("mainHouse"));
  BuildMoneyPile(nodes.Child("moneyPile"));
  BuildFishStore(nodes.Child("fishStore"));
  BuildChickenStore(nodes.Child("chickenStore"));
  BuildCrocodileArea(nodes.Child("crocodileArea"));
  BuildFishingTrip(nodes.Child("fishingTrip"));
  BuildSeaCreature(nodes.Child("seaCreature"));
  BuildAmbient(nodes.Child("ambient"));
  BuildFigureSections(nodes.Child("figures"));
}

}  // namespace cretacea
