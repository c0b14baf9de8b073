#pragma once

#include "Engine/Core/Object.h"

#include <array>
#include <cstring>
#include <functional>
#include <memory>
#include <type_traits>

namespace Engine {

// A callable with an identity. One bound to an engine object (a member function of it, or a
// callable it owns) dies with that object: it is no longer alive and calling it does nothing, so
// an event, a tween or an SDK callback can hold it past the object's end. Two delegates are equal
// when they call the same member function on the same object, or when one is a copy of the other.
template <class... Args>
class Delegate {
public:
    Delegate() = default;

    // A member function; bound when T is an engine object (or an interface of one).
    template <class T>
    Delegate(T* target, void (T::*method)(Args...)) : target_(target), invoke_(&InvokeMember<T>)
    {
        static_assert(sizeof(method) <= sizeof(method_), "member pointer too large");
        std::memcpy(method_.data(), &method, sizeof(method));
        BindTo(ObjectOf(target));
    }

    // A callable owned by `owner`: it dies with the owner.
    template <class F, class = std::enable_if_t<std::is_invocable_v<F&, Args...>>>
    Delegate(const Object* owner, F&& callable) : Delegate(std::forward<F>(callable))
    {
        BindTo(owner);
    }

    // A callable bound to nothing: whoever subscribes it keeps it from outliving what it uses.
    template <class F, class = std::enable_if_t<std::is_invocable_v<F&, Args...> && !std::is_same_v<std::decay_t<F>, Delegate>>>
    Delegate(F&& callable)  // NOLINT(google-explicit-constructor): lambdas convert like events expect
        : callable_(std::make_shared<std::function<void(Args...)>>(std::forward<F>(callable))),
          invoke_(&InvokeCallable)
    {
        target_ = callable_.get();
    }

    void operator()(Args... args) const
    {
        if (Alive())
            invoke_(*this, args...);
    }
    explicit operator bool() const { return invoke_ != nullptr; }
    // False once the engine object it is bound to is destroyed (or took another identity).
    bool Alive() const { return !owner_ || owner_->object == ownerObject_; }
    const void* Target() const { return target_; }

    friend bool operator==(const Delegate& a, const Delegate& b)
    {
        return a.target_ == b.target_ && a.invoke_ == b.invoke_ && a.method_ == b.method_;
    }

private:
    using Invoker = void (*)(const Delegate&, Args...);

    template <class T>
    static const Object* ObjectOf(T* target)
    {
        if constexpr (std::is_base_of_v<Object, T>)
            return target;
        else if constexpr (std::is_polymorphic_v<T>)
            return dynamic_cast<const Object*>(target);
        else
            return nullptr;
    }

    void BindTo(const Object* owner)
    {
        if (!owner)
            return;
        owner_ = owner->handle();
        ownerObject_ = owner;
    }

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
    std::shared_ptr<ObjectHandle> owner_;
    const Object* ownerObject_ = nullptr;
};

}  // namespace Engine
