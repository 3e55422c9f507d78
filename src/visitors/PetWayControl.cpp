// Placing the section's figures on its graphs and setting them wandering.
#include "visitors/PetWayControl.h"

#include "core/ConstString.h"
#include "core/Util.h"
#include "platform/animator/Animator.h"
#include "platform/bus/MessageBus.h"
#include "platform/log/Log.h"
#include "platform/object/GameObject.h"
#include "platform/object/Transform.h"
#include "platform/random/Random.h"
#include "platform/resources/Resources.h"
#include "platform/scene/World.h"
#include "visitors/Pet.h"
#include "visitors/paths/Graphway.h"
#include "visitors/paths/RandomMoveGraphaway.h"

#include <algorithm>

namespace cretacea {
namespace {

// Places a park section's figures when a SpawnEpic message for its construction type arrives. The
// model path in the message is cut down to a name, and a name already seen is ignored. A new
// figure appears on the first node of a randomly drawn graph, or stands at a given spot. A walking
// figure gets its graph and its wanderer after a delay, and the wanderer's callbacks then switch
// the animation between walking and idle.
constexpr float kStartDelay = 1.f;
constexpr int kFirstNode = 0;

}  // namespace

void PetWayControl::Awake() {
  // Graphs already set are kept; the child objects are searched only when there are none.
  if (_graphways.empty())
    for (Graphway* g : gameObject()->GetComponentsInChildren<Graphway>(true)) _graphways.emplace_back(g);
  _petParent = Ref<GameObject>(CreateObject("Pet Parent", transform()));
}

void PetWayControl::Start() {
  Ref<PetWayControl> self(this);
  // The construction type is part of the message name, so a section hears only the figures meant
  // for its type.
  MessageBus::Current().AddListener(
      ConstString::SpawnEpic + ToString(_constructionType),
      [self](const Message& m) {
        if (PetWayControl* p = self.Get()) p->Spawn(m);
      },
      Id());
}

void PetWayControl::OnDestroy() {
  // Stops walks that are still waiting for their start delay.
  for (RoutineHandle& h : _delays) h.Stop();
}

Transform* PetWayControl::petParent() const {
  GameObject* go = _petParent.Get();
  return go ? go->transform() : transform();
}

// "figures/Rex" gives "Rex"; a path without a slash is returned whole.
std::string PetWayControl::ModelName(const std::string& model) {
  const size_t slash = model.find_last_of('/');
  return slash == std::string::npos ? model : model.substr(slash + 1);
}

// Takes the model from the payload's third element. An empty result means there is no figure to
// place, and both callers stop on it.
std::string PetWayControl::ModelOf(const Message& message) {
  if (auto payload = message.Get<SpawnPayload>()) return std::get<2>(*payload);
  Log::Warning("A \"{}\" message without a figure's model; no figure is placed", ConstString::SpawnEpic);
  return {};
}

void PetWayControl::Spawn(const Message& message) {
  const std::string model = ModelOf(message);
  // Checked before IsPetSpawned, which records the name: a figure that arrives while the graph
  // list is empty is not marked as placed.
  if (model.empty() || _graphways.empty()) return;
  if (IsPetSpawned(ModelName(model))) return;
  SpawnOnGraphway(model);
}

// Works like Spawn, except that the model named `figure` stands at `spot` and uses up no graph.
void PetWayControl::SpawnWithStandingFigure(const Message& message, const char* figure, const Transform* spot,
                                            float scale) {
  const std::string model = ModelOf(message);
  if (model.empty()) return;
  const std::string name = ModelName(model);
  if (IsPetSpawned(name)) return;
  if (name == figure) {
    if (!spot) {
      Log::Warning("\"{}\" has no spot for \"{}\"; it is not shown", this->name(), name);
      return;
    }
    SpawnAtPos(model, spot->position(), spot->rotation(), Vec3(scale));
    return;
  }
  SpawnOnGraphway(model);
}

// Tests and records in one call: the first call for a name stores it and returns false, and later
// calls return true. Call it only when the figure is about to be placed.
bool PetWayControl::IsPetSpawned(const std::string& name) {
  if (std::find(_petName.begin(), _petName.end(), name) != _petName.end()) return true;
  _petName.push_back(name);
  return false;
}

// Drops graphs that no longer exist, then draws one and removes it from the list, so each figure
// uses one up. Once the list is empty the result is nullptr and no further walking figure is
// placed.
Graphway* PetWayControl::GetRandomWay() {
  std::erase_if(_graphways, [](const Ref<Graphway>& g) { return !g.Get(); });
  if (_graphways.empty()) return nullptr;
  const auto i = static_cast<size_t>(Random::Default().Range(0, static_cast<int>(_graphways.size())));
  Graphway* g = _graphways[i].Get();
  _graphways.erase(_graphways.begin() + static_cast<std::ptrdiff_t>(i));
  return g;
}

GameObject* PetWayControl::SpawnOnGraphway(const std::string& model) {
  Graphway* way = GetRandomWay();
  if (!way) return nullptr;
  return SpawnWithGraphway(model, way);
}

// Returns the figure at once, standing on its first node; it starts to walk only when the delayed
// step has run.
GameObject* PetWayControl::SpawnWithGraphway(const std::string& model, Graphway* graphway) {
  if (!graphway) return nullptr;
  GameObject* figure = Resources::Instantiate(model, graphway->GetNodePositon(kFirstNode), Math::Identity(), petParent());
  if (!figure) {
    Log::Warning("The figure's model \"{}\" is not a template; it is not shown", model);
    return nullptr;
  }
  auto* pet = figure->AddComponent<Pet>();
  Ref<PetWayControl> self(this);
  Ref<Pet> petRef(pet);
  Ref<Graphway> wayRef(graphway);
  // The handle is stored so that OnDestroy can stop the step. The Refs are looked up again when it
  // runs, and if the control, the pet or the graph is gone by then, no walk starts.
  _delays.push_back(Util::DelayFromSecond(kStartDelay, [self, petRef, wayRef] {
    PetWayControl* control = self.Get();
    Pet* p = petRef.Get();
    if (!control || !p || !wayRef.Get()) return;
    p->SetWay(wayRef.Get());
    auto* wanderer = p->gameObject()->AddComponent<RandomMoveGraphaway>();
    wanderer->SetAbstractMoving(p);
    wanderer->SetDelayPerNode(control->delayPernode);
    control->SetActionOnMove(wanderer);
    control->SetActionOnIdle(wanderer);
    // Comes last, because the graph, the delay per node and both callbacks must be in place for
    // the first leg.
    wanderer->Move();
  }));
  return figure;
}

GameObject* PetWayControl::SpawnAtPos(const std::string& model, const Vec3& position, const Quat& rotation,
                                      const Vec3& scale) {
  GameObject* figure = Resources::Instantiate(model, position, rotation, petParent());
  if (!figure) {
    Log::Warning("The figure's model \"{}\" is not a template; it is not shown", model);
    return nullptr;
  }
  figure->transform()->SetPosition(position);
  figure->transform()->SetRotation(rotation);
  figure->transform()->SetLocalScale(scale);
  return figure;
}

// Accepts a null figure, so the callbacks below can pass figure.Get() even after the figure is
// gone. The value is 1 for walking and 0 for idle.
void PetWayControl::SetAnimation(GameObject* figure, int value) {
  if (!figure) return;
  if (Animator* a = figure->GetComponentInChildren<Animator>(true)) a->SetInteger(Animation, value);
}

void PetWayControl::SetAnimWalk(GameObject* figure) { SetAnimation(figure, 1); }

void PetWayControl::SetActionOnMove(RandomMoveGraphaway* randomMoveGraphaway) {
  if (!randomMoveGraphaway) return;
  Ref<GameObject> figure(randomMoveGraphaway->gameObject());
  // An earlier callback is kept and runs first, so this adds the animation without replacing what
  // was set before.
  auto before = std::move(randomMoveGraphaway->OnMove);
  randomMoveGraphaway->OnMove = [before, figure] {
    if (before) before();
    SetAnimation(figure.Get(), 1);
  };
}

// Counterpart of SetActionOnMove: sets the animation back to 0 while the figure waits for its next
// move.
void PetWayControl::SetActionOnIdle(RandomMoveGraphaway* randomMoveGraphaway) {
  if (!randomMoveGraphaway) return;
  Ref<GameObject> figure(randomMoveGraphaway->gameObject());
  auto before = std::move(randomMoveGraphaway->OnStayDelayToNextMove);
  randomMoveGraphaway->OnStayDelayToNextMove = [before, figure] {
    if (before) before();
    SetAnimation(figure.Get(), 0);
  };
}

}  // namespace cretacea
