// The loading scene's animated "I am coming..." text and the background load of the park scene.
#pragma once

#include "platform/object/Component.h"
#include "platform/object/Ref.h"
#include "platform/routine/Routine.h"

#include <string>

namespace cretacea {

class Label;

class LoadingAnim final : public Component {
 public:
  static constexpr const char* kParkScene = "Backup";
  static constexpr float kDotSeconds = 0.3f;
  static constexpr float kLoadDelaySeconds = 0.1f;

  Ref<Label> loadingTxt;

  void Start() override;

 private:
  Routine IeStart();
  Routine IeAnimText();
  Routine IeLoadScene();

  RoutineHandle animHandle_;
  std::string shownBase_;
};

}  // namespace cretacea
