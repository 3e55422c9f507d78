// The listener list of a widget or trigger: an id per listener for removal, and a run that calls the
// listeners there were when it began (a listener may add or remove listeners, or destroy the widget).
#pragma once

#include <cstddef>
#include <functional>
#include <utility>
#include <vector>

namespace cretacea {

template <typename... Args>
class Listeners {
 public:
  using Fn = std::function<void(Args...)>;

  // An id for Remove.
  int Add(Fn fn) {
    const int id = nextId_++;
    entries_.emplace_back(id, std::move(fn));
    return id;
  }
  void Remove(int id) {
    std::erase_if(entries_, [id](const auto& e) { return e.first == id; });
  }
  void Clear() { entries_.clear(); }
  size_t size() const { return entries_.size(); }

  void Invoke(Args... args) const {
    const auto snapshot = entries_;
    for (const auto& [id, fn] : snapshot)
      if (fn) fn(args...);
  }

  // The same run over a plain list of callbacks (taken by value: the list may change meanwhile).
  static void InvokeAll(std::vector<Fn> fns, Args... args) {
    for (const auto& fn : fns)
      if (fn) fn(args...);
  }

 private:
  int nextId_ = 1;
  std::vector<std::pair<int, Fn>> entries_;
};

}  // namespace cretacea
