// Timed sequences as C++20 coroutines. A function returning Sequence runs its first step at once,
// inside the call that starts it; `co_await Wait(s)` suspends it until the first frame whose game
// time has reached now + s. Hand the returned Sequence to Component::StartCoroutine: the sequence
// then belongs to that component and ends with its object. Parameters are copied into the
// coroutine, so pass values or pointers that live as long as the owner.
#pragma once
#include <exception>
#include <utility>

// The browser build's C++ library still has coroutines under std::experimental only.
#if __has_include(<coroutine>)
#include <coroutine>
namespace engine::coro {
using std::coroutine_handle;
using std::suspend_always;
using std::suspend_never;
}  // namespace engine::coro
#else
#include <experimental/coroutine>
namespace engine::coro {
using std::experimental::coroutine_handle;
using std::experimental::suspend_always;
using std::experimental::suspend_never;
}  // namespace engine::coro
#endif

namespace engine {

class Sequence {
 public:
  struct promise_type {
    double resumeAt = 0;
    long waitOrder = 0;
    Sequence get_return_object() { return Sequence(coro::coroutine_handle<promise_type>::from_promise(*this)); }
    coro::suspend_never initial_suspend() noexcept { return {}; }
    coro::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { std::terminate(); }
  };
  using Handle = coro::coroutine_handle<promise_type>;

  Sequence() = default;
  explicit Sequence(Handle h) : handle_(h) {}
  Sequence(Sequence&& o) noexcept : handle_(std::exchange(o.handle_, {})) {}
  Sequence& operator=(Sequence&& o) noexcept {
    if (this != &o) { Reset(); handle_ = std::exchange(o.handle_, {}); }
    return *this;
  }
  ~Sequence() { Reset(); }
  Handle Release() { return std::exchange(handle_, {}); }

 private:
  void Reset() { if (handle_) handle_.destroy(); handle_ = {}; }
  Handle handle_;
};

// Awaitable: resume after this many seconds of game time.
struct Wait {
  float seconds;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Sequence::Handle h) const;
  void await_resume() const noexcept {}
};

}  // namespace engine
