// The collectable money pile: it fills by itself every second, shows up after a while and is collected
// by a tap, or collects itself when nobody taps it in time.
#pragma once

#include "platform/input/PointerHandler.h"
#include "platform/object/Component.h"
#include "platform/object/Ref.h"
#include "platform/routine/Routine.h"

namespace cretacea {

class GameObject;
class Renderer;

class SushiIncome : public Component, public PointerHandler {
 public:
  static constexpr float kTextDelay = 0.25f;

  Ref<Renderer> _mesh;
  // The money in the pile.
  double totalIncomeSushi = 0.0;
  RoutineHandle _coAutoReceiveIncomeSushi;
  float timeShowIncomeSushi = 60.f;         // scene: the wait before the pile shows
  float timeAutoReceiveIncomeSushi = 30.f;  // scene: how long a shown pile waits for a tap
  Ref<GameObject> _collectMoneyFx;

  void Start() override;
  void OnPointerClick(const PointerEvent& e) override;

  // Shows the pile; with automatic collection it collects itself after timeAutoReceiveIncomeSushi.
  void ShowEffectReceice(bool isAutoReceiveIncomeSushi);
  // Collects the pile.
  void ReceiveIncomeSushi();
  bool IsShown() const { return _isShown; }

 private:
  void StartShowCycle();
  Routine ShowAfterWait();
  Routine AutoReceive();
  void ReturnPileEffect();
  Vec3 Anchor() const;

  bool _isShown = false;
  RoutineHandle _showCycle;
};

}  // namespace cretacea
