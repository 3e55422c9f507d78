// Building the interface's triangle list: commands split on texture or clip changes.
#include "platform/ui/UiDrawList.h"

#include <algorithm>

namespace cretacea {

// Turns a walk over the widgets into shared vertex and index arrays plus commands that each cover
// one run of indices. UseTexture passes the clip in force to SetState, which decides whether a new
// command is due, and the Add methods then extend the last command. Pushes and pops must pair up,
// and a changed clip reaches the commands only with the next UseTexture or SetState.
void UiDrawList::Clear() {
  vertices.clear();
  indices.clear();
  commands.clear();
  clipStack_.clear();
}

void UiDrawList::PushClip(const UiClipRect& clip) {
  UiClipRect c = clip;
  if (!clipStack_.empty()) {
    const UiClipRect& o = clipStack_.back();
    const int x0 = std::max(c.x, o.x), y0 = std::max(c.y, o.y);
    const int x1 = std::min(c.x + c.w, o.x + o.w), y1 = std::min(c.y + c.h, o.y + o.h);
    // Masks that don't overlap give a zero size rather than a negative one. For example, x 0 to 10
    // inside x 20 to 30 gives x0 = 20, x1 = 10 and a width of 0.
    c = UiClipRect{x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
  }
  clipStack_.push_back(c);
}

void UiDrawList::PopClip() {
  if (!clipStack_.empty()) clipStack_.pop_back();
}

void UiDrawList::SetState(TextureId texture, const UiClipRect* clip) {
  const bool clipped = clip != nullptr;
  if (!commands.empty()) {
    UiDrawCmd& last = commands.back();
    const bool same = last.texture == texture && last.clipped == clipped && (!clipped || last.clip == *clip);
    if (same) return;
    // The old firstIndex still holds, since no index was added after the command was opened.
    if (last.indexCount == 0) {  // nothing drawn with the old state: reuse the command
      last.texture = texture;
      last.clipped = clipped;
      last.clip = clipped ? *clip : UiClipRect{};
      return;
    }
  }
  UiDrawCmd cmd;
  cmd.texture = texture;
  cmd.firstIndex = static_cast<uint32_t>(indices.size());
  cmd.clipped = clipped;
  if (clipped) cmd.clip = *clip;
  commands.push_back(cmd);
}

void UiDrawList::AddQuad(const Vec2 corners[4], const Vec2 uvs[4], Rgba8 color) {
  // Geometry needs a command to count its indices, so an empty list opens an unclipped white one.
  if (commands.empty()) SetState(kWhiteTexture, nullptr);
  const auto base = static_cast<uint32_t>(vertices.size());
  vertices.resize(vertices.size() + 4);
  UiVertex* v = &vertices[base];
  for (int i = 0; i < 4; ++i) v[i] = UiVertex{corners[i], uvs[i], color};
  const size_t at = indices.size();
  indices.resize(at + 6);
  uint32_t* q = &indices[at];
  // Two triangles share the diagonal from corner 0 to corner 2. With base 8 the indices are 8, 9,
  // 10 and 8, 10, 11.
  q[0] = base;
  q[1] = base + 1;
  q[2] = base + 2;
  q[3] = base;
  q[4] = base + 2;
  q[5] = base + 3;
  commands.back().indexCount += 6;
}

void UiDrawList::AddRect(Vec2 min, Vec2 max, Vec2 uvMin, Vec2 uvMax, Rgba8 color) {
  const Vec2 corners[4] = {min, {max.x, min.y}, max, {min.x, max.y}};
  const Vec2 uvs[4] = {uvMin, {uvMax.x, uvMin.y}, uvMax, {uvMin.x, uvMax.y}};
  AddQuad(corners, uvs, color);
}

void UiDrawList::AddTriangles(const std::vector<UiVertex>& verts, const std::vector<uint32_t>& localIndices) {
  if (commands.empty()) SetState(kWhiteTexture, nullptr);
  const auto base = static_cast<uint32_t>(vertices.size());
  vertices.insert(vertices.end(), verts.begin(), verts.end());
  for (uint32_t i : localIndices) indices.push_back(base + i);
  commands.back().indexCount += static_cast<uint32_t>(localIndices.size());
}

}  // namespace cretacea
