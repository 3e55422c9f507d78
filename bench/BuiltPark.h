// The first island with every attraction built, opened as the benchmarks open the park and played for
// a while at a fixed frame step, with the game's fonts where they are installed; closing it resets the
// engine. The drawing benchmarks measure frames of it.
#pragma once

#include "OpenPark.h"
#include "core/ConstructionType.h"
#include "core/GameDataManager.h"
#include "platform/engine/Engine.h"
#include "platform/host/HeadlessHost.h"
#include "platform/log/Log.h"
#include "platform/prefs/MemoryPrefs.h"
#include "platform/prefs/PrefsService.h"
#include "platform/random/Random.h"
#include "platform/text/TextEngine.h"
#if __has_include("platform/text/FontTextEngine.h")
#include "platform/text/FontTextEngine.h"
#define CRETACEA_HAS_FONT_ENGINE 1
#endif

#include <memory>

namespace cretacea {

struct BuiltPark {
  static constexpr ConstructionType kAttractions[] = {
      ConstructionType::ROLLER_COASTER, ConstructionType::WHEEL,      ConstructionType::BALLOON,
      ConstructionType::CINEMA,         ConstructionType::GROUND_FERRIS, ConstructionType::RIVER_GAME,
      ConstructionType::UpDownGame,     ConstructionType::HILL_TRACK, ConstructionType::WATER_DINO};

  MemoryPrefs prefs;
  std::unique_ptr<HeadlessHost> host;
#if CRETACEA_HAS_FONT_ENGINE
  std::unique_ptr<FontTextEngine> fonts;
#endif

  BuiltPark(double frameSeconds, double playSeconds) {
    Log::SetPrinting(false);
    Engine::Reset();
    PrefsService::SetCurrent(&prefs);
    Random::Default().Seed(7);
#if CRETACEA_HAS_FONT_ENGINE
    fonts = FontTextEngine::CreateDefault();
    if (fonts) TextEngine::SetCurrent(fonts.get());
#endif
    for (ConstructionType type : kAttractions) GameDataManager::SetStateBuildNewGame(type);
    host = OpenPark(frameSeconds, playSeconds);
  }
  ~BuiltPark() {
    host.reset();
    Engine::Reset();
    TextEngine::SetCurrent(nullptr);
    PrefsService::SetCurrent(nullptr);
  }
  BuiltPark(const BuiltPark&) = delete;
  BuiltPark& operator=(const BuiltPark&) = delete;
};

}  // namespace cretacea
