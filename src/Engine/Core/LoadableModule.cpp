#include "Engine/Core/LoadableModule.h"

#include "Engine/Core/Log.h"

#include <dlfcn.h>

#include <utility>
#include <vector>

namespace Engine {
namespace {

// The folders the dynamic loader searches for the program's own libraries (its run path among
// them), in order. Searched here rather than by dlopen itself, because dlopen reads the run path
// of whoever calls it, and a sanitizer's interposed dlopen is not the program.
std::vector<std::string> ProgramLibraryFolders()
{
    std::vector<std::string> folders;
#ifdef __GLIBC__
    void* program = dlopen(nullptr, RTLD_NOW);
    Dl_serinfo size{};
    if (!program || dlinfo(program, RTLD_DI_SERINFOSIZE, &size) != 0)
        return folders;
    std::vector<char> buffer(size.dls_size);
    auto* paths = reinterpret_cast<Dl_serinfo*>(buffer.data());
    *paths = size;
    if (dlinfo(program, RTLD_DI_SERINFO, paths) != 0)
        return folders;
    for (unsigned int i = 0; i < paths->dls_cnt; ++i)
        folders.emplace_back(paths->dls_serpath[i].dls_name);
#endif
    return folders;
}

void* OpenLibrary(const std::string& fileName)
{
    for (const std::string& folder : ProgramLibraryFolders()) {
        if (void* library = dlopen((folder + "/" + fileName).c_str(), RTLD_NOW | RTLD_LOCAL))
            return library;
    }
    return dlopen(fileName.c_str(), RTLD_NOW | RTLD_LOCAL);
}

}  // namespace

LoadableModule::LoadableModule(std::string fileName, std::string entryPoint)
    : fileName_(std::move(fileName)), entryPoint_(std::move(entryPoint))
{
}

void* LoadableModule::LoadEntryPoint() const
{
    void* library = OpenLibrary(fileName_);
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
