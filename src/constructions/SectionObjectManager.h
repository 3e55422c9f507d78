// The land of one park section: the wild land shown until its attraction is built, and the built
// scenery that pops in afterwards.
#pragma once

#include <vector>

#include "constructions/SectionEnum.h"
#include "platform/math/Math.h"
#include "platform/object/Component.h"
#include "platform/object/Ref.h"

namespace cretacea {

class Transform;

class SectionObjectManager : public Component {
 public:
  SectionEnum _sectionEnum = SectionEnum::Section1;
  std::vector<Ref<Transform>> wildObjects;
  std::vector<Ref<Transform>> buildedObjects;

  SectionEnum GetSectionEnum() const { return _sectionEnum; }

  // Hides the built scenery and pops the wild land in.
  void Awake() override;

  void EnableWildArea();
  // The wild land shrinks away (the objects stay active at zero size).
  void DisableWildAres();
  void EnableBuildedArea();
  void DisableBuildedAres();

 private:
  struct Remembered {
    Ref<Transform> target;
    Vec3 scale{1.f};
  };
  // Pops an object in up to the scale it had at creation, also after it shrank away.
  void PopIn(Transform* t);
  std::vector<Remembered> scales_;
};

}  // namespace cretacea
