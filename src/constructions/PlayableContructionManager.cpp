// The attraction manager: the sections, the builds at start and on purchase, the built list.
#include "constructions/PlayableContructionManager.h"

#include <algorithm>

#include "constructions/AbstractPlayableConstruction.h"
#include "constructions/GameInParkData.h"
#include "constructions/PlaySection.h"
#include "core/ConstString.h"
#include "core/DelegateCache.h"
#include "core/GameDataManager.h"
#include "core/Util.h"
#include "platform/bus/MessageBus.h"
#include "platform/invoke/MethodRegistry.h"
#include "platform/log/Log.h"
#include "platform/object/GameObject.h"

namespace cretacea {

// Builds attractions from two sources, the saved list one second after the start and build
// messages on the bus, and both end in BuildNewConstruction. That method matches the kind against
// the authored list, skips what is already built, and appends each new attraction to
// playableContructions. The other queries read that list or the sections collected in Awake.
REGISTER_METHOD(PlayableContructionManager, LoadConstruction);

namespace {

constexpr float kLoadDelay = 1.f;

// The boxed kind of a build message; none (logged) for any other payload.
std::optional<ConstructionType> BoxedType(const Message& m) {
  // The sender may pass the kind as the enum or as a plain integer. The integer is cast without a
  // range check, and a number that matches no authored attraction builds nothing.
  if (auto t = m.Get<ConstructionType>()) return t;
  if (auto i = m.GetInt()) return static_cast<ConstructionType>(*i);
  Log::Error("\"{}\" came without a construction kind; nothing is built", m.name);
  return std::nullopt;
}

}  // namespace

void PlayableContructionManager::Awake() {
  MessageBus::Current().AddListener(
      ConstString::BuildNewConstruction,
      [this](const Message& m) {
        if (auto type = BoxedType(m)) BuildNewConstruction(*type);
      },
      Id());
  // Cleared first, so running Awake again would not list a section twice.
  _playSections.clear();
  for (PlaySection* s : gameObject()->GetComponentsInChildren<PlaySection>(true)) _playSections.emplace_back(s);
}

void PlayableContructionManager::Start() {
  // The method is looked up by name, so this string must match the registration at the top. The
  // listener is active earlier: an attraction bought at 0.5 seconds is built then, and the load at
  // 1 second skips it.
  Util::DelayFromSecond(kLoadDelay, DelegateCache::GetDelegate(this, "LoadConstruction"));
}

void PlayableContructionManager::LoadConstruction() {
  for (const GameInParkData* d : GameDataManager::GetListGameInParkActive()) BuildNewConstruction(d->constructionType);
}

// Returns a new list with the same length and positions as playableContructions, so an entry whose
// attraction is gone still keeps its place.
std::vector<InterfaceRef<VisitorStop>> PlayableContructionManager::GetListPlayableConstruction() const {
  std::vector<InterfaceRef<VisitorStop>> out;
  out.reserve(playableContructions.size());
  for (const Ref<AbstractPlayableConstruction>& r : playableContructions) out.emplace_back(r.Get());
  return out;
}

bool PlayableContructionManager::IsBuilt(const AbstractPlayableConstruction* construction) const {
  return std::any_of(playableContructions.begin(), playableContructions.end(),
                     [&](const Ref<AbstractPlayableConstruction>& r) { return r.Get() == construction; });
}

void PlayableContructionManager::BuildNewConstruction(ConstructionType type) {
  for (const PlayableConstructionInfo& info : playableConstructionInfos) {
    AbstractPlayableConstruction* a = info.playableConstruction.Get();
    // The loop goes on after a match, so several attractions of one kind are all built by a single
    // call.
    if (!a || a->constructionType != type) continue;
    // Built once per scene: a second build message would load a second model.
    if (IsBuilt(a)) continue;
    a->InitModel();
    a->EnableCollider();
    a->ActiveAndDeavtiveModelOnArea();
    // Listed before the message goes out, so a listener that asks for the built attractions
    // already finds this one.
    playableContructions.emplace_back(a);
    MessageBus::Current().Send(buildEvent, type);
  }
}

// Returns null when no section has the number, so callers must test the result.
PlaySection* PlayableContructionManager::GetInfoPlaySection(SectionEnum section) const {
  for (const Ref<PlaySection>& r : _playSections)
    if (PlaySection* s = r.Get(); s && s->GetSectionEnum() == section) return s;
  return nullptr;
}

}  // namespace cretacea
