// Touches, the primary pointer, the scroll wheel, the back key and the platform, as seen by one frame.
// The host (window or test) feeds raw events at any time; they take effect at the start of the next
// engine frame, so everything that runs in a frame reads the same input. Screen positions are pixels
// with the origin at the bottom-left corner and y pointing up.
#pragma once

#include "platform/input/Platform.h"
#include "platform/math/Math.h"

#include <cstdint>
#include <string>
#include <vector>

namespace cretacea {

// Editing keys of a text field (the back key is apart).
enum class Key { Backspace, Return };

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
  int fingerId = 0;
  TouchPhase phase = TouchPhase::Began;
  Vec2 position{0.f};
  Vec2 deltaPosition{0.f};  // movement since the previous frame
};

class Input {
 public:
  // Touches of this frame in the order the fingers came down. A finger that lifted is reported once
  // with Ended (or Canceled) and is gone the frame after.
  static int touchCount();
  static Touch GetTouch(int index);  // an empty Began touch (and a warning) when out of range
  static const std::vector<Touch>& touches();

  // The primary pointer (mouse button 0, or the first finger on a phone host).
  static bool PointerPressed();   // went down this frame
  static bool PointerHeld();      // is down
  static bool PointerReleased();  // went up this frame
  static Vec2 PointerPosition();
  static Vec2 PointerDelta();     // movement this frame

  // Scroll-wheel movement this frame (positive away from the user); 0 on phones.
  static float ScrollDelta();

  // The back key (Escape on a desktop).
  static bool BackKeyDown();  // went down this frame
  static bool BackKeyUp();    // went up this frame
  static bool BackKeyHeld();

  // Text typed this frame (UTF-8; the window's text events, a test's FeedText) and editing keys
  // pressed this frame.
  static const std::string& TextTyped();
  static bool KeyPressed(Key key);

  static Platform platform();
  static void SetPlatform(Platform p);

  // Host side: raw events, applied in order at the start of the next frame. When an event would undo
  // an edge of the same frame (a release right after a press), it and every later event wait for the
  // frame after, so a quick tap is seen as a press in one frame and a release in the next.
  static void FeedPointerDown(Vec2 position);
  static void FeedPointerMove(Vec2 position);
  static void FeedPointerUp(Vec2 position);
  static void FeedScroll(float delta);
  static void FeedBackKey(bool down);
  static void FeedTouchDown(int fingerId, Vec2 position);
  static void FeedTouchMove(int fingerId, Vec2 position);
  static void FeedTouchUp(int fingerId, Vec2 position);
  static void FeedTouchCancel(int fingerId);
  static void FeedText(std::string utf8);
  static void FeedKey(Key key);
  // Every event fed after this one waits for a later frame than the events fed before it (a scripted
  // drag: press, then moves in frames of their own, then the release).
  static void FeedFrameBreak();
  static size_t PendingEventCount();

  // Starts the input of a new frame: clears this frame's edges, ages the touches and applies the fed
  // events. Runs by itself the first time input is read in an engine frame; a host may call it right
  // before stepping the engine instead (it then counts for that coming frame).
  static void BeginFrame();
};

}  // namespace cretacea
