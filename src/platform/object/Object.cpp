// The table of live things: a slot per object with a generation that changes when it dies.
#include "platform/object/Object.h"

#include <vector>

namespace cretacea {
namespace {

struct Slot {
  Object* object = nullptr;
  uint32_t generation = 0;
};

struct Table {
  std::vector<Slot> slots{Slot{}};  // slot 0 stays empty
  std::vector<uint32_t> freeSlots;
  uint32_t nextGeneration = 1;
};

// Never destroyed: an engine torn down at process exit still looks its objects up while they go.
Table& TheTable() {
  static auto* table = new Table();
  return *table;
}

}  // namespace

Object::Object() {
  Table& t = TheTable();
  uint32_t index;
  if (!t.freeSlots.empty()) {
    index = t.freeSlots.back();
    t.freeSlots.pop_back();
  } else {
    index = static_cast<uint32_t>(t.slots.size());
    t.slots.emplace_back();
  }
  // Generations come from one counter, so an id is never handed out twice.
  uint32_t gen = t.nextGeneration++;
  if (t.nextGeneration == 0) t.nextGeneration = 1;
  t.slots[index] = {this, gen};
  id_ = {index, gen};
}

Object::~Object() {
  Table& t = TheTable();
  if (id_.index < t.slots.size() && t.slots[id_.index].object == this) {
    t.slots[id_.index] = {};
    t.freeSlots.push_back(id_.index);
  }
}

Object* Object::Lookup(ObjectId id) {
  if (!id) return nullptr;
  Table& t = TheTable();
  if (id.index >= t.slots.size()) return nullptr;
  const Slot& s = t.slots[id.index];
  return s.generation == id.generation ? s.object : nullptr;
}

}  // namespace cretacea
