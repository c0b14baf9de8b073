#pragma once

#include <array>
#include <cstring>
#include <functional>
#include <memory>

namespace Engine {

// A callable with an identity: two delegates are equal when they call the same member function on
// the same object, or when one is a copy of the other (for callables without an object).
template <class... Args>
class Delegate {
public:
    Delegate() = default;

    template <class T>
    Delegate(T* target, void (T::*method)(Args...)) : target_(target), invoke_(&InvokeMember<T>)
    {
        static_assert(sizeof(method) <= sizeof(method_), "member pointer too large");
        std::memcpy(method_.data(), &method, sizeof(method));
    }

    template <class F, class = std::enable_if_t<std::is_invocable_v<F&, Args...> && !std::is_same_v<std::decay_t<F>, Delegate>>>
    Delegate(F&& callable)  // NOLINT(google-explicit-constructor): lambdas convert like events expect
        : callable_(std::make_shared<std::function<void(Args...)>>(std::forward<F>(callable))),
          invoke_(&InvokeCallable)
    {
        target_ = callable_.get();
    }

    void operator()(Args... args) const { invoke_(*this, args...); }
    explicit operator bool() const { return invoke_ != nullptr; }
    const void* Target() const { return target_; }

    friend bool operator==(const Delegate& a, const Delegate& b)
    {
        return a.target_ == b.target_ && a.invoke_ == b.invoke_ && a.method_ == b.method_;
    }

private:
    using Invoker = void (*)(const Delegate&, Args...);

    template <class T>
    static void InvokeMember(const Delegate& self, Args... args)
    {
        void (T::*method)(Args...);
        std::memcpy(&method, self.method_.data(), sizeof(method));
        (static_cast<T*>(const_cast<void*>(self.target_))->*method)(args...);
    }

    static void InvokeCallable(const Delegate& self, Args... args) { (*self.callable_)(args...); }

    const void* target_ = nullptr;
    std::array<unsigned char, 16> method_{};
    std::shared_ptr<std::function<void(Args...)>> callable_;
    Invoker invoke_ = nullptr;
};

}  // namespace Engine
