/*
 * Hands copies the handles reserved for them, through a per-thread stack of contexts linked by
 * previous_. Originals have to be reserved before copying starts: an unreserved one gets a fresh
 * handle, and references to it keep pointing at the original.
 */
#include "Engine/Core/CloneContext.h"

namespace Engine {
namespace {
thread_local CloneContext* active = nullptr;
}

CloneContext::CloneContext() : previous_(active) { active = this; }

CloneContext::~CloneContext() { active = previous_; }

void CloneContext::Reserve(const Object& original)
{
    // Reserving twice keeps the first handle.
    map_.emplace(original.handle().get(), std::make_shared<ObjectHandle>());
}

std::shared_ptr<ObjectHandle> CloneContext::HandleForCopyOf(const std::shared_ptr<ObjectHandle>& original)
{
    if (active) {
        auto it = active->map_.find(original.get());
        if (it != active->map_.end())
            return it->second;
    }
    return std::make_shared<ObjectHandle>();
}

std::shared_ptr<ObjectHandle> CloneContext::Remap(const std::shared_ptr<ObjectHandle>& target)
{
    if (active && target) {
        auto it = active->map_.find(target.get());
        if (it != active->map_.end())
            return it->second;
    }
    return target;
}

}  // namespace Engine
