// The frame's description on the GPU: shaders, buffers, textures and the draw calls for the park and
// the interface.
#include "platform/window/sdl/GlFrameRenderer.h"

#include "platform/log/Log.h"

// Draws a described frame with GL: the park's collected polygons as depth-tested triangles, then
// the interface's draw list blended on top, then an optional pixel overlay. Init loads the GL
// functions, builds the programs, vertex arrays and fixed textures, and sets ready_ last; Draw and
// ReadPixels do nothing until then. Draw first resolves each command's texture into
// commandTextures_, which DrawInterface reads by command position. The scratch vectors are
// refilled from step to step, so the steps cannot overlap. GL_GLES_PROTOTYPES must be 0 before the
// GL header, which then declares types and constants but no functions.
#define GL_GLES_PROTOTYPES 0
#include <GLES3/gl3.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <initializer_list>
#include <limits>
#include <string>

namespace cretacea {

// Every GL function the renderer calls: the calls common to OpenGL ES 3.0 and desktop GL 3.3 core.
#define CRETACEA_GL_FUNCTIONS(X)                                                                          \
  X(PFNGLGETSTRINGPROC, GetString)                                                                        \
  X(PFNGLGETERRORPROC, GetError)                                                                          \
  X(PFNGLGETINTEGERVPROC, GetIntegerv)                                                                    \
  X(PFNGLCREATESHADERPROC, CreateShader)                                                                  \
  X(PFNGLSHADERSOURCEPROC, ShaderSource)                                                                  \
  X(PFNGLCOMPILESHADERPROC, CompileShader)                                                                \
  X(PFNGLGETSHADERIVPROC, GetShaderiv)                                                                    \
  X(PFNGLGETSHADERINFOLOGPROC, GetShaderInfoLog)                                                          \
  X(PFNGLDELETESHADERPROC, DeleteShader)                                                                  \
  X(PFNGLCREATEPROGRAMPROC, CreateProgram)                                                                \
  X(PFNGLATTACHSHADERPROC, AttachShader)                                                                  \
  X(PFNGLBINDATTRIBLOCATIONPROC, BindAttribLocation)                                                      \
  X(PFNGLLINKPROGRAMPROC, LinkProgram)                                                                    \
  X(PFNGLGETPROGRAMIVPROC, GetProgramiv)                                                                  \
  X(PFNGLGETPROGRAMINFOLOGPROC, GetProgramInfoLog)                                                        \
  X(PFNGLDELETEPROGRAMPROC, DeleteProgram)                                                                \
  X(PFNGLUSEPROGRAMPROC, UseProgram)                                                                      \
  X(PFNGLGETUNIFORMLOCATIONPROC, GetUniformLocation)                                                      \
  X(PFNGLUNIFORM2FPROC, Uniform2f)                                                                        \
  X(PFNGLUNIFORM1IPROC, Uniform1i)                                                                        \
  X(PFNGLGENVERTEXARRAYSPROC, GenVertexArrays)                                                            \
  X(PFNGLBINDVERTEXARRAYPROC, BindVertexArray)                                                            \
  X(PFNGLDELETEVERTEXARRAYSPROC, DeleteVertexArrays)                                                      \
  X(PFNGLGENBUFFERSPROC, GenBuffers)                                                                      \
  X(PFNGLBINDBUFFERPROC, BindBuffer)                                                                      \
  X(PFNGLBUFFERDATAPROC, BufferData)                                                                      \
  X(PFNGLDELETEBUFFERSPROC, DeleteBuffers)                                                                \
  X(PFNGLVERTEXATTRIBPOINTERPROC, VertexAttribPointer)                                                    \
  X(PFNGLENABLEVERTEXATTRIBARRAYPROC, EnableVertexAttribArray)                                            \
  X(PFNGLGENTEXTURESPROC, GenTextures)                                                                    \
  X(PFNGLDELETETEXTURESPROC, DeleteTextures)                                                              \
  X(PFNGLBINDTEXTUREPROC, BindTexture)                                                                    \
  X(PFNGLACTIVETEXTUREPROC, ActiveTexture)                                                                \
  X(PFNGLTEXIMAGE2DPROC, TexImage2D)                                                                      \
  X(PFNGLTEXSUBIMAGE2DPROC, TexSubImage2D)                                                                \
  X(PFNGLTEXPARAMETERIPROC, TexParameteri)                                                                \
  X(PFNGLPIXELSTOREIPROC, PixelStorei)                                                                    \
  X(PFNGLVIEWPORTPROC, Viewport)                                                                          \
  X(PFNGLSCISSORPROC, Scissor)                                                                            \
  X(PFNGLENABLEPROC, Enable)                                                                              \
  X(PFNGLDISABLEPROC, Disable)                                                                            \
  X(PFNGLCLEARCOLORPROC, ClearColor)                                                                      \
  X(PFNGLCLEARPROC, Clear)                                                                                \
  X(PFNGLDEPTHFUNCPROC, DepthFunc)                                                                        \
  X(PFNGLDEPTHMASKPROC, DepthMask)                                                                        \
  X(PFNGLBLENDFUNCSEPARATEPROC, BlendFuncSeparate)                                                        \
  X(PFNGLDRAWELEMENTSPROC, DrawElements)                                                                  \
  X(PFNGLDRAWARRAYSPROC, DrawArrays)                                                                      \
  X(PFNGLREADPIXELSPROC, ReadPixels)

// Holds the loaded function pointers together with the names of the GL objects, so the GL types
// stay inside this source. The function list is expanded once here for the members and again in
// Init for the loading, which keeps the two in step.
struct GlFrameRenderer::Gl {
#define CRETACEA_GL_MEMBER(type, name) type name = nullptr;
  CRETACEA_GL_FUNCTIONS(CRETACEA_GL_MEMBER)
#undef CRETACEA_GL_MEMBER
  GLuint parkProgram = 0, uiProgram = 0, flatProgram = 0;
  // GL ignores a uniform set at location -1, so a uniform that was not found does no harm when it
  // is set.
  GLint parkScreen = -1, uiScreen = -1, uiTexture = -1, flatScreen = -1;
  GLuint parkVao = 0, uiVao = 0;
  // The array buffers are bound again before each upload because a vertex array does not record
  // the GL_ARRAY_BUFFER binding. The index buffers come back with their vertex array.
  GLuint parkVbo = 0, parkIbo = 0, uiVbo = 0, uiIbo = 0;
};

namespace {

// The share of the depth range the park's faces spread over, from 0 (nearest).
constexpr double kDepthSpan = 0.98;

// The park: corners in screen pixels (origin bottom-left) with a depth already in 0..1, flat colours.
constexpr const char* kParkVertex = R"(
uniform vec2 uScreen;
in vec3 aPos;
in vec4 aColor;
out vec4 vColor;
void main() {
  gl_Position = vec4(aPos.x * 2.0 / uScreen.x - 1.0, aPos.y * 2.0 / uScreen.y - 1.0, aPos.z * 2.0 - 1.0, 1.0);
  vColor = aColor;
}
)";
// The shader bodies carry no version line: Init puts the ES or the desktop header in front, so the
// text has to stay valid in both dialects.
constexpr const char* kParkFragment = R"(
in vec4 vColor;
out vec4 outColor;
void main() { outColor = vColor; }
)";
// The interface: pixels with the origin top-left, premultiplied texels times the premultiplied vertex
// colour (the same as the straight texel times the straight colour, premultiplied).
constexpr const char* kUiVertex = R"(
uniform vec2 uScreen;
in vec2 aPos;
in vec2 aUv;
in vec4 aColor;
out vec2 vUv;
out vec4 vColor;
void main() {
  gl_Position = vec4(aPos.x * 2.0 / uScreen.x - 1.0, 1.0 - aPos.y * 2.0 / uScreen.y, 0.0, 1.0);
  vUv = aUv;
  vColor = aColor;
}
)";
// Both factors are premultiplied, so their product is too. A white texel at half alpha (0.5, 0.5,
// 0.5, 0.5) times an opaque red vertex (1, 0, 0, 1) gives (0.5, 0, 0, 0.5), which the blend adds
// without multiplying by alpha again.
constexpr const char* kUiFragment = R"(
uniform sampler2D uTexture;
in vec2 vUv;
in vec4 vColor;
out vec4 outColor;
void main() {
  outColor = texture(uTexture, vUv) * vColor;
}
)";
// Untextured interface colour (the white texture): no texel to fetch, which the CPU drivers feel most.
constexpr const char* kFlatFragment = R"(
in vec2 vUv;
in vec4 vColor;
out vec4 outColor;
void main() { outColor = vColor; }
)";

