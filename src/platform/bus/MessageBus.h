// The string-keyed message bus. A send with no delay is delivered at once, inside the sender's call,
// to that name's listeners in registration order; nested sends complete first. During a delivery,
// removed listeners are skipped, added ones wait for the next send, and clearing ends the delivery.
#pragma once

#include "platform/bus/Message.h"
#include "platform/object/Object.h"

#include <any>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace cretacea {

class Scheduler;

using ListenerId = uint64_t;
using MessageHandler = std::function<void(const Message&)>;

class MessageBus {
 public:
  explicit MessageBus(Scheduler& scheduler);
  ~MessageBus();

  static MessageBus& Current();

  // owner: the component whose destruction removes the listener (empty: lives until removed).
  ListenerId AddListener(std::string_view name, MessageHandler handler, ObjectId owner = {});
  void RemoveListener(ListenerId id);
  void RemoveListener(std::string_view name, ObjectId owner);
  void RemoveOwner(ObjectId owner);
  void ClearListeners();
  // Drops the messages queued with a delay.
  void ClearMessages();

  void Send(std::string_view name, std::any payload = {}, float delay = 0.f);
  size_t ListenerCount(std::string_view name) const;
  size_t ListenerCount() const;

 private:
  struct Listener {
    ListenerId id;
    MessageHandler handler;
    ObjectId owner;
    bool alive = true;
  };
  struct Channel {
    std::vector<std::unique_ptr<Listener>> listeners;
    bool dirty = false;
  };
  struct Hash {
    using is_transparent = void;
    size_t operator()(std::string_view s) const { return std::hash<std::string_view>()(s); }
  };
  void Deliver(std::string_view name, const std::any& payload);
  void Compact();

  Scheduler& scheduler_;
  std::unordered_map<std::string, Channel, Hash, std::equal_to<>> channels_;
  std::unordered_map<ListenerId, std::string> names_;
  std::unordered_map<uint64_t, std::vector<ListenerId>> byOwner_;
  int depth_ = 0;
  uint64_t clearGeneration_ = 0;
  bool dirty_ = false;
};

}  // namespace cretacea
