// The software renderer of the park: every active object with a shape record is drawn as a flat-shaded
// solid in its colour, as the main camera sees it, into a pixel buffer the size of the screen.
//
// What a shape's size means, in the object's local units (its transform's scale applies on top):
// - Box: the box's extent along x, y and z, centred on the object.
// - Cylinder: upright along local y, size.y tall; size.x and size.z its diameters; centred.
// - Sphere: diameters along x, y and z; centred.
// - Plane (ground) and Water: a flat rectangle size.x by size.z in the object's local x-z plane.
// - PathRibbon: a flat strip size.x wide and size.z long along the object's local z, in its x-z plane.
//
// Faces are projected through the camera (orthographic or perspective), cut at its near and far planes,
// sorted back to front by camera depth and filled with a depth test, so solids that cut into each other
// and into the ground still look right. Water lies just over ground at the same height and path ribbons
// over both. A face's colour is its shape's colour lit by one fixed light from above; a colour with
// alpha below 1 is mixed over what lies behind it.
//
// A frame is drawn in two steps: Collect turns the scene into screen polygons (projected, cut, lit and
// sorted: everything that reads the scene), Raster fills them into pixels (reads nothing else). The
// window and the screenshot keep the collected faces in the frame's description between the two.
#pragma once

#include "platform/math/Math.h"
#include "platform/window/PixelBuffer.h"

#include <cstdint>
#include <initializer_list>
#include <vector>

namespace cretacea {

class Camera;
class Shape;
class WorkerPool;

class SceneRenderer {
 public:
  // The way the light travels (any length): down from behind the park camera, so the three sides of a
  // box that the camera sees get three different shades.
  static constexpr Vec3 kLightDirection{0.3f, -0.8f, 0.55f};
  static constexpr float kAmbient = 0.45f;
  // The sea around the island.
  static constexpr Vec4 kDefaultBackground{0.18f, 0.45f, 0.62f, 1.f};

  struct Stats {
    int shapes = 0;  // shape records drawn
    int faces = 0;   // faces turned toward the camera, before the cut at its near and far planes
  };

  // The park as the camera saw it, ready to fill: convex screen polygons with their lit colours,
  // farthest first.
  struct Faces {
    struct Corner {
      double x = 0, y = 0;  // screen pixels, origin bottom-left
      double nearness = 0;  // larger is nearer; linear across the screen for either projection
    };
    struct Face {
      uint32_t first = 0;  // into corners
      uint32_t count = 0;  // three or more, in order round the polygon
      Rgba8 color;
    };
    int width = 0, height = 0;  // the screen's size when collected
    Rgba8 background;
    std::vector<Corner> corners;
    std::vector<Face> faces;
    Stats stats;
    void Clear();
  };

  Vec4 background = kDefaultBackground;

  // A colour lit from a surface with this world normal (any length; zero counts as facing up).
  static Vec4 Shade(const Vec4& color, const Vec3& normal);
  static Rgba8 ToRgba8(const Vec4& color);

  // The camera a frame is seen through: the main camera, else the first enabled camera on an active
  // object; nullptr when there is none.
  static const Camera* ViewCamera();

  // The scene's faces as this camera sees them (with no camera, none: only the background), replacing
  // the contents of `out`.
  void Collect(const Camera* camera, Faces& out);
  // Fills collected faces into the buffer, which takes their screen size and the background first.
  // The rows are split in bands filled on the worker pool; every band walks the faces in their order,
  // so the pixels are the same for any number of bands.
  void Raster(const Faces& faces, PixelBuffer& out);

  // The pool the fill runs on (nullptr: the shared one) and the number of bands (0: by the pool's
  // lanes and the height). Tests pin both to compare fills.
  void SetWorkers(WorkerPool* pool) { pool_ = pool; }
  void SetBands(int bands) { bands_ = bands; }
  // Bands of at least this many rows, up to this many a lane.
  static constexpr int kMinBandRows = 32;
  static constexpr int kBandsPerLane = 4;
  static int BandsFor(int height, int lanes);

  // Collect and Raster in one: the scene as the view camera (or the given one) sees it.
  Stats Render(PixelBuffer& out);
  Stats Render(const Camera* camera, PixelBuffer& out);

 private:
  struct Vertex {
    Vec3 world;
    Vec3 screen;  // as the camera gives it: pixels, and depth in front of the camera
  };
  struct Face {
    uint32_t first = 0;     // into indices_
    uint32_t count = 0;     // corners, convex, in order round the face
    Rgba8 color;            // lit
    float depthBias = 0.f;  // world units toward the camera
    float sortDepth = 0.f;
  };
  void CollectShape(const Shape& shape, const Camera& camera);
  // Adds a face over the given vertices unless it is turned away from the camera (solids only) or has
  // no area. `outward` tells which side the face's normal points to.
  void AddFace(std::initializer_list<uint32_t> corners, const std::vector<uint32_t>* many, const Vec4& color,
               float bias, bool solid, const Vec3& outward, const Camera& camera);
  // Cuts a face at the near and far planes and adds what is left to `out`.
  void Emit(const Face& face, const Camera& camera, Faces& out);

  std::vector<Vertex> vertices_;
  std::vector<uint32_t> indices_;
  std::vector<Face> faces_;
  Faces frame_;                  // what Render collects
  std::vector<float> nearness_;  // per pixel: how near the drawn surface is (larger is nearer)
  struct RowSpan {
    double low, high;  // screen rows (y up) a face may touch; low > high: none
  };
  std::vector<RowSpan> faceRows_;
  WorkerPool* pool_ = nullptr;
  int bands_ = 0;
  std::vector<Vertex> clipA_, clipB_;
};

}  // namespace cretacea
