// The pearl by the shore: open while the investor's offer can be taken, closed otherwise.
#pragma once

#include "platform/object/Component.h"
#include "platform/object/Ref.h"

namespace cretacea {

class Animator;
class GameObject;

class pearControl : public Component {
 public:
  static constexpr const char* Open = "open";
  static constexpr const char* Close = "Close";

  Ref<Animator> m_Animator;  // scene
  Ref<GameObject> fx;        // scene: the glow of the open pearl

  void Start() override;

  void OpenPearl();
  void ClosePearl();
};

}  // namespace cretacea
