// Shows the park's pooled effects at a position: money over a paying visitor, a photo flash, a visitor
// taken on a ride, a collected pile of money.
#pragma once

#include "platform/math/Math.h"
#include "platform/object/Component.h"

#include <string>

namespace cretacea {

class GameObject;

class EffectManager final : public Component {
 public:
  // The first copy; a later one removes its own object.
  static EffectManager* Instance();

  std::string _moneyFX = "MoneyFX";
  std::string _takePhotoFX = "TakePic";
  std::string _takeGuestFx = "TakeGuestFx";
  std::string _collectMoneyFx = "CollectMoneyFx";

  void Awake() override;

  void ShowMoneyEffect(const Vec3& position);
  void ShowTakePhotoEffect(const Vec3& position);
  void ShowTakeGuestFx(const Vec3& position);
  // The effect object, or nullptr when the pool could not give one.
  GameObject* ShowCollectMoneyFx(const Vec3& position);

 private:
  static GameObject* Show(const std::string& pool, const Vec3& position);
};

}  // namespace cretacea