// Premultiplied copies: bilinear filtering of premultiplied texels is the software rasterizer's
// alpha-weighted mean, so transparent texels bring no dark fringe.
void PremultiplyInto(const uint8_t* rgba, size_t texels, std::vector<uint8_t>& out) {
  out.resize(texels * 4);
  for (size_t i = 0; i < texels * 4; i += 4) {
    const unsigned a = rgba[i + 3];
    // Adding 127 before the division rounds to the nearest whole value: 200 at alpha 128 gives
    // (25600 + 127) / 255 = 100. Alpha 255 leaves the channel unchanged and alpha 0 makes it 0.
    for (size_t c = 0; c < 3; ++c) out[i + c] = static_cast<uint8_t>((rgba[i + c] * a + 127) / 255);
    out[i + 3] = static_cast<uint8_t>(a);
  }
}

}  // namespace

// Makes no GL call, so the object can exist before there is a context; Init needs one.
GlFrameRenderer::GlFrameRenderer() : gl_(std::make_unique<Gl>()) {}

// Deletes GL objects through the loaded pointers, so the context has to be current still. Without
// a finished Init it returns at once, since the pointers may be null.
GlFrameRenderer::~GlFrameRenderer() {
  if (!ready_) return;
  Gl& g = *gl_;
  // Has to run while ready_ is true, or the names in the map would be forgotten without being
  // deleted.
  DropTextures();
  if (white_) g.DeleteTextures(1, &white_);
  if (overlayTexture_) g.DeleteTextures(1, &overlayTexture_);
  const GLuint buffers[] = {g.parkVbo, g.parkIbo, g.uiVbo, g.uiIbo};
  g.DeleteBuffers(4, buffers);
  const GLuint arrays[] = {g.parkVao, g.uiVao};
  g.DeleteVertexArrays(2, arrays);
  g.DeleteProgram(g.parkProgram);
  g.DeleteProgram(g.uiProgram);
  g.DeleteProgram(g.flatProgram);
}

