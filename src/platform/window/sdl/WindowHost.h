// The window host: an SDL2 window that steps the engine by the real time between frames, paced to the
// device's target frame rate; turns mouse, touch, wheel and keys into the input layer's events (y up),
// window close into pause and quit, focus changes into focus events and minimising into a pause; draws
// each frame's description on the GPU through OpenGL ES 3.0 (desktop GL 3.3 core where ES is missing;
// GlFrameRenderer), or, where no GL context can be made, on SDL's renderer as before (the park filled
// in software and uploaded as a streaming texture, the interface's triangles drawn by the renderer, the
// corner text with a TrueType font); plays the audio toolkit's sounds.
#pragma once

#include "platform/window/FrameDescription.h"
#include "platform/window/OverlayText.h"
#include "platform/window/PixelBuffer.h"
#include "platform/window/SceneRenderer.h"

#include <cstdint>
#include <map>
#include <memory>
#include <string>

union SDL_Event;

namespace cretacea {

struct WindowHostOptions {
  std::string title = "Cretacea";
  // 0: as large as fits the display, in the shape of the screen the game is made for (portrait); the
  // environment variable CRETACEA_WINDOW_SIZE=WxH sets it instead (for developers and window tests).
  int width = 0;
  int height = 0;
  std::string fontPath = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
  bool sound = true;
  // Draw through OpenGL where a context can be made; false: always SDL's renderer.
  bool gpu = true;
};

class WindowHost {
 public:
  // A frame never steps the game by more than this, so a stall (a dragged window) is no leap in time.
  static constexpr double kMaxFrameSeconds = 1.0 / 3.0;
  // The rate aimed for when neither the game nor the display names one.
  static constexpr int kFallbackFrameRate = 60;
  static constexpr const char* kWindowSizeVariable = "CRETACEA_WINDOW_SIZE";

  explicit WindowHost(WindowHostOptions options = {});
  ~WindowHost();
  WindowHost(const WindowHost&) = delete;
  WindowHost& operator=(const WindowHost&) = delete;

  // Opens the window; false (with an info line saying why) when there is no display to open it on.
  bool Open();
  bool isOpen() const;

  void SetOverlayText(OverlayTextSource source) { overlay_ = std::move(source); }
  SceneRenderer& renderer() { return renderer_; }
  // The description of the last frame drawn.
  const FrameDescription& lastFrame() const { return description_; }
  // What the window shows now, read back from the renderer (tests compare it with the software
  // drawing of the same frame); false when it cannot be read.
  bool ReadPixels(PixelBuffer& out) const;
  // The GL version and driver when drawing on the GPU, else the name of SDL's renderer in use
  // ("opengl", "software", ...); empty while closed.
  std::string rendererName() const;
  // The frame is drawn through OpenGL (not SDL's renderer).
  bool gpu() const;

  // Frames until the window is closed.
  void Run();
  // One frame: window events, an engine step of the real time since the last frame, the sounds, the
  // drawing and the wait for the next frame. False once the window has been closed.
  bool Frame();
  // Turns one window event into input and app events.
  void HandleEvent(const SDL_Event& event);

  bool closed() const { return closed_; }
  bool paused() const { return paused_; }
  // Seconds per frame for a target rate (0 or below: the display's rate, else the fallback).
  static double FramePeriod(int targetFrameRate, int displayRefreshRate);
  // "540x960" into its width and height; false for anything else (sizes from 1 to 16384).
  static bool ParseSize(const std::string& text, int& width, int& height);

 private:
  struct Sdl;
  void Draw();
  void DrawInterface(const UiDrawList& list);
  void DrawOverlay();
  bool OpenGl(Sdl& sdl, int width, int height, std::string& reason);
  const PixelBuffer* OverlayImage();
  void Pace(uint64_t frameStart);
  void Close();
  void SetPaused(bool paused);
  void SyncScreenSize();
  int FingerSlot(int64_t sdlFinger);
  void ReleaseFinger(int64_t sdlFinger);

  WindowHostOptions options_;
  std::unique_ptr<Sdl> sdl_;
  SceneRenderer renderer_;
  FrameDescription description_;
  PixelBuffer frame_;
  OverlayTextSource overlay_;
  std::map<int64_t, int> fingers_;
  bool closed_ = false;
  bool paused_ = false;
  uint64_t lastFrame_ = 0;
};

}  // namespace cretacea
