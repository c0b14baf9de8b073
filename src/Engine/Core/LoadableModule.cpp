#include "Engine/Core/LoadableModule.h"

#include "Engine/Core/Log.h"

#include <dlfcn.h>

#include <utility>

namespace Engine {

LoadableModule::LoadableModule(std::string fileName, std::string entryPoint)
    : fileName_(std::move(fileName)), entryPoint_(std::move(entryPoint))
{
}

void* LoadableModule::LoadEntryPoint() const
{
    void* library = dlopen(fileName_.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!library) {
        Log::Error("Cannot load " + fileName_ + ": " + dlerror());
        return nullptr;
    }
    void* entry = dlsym(library, entryPoint_.c_str());
    if (!entry)
        Log::Error(fileName_ + " has no " + entryPoint_);
    return entry;
}

}  // namespace Engine