// Needs a current context, as the loader's results and all created objects belong to it. On
// failure it returns false with the reason in error and leaves ready_ false, so drawing stays off.
bool GlFrameRenderer::Init(Loader loader, bool es, std::string& error) {
  Gl& g = *gl_;
#define CRETACEA_GL_LOAD(type, fn)                                         \
  g.fn = reinterpret_cast<type>(loader("gl" #fn));                         \
  if (!g.fn) {                                                             \
    error = "the driver has no gl" #fn;                                    \
    return false;                                                          \
  }
  // Comes before any other use of g: one missing function ends Init with its name in error, and
  // past this line no pointer in the list is null.
  CRETACEA_GL_FUNCTIONS(CRETACEA_GL_LOAD)
#undef CRETACEA_GL_LOAD

  const std::string header = es ? "#version 300 es\nprecision highp float;\n" : "#version 330 core\n";
  // Returns 0 on failure with the driver's log in error, cut to what fits in 512 bytes. link takes
  // 0 as the sign to stop.
  auto compile = [&](GLenum kind, const char* body) -> GLuint {
    const GLuint shader = g.CreateShader(kind);
    const std::string source = header + body;
    const char* text = source.c_str();
    // GL copies the source during this call, so the local string may go when the lambda returns.
    g.ShaderSource(shader, 1, &text, nullptr);
    g.CompileShader(shader);
    GLint ok = 0;
    g.GetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (!ok) {
      char log[512] = {};
      g.GetShaderInfoLog(shader, sizeof log, nullptr, log);
      error = std::string("a shader does not compile: ") + log;
      g.DeleteShader(shader);
      return 0;
    }
    return shader;
  };
  // Builds one program from two shaders and gives the attributes locations 0, 1, 2 in the order
  // listed. That order has to match the indices in the VertexAttribPointer calls further down.
  auto link = [&](const char* vertex, const char* fragment, std::initializer_list<const char*> attributes) -> GLuint {
    const GLuint vs = compile(GL_VERTEX_SHADER, vertex);
    if (!vs) return 0;
    const GLuint fs = compile(GL_FRAGMENT_SHADER, fragment);
    if (!fs) {
      g.DeleteShader(vs);
      return 0;
    }
    const GLuint program = g.CreateProgram();
    g.AttachShader(program, vs);
    g.AttachShader(program, fs);
    GLuint at = 0;
    // Locations take effect at the next link, so they are bound before LinkProgram; bound
    // afterwards, the driver's own choice would stand and the vertex layouts might not fit.
    for (const char* a : attributes) g.BindAttribLocation(program, at++, a);
    g.LinkProgram(program);
    // A shader still attached to a program is only marked for deletion, so it lives as long as the
    // program does and needs no clean-up of its own.
    g.DeleteShader(vs);
    g.DeleteShader(fs);
    GLint ok = 0;
    g.GetProgramiv(program, GL_LINK_STATUS, &ok);
    if (!ok) {
      char log[512] = {};
      g.GetProgramInfoLog(program, sizeof log, nullptr, log);
      error = std::string("the shaders do not link: ") + log;
      g.DeleteProgram(program);
      return 0;
    }
    return program;
  };
  g.parkProgram = link(kParkVertex, kParkFragment, {"aPos", "aColor"});
  if (!g.parkProgram) return false;
  g.uiProgram = link(kUiVertex, kUiFragment, {"aPos", "aUv", "aColor"});
  // Shares the interface's vertex shader and attribute order, so both programs can draw from the
  // same vertex array. It is skipped when the first link failed, which keeps that first error
  // text.
  g.flatProgram = g.uiProgram ? link(kUiVertex, kFlatFragment, {"aPos", "aUv", "aColor"}) : 0;
  if (!g.flatProgram) {
    // The destructor does nothing while ready_ is false, so the programs already built are deleted
    // here.
    g.DeleteProgram(g.parkProgram);
    if (g.uiProgram) g.DeleteProgram(g.uiProgram);
    return false;
  }
  g.parkScreen = g.GetUniformLocation(g.parkProgram, "uScreen");
  g.uiScreen = g.GetUniformLocation(g.uiProgram, "uScreen");
  g.uiTexture = g.GetUniformLocation(g.uiProgram, "uTexture");
  g.flatScreen = g.GetUniformLocation(g.flatProgram, "uScreen");

  GLuint arrays[2], buffers[4];
  g.GenVertexArrays(2, arrays);
  g.GenBuffers(4, buffers);
  g.parkVao = arrays[0];
  g.uiVao = arrays[1];
  g.parkVbo = buffers[0];
  g.parkIbo = buffers[1];
  g.uiVbo = buffers[2];
  g.uiIbo = buffers[3];
  // The vertex layouts, kept in their arrays (the index buffers too).
  g.BindVertexArray(g.parkVao);
  g.BindBuffer(GL_ARRAY_BUFFER, g.parkVbo);
  g.BindBuffer(GL_ELEMENT_ARRAY_BUFFER, g.parkIbo);
  g.EnableVertexAttribArray(0);
  // The pointer call records the buffer bound to GL_ARRAY_BUFFER at that moment, so the vertex
  // buffer is bound before it. The offsets and stride follow the struct, so reordering its fields
  // needs no change here.
  g.VertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(ParkVertex), reinterpret_cast<void*>(offsetof(ParkVertex, x)));
  g.EnableVertexAttribArray(1);
  // GL_TRUE normalises the bytes: 255 reaches the shader as 1.0 and 51 as 0.2.
  g.VertexAttribPointer(1, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(ParkVertex),
                        reinterpret_cast<void*>(offsetof(ParkVertex, color)));
  g.BindVertexArray(g.uiVao);
  g.BindBuffer(GL_ARRAY_BUFFER, g.uiVbo);
  g.BindBuffer(GL_ELEMENT_ARRAY_BUFFER, g.uiIbo);
  g.EnableVertexAttribArray(0);
  g.VertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, sizeof(UiVertex), reinterpret_cast<void*>(offsetof(UiVertex, pos)));
  g.EnableVertexAttribArray(1);
  g.VertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof(UiVertex), reinterpret_cast<void*>(offsetof(UiVertex, uv)));
  g.EnableVertexAttribArray(2);
  g.VertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(UiVertex),
                        reinterpret_cast<void*>(offsetof(UiVertex, color)));
  // Unbound so that a later index buffer binding cannot change the layout just recorded.
  g.BindVertexArray(0);

  // TextureFor and DrawOverlay compare sizes with this limit before uploading.
  g.GetIntegerv(GL_MAX_TEXTURE_SIZE, &maxTextureSize_);
  GLuint textures[2];
  g.GenTextures(2, textures);
  white_ = textures[0];
  overlayTexture_ = textures[1];
  const uint8_t white[4] = {255, 255, 255, 255};
  // Uploading with fresh set gives the texture its storage. Its name also serves as the mark by
  // which DrawInterface picks the flat program.
  Upload(white_, 1, 1, white, true);
  // ReadPixels expects rows packed without padding.
  g.PixelStorei(GL_PACK_ALIGNMENT, 1);

  auto text = [&](GLenum what) {
    const GLubyte* s = g.GetString(what);
    return s ? std::string(reinterpret_cast<const char*>(s)) : std::string();
  };
  // An ES driver's version text already starts with "OpenGL ES", so the prefix is added for
  // desktop GL only.
  name_ = (es ? "" : "OpenGL ") + text(GL_VERSION) + ", " + text(GL_RENDERER);
  // GL keeps an error until it is asked for, so this one check covers the calls since loading.
  if (const GLenum e = g.GetError(); e != GL_NO_ERROR) {
    error = "GL error " + std::to_string(e) + " while setting up";
    return false;
  }
  ready_ = true;
  return true;
}

