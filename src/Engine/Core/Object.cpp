/*
 * Ties each object to a shared handle whose back pointer leads references to the object until its
 * destructor clears it.
 */
#include "Engine/Core/Object.h"

#include "Engine/Core/CloneContext.h"

#include <utility>

namespace Engine {

Object::Object() : handle_(std::make_shared<ObjectHandle>()) { handle_->object = this; }

Object::Object(const Object& other) : name_(other.name_), handle_(CloneContext::HandleForCopyOf(other.handle_))
{
    handle_->object = this;
}

void Object::AdoptIdentity(Object& replaced)
{
    // The replaced object gets a fresh handle, so its later destruction doesn't clear the one
    // taken over here.
    handle_ = std::exchange(replaced.handle_, std::make_shared<ObjectHandle>());
    handle_->object = this;
    replaced.handle_->object = &replaced;
    name_ = replaced.name_;
}

Object::~Object()
{
    if (handle_ && handle_->object == this)
        handle_->object = nullptr;
}

}  // namespace Engine
