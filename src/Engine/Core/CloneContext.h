#pragma once

#include "Engine/Core/Object.h"

#include <memory>
#include <unordered_map>

namespace Engine {

// While a hierarchy is being cloned, maps the identities of the originals to those reserved for
// their copies, so that references inside the cloned hierarchy point at the clones.
class CloneContext {
public:
    CloneContext();
    ~CloneContext();
    CloneContext(const CloneContext&) = delete;
    CloneContext& operator=(const CloneContext&) = delete;

    void Reserve(const Object& original);

    // The handle a copy of `original` should take (a new one when no clone is in progress).
    static std::shared_ptr<ObjectHandle> HandleForCopyOf(const std::shared_ptr<ObjectHandle>& original);
    // What a reference to `target` becomes inside the clone in progress.
    static std::shared_ptr<ObjectHandle> Remap(const std::shared_ptr<ObjectHandle>& target);

private:
    std::unordered_map<const ObjectHandle*, std::shared_ptr<ObjectHandle>> map_;
    CloneContext* previous_;
};

}  // namespace Engine