// Expects w * h * 4 bytes without gaps between the rows. fresh allocates storage of this size and
// sets the sampling; without it the texture must already have exactly this size, as only its
// contents are replaced. It leaves the texture bound.
void GlFrameRenderer::Upload(unsigned texture, int w, int h, const uint8_t* rgba, bool fresh) {
  Gl& g = *gl_;
  g.BindTexture(GL_TEXTURE_2D, texture);
  g.PixelStorei(GL_UNPACK_ALIGNMENT, 1);
  if (fresh) {
    // The default minifying filter reads mipmaps, which are not supplied here; a texture left with
    // it would count as incomplete and not sample properly.
    g.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    g.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    g.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    g.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    g.TexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, w, h, 0, GL_RGBA, GL_UNSIGNED_BYTE, rgba);
  } else {
    g.TexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, w, h, GL_RGBA, GL_UNSIGNED_BYTE, rgba);
  }
}

// Forgets the GPU copies, so the next TextureFor of each id uploads again. Before Init has
// finished there are no pointers to delete with, and just the map is emptied.
void GlFrameRenderer::DropTextures() {
  if (!ready_) {
    textures_.clear();
    return;
  }
  for (auto& [id, t] : textures_) gl_->DeleteTextures(1, &t.name);
  textures_.clear();
}

