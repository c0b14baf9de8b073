#pragma once

// The coroutine support types under one name on every toolchain: C++20's <coroutine>, or the
// coroutines TS of an older standard library (libc++ 13, as the browser build's compiler ships).
#if __has_include(<coroutine>)
#include <coroutine>
namespace Engine::Coroutine {
using std::coroutine_handle;
using std::suspend_always;
}  // namespace Engine::Coroutine
#else
#include <experimental/coroutine>
namespace Engine::Coroutine {
using std::experimental::coroutine_handle;
using std::experimental::suspend_always;
}  // namespace Engine::Coroutine
#endif
