#pragma once

#include <mutex>
#include <string>

namespace Engine {

// A part of the program built as a shared module of its own (wc_module), opened the first time it
// is needed so that the libraries it links cost the start nothing. The module is found through the
// program's run path; its entry point is an extern "C" function without arguments that returns the
// part's interface. It stays loaded until the process ends. Any thread.
class LoadableModule {
public:
    LoadableModule(std::string fileName, std::string entryPoint);
    LoadableModule(const LoadableModule&) = delete;
    LoadableModule& operator=(const LoadableModule&) = delete;

    // What the entry point returns; null when the module does not load, the reason logged once.
    template <class Interface>
    Interface* Open()
    {
        std::call_once(opened_, [this] {
            if (void* entry = LoadEntryPoint())
                interface_ = reinterpret_cast<Interface* (*)()>(entry)();
        });
        return static_cast<Interface*>(interface_);
    }

    const std::string& fileName() const { return fileName_; }

private:
    void* LoadEntryPoint() const;

    std::string fileName_;
    std::string entryPoint_;
    std::once_flag opened_;
    void* interface_ = nullptr;
};

}  // namespace Engine