// True the first time an id is given, false after that, so a bad texture used in every frame logs
// one line. The memory is cleared when the texture table's generation changes.
bool GlFrameRenderer::WarnOnce(TextureId id) {
  if (std::find(warned_.begin(), warned_.end(), id) != warned_.end()) return false;
  warned_.push_back(id);
  return true;
}

// Gives the GL name to draw an id with, uploading when the copy is missing or out of date, or 0
// when it cannot be drawn. Callers must treat 0 as "leave the command out", since GL would accept
// it as a texture name.
unsigned GlFrameRenderer::TextureFor(TextureId id) {
  if (generation_ != UiTextures::generation()) {
    // The table was cleared (an engine reset): its ids now name other textures.
    DropTextures();
    // An id warned about earlier may now name another texture, which deserves its own warning.
    warned_.clear();
    generation_ = UiTextures::generation();
  }
  if (id == kWhiteTexture) return white_;
  const UiTexture* t = UiTextures::Get(id);
  if (!t || t->width <= 0 || t->height <= 0 ||
      t->rgba.size() != static_cast<size_t>(t->width) * static_cast<size_t>(t->height) * 4) {
    if (WarnOnce(id)) Log::Warning("Window: texture {} is unknown or damaged; what is drawn with it is left out", id);
    return 0;
  }
  if (t->width > maxTextureSize_ || t->height > maxTextureSize_) {
    if (WarnOnce(id))
      Log::Warning("Window: texture {} ({}x{}) is larger than the GPU takes ({}); what is drawn with it is left out", id,
                   t->width, t->height, maxTextureSize_);
    return 0;
  }
  // Inserts an empty entry for an id seen for the first time; a name of 0 is what marks it as not
  // yet created. The checks come before this, so a refused texture gets no new entry.
  TextureCopy& copy = textures_[id];
  bool fresh = false;
  if (!copy.name) {
    gl_->GenTextures(1, &copy.name);
    fresh = true;
  } else if (copy.w != t->width || copy.h != t->height) {
    // TexSubImage2D cannot change a texture's size, so a new size gets new storage under the same
    // name.
    fresh = true;
  }
  // The revision tells changed pixels from unchanged ones: a texture with the same size and
  // revision costs no upload, and one with a new revision alone is overwritten in place.
  if (fresh || copy.revision != t->revision) {
    PremultiplyInto(t->rgba.data(), static_cast<size_t>(t->width) * static_cast<size_t>(t->height), upload_);
    Upload(copy.name, t->width, t->height, upload_.data(), fresh);
    copy.w = t->width;
    copy.h = t->height;
    copy.revision = t->revision;
  }
  return copy.name;
}

// width and height are the drawable's size in pixels. The order is fixed: textures, clear, park,
// interface, overlay, each drawn over what came before.
void GlFrameRenderer::Draw(const FrameDescription& frame, int width, int height, const PixelBuffer* overlay) {
  if (!ready_ || width < 1 || height < 1) return;
  Gl& g = *gl_;
  // Textures that changed go up before anything is drawn: the driver would otherwise have to finish
  // the frame so far before it may change a texture that frame reads.
  commandTextures_.clear();
  // One entry per command, also for those that cannot be drawn (0), so that positions here and in
  // the command list agree.
  for (const UiDrawCmd& cmd : frame.ui.commands) commandTextures_.push_back(TextureFor(cmd.texture));
  g.Viewport(0, 0, width, height);
  // A scissor left on would limit the clear to its rectangle, just as a closed depth mask would
  // keep the depth from being cleared.
  g.Disable(GL_SCISSOR_TEST);
  const Rgba8 bg = frame.park.background;
  g.ClearColor(bg.r / 255.f, bg.g / 255.f, bg.b / 255.f, 1.f);
  g.DepthMask(GL_TRUE);
  g.Clear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  DrawPark(frame.park);
  // The description was laid out at its own size; a window resized since stretches it over the drawable.
  const int uiW = frame.width > 0 ? frame.width : width, uiH = frame.height > 0 ? frame.height : height;
  DrawInterface(frame.ui, uiW, uiH);
  if (overlay && !overlay->empty()) DrawOverlay(*overlay, width, height);
}

