// Message bus delivery with the rules for changes made during a delivery.
#include "platform/bus/MessageBus.h"

#include "platform/engine/Engine.h"
#include "platform/routine/Scheduler.h"

#include <algorithm>

namespace cretacea {
namespace {
// Delivers named messages to listeners grouped in one channel per name, and lets handlers add,
// remove, clear or send while a delivery is running. Removal only marks a listener dead; the
// memory is reclaimed by a compaction that waits until no delivery is on the stack, which the
// depth counter tracks. Two side indexes, from listener id to name and from owner to ids, let
// removals find their channel. Delayed sends wait as scheduler timers and join the same delivery
// path when they fire.
const std::string kQueuedPrefix = "bus:";
ListenerId nextId_ = 1;  // unique for the process
}

MessageBus::MessageBus(Scheduler& scheduler) : scheduler_(scheduler) {}
MessageBus::~MessageBus() = default;

MessageBus& MessageBus::Current() { return Engine::Get().bus(); }

ListenerId MessageBus::AddListener(std::string_view name, MessageHandler handler, ObjectId owner) {
  ListenerId id = nextId_++;
  auto it = channels_.find(name);
  if (it == channels_.end()) it = channels_.emplace(std::string(name), Channel{}).first;
  // Each listener has its own allocation, so a delivery's pointer to one stays valid when a
  // handler's addition makes this vector grow.
  it->second.listeners.push_back(std::make_unique<Listener>(Listener{id, std::move(handler), owner, true}));
  names_[id] = std::string(name);
  if (owner) byOwner_[owner.Key()].push_back(id);
  return id;
}

void MessageBus::RemoveListener(ListenerId id) {
  auto n = names_.find(id);
  if (n == names_.end()) return;
  // The channel is looked up before the name entry is erased, because the erase destroys the key
  // string. With that entry gone, removing the same id again returns early.
  auto it = channels_.find(n->second);
  names_.erase(n);
  if (it == channels_.end()) return;
  for (auto& l : it->second.listeners)
    if (l->id == id && l->alive) {
      l->alive = false;
      it->second.dirty = true;
      dirty_ = true;
    }
  if (depth_ == 0) Compact();
}

void MessageBus::RemoveListener(std::string_view name, ObjectId owner) {
  auto it = channels_.find(name);
  if (it == channels_.end()) return;
  // Ids are gathered first because each removal may compact and erase the very channel being
  // walked. An empty owner matches the listeners registered without one.
  std::vector<ListenerId> ids;
  for (auto& l : it->second.listeners)
    if (l->alive && l->owner == owner) ids.push_back(l->id);
  for (ListenerId id : ids) RemoveListener(id);
}

void MessageBus::RemoveOwner(ObjectId owner) {
  auto it = byOwner_.find(owner.Key());
  if (it == byOwner_.end()) return;
  std::vector<ListenerId> ids = std::move(it->second);
  byOwner_.erase(it);
  // Ids that were already removed singly may still be in this list; they are no longer in names_,
  // so they are skipped.
  for (ListenerId id : ids) RemoveListener(id);
}

void MessageBus::ClearListeners() {
  // Deliveries in progress compare this number after each handler and stop when it has moved,
  // including outer ones of other names.
  ++clearGeneration_;
  for (auto& [name, ch] : channels_) {
    for (auto& l : ch.listeners) l->alive = false;
    ch.dirty = true;
  }
  dirty_ = true;
  names_.clear();
  byOwner_.clear();
  if (depth_ == 0) Compact();
}

void MessageBus::ClearMessages() { scheduler_.CancelTimersNamed(kQueuedPrefix); }

void MessageBus::Send(std::string_view name, std::any payload, float delay) {
  if (delay > 0.f) {
    // The name is copied because the caller's view may be gone when the timer fires. Listeners are
    // looked up at that moment, so ones added during the wait also receive the message.
    std::string n(name);
    scheduler_.AddTimer(ObjectId{}, kQueuedPrefix + n, delay, -1, true,
                        [this, n, p = std::move(payload)]() { Deliver(n, p); });
    return;
  }
  Deliver(name, payload);
}

void MessageBus::Deliver(std::string_view name, const std::any& payload) {
  auto it = channels_.find(name);
  if (it == channels_.end()) return;
  Channel& ch = it->second;
  const size_t count = ch.listeners.size();  // listeners added now wait for the next send
  const uint64_t generation = clearGeneration_;
  // The message only borrows the name and payload, so a handler that needs them after it returns
  // must copy them.
  Message msg{name, &payload};
  ++depth_;
  for (size_t i = 0; i < count; ++i) {
    // Indexes stay valid throughout, as additions go to the end and nothing is erased while depth_
    // is above zero.
    Listener* l = ch.listeners[i].get();
    if (!l->alive) continue;
    if (l->owner && !Object::Lookup(l->owner)) {
      l->alive = false;
      ch.dirty = dirty_ = true;
      continue;
    }
    // Keep the handler alive even if the listener removes itself while it runs.
    MessageHandler handler = l->handler;
    handler(msg);
    if (clearGeneration_ != generation) break;
  }
  --depth_;
  // A nested send drops the depth from 2 to 1 and leaves dead listeners in place for the outer
  // loop; the outermost one reaches 0 and cleans up.
  if (depth_ == 0) Compact();
}

void MessageBus::Compact() {
  if (!dirty_) return;
  dirty_ = false;
  for (auto it = channels_.begin(); it != channels_.end();) {
    Channel& ch = it->second;
    if (ch.dirty) {
      std::erase_if(ch.listeners, [](const std::unique_ptr<Listener>& l) { return !l->alive; });
      ch.dirty = false;
    }
    // Empty channels are dropped too, so names no longer listened to don't pile up.
    if (ch.listeners.empty())
      it = channels_.erase(it);
    else
      ++it;
  }
}

size_t MessageBus::ListenerCount(std::string_view name) const {
  auto it = channels_.find(name);
  if (it == channels_.end()) return 0;
  // Counts live entries instead of taking the size, since dead ones linger until a running
  // delivery ends.
  return static_cast<size_t>(std::count_if(it->second.listeners.begin(), it->second.listeners.end(),
                                           [](const std::unique_ptr<Listener>& l) { return l->alive; }));
}

size_t MessageBus::ListenerCount() const {
  size_t n = 0;
  for (auto& [name, ch] : channels_)
    n += static_cast<size_t>(std::count_if(ch.listeners.begin(), ch.listeners.end(),
                                           [](const std::unique_ptr<Listener>& l) { return l->alive; }));
  return n;
}

}  // namespace cretacea
