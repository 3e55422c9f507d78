// A water surface of the water renderer (the ocean, a lake): the renderers handed to it draw as its
// water. Found through the tag of its object ("OceanSetter", "LakeSetter").
#pragma once

#include "platform/object/Component.h"
#include "platform/object/Ref.h"

#include <string_view>
#include <vector>

namespace cretacea {

class Renderer;

class WaterSurface final : public Component {
 public:
  // Adds a renderer once; a null renderer is ignored.
  void AddRenderer(Renderer* r);
  void RemoveRenderer(Renderer* r);
  bool Has(const Renderer* r) const;
  // The handed renderers still alive, in the order they were added.
  std::vector<Renderer*> renderers() const;

  // The water surface on the first active object with this tag, or nullptr.
  static WaterSurface* FindByTag(std::string_view tag);

 private:
  std::vector<Ref<Renderer>> renderers_;
};

}  // namespace cretacea
