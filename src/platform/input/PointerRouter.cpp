// Pointer hit testing (widgets, then colliders) and the press/drag/release/hover event sequence.
#include "platform/input/PointerRouter.h"

#include "platform/camera/Camera.h"
#include "platform/engine/Engine.h"
#include "platform/input/Input.h"
#include "platform/input/PointerHandler.h"
#include "platform/input/PointerTarget.h"
#include "platform/log/Log.h"
#include "platform/object/GameObject.h"
#include "platform/object/Transform.h"
#include "platform/physics/Physics.h"

#include <algorithm>
#include <vector>

namespace cretacea {
namespace {

// Finds the object under the pointer and turns the frame's input into handler events. Widgets
// register themselves as targets, and the topmost one hit wins over colliders in the world. From
// the hit object the search climbs to the nearest ancestor with an enabled handler, which becomes
// the target of hover and press. Update() does this once per frame for the one active router, in
// the order hover, press or drag, release. Handlers may destroy objects or the router itself, so
// objects are held through Ref and checked again between deliveries.
struct Registry {
  std::vector<Ref<Component>> targets;
  Ref<PointerRouter> active;
};
// Never destroyed, so widgets torn down at exit may still leave it.
Registry& R() {
  static auto* r = new Registry();
  return *r;
}
[[maybe_unused]] const bool kResetRegistered = (Engine::OnReset([] { R() = Registry{}; }), true);

// Draw order of a widget: canvas order, then the path of sibling indices from its root (the root
// counted by creation), so later siblings and children come after (on top of) what precedes them.
struct DrawKey {
  int canvas = 0;
  std::vector<int64_t> path;
  // Paths compare element by element and a prefix sorts first: a parent at {7, 2} lies below its
  // child at {7, 2, 0}, and both lie below the sibling at {7, 3}.
  bool operator<(const DrawKey& o) const {
    if (canvas != o.canvas) return canvas < o.canvas;
    return path < o.path;
  }
};

DrawKey KeyOf(Component* widget, const PointerTarget* target) {
  DrawKey k;
  k.canvas = target->PointerCanvasOrder();
  for (const Transform* t = widget->transform(); t; t = t->parent())
    k.path.push_back(t->parent() ? t->GetSiblingIndex() : static_cast<int64_t>(t->gameObject()->creationSerial()));
  // The climb collects indices from the widget up to the root, but the comparison needs the root
  // first.
  std::reverse(k.path.begin(), k.path.end());
  return k;
}

using Delivery = void (PointerHandler::*)(const PointerEvent&);

// Handlers run game code that may switch objects off or tear a scene down: everything is re-checked.
void Deliver(const Ref<GameObject>& ref, Delivery fn, PointerEvent e) {
  GameObject* go = ref.Get();
  if (!go) return;
  e.target = go;
  // Gathered before any call, since a handler may add or remove components and upset a loop over
  // the live list.
  std::vector<Ref<Component>> handlers;
  for (const auto& c : go->components())
    if (dynamic_cast<PointerHandler*>(c.get()) && c->isActiveAndEnabled()) handlers.emplace_back(c.get());
  for (const auto& r : handlers) {
    Component* c = r.Get();
    if (!c || !c->isActiveAndEnabled() || !ref.Alive()) continue;  // an earlier handler switched it off
    (dynamic_cast<PointerHandler*>(c)->*fn)(e);
  }
}

}  // namespace

void PointerRouter::RegisterTarget(Component* widget) {
  if (!widget) return;
  // HitObject() casts the registered components without a null check and relies on this test.
  if (!dynamic_cast<PointerTarget*>(widget)) {
    Log::Warning("PointerRouter: \"{}\" takes no pointer hits and is not registered", widget->name());
    return;
  }
  Ref<Component> r(widget);
  if (std::find(R().targets.begin(), R().targets.end(), r) == R().targets.end()) R().targets.push_back(r);
}

void PointerRouter::UnregisterTarget(Component* widget) {
  Ref<Component> r(widget);
  // Entries whose component is already gone are cleared out along the way.
  std::erase_if(R().targets, [&](const Ref<Component>& x) { return x == r || !x.Alive(); });
}

GameObject* PointerRouter::HitObject(const Vec2& screenPoint, bool* onWidget) {
  if (onWidget) *onWidget = false;
  Component* top = nullptr;
  DrawKey topKey;
  for (const auto& r : R().targets) {
    Component* c = r.Get();
    if (!c || !c->isActiveAndEnabled()) continue;
    auto* t = dynamic_cast<PointerTarget*>(c);
    if (!t->PointerHit(screenPoint)) continue;
    DrawKey k = KeyOf(c, t);
    // With equal keys, as for two targets on one object, the one registered first stays on top.
    if (!top || topKey < k) {
      top = c;
      topKey = std::move(k);
    }
  }
  // A widget that is hit ends the search even if nothing on it handles the pointer, so a click
  // does not fall through to the world behind.
  if (top) {
    if (onWidget) *onWidget = true;
    return top->gameObject();
  }
  Camera* cam = Camera::main();
  if (!cam) return nullptr;
  RaycastHit hit;
  Ray ray = cam->ScreenPointToRay(screenPoint);
  float reach = std::max(0.f, cam->farClipPlane - cam->nearClipPlane);
  if (!Physics::Raycast(ray, hit, reach)) return nullptr;
  return hit.gameObject;
}

// Starts at the hit object itself and climbs, so a press on a button's label reaches the button.
// Disabled handlers are passed over.
GameObject* PointerRouter::HandlerObject(GameObject* hit) {
  for (Transform* t = hit ? hit->transform() : nullptr; t; t = t->parent()) {
    for (const auto& c : t->gameObject()->components())
      if (dynamic_cast<PointerHandler*>(c.get()) && c->isActiveAndEnabled()) return t->gameObject();
  }
  return nullptr;
}

// Returns the pressed object itself when it takes drags or when nothing above it does; Update()
// reads that as no second receiver.
GameObject* PointerRouter::DragObject(GameObject* pressed) {
  for (Transform* t = pressed ? pressed->transform() : nullptr; t; t = t->parent()) {
    for (const auto& c : t->gameObject()->components()) {
      auto* h = dynamic_cast<PointerHandler*>(c.get());
      if (h && c->isActiveAndEnabled() && h->TakesDrag()) return t->gameObject();
    }
  }
  return pressed;
}

void PointerRouter::OnEnable() {
  if (PointerRouter* other = R().active.Get(); other && other != this && other->isActiveAndEnabled()) {
    Log::Warning("PointerRouter: a second router on \"{}\" is ignored", name());
    return;
  }
  R().active = Ref<PointerRouter>(this);
}

// Forgets a press or drag in progress without sending its up, drag end or exit events.
void PointerRouter::OnDisable() {
  if (R().active.Get() == this) R().active.Reset();
  hover_.Reset();
  press_.Reset();
  drag_.Reset();
  dragging_ = false;
}

void PointerRouter::Update() {
  if (R().active.Get() != this) return;
  Ref<PointerRouter> self(this);  // handlers may tear the scene down, this router with it
  const bool pressed = Input::PointerPressed();
  const bool held = Input::PointerHeld();
  const bool released = Input::PointerReleased();
  const Vec2 pos = Input::PointerPosition();
  // A finger hovers only while it touches; a mouse always does.
  const bool fingerLike = Input::platform() != Platform::Desktop;
  Ref<GameObject> target;
  if (!fingerLike || pressed || held || released) target = Ref<GameObject>(HandlerObject(HitObject(pos)));

  // Reads the members at the moment of the call, so the press position and drag state must be
  // updated before an event is made.
  auto event = [&] {
    PointerEvent e;
    e.position = pos;
    e.pressPosition = pressPosition_;
    e.delta = Input::PointerDelta();
    e.dragging = dragging_;
    return e;
  };

  if (!(target == hover_)) {
    Ref<GameObject> old = hover_;
    // Stored before the handlers run, because the router may be gone afterwards; the old object
    // hears its exit before the new one hears its enter.
    hover_ = target;
    Deliver(old, &PointerHandler::OnPointerExit, event());
    Deliver(target, &PointerHandler::OnPointerEnter, event());
  }

  if (!self) return;
  if (pressed) {
    press_ = target;
    pressPosition_ = pos;
    dragging_ = false;
    Deliver(target, &PointerHandler::OnPointerDown, event());
  } else if ((held || released) && press_) {
    // Strictly farther: with a threshold of 10 pixels, a move of exactly 10 can still end in a
    // click. The frame of the release is tested too, so a jump made there counts as a drag.
    if (!dragging_ && glm::length(pos - pressPosition_) > dragThreshold) {
      dragging_ = true;
      GameObject* taker = DragObject(press_.Get());
      // Left empty when the pressed object takes the drag itself, or it would hear each drag event
      // twice.
      drag_ = taker == press_.Get() ? Ref<GameObject>() : Ref<GameObject>(taker);
      PointerEvent e = event();
      e.dragBegin = true;
      Deliver(press_, &PointerHandler::OnPointerDrag, e);
      if (self) Deliver(drag_, &PointerHandler::OnPointerDrag, e);
    } else if (dragging_ && Input::PointerDelta() != Vec2(0.f)) {
      Deliver(press_, &PointerHandler::OnPointerDrag, event());
      if (self) Deliver(drag_, &PointerHandler::OnPointerDrag, event());
    }
  }

  if (released && self) {
    // The press is copied and cleared before any handler runs, and the event is built while the
    // drag flag still holds. The deliveries below then work from locals, even if a handler removes
    // the router.
    Ref<GameObject> p = press_;
    Ref<GameObject> d = drag_;
    PointerEvent e = event();
    press_.Reset();
    drag_.Reset();
    dragging_ = false;
    if (e.dragging) {
      Deliver(p, &PointerHandler::OnPointerDragEnd, e);
      Deliver(d, &PointerHandler::OnPointerDragEnd, e);
    }
    if (p) {
      Deliver(p, &PointerHandler::OnPointerUp, e);
      // The target is where the pointer is now, so a release elsewhere brings only the up event,
      // after the drag end if there was a drag.
      if (p == target) {
        Deliver(p, &PointerHandler::OnPointerReleaseOver, e);
        if (!e.dragging) Deliver(p, &PointerHandler::OnPointerClick, e);
      }
    }
    if (fingerLike && self) {
      Ref<GameObject> old = hover_;
      // Cleared at the lift, so the next frame, with no finger down and an empty target, does not
      // send a second exit.
      hover_.Reset();
      Deliver(old, &PointerHandler::OnPointerExit, e);
    }
  }
}

}  // namespace cretacea
