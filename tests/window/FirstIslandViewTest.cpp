// The first island after a minute of play, drawn as the park camera sees it, checked against the
// scene's own geometry: where a camera ray meets the ground, water or a path (and no solid), the
// picture shows that surface's colour, the sea's background where it meets nothing; and every solid
// that moved (visitors, cars, trains) is seen at its new place in its own colour.
#include "platform/window/SceneRenderer.h"

#include "platform/camera/Camera.h"
#include "platform/engine/Engine.h"
#include "platform/host/HeadlessHost.h"
#include "platform/localization/Localization.h"
#include "platform/log/Log.h"
#include "platform/object/GameObject.h"
#include "platform/object/Ref.h"
#include "platform/object/Transform.h"
#include "platform/physics/Ray.h"
#include "platform/prefs/MemoryPrefs.h"
#include "platform/prefs/PrefsService.h"
#include "platform/random/Random.h"
#include "platform/render/Renderer.h"
#include "platform/render/Shape.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/World.h"
#include "platform/window/PixelBuffer.h"
#include "scenes/Scenes.h"

#include "scenes/ParkTestBase.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <utility>
#include <vector>

namespace cretacea {
namespace {

bool Flat(ShapeKind k) { return k == ShapeKind::Plane || k == ShapeKind::Water || k == ShapeKind::PathRibbon; }
int Layer(ShapeKind k) { return k == ShapeKind::PathRibbon ? 2 : k == ShapeKind::Water ? 1 : 0; }

bool Drawn(const Shape* s) {
  const Renderer* r = s->gameObject()->GetComponent<Renderer>();
  return s->isActiveAndEnabled() && (!r || r->IsDrawn());
}

// A ball round the solid that holds all of it.
float Reach(const Shape* s) { return 0.5f * glm::length(s->size * s->transform()->lossyScale()); }

class FirstIslandViewTest : public test::ParkTest {
 protected:
  FirstIslandViewTest() : ParkTest(11) {}

