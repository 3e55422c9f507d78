// A construction popup for the interface tests: the content group with its slide-and-fade animation,
// the full-screen background and the close button, under a screen canvas; it answers the car park and
// records what the shared protocol asks of it.
#pragma once

#include "UiKit.h"

#include "platform/time/Time.h"
#include "platform/ui/CanvasGroup.h"
#include "ui/ConstructionPopupBase.h"
#include "ui/PopupAnim.h"

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

namespace cretacea::test {

class TestPopup : public ConstructionPopupBase {
 public:
  inline static const std::string kTap = "CAR_PARK_UPGRADE_PARKING_SPACE";
  std::vector<ConstructionType> own{ConstructionType::CAR_PARK};
  std::optional<SkipTutorialBadge::Popup> badge;
  int fills = 0;
  int paints = 0;
  std::vector<double> taps;

 protected:
  bool IsOwnType(ConstructionType type) const override {
    return std::find(own.begin(), own.end(), type) != own.end();
  }
  void FillTexts() override { ++fills; }
  void RepaintButtons() override { ++paints; }
  void AddUpgradeListeners() override {
    ListenWhileOpen(kTap, [this](const Message&) { taps.push_back(Time::timeAsDouble()); });
  }
  std::optional<SkipTutorialBadge::Popup> SkipTutBadge() const override { return badge; }
};

class PopupTest : public UiTest {
 protected:
  static constexpr float kAuthoredY = -200.f;

  // The popup's tree, made whole before its creation steps run (as the scene makes it).
  TestPopup* MakePopup(std::optional<SkipTutorialBadge::Popup> badge = std::nullopt) {
    BuildScope build;
    GameObject* canvas = ScreenCanvas();
    canvas->AddComponent<BackKeyRunner>();
    GameObject* go = CreateObject("CarParkPopup", canvas->transform());
    go->AddComponent<RectTransform>()->Stretch();
    background = MakeButton(go, "BgClosePopup");
    background->gameObject()->GetComponent<RectTransform>()->Stretch();
    GameObject* group = CreateObject("PopupGroup", go->transform());
    rect = group->AddComponent<RectTransform>();
    rect->SetAnchoredPosition(Vec2(0.f, kAuthoredY));
    rect->SetSizeDelta(Vec2(800.f, 1000.f));
    canvasGroup = group->AddComponent<CanvasGroup>();
    anim = group->AddComponent<PopupAnim>();
    close = MakeButton(group, "BtnClose", Vec2(350.f, 450.f), Vec2(80.f, 80.f));
    auto* p = go->AddComponent<TestPopup>();
    p->badge = badge;
    popup = p;
    return p;
  }
  static void Open(ConstructionType type = ConstructionType::CAR_PARK) {
    MessageBus::Current().Send("OpenPopupConstruction_", type);
  }
  void RunAnimation() { host.RunFor(0.3 + 2 * kFrame); }
  float Y() const { return rect->anchoredPosition().y; }

  TestPopup* popup = nullptr;
  Button* background = nullptr;
  Button* close = nullptr;
  RectTransform* rect = nullptr;
  CanvasGroup* canvasGroup = nullptr;
  PopupAnim* anim = nullptr;
};

}  // namespace cretacea::test
