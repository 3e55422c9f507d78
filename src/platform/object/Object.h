// Base of everything that lives in the world (objects and components): a slot in the process-wide
// table of live things, so that a handle can tell whether what it names still exists.
#pragma once

#include <cstdint>
#include <functional>

namespace cretacea {

struct ObjectId {
  uint32_t index = 0;
  uint32_t generation = 0;  // 0 never names a live thing
  bool operator==(const ObjectId&) const = default;
  explicit operator bool() const { return generation != 0; }
  uint64_t Key() const { return (uint64_t(generation) << 32) | index; }
};

class Object {
 public:
  Object();
  virtual ~Object();
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;

  ObjectId Id() const { return id_; }
  // A stable number for this thing, never reused within the process.
  uint64_t InstanceKey() const { return id_.Key(); }

  // The live thing with this id, or nullptr once it has been destroyed.
  static Object* Lookup(ObjectId id);

 private:
  ObjectId id_;
};

struct ObjectIdHash {
  size_t operator()(const ObjectId& id) const { return std::hash<uint64_t>()(id.Key()); }
};

}  // namespace cretacea
