// Name-to-method table; a name may belong to several types, each caller tests its own.
#include "platform/invoke/MethodRegistry.h"

#include "platform/log/Log.h"
#include "platform/object/Component.h"
#include "platform/routine/Scheduler.h"

#include <map>
#include <vector>

namespace cretacea {
namespace {
// A process-wide map links each method name to the callers registered under it, and the
// components' delayed calls are built on top. Invoke and InvokeRepeating queue a scheduler timer
// under the component's id and "invoke:" plus the method name; when it fires, Call looks the name
// up. Cancelling and querying find the timer by that same id and name, so the prefix must match
// everywhere. The map is created on first use, so registrations made during static initialization
// find it ready.
std::map<std::string, std::vector<MethodRegistry::Caller>, std::less<>>& Table() {
  static std::map<std::string, std::vector<MethodRegistry::Caller>, std::less<>> table;
  return table;
}
}  // namespace

void MethodRegistry::Register(std::string_view method, Caller caller) {
  Table()[std::string(method)].push_back(std::move(caller));
}

bool MethodRegistry::Call(Component& c, std::string_view method) {
  auto it = Table().find(method);
  // Callers run in registration order until one accepts the component, so a name shared by related
  // types goes to the first that matches.
  if (it != Table().end())
    for (auto& caller : it->second)
      if (caller(c)) return true;
  Log::Error("\"{}\" has no method named \"{}\"", c.name(), method);
  return false;
}

bool MethodRegistry::Has(Component& c, std::string_view method) {
  // A dry run is not possible without calling; the table only tells whether the name exists.
  return Table().find(method) != Table().end();
}

// --- Component's named invocations ---

void Component::Invoke(const std::string& method, float delay) {
  Ref<Component> self(this);
  Scheduler::Current().AddTimer(Id(), "invoke:" + method, delay, -1, true, [self, method] {
    if (Component* c = self.Get()) MethodRegistry::Call(*c, method);
  });
}

void Component::InvokeRepeating(const std::string& method, float delay, float rate) {
  Ref<Component> self(this);
  // A negative rate becomes 0, so it can't reach the scheduler as the -1 that Invoke passes.
  Scheduler::Current().AddTimer(Id(), "invoke:" + method, delay, rate > 0 ? rate : 0, true, [self, method] {
    if (Component* c = self.Get()) MethodRegistry::Call(*c, method);
  });
}

void Component::CancelInvoke() { Scheduler::Current().CancelTimersNamed("invoke:", Id()); }
void Component::CancelInvoke(const std::string& method) { Scheduler::Current().CancelTimers(Id(), "invoke:" + method); }
bool Component::IsInvoking(const std::string& method) const {
  return Scheduler::Current().HasTimer(Id(), "invoke:" + method);
}
void Component::StopAllRoutines() { Scheduler::Current().StopHost(Id()); }

}  // namespace cretacea
