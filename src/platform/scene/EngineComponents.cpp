// Scene-file readers of the engine components.
#include "platform/scene/EngineComponents.h"

#include "platform/camera/Camera.h"
#include "platform/data/JsonGlm.h"
#include "platform/data/JsonReader.h"
#include "platform/object/GameObject.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/SphereCollider.h"
#include "platform/render/Renderer.h"
#include "platform/render/Shape.h"
#include "platform/scene/SceneFile.h"
#include "platform/spline/Spline.h"
#include "platform/ui/UiComponents.h"

#include <cmath>
#include <string>
#include <vector>

namespace cretacea {
namespace {

// Turns the JSON fields of a scene file's component nodes into live engine components.
// RegisterEngineComponents hands SceneFile one factory per type name, and SceneFile::Build later
// calls the factory with the object and a reader over that component's fields. The factories share
// the small readers here for vectors, colours, shape kinds and common collider fields, which
// supply defaults and report a bad value against its field name.
bool Finite(const Vec3& v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

// The default goes through the same check as a value from the file, so callers must pass a finite
// one.
Vec3 ReadVec3(const JsonReader& f, const char* field, Vec3 def) {
  Vec3 v = f.Get<Vec3>(field, def);
  f.Require(Finite(v), field, "must be finite numbers");
  return v;
}

// Names match exactly, so "box" is refused while "Box" is found. Nothing is returned after Fail,
// so this relies on Fail throwing.
ShapeKind ReadShapeKind(const JsonReader& f) {
  const std::string kind = f.Get<std::string>("kind", "Box");
  static const std::pair<const char*, ShapeKind> kKinds[] = {
      {"Box", ShapeKind::Box},     {"Cylinder", ShapeKind::Cylinder}, {"Sphere", ShapeKind::Sphere},
      {"Plane", ShapeKind::Plane}, {"Water", ShapeKind::Water},       {"PathRibbon", ShapeKind::PathRibbon}};
  for (const auto& [name, value] : kKinds)
    if (kind == name) return value;
  f.Fail("kind", "unknown shape kind \"" + kind + "\"");
}

// "colour": [r, g, b] or [r, g, b, a], each 0..1.
Vec4 ReadColour(const JsonReader& f) {
  // A missing colour means opaque white.
  if (!f.Has("colour")) return Vec4(1.f);
  std::vector<float> c = f.Get<std::vector<float>>("colour");
  // The count is checked before any channel is indexed, so an empty or two-element list is refused
  // here.
  f.Require(c.size() == 3 || c.size() == 4, "colour", "needs 3 or 4 channels");
  for (float x : c) f.Require(std::isfinite(x) && x >= 0.f && x <= 1.f, "colour", "channels must be 0..1");
  // Alpha falls back to 1: [0.2, 0.4, 0.6] becomes (0.2, 0.4, 0.6, 1).
  return Vec4(c[0], c[1], c[2], c.size() == 4 ? c[3] : 1.f);
}

// Reads only what both collider types share; the calling factory reads the size or radius itself.
void ReadCollider(Collider& c, const JsonReader& f) {
  c.center = ReadVec3(f, "center", Vec3(0.f));
  c.layer = f.Get<int>("layer", 0);
  f.Require(c.layer >= 0 && c.layer < 32, "layer", "must be 0..31");
  c.SetEnabled(f.Get<bool>("enabled", true));
}

}  // namespace

void RegisterEngineComponents() {
  RegisterUiComponents();
  SceneFile::RegisterComponent("Shape", [](GameObject& go, const JsonReader& f) {
    // The kind, colour and size are constructor arguments, so they are read and checked before the
    // component is added.
    const ShapeKind kind = ReadShapeKind(f);
    const Vec4 colour = ReadColour(f);
    const Vec3 size = ReadVec3(f, "size", Vec3(1.f));
    f.Require(size.x >= 0.f && size.y >= 0.f && size.z >= 0.f, "size", "must not be negative");
    go.AddComponent<Shape>(kind, colour, size);
  });
  SceneFile::RegisterComponent("BoxCollider", [](GameObject& go, const JsonReader& f) {
    // The component is added first and filled in afterwards. Build holds create steps back until
    // its scope ends, so Awake sees the values read here.
    auto* box = go.AddComponent<BoxCollider>();
    ReadCollider(*box, f);
    box->size = ReadVec3(f, "size", Vec3(1.f));
    f.Require(box->size.x >= 0.f && box->size.y >= 0.f && box->size.z >= 0.f, "size", "must not be negative");
  });
  SceneFile::RegisterComponent("SphereCollider", [](GameObject& go, const JsonReader& f) {
    auto* sphere = go.AddComponent<SphereCollider>();
    ReadCollider(*sphere, f);
    sphere->radius = f.Get<float>("radius", 0.5f);
    // The finite test is needed besides the lower bound, since infinity would pass the comparison
    // alone. A radius of 0 is accepted.
    f.Require(std::isfinite(sphere->radius) && sphere->radius >= 0.f, "radius", "must be a number of at least 0");
  });
  SceneFile::RegisterComponent("Camera", [](GameObject& go, const JsonReader& f) {
    auto* camera = go.AddComponent<Camera>();
    // Each default is the new camera's own value, so a scene file lists only the fields it
    // changes.
    camera->orthographic = f.Get<bool>("orthographic", camera->orthographic);
    camera->orthographicSize = f.Get<float>("orthographicSize", camera->orthographicSize);
    camera->fieldOfView = f.Get<float>("fieldOfView", camera->fieldOfView);
    camera->nearClipPlane = f.Get<float>("nearClipPlane", camera->nearClipPlane);
    camera->farClipPlane = f.Get<float>("farClipPlane", camera->farClipPlane);
    f.Require(camera->orthographicSize > 0.f, "orthographicSize", "must be above 0");
    f.Require(camera->fieldOfView > 0.f && camera->fieldOfView < 180.f, "fieldOfView", "must be between 0 and 180");
    // The planes are checked as a pair after both are read, so a file that sets only the near
    // plane is still compared with the camera's own far plane. Equal planes are refused.
    f.Require(camera->nearClipPlane > 0.f && camera->farClipPlane > camera->nearClipPlane, "farClipPlane",
              "the clip planes must satisfy 0 < near < far");
  });
  SceneFile::RegisterComponent("Renderer", [](GameObject& go, const JsonReader& f) {
    go.AddComponent<Renderer>()->SetEnabled(f.Get<bool>("enabled", true));
  });
  SceneFile::RegisterComponent("Spline", [](GameObject& go, const JsonReader& f) {
    std::vector<Vec3> points;
    for (const JsonReader& p : f.Array("points")) {
      Vec3 v = p.As<Vec3>();
      // The reader already stands on the single point, so the field name is left empty.
      p.Require(Finite(v), "", "must be finite numbers");
      points.push_back(v);
    }
    // Checked before the component is added, so a list of one point leaves no spline on the
    // object.
    f.Require(points.size() >= 2, "points", "a spline needs at least 2 points");
    auto* spline = go.AddComponent<Spline>();
    spline->SetPoints(std::move(points));
    spline->SetClosed(f.Get<bool>("closed", false));
  });
}

}  // namespace cretacea