void GlFrameRenderer::DrawPark(const SceneRenderer::Faces& faces) {
  Gl& g = *gl_;
  // With nothing to draw, the cleared background remains.
  if (faces.faces.empty() || faces.width < 1 || faces.height < 1) return;
  // Nearness (larger is nearer, linear across the screen) to depth 0..1 over this frame's range, nearest 0.
  double nearest = -std::numeric_limits<double>::infinity(), farthest = std::numeric_limits<double>::infinity();
  // A face counts when it has three or more corners, all inside the list and finite. The sum is
  // taken in size_t, so where that has 64 bits a large first cannot wrap round to a small index.
  // One NaN let through could spoil the depth range for the whole frame.
  auto usable = [&](const SceneRenderer::Faces::Face& f) {
    if (f.count < 3 || static_cast<size_t>(f.first) + f.count > faces.corners.size()) return false;
    for (uint32_t i = 0; i < f.count; ++i) {
      const auto& c = faces.corners[f.first + i];
      if (!std::isfinite(c.x) || !std::isfinite(c.y) || !std::isfinite(c.nearness)) return false;
    }
    return true;
  };
  // Finds the range over the usable faces, fully transparent ones included; they widen the range
  // but are not drawn.
  for (const auto& f : faces.faces) {
    if (!usable(f)) continue;
    for (uint32_t i = 0; i < f.count; ++i) {
      nearest = std::max(nearest, faces.corners[f.first + i].nearness);
      farthest = std::min(farthest, faces.corners[f.first + i].nearness);
    }
  }
  // With no usable face the limits are still minus and plus infinity, so the comparison fails and
  // nothing is drawn.
  if (!(nearest >= farthest)) return;
  // The farthest face ends short of 1, the cleared depth, which "less" would refuse it.
  const double scale = nearest > farthest ? kDepthSpan / (nearest - farthest) : 0.0;
  parkVertices_.clear();
  parkIndices_.clear();
  translucent_.clear();
  // Opaque faces nearest first, so hidden pixels fail the depth test before they are shaded; with
  // "less" the first of two at the same depth stays, which is the later one of the collected order, as
  // in software. Translucent faces follow, farthest first, mixed over the opaque ones before them.
  for (size_t n = faces.faces.size(); n-- > 0;) {
    const auto& f = faces.faces[n];
    if (!usable(f) || f.color.a == 0) continue;
    if (f.color.a != 255) {
      // Noted nearest first, as this loop runs; the walk from the back below restores farthest
      // first.
      translucent_.push_back(static_cast<uint32_t>(n));
      continue;
    }
    AddParkFace(faces, f, nearest, scale);
  }
  // Taken before the translucent faces are added: it splits the one index buffer into an opaque
  // front part and a translucent rest.
  const auto opaqueCount = static_cast<GLsizei>(parkIndices_.size());
  for (auto n = translucent_.rbegin(); n != translucent_.rend(); ++n) AddParkFace(faces, faces.faces[*n], nearest, scale);
  if (parkIndices_.empty()) return;
  g.UseProgram(g.parkProgram);
  g.Uniform2f(g.parkScreen, static_cast<float>(faces.width), static_cast<float>(faces.height));
  g.BindVertexArray(g.parkVao);
  g.BindBuffer(GL_ARRAY_BUFFER, g.parkVbo);
  // Sizes are in bytes. A whole new store each frame lets the driver keep the old one for draws
  // still under way.
  g.BufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(parkVertices_.size() * sizeof(ParkVertex)),
               parkVertices_.data(), GL_STREAM_DRAW);
  g.BufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(parkIndices_.size() * sizeof(uint32_t)),
               parkIndices_.data(), GL_STREAM_DRAW);
  g.Enable(GL_DEPTH_TEST);
  g.Disable(GL_BLEND);
  if (opaqueCount > 0) {
    g.DepthFunc(GL_LESS);
    g.DepthMask(GL_TRUE);
    g.DrawElements(GL_TRIANGLES, opaqueCount, GL_UNSIGNED_INT, nullptr);
  }
  if (const auto rest = static_cast<GLsizei>(parkIndices_.size()) - opaqueCount; rest > 0) {
    // Mixed over what lies behind them; the depth stays that of the opaque faces.
    g.DepthFunc(GL_LEQUAL);
    // The depth test still hides what lies behind opaque faces, but nothing is written, so one
    // translucent face cannot block another. Less-or-equal lets a face at exactly an opaque face's
    // depth show.
    g.DepthMask(GL_FALSE);
    g.Enable(GL_BLEND);
    // The park's colours are straight, so alpha is applied here, unlike in the interface. The last
    // two factors keep the alpha already in the target, which the clear set to 1.
    g.BlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ZERO, GL_ONE);
    // The last argument is a byte offset into the bound index buffer: after 6 opaque indices the
    // rest starts at byte 24.
    g.DrawElements(GL_TRIANGLES, rest, GL_UNSIGNED_INT,
                   reinterpret_cast<void*>(static_cast<size_t>(opaqueCount) * sizeof(uint32_t)));
    g.Disable(GL_BLEND);
  }
  // The interface relies on the depth test being off, as its vertices have no depth of their own.
  g.DepthMask(GL_TRUE);
  g.Disable(GL_DEPTH_TEST);
  g.BindVertexArray(0);
}

