// A small park for the interface tests, built in code: the data store with an attraction's data, the
// car park's and the entrance's camera spots, the audio manager, and helpers that make screen widgets.
#pragma once

#include "WorldTestBase.h"

#include "constructions/CarParkContent.h"
#include "constructions/GameInParkData.h"
#include "core/AudioManager.h"
#include "core/GameDataManager.h"
#include "platform/audio/AudioToolkit.h"
#include "platform/object/GameObject.h"
#include "platform/scene/World.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "ui/BackKey.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace cretacea::test {

// One frame's worth of slack for "at t seconds" checks.
constexpr double kFrame = 1.0 / 60.0 + 1e-6;

// Runs the back key each frame, as the HUD does.
class BackKeyRunner : public Component {
 public:
  void Update() override { BackKey::Update(); }
};

class UiTest : public WorldTest {
 public:
  UiTest() : WorldTest(99) {}

 protected:
  // The data store (made first, as in the park: its creation step clears the bus) and the audio.
  GameDataManager* MakeStore(std::vector<GameInParkData> games = {}) {
    BuildScope build;
    auto* store = CreateObject("GameDataManager")->AddComponent<GameDataManager>();
    store->lstGameInParkData->lstGameInParkContentData = std::move(games);
    store->carParkContent->amountSlotUpgrade = 6;
    CreateObject("Audio")->AddComponent<AudioManager>();
    return store;
  }
  static GameInParkData Game(ConstructionType type, int seatsUpgrade) {
    GameInParkData d;
    d.constructionType = type;
    d.amountSeatsUpgrade = seatsUpgrade;
    return d;
  }
  static int Sounds(const std::string& id) { return AudioToolkit::Current().PlayCount(id); }

  // A screen canvas and a button widget on it: an image with a rectangle of `size` at `at` (pixels
  // from the centre of a 1080 x 1920 screen).
  GameObject* ScreenCanvas() {
    GameObject* go = CreateObject("Canvas");
    go->AddComponent<RectTransform>();
    go->AddComponent<Canvas>();
    return go;
  }
  static Button* MakeButton(GameObject* parent, const std::string& name, Vec2 at = Vec2(0.f),
                            Vec2 size = Vec2(200.f, 100.f)) {
    GameObject* go = CreateObject(name, parent->transform());
    auto* rect = go->AddComponent<RectTransform>();
    rect->SetAnchoredPosition(at);
    rect->SetSizeDelta(size);
    go->AddComponent<Image>();
    return go->AddComponent<Button>();
  }
};

}  // namespace cretacea::test
