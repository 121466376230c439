// An ordered multicast list of functions. The list is an immutable vector behind an atomic shared
// pointer: Add and Remove build a new vector and swap it in with a compare-and-swap loop, so a
// subscription made while the list is being invoked is never lost and never seen half-made.
// Invoke runs a snapshot, in subscription order; invoking an empty list does nothing.
#pragma once
#include <atomic>
#include <functional>
#include <memory>
#include <vector>

namespace engine {

template <class... Args>
class CallbackList {
 public:
  using Fn = std::function<void(Args...)>;
  using Id = unsigned long;

  Id Add(Fn fn) {
    Id id = next_.fetch_add(1) + 1;
    auto current = list_.load();
    for (;;) {
      auto grown = std::make_shared<Entries>(current ? *current : Entries{});
      grown->push_back({id, fn});
      if (list_.compare_exchange_weak(current, grown)) return id;
    }
  }

  void Remove(Id id) {
    auto current = list_.load();
    for (;;) {
      auto shrunk = std::make_shared<Entries>();
      if (current)
        for (auto& e : *current)
          if (e.id != id) shrunk->push_back(e);
      if (list_.compare_exchange_weak(current, shrunk)) return;
    }
  }

  // Drops every subscription (a scene that rewires a control it reuses).
  void Clear() { list_.store(nullptr); }

  void Invoke(Args... args) const {
    auto snapshot = list_.load();
    if (!snapshot) return;
    for (auto& e : *snapshot) e.fn(args...);
  }

  size_t Count() const {
    auto snapshot = list_.load();
    return snapshot ? snapshot->size() : 0;
  }

 private:
  struct Entry { Id id; Fn fn; };
  using Entries = std::vector<Entry>;
  std::atomic<std::shared_ptr<const Entries>> list_{};
  std::atomic<Id> next_{0};
};

}  // namespace engine
