// Money pile: filling, showing, collecting by tap or by itself.
#include "constructions/SushiIncome.h"

#include "constructions/ConstructionHooks.h"
#include "core/EconomyManager.h"
#include "core/GameDataManager.h"
#include "platform/object/GameObject.h"
#include "platform/object/Transform.h"
#include "platform/pool/ObjectPool.h"
#include "platform/render/Renderer.h"
#include "platform/resources/Resources.h"
#include "platform/routine/Scheduler.h"

namespace cretacea {
namespace {

// Keeps a pile of money that grows on a one-second timer and goes round a cycle: wait, show,
// collect, wait again. ShowAfterWait shows the pile and starts AutoReceive, which collects it
// unless a tap reaches ReceiveIncomeSushi first. Both ways of collecting empty totalIncomeSushi,
// pay the amount into the total money, put the effect back and start the next cycle.
const Vec3 kPileOffset{0.f, 5.f, 0.f};
const Vec3 kAutoMoneyOffset{0.f, 10.f, 0.f};
const Vec3 kMoneyTextPosition{17.f, 6.f, -7.f};
const char* const kMoneyText = "Effects/MoneyEffect";

}  // namespace

Vec3 SushiIncome::Anchor() const {
  const Renderer* r = _mesh.Get();
  return r ? r->transform()->position() : transform()->position();
}

void SushiIncome::Start() {
  if (!_mesh) _mesh = Ref<Renderer>(gameObject()->GetComponent<Renderer>());
  if (Renderer* r = _mesh.Get()) r->SetVisible(false);
  Scheduler::Current().AddTimer(Id(), "SushiIncome", 1.0, 1.0, true,
                                [this] { totalIncomeSushi += EconomyManager::CalculatorSushiIncome(); });
  StartShowCycle();
}

void SushiIncome::StartShowCycle() {
  // While the tutorial runs, it shows and collects the pile itself.
  if (!GameDataManager::isTutorialShowed()) return;
  // Stopping the earlier wait keeps a single one running, however often a cycle is started.
  _showCycle.Stop();
  _showCycle = StartRoutine(this, ShowAfterWait());
}

Routine SushiIncome::ShowAfterWait() {
  co_await Seconds(timeShowIncomeSushi);
  ShowEffectReceice(true);
}

void SushiIncome::ShowEffectReceice(bool isAutoReceiveIncomeSushi) {
  _collectMoneyFx = Ref<GameObject>(ConstructionHooks::ShowCollectMoneyFx(Anchor() + kPileOffset));
  _isShown = true;
  if (isAutoReceiveIncomeSushi) {
    _coAutoReceiveIncomeSushi.Stop();
    _coAutoReceiveIncomeSushi = StartRoutine(this, AutoReceive());
  }
}

Routine SushiIncome::AutoReceive() {
  co_await Seconds(timeAutoReceiveIncomeSushi);
  ConstructionHooks::ShowMoneyEffect(Anchor() + kAutoMoneyOffset);
  ReturnPileEffect();
  _isShown = false;
  // The amount is taken and the pile emptied before the payment, so the same money cannot be paid
  // twice.
  const double amount = totalIncomeSushi;
  totalIncomeSushi = 0.0;
  GameDataManager::SetTotalMoney(GameDataManager::totalMoney() + amount);
  StartShowCycle();
}

// Despawns the effect only while the pool still counts it as spawned; the reference is dropped in
// either case.
void SushiIncome::ReturnPileEffect() {
  if (GameObject* fx = _collectMoneyFx.Get())
    if (ObjectPool* pool = ObjectPool::Current(); pool && pool->IsSpawned(fx)) pool->Despawn(fx);
  _collectMoneyFx.Reset();
}

void SushiIncome::OnPointerClick(const PointerEvent&) {
  // Taps on a pile that is not shown collect nothing, though money is already gathering in it.
  if (_isShown) ReceiveIncomeSushi();
}

void SushiIncome::ReceiveIncomeSushi() {
  ConstructionHooks::PlayAudioSound("get reward");
  // What the pile holds now is what the player collects (and what the floating text shows); money that
  // comes in meanwhile stays in the pile.
  const double amount = totalIncomeSushi;
  totalIncomeSushi = 0.0;
  GameDataManager::SetTotalMoney(GameDataManager::totalMoney() + amount);
  ConstructionHooks::ShowMoneyEffect(Anchor() + kPileOffset);
  ReturnPileEffect();
  _isShown = false;
  // The text appears after kTextDelay, when the pile has been emptied and may be filling again, so
  // the lambda carries its own copy of the amount.
  Scheduler::Current().AddTimer(Id(), "SushiMoneyText", kTextDelay, -1, true, [amount] {
    if (GameObject* text = Resources::Instantiate(kMoneyText, kMoneyTextPosition))
      ConstructionHooks::StartMoneyEffect(text, amount);
  });
  // Without this stop, a tap 10 s into the 30 s wait would leave the automatic collection to fire
  // 20 s later, long before the next pile is due to show.
  _coAutoReceiveIncomeSushi.Stop();
  StartShowCycle();
}

}  // namespace cretacea
