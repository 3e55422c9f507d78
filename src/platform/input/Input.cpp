// Input state of the current frame and the queue of raw events fed by the host.
#include "platform/input/Input.h"

#include "platform/engine/Engine.h"
#include "platform/log/Log.h"
#include "platform/time/Time.h"

#include <algorithm>
#include <deque>
#include <string>
#include <utility>

namespace cretacea {
namespace {

// Turns raw events queued by the host into one consistent picture of the input per engine frame.
// The Feed calls only append to the pending queue. The first read of frame input goes through
// Synced(), which has StartFrame() clear the old edges, age the touches and apply the queue in
// order. Apply() refuses an event that would hide an edge of the same frame, and a refused event
// holds back those behind it until the next start. All of this shares one State, which an engine
// reset replaces with defaults.
enum class EventKind {
  PointerDown, PointerMove, PointerUp, Scroll, BackDown, BackUp, TouchDown, TouchMove, TouchUp, TouchCancel,
  FrameBreak, Text, KeyPress,
};

// The Feed calls fill this by position (kind, finger, position, value), so the order of the fields
// matters. Fields a kind does not use keep their defaults.
struct Event {
  EventKind kind;
  int finger = 0;
  Vec2 position{0.f};
  float value = 0.f;
  std::string text{};
  Key key = Key::Backspace;
};

struct State {
  std::vector<Touch> touches;
  bool pointerHeld = false, pointerPressed = false, pointerReleased = false;
  Vec2 pointerPosition{0.f}, pointerDelta{0.f};
  float scroll = 0.f;
  bool backHeld = false, backDown = false, backUp = false;
  std::string text;                  // typed this frame
  std::vector<Key> keys;             // pressed this frame
  Platform platform = Platform::Desktop;
  std::deque<Event> pending;
  // Events taken from the queue since this frame's input began; a frame break passes only while
  // this is 0.
  int appliedThisFrame = 0;
  // The engine frame this input belongs to; a different frame count makes the next read start a
  // new one.
  int64_t syncedFrame = 0;
};

// Never destroyed, so objects torn down at exit may still reach it.
State& S() {
  static State* s = new State();
  return *s;
}
// Registered during static initialization. The reset also drops events still pending and puts the
// platform back to Desktop.
[[maybe_unused]] const bool kResetRegistered = (Engine::OnReset([] { S() = State{}; }), true);

Touch* FindTouch(int finger) {
  for (auto& t : S().touches)
    if (t.fingerId == finger) return &t;
  return nullptr;
}

bool Ended(const Touch& t) { return t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled; }

// Applies one event to this frame; false when it must wait for the next frame.
bool Apply(const Event& e) {
  State& s = S();
  switch (e.kind) {
    case EventKind::FrameBreak:
      // Refused once anything was applied this frame, so it becomes the first event of the next
      // one and passes there. It then counts as applied itself, which makes a second break wait
      // one frame more.
      return s.appliedThisFrame == 0;
    case EventKind::Text:
      s.text += e.text;
      return true;
    case EventKind::KeyPress:
      s.keys.push_back(e.key);
      return true;
    case EventKind::PointerDown:
      // A press after a release in the same frame waits, so press, release, press fed together
      // take three frames.
      if (s.pointerReleased) return false;
      if (s.pointerHeld) return true;  // a second press without a release: nothing new
      s.pointerHeld = s.pointerPressed = true;
      s.pointerPosition = e.position;  // a press may appear anywhere: it is no movement
      return true;
    case EventKind::PointerMove:
      // Adds up over the frame: moves from x 10 to 14 and then to 20 give a delta of 10.
      s.pointerDelta += e.position - s.pointerPosition;
      s.pointerPosition = e.position;
      return true;
    case EventKind::PointerUp:
      if (s.pointerPressed) return false;
      // A release without a press is used up with no effect; refusing it would block the queue.
      if (!s.pointerHeld) return true;
      s.pointerDelta += e.position - s.pointerPosition;
      s.pointerPosition = e.position;
      s.pointerHeld = false;
      s.pointerReleased = true;
      return true;
    case EventKind::Scroll:
      s.scroll += e.value;
      return true;
    case EventKind::BackDown:
      if (s.backUp) return false;
      if (!s.backHeld) s.backHeld = s.backDown = true;
      return true;
    case EventKind::BackUp:
      if (s.backDown) return false;
      if (s.backHeld) {
        s.backHeld = false;
        s.backUp = true;
      }
      return true;
    case EventKind::TouchDown:
      if (Touch* t = FindTouch(e.finger)) {
        if (Ended(*t)) return false;  // the same finger lifted this frame: the new touch waits
        Log::Warning("Input: finger {} went down twice", e.finger);
        return true;
      }
      s.touches.push_back(Touch{e.finger, TouchPhase::Began, e.position, Vec2(0.f)});
      return true;
    case EventKind::TouchMove: {
      Touch* t = FindTouch(e.finger);
      if (!t || Ended(*t)) return true;
      // A touch that began this frame keeps its Began phase and a zero delta and only takes the
      // new position. Otherwise the moves of one frame add up in the delta.
      if (t->phase != TouchPhase::Began) {
        t->phase = TouchPhase::Moved;
        t->deltaPosition += e.position - t->position;
      }
      t->position = e.position;
      return true;
    }
    case EventKind::TouchUp:
    case EventKind::TouchCancel: {
      Touch* t = FindTouch(e.finger);
      if (!t || Ended(*t)) return true;
      if (t->phase == TouchPhase::Began) return false;  // seen down for at least one frame
      if (e.kind == EventKind::TouchUp) {
        t->deltaPosition += e.position - t->position;
        t->position = e.position;
        t->phase = TouchPhase::Ended;
      } else {
        t->phase = TouchPhase::Canceled;
      }
      return true;
    }
  }
  return true;
}

// Refused events go through here, because the edges and phases that held them back are cleared
// before the queue is read. The event at the front is therefore accepted, and the queue cannot
// stall.
void StartFrame() {
  State& s = S();
  // Ended touches leave before the others are marked Stationary, which would otherwise bring them
  // back to life.
  std::erase_if(s.touches, Ended);
  for (auto& t : s.touches) {
    t.phase = TouchPhase::Stationary;
    t.deltaPosition = Vec2(0.f);
  }
  s.pointerPressed = s.pointerReleased = false;
  s.pointerDelta = Vec2(0.f);
  s.scroll = 0.f;
  s.backDown = s.backUp = false;
  s.text.clear();
  s.keys.clear();
  s.appliedThisFrame = 0;
  // An event is removed only after it was applied; a refused one stays at the front and keeps the
  // order.
  while (!s.pending.empty() && Apply(s.pending.front())) {
    s.pending.pop_front();
    ++s.appliedThisFrame;
  }
}

// Starts the frame's input at most once per frame count, so later reads in the frame see the same
// state. In frames where nothing reads input, the events stay queued.
const State& Synced() {
  int64_t frame = Time::frameCount();
  if (frame != S().syncedFrame) {
    StartFrame();
    S().syncedFrame = frame;
  }
  return S();
}

void Queue(Event e) { S().pending.push_back(e); }

}  // namespace

void Input::BeginFrame() {
  StartFrame();
  // Engine::Step() raises the frame count before it runs anything, so this input is marked with
  // the coming number. A read between this call and the step would not match it and would start
  // the input again, losing the edges just applied.
  S().syncedFrame = Time::frameCount() + 1;
}

int Input::touchCount() { return static_cast<int>(Synced().touches.size()); }

Touch Input::GetTouch(int index) {
  const State& s = Synced();
  if (index < 0 || index >= static_cast<int>(s.touches.size())) {
    Log::Warning("Input: no touch at index {} ({} touches)", index, s.touches.size());
    return Touch{};
  }
  return s.touches[static_cast<size_t>(index)];
}

const std::vector<Touch>& Input::touches() { return Synced().touches; }
bool Input::PointerPressed() { return Synced().pointerPressed; }
bool Input::PointerHeld() { return Synced().pointerHeld; }
bool Input::PointerReleased() { return Synced().pointerReleased; }
Vec2 Input::PointerPosition() { return Synced().pointerPosition; }
Vec2 Input::PointerDelta() { return Synced().pointerDelta; }
float Input::ScrollDelta() { return Synced().scroll; }
bool Input::BackKeyDown() { return Synced().backDown; }
bool Input::BackKeyUp() { return Synced().backUp; }
bool Input::BackKeyHeld() { return Synced().backHeld; }

// A setting rather than input of a frame, so reading it does not start the frame's input.
Platform Input::platform() { return S().platform; }
void Input::SetPlatform(Platform p) { S().platform = p; }

void Input::FeedPointerDown(Vec2 p) { Queue({EventKind::PointerDown, 0, p}); }
void Input::FeedPointerMove(Vec2 p) { Queue({EventKind::PointerMove, 0, p}); }
void Input::FeedPointerUp(Vec2 p) { Queue({EventKind::PointerUp, 0, p}); }
void Input::FeedScroll(float delta) { Queue({EventKind::Scroll, 0, Vec2(0.f), delta}); }
void Input::FeedBackKey(bool down) { Queue({down ? EventKind::BackDown : EventKind::BackUp}); }
void Input::FeedTouchDown(int id, Vec2 p) { Queue({EventKind::TouchDown, id, p}); }
void Input::FeedTouchMove(int id, Vec2 p) { Queue({EventKind::TouchMove, id, p}); }
void Input::FeedTouchUp(int id, Vec2 p) { Queue({EventKind::TouchUp, id, p}); }
void Input::FeedTouchCancel(int id) { Queue({EventKind::TouchCancel, id}); }
void Input::FeedText(std::string utf8) {
  Event e{EventKind::Text};
  e.text = std::move(utf8);
  Queue(std::move(e));
}
void Input::FeedKey(Key key) {
  Event e{EventKind::KeyPress};
  e.key = key;
  Queue(std::move(e));
}
const std::string& Input::TextTyped() { return Synced().text; }
bool Input::KeyPressed(Key key) {
  const auto& keys = Synced().keys;
  // Repeated presses of a key within one frame count as one.
  return std::find(keys.begin(), keys.end(), key) != keys.end();
}
void Input::FeedFrameBreak() { Queue({EventKind::FrameBreak}); }
size_t Input::PendingEventCount() { return S().pending.size(); }

}  // namespace cretacea
