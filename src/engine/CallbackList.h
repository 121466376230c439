// An ordered multicast list of functions. The list is an immutable vector behind a shared pointer
// read and replaced atomically: Add and Remove build a new vector and swap it in with a
// compare-and-swap loop, so a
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
    auto current = std::atomic_load(&list_);
    for (;;) {
      std::shared_ptr<const Entries> grown = Grown(current, {id, fn});
      if (std::atomic_compare_exchange_weak(&list_, &current, grown)) return id;
    }
  }

  void Remove(Id id) {
    auto current = std::atomic_load(&list_);
    for (;;) {
      auto shrunk = std::make_shared<Entries>();
      if (current)
        for (auto& e : *current)
          if (e.id != id) shrunk->push_back(e);
      std::shared_ptr<const Entries> next = shrunk;
      if (std::atomic_compare_exchange_weak(&list_, &current, next)) return;
    }
  }

  // Drops every subscription (a scene that rewires a control it reuses).
  void Clear() { std::atomic_store(&list_, std::shared_ptr<const Entries>{}); }

  void Invoke(Args... args) const {
    auto snapshot = std::atomic_load(&list_);
    if (!snapshot) return;
    for (auto& e : *snapshot) e.fn(args...);
  }

  size_t Count() const {
    auto snapshot = std::atomic_load(&list_);
    return snapshot ? snapshot->size() : 0;
  }

 private:
  struct Entry { Id id; Fn fn; };
  using Entries = std::vector<Entry>;
  static std::shared_ptr<const Entries> Grown(const std::shared_ptr<const Entries>& from, Entry e) {
    auto grown = std::make_shared<Entries>(from ? *from : Entries{});
    grown->push_back(std::move(e));
    return grown;
  }
  // The free atomic functions rather than std::atomic<std::shared_ptr>: the browser build's C++
  // library lacks the latter.
  std::shared_ptr<const Entries> list_;
  std::atomic<Id> next_{0};
};

}  // namespace engine