  enum class Sight { Surface, Nothing, Solid, Unclear };
  struct Hit {
    const Shape* shape = nullptr;
    float distance = 0.f;
  };
  // What a line of sight meets first among the flat surfaces; Solid when a solid may stand in the
  // way, Unclear when two surfaces lie too close together (but not at one height) to tell apart.
  static Sight Look(const Ray& ray, Hit& first, const Shape* except = nullptr, float before = 1e30f) {
    std::vector<Hit> hits;
    for (const Shape* s : World::Current().FindObjectsOfType<Shape>()) {
      if (!Drawn(s) || s == except) continue;
      const Transform* t = s->transform();
      if (!Flat(s->kind)) {
        const Vec3 toCentre = t->position() - ray.origin;
        const float along = glm::dot(toCentre, ray.direction);
        if (glm::length(toCentre - ray.direction * along) <= Reach(s) + 0.1f && along - Reach(s) < before)
          return Sight::Solid;
        continue;
      }
      const Vec3 n = t->up();
      const float facing = glm::dot(n, ray.direction);
      if (std::abs(facing) < 1e-4f) continue;
      const float d = glm::dot(t->position() - ray.origin, n) / facing;
      if (d < 0) continue;
      const Vec3 local = t->InverseTransformPoint(ray.GetPoint(d));
      if (std::abs(local.x) <= s->size.x / 2 && std::abs(local.z) <= s->size.z / 2) hits.push_back({s, d});
    }
    if (hits.empty()) return Sight::Nothing;
    std::sort(hits.begin(), hits.end(), [](const Hit& a, const Hit& b) {
      if (std::abs(a.distance - b.distance) < 0.01f) return Layer(a.shape->kind) > Layer(b.shape->kind);
      return a.distance < b.distance;
    });
    if (hits.size() > 1) {
      const float gap = std::abs(hits[1].distance - hits[0].distance);
      if (gap >= 0.01f && gap < 0.3f) return Sight::Unclear;
    }
    first = hits[0];
    return Sight::Surface;
  }

};

TEST_F(FirstIslandViewTest, GroundPathsAndMovingThingsAreWhereTheSceneHasThem) {
  SceneManager::Current().LoadSceneNow(FirstScene());
  host.RunFor(60.0);
  std::vector<std::pair<Ref<Shape>, Vec3>> before;
  for (Shape* s : World::Current().FindObjectsOfType<Shape>())
    before.emplace_back(Ref<Shape>(s), s->transform()->position());
  host.RunFor(1.0);

  const Camera* cam = Camera::main();
  ASSERT_NE(cam, nullptr) << "the park has a main camera";
  SceneRenderer renderer;
  PixelBuffer image;
  renderer.Render(image);
  ASSERT_FALSE(image.empty());

  // A grid of sample points over the screen.
  int surfaces = 0, open = 0;
  const Rgba8 sea = SceneRenderer::ToRgba8(renderer.background);
  for (int gy = 1; gy < 16; ++gy)
    for (int gx = 1; gx < 9; ++gx) {
      const Vec2 at(static_cast<float>(image.width() * gx) / 9.f + 0.5f,
                    static_cast<float>(image.height() * gy) / 16.f + 0.5f);
      Hit hit;
      const Sight sight = Look(cam->ScreenPointToRay(at), hit);
      const Rgba8 seen = image.AtScreen(at.x, at.y);
      if (sight == Sight::Nothing) {
        EXPECT_EQ(seen, sea) << "open sea at " << at.x << "," << at.y;
        ++open;
      } else if (sight == Sight::Surface && hit.shape->color.w >= 1.f) {
        EXPECT_EQ(seen, SceneRenderer::ToRgba8(SceneRenderer::Shade(hit.shape->color, hit.shape->transform()->up())))
            << hit.shape->gameObject()->name() << " at " << at.x << "," << at.y;
        ++surfaces;
      }
    }
  // The rest meets solids (rides, trees, booths, visitors): a third is enough for the colour checks to matter.
  EXPECT_GT(surfaces + open, 40) << "ground, water, paths or sea in " << surfaces + open << " of 120 samples";
  EXPECT_GT(surfaces, 0) << "the island is in view";

  // Solids that moved in the last second are drawn at their new place, in their own colour.
  int movedInView = 0;
  for (const auto& [ref, was] : before) {
    const Shape* shape = ref.Get();
    if (!shape || !Drawn(shape) || Flat(shape->kind) || shape->color.w < 1.f) continue;
    const Vec3 now = shape->transform()->position();
    if (glm::length(now - was) < 0.05f) continue;
    const Vec3 s = cam->WorldToScreenPoint(now);
    if (s.x < 0 || s.y < 0 || s.x >= static_cast<float>(image.width()) || s.y >= static_cast<float>(image.height()) ||
        s.z <= cam->nearClipPlane)
      continue;
    // Another solid in front of it would hide it.
    const Ray ray = cam->ScreenPointToRay(Vec2(s.x, s.y));
    Hit ignored;
    if (Look(ray, ignored, shape, glm::dot(now - ray.origin, ray.direction)) == Sight::Solid) continue;
    const Rgba8 seen = image.AtScreen(s.x, s.y);
    const Vec4 c = shape->color;
    // Lit from some side: each channel is the colour's channel times one shade factor.
    const float k = static_cast<float>(std::max({seen.r, seen.g, seen.b})) / 255.f / std::max({c.x, c.y, c.z, 1e-3f});
    EXPECT_NEAR(seen.r, c.x * k * 255.f, 3.f) << shape->gameObject()->name();
    EXPECT_NEAR(seen.g, c.y * k * 255.f, 3.f) << shape->gameObject()->name();
    EXPECT_NEAR(seen.b, c.z * k * 255.f, 3.f) << shape->gameObject()->name();
    ++movedInView;
  }
  EXPECT_GT(movedInView, 0) << "visitors or cars walk and drive in view after a minute of play";
}

}  // namespace
}  // namespace cretacea
