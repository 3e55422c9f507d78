// A food stand: available once its attraction is built; a visitor sent here buys by the stand's chance,
// walks to a random counter, waits and leaves holding a pooled food item.
#pragma once

#include "constructions/AbstractAdditionalConstruction.h"
#include "constructions/ExtraConstructionData.h"
#include "platform/bus/Message.h"
#include "platform/object/Ref.h"

namespace cretacea {

class AdditionalConstructionManager;

class AbstractFoodConstruction : public AbstractAdditionalConstruction {
 public:
  ExtraConstructionData extraConstructionData;  // scene
  bool _isAvailable = false;
  Ref<AdditionalConstructionManager> _additionalConstructionManager;

  bool IsAvailable() const { return _isAvailable; }

  void Awake() override;
  void ExecuteLogic(Guest* guest, Callback callback) override;
  void CallbackBuildConstruction(const Message& message);

 protected:
  AbstractFoodConstruction() = default;

 private:
  void GiveFood(Guest* guest);
};

}  // namespace cretacea