// Appends one face to the shared vertex and index lists. It does not check the face, so callers
// pass only those that usable accepted.
void GlFrameRenderer::AddParkFace(const SceneRenderer::Faces& faces, const SceneRenderer::Faces::Face& f,
                                  double nearest, double scale) {
  // Indices count from the start of the whole vertex list, so the face's corners are numbered from
  // where it begins. With base 10 a four-cornered face gives the triangles 10, 11, 12 and 10, 12,
  // 13.
  const auto base = static_cast<uint32_t>(parkVertices_.size());
  for (uint32_t i = 0; i < f.count; ++i) {
    const auto& c = faces.corners[f.first + i];
    parkVertices_.push_back(ParkVertex{static_cast<float>(c.x), static_cast<float>(c.y),
                                       static_cast<float>((nearest - c.nearness) * scale), f.color});
  }
  // A fan from the first corner, as the software fill splits a face.
  for (uint32_t i = 2; i < f.count; ++i) parkIndices_.insert(parkIndices_.end(), {base, base + i - 1, base + i});
}

// width and height are the size the list was laid out at, not the drawable's. Expects
// commandTextures_ to be filled from this same list and the viewport to be set, both of which Draw
// does.
void GlFrameRenderer::DrawInterface(const UiDrawList& list, int width, int height) {
  Gl& g = *gl_;
  if (list.commands.empty() || list.vertices.empty()) return;
  // Uniforms belong to a program and are set on the one in use, so both get the screen size now;
  // the loop can then switch between them freely.
  g.UseProgram(g.flatProgram);
  g.Uniform2f(g.flatScreen, static_cast<float>(width), static_cast<float>(height));
  g.UseProgram(g.uiProgram);
  g.Uniform2f(g.uiScreen, static_cast<float>(width), static_cast<float>(height));
  g.Uniform1i(g.uiTexture, 0);
  // Follows which program is in use, so that a run of commands of one kind needs no switch.
  GLuint program = g.uiProgram;
  g.ActiveTexture(GL_TEXTURE0);
  g.BindVertexArray(g.uiVao);
  g.BindBuffer(GL_ARRAY_BUFFER, g.uiVbo);
  // Colours go up premultiplied, so the shaders are the plainest modulation the drivers know.
  uiVertices_.resize(list.vertices.size());
  for (size_t i = 0; i < list.vertices.size(); ++i) {
    // Works on a copy, because the list belongs to the frame's description and keeps its straight
    // colours. White at alpha 128 goes up as (128, 128, 128, 128).
    UiVertex v = list.vertices[i];
    const unsigned a = v.color.a;
    v.color.r = static_cast<uint8_t>((v.color.r * a + 127) / 255);
    v.color.g = static_cast<uint8_t>((v.color.g * a + 127) / 255);
    v.color.b = static_cast<uint8_t>((v.color.b * a + 127) / 255);
    uiVertices_[i] = v;
  }
  g.BufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(uiVertices_.size() * sizeof(UiVertex)), uiVertices_.data(),
               GL_STREAM_DRAW);
  g.BufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(list.indices.size() * sizeof(uint32_t)),
               list.indices.data(), GL_STREAM_DRAW);
  g.Enable(GL_BLEND);
  // The source colour already holds its alpha, hence the factor one; multiplying again would
  // darken translucent parts.
  g.BlendFuncSeparate(GL_ONE, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  // The window's scissor counts rows from the bottom; the list's clips from the top of the description,
  // which fills the drawable.
  GLint viewport[4] = {0, 0, 0, 0};
  g.GetIntegerv(GL_VIEWPORT, viewport);
  const GLint drawableH = viewport[3];
  // Pixels of the drawable for each unit of the layout: a layout 800 wide in a drawable 1600 wide
  // gives sx = 2.
  const double sx = static_cast<double>(viewport[2]) / width, sy = static_cast<double>(drawableH) / height;
  const size_t vertexCount = list.vertices.size();
  for (const UiDrawCmd& cmd : list.commands) {
    // Indices beyond whole triangles are dropped: 7 become 6, and fewer than 3 skip the command.
    const size_t first = cmd.firstIndex, count = cmd.indexCount / 3 * 3;
    if (count == 0) continue;
    // GL reads what the indices name: a command past its lists is left out, not drawn from stray memory.
    bool valid = first + count <= list.indices.size();
    // Looks at the indices only once the range itself is known to fit, and stops at the first bad
    // one.
    for (size_t i = first; valid && i < first + count; ++i) valid = list.indices[i] < vertexCount;
    if (!valid) {
      if (!warnedIndices_) Log::Warning("Window: a draw command names indices or vertices past its lists; it is left out");
      warnedIndices_ = true;
      continue;
    }
    // The command's position comes from its address, which works because the loop goes by
    // reference over the list's own storage.
    const unsigned texture = commandTextures_[static_cast<size_t>(&cmd - list.commands.data())];
    if (!texture) continue;
    // Multiplying by a white texel changes nothing, so the program without a texture fetch gives
    // the same colour.
    if (const GLuint wanted = texture == white_ ? g.flatProgram : g.uiProgram; wanted != program) {
      g.UseProgram(wanted);
      program = wanted;
    }
    if (cmd.clipped) {
      if (cmd.clip.w <= 0 || cmd.clip.h <= 0) continue;
      // Both edges are rounded rather than the width, so clips that touch in the layout still
      // touch on screen. At sx = 1.5 a clip from 3 to 6 covers pixels 5 up to 9, and its neighbour
      // starting at 6 starts at 9.
      const auto x0 = static_cast<GLint>(std::lround(cmd.clip.x * sx));
      const auto x1 = static_cast<GLint>(std::lround((cmd.clip.x + cmd.clip.w) * sx));
      const auto top = static_cast<GLint>(std::lround(cmd.clip.y * sy));
      const auto bottom = static_cast<GLint>(std::lround((cmd.clip.y + cmd.clip.h) * sy));
      g.Enable(GL_SCISSOR_TEST);
      // Scissor takes the lower edge: in a drawable 600 high, rows 50 to 150 from the top become y
      // = 450 with height 100. GL refuses negative sizes, so they are held at 0.
      g.Scissor(x0, drawableH - bottom, std::max(0, x1 - x0), std::max(0, bottom - top));
    } else {
      g.Disable(GL_SCISSOR_TEST);
    }
    g.BindTexture(GL_TEXTURE_2D, texture);
    g.DrawElements(GL_TRIANGLES, static_cast<GLsizei>(count), GL_UNSIGNED_INT,
                   reinterpret_cast<void*>(first * sizeof(uint32_t)));
  }
  // The scissor and blend would otherwise carry over into the overlay and the next frame.
  g.Disable(GL_SCISSOR_TEST);
  g.Disable(GL_BLEND);
  g.BindVertexArray(0);
}

