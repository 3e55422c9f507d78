// What draws an object's mesh: a visible flag and a material. `material()` gives this renderer its own
// copy on first use (so a change stays on this object); `sharedMaterial()` is the one others share.
#pragma once

#include "platform/object/Component.h"
#include "platform/render/Material.h"

#include <memory>

namespace cretacea {

enum class RendererKind { Mesh, SkinnedMesh };

class Renderer final : public Component {
 public:
  explicit Renderer(RendererKind kind = RendererKind::Mesh) : kind_(kind) {}

  RendererKind kind() const { return kind_; }

  bool visible() const { return visible_; }
  void SetVisible(bool on) { visible_ = on; }
  // Drawn: visible, enabled and on an active object.
  bool IsDrawn() const { return visible_ && isActiveAndEnabled(); }

  const std::shared_ptr<Material>& sharedMaterial() const { return shared_; }
  void SetSharedMaterial(std::shared_ptr<Material> m);
  // This renderer's own material, copied from the shared one on first use (an empty one if none).
  Material& material();

 private:
  RendererKind kind_;
  bool visible_ = true;
  std::shared_ptr<Material> shared_;
  bool ownsCopy_ = false;
};

}  // namespace cretacea
