#pragma once

#include "Engine/Core/CloneContext.h"
#include "Engine/Core/Object.h"

#include <cstddef>
#include <memory>
#include <type_traits>

namespace Engine {

// A weak reference to a scene object or component: reads null once the object is destroyed.
// Copied inside Instantiate, a reference into the cloned hierarchy becomes one to the clone.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}  // NOLINT(google-explicit-constructor)
    Ref(T* object) : handle_(HandleOf(object)) {}  // NOLINT
    Ref(const Ref& other) : handle_(CloneContext::Remap(other.handle_)) {}
    Ref(Ref&&) noexcept = default;
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Ref(const Ref<U>& other) : handle_(CloneContext::Remap(other.handle())) {}  // NOLINT
    Ref& operator=(const Ref& other)
    {
        handle_ = CloneContext::Remap(other.handle_);
        return *this;
    }
    Ref& operator=(Ref&&) noexcept = default;

    T* get() const
    {
        if (!handle_ || !handle_->object)
            return nullptr;
        if constexpr (std::is_base_of_v<Object, T>)
            return static_cast<T*>(handle_->object);
        else
            return dynamic_cast<T*>(handle_->object);  // interfaces are cross-cast
    }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }
    operator T*() const { return get(); }  // NOLINT(google-explicit-constructor)

    const std::shared_ptr<ObjectHandle>& handle() const { return handle_; }
    friend bool operator==(const Ref& a, const Ref& b) { return a.get() == b.get(); }

private:
    static std::shared_ptr<ObjectHandle> HandleOf(T* object)
    {
        if (!object)
            return nullptr;
        if constexpr (std::is_base_of_v<Object, T>)
            return static_cast<const Object*>(object)->handle();
        else
            return dynamic_cast<const Object&>(*object).handle();
    }

    std::shared_ptr<ObjectHandle> handle_;
};

}  // namespace Engine