// Lays the overlay over the frame one pixel to one from the top-left corner, so a smaller overlay
// covers only that part. One larger than the GPU takes is left out without a log line.
void GlFrameRenderer::DrawOverlay(const PixelBuffer& overlay, int width, int height) {
  Gl& g = *gl_;
  if (overlay.width() > maxTextureSize_ || overlay.height() > maxTextureSize_) return;
  PremultiplyInto(overlay.data(), static_cast<size_t>(overlay.width()) * static_cast<size_t>(overlay.height()), upload_);
  // fresh is set every time, since the overlay's size may differ from the last one.
  Upload(overlayTexture_, overlay.width(), overlay.height(), upload_.data(), true);
  UiDrawList quad;
  // The state here only satisfies the draw list; what is sampled is the overlay texture bound
  // below.
  quad.SetState(kWhiteTexture, nullptr);
  quad.AddRect(Vec2(0.f), Vec2(static_cast<float>(overlay.width()), static_cast<float>(overlay.height())), Vec2(0.f),
               Vec2(1.f), Rgba8{255, 255, 255, 255});
  g.UseProgram(g.uiProgram);
  g.Uniform2f(g.uiScreen, static_cast<float>(width), static_cast<float>(height));
  g.Uniform1i(g.uiTexture, 0);
  g.ActiveTexture(GL_TEXTURE0);
  g.BindVertexArray(g.uiVao);
  g.BindBuffer(GL_ARRAY_BUFFER, g.uiVbo);
  // Replaces the interface's data in the shared buffers, which is fine because its draws were
  // issued earlier and GL keeps their order. The corners are opaque white, so they need no
  // premultiplying.
  g.BufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(quad.vertices.size() * sizeof(UiVertex)), quad.vertices.data(),
               GL_STREAM_DRAW);
  g.BufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(quad.indices.size() * sizeof(uint32_t)),
               quad.indices.data(), GL_STREAM_DRAW);
  g.Enable(GL_BLEND);
  g.BlendFuncSeparate(GL_ONE, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  g.BindTexture(GL_TEXTURE_2D, overlayTexture_);
  g.DrawElements(GL_TRIANGLES, static_cast<GLsizei>(quad.indices.size()), GL_UNSIGNED_INT, nullptr);
  g.Disable(GL_BLEND);
  g.BindVertexArray(0);
}

// Reads from the lower-left corner of the current framebuffer, so it belongs after Draw and before
// the picture is given up. The result replaces the contents of out, which is already resized even
// when the read fails.
bool GlFrameRenderer::ReadPixels(int width, int height, PixelBuffer& out) {
  if (!ready_ || width < 1 || height < 1) return false;
  Gl& g = *gl_;
  out.Resize(width, height);
  upload_.resize(out.pitch() * static_cast<size_t>(height));
  g.ReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, upload_.data());
  // An error left by an earlier call is reported here as well, so false does not always mean the
  // read itself went wrong.
  if (g.GetError() != GL_NO_ERROR) return false;
  // GL's rows run from the bottom up; the buffer's from the top down. The window shows no alpha.
  for (int row = 0; row < height; ++row) {
    // Takes the rows in reverse: with 4 rows, the top row 0 comes from GL's row 3.
    const uint8_t* from = upload_.data() + static_cast<size_t>(height - 1 - row) * out.pitch();
    uint8_t* to = out.data() + static_cast<size_t>(row) * out.pitch();
    std::copy(from, from + out.pitch(), to);
    for (size_t i = 3; i < out.pitch(); i += 4) to[i] = 255;
  }
  return true;
}

}  // namespace cretacea
