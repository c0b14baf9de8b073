#pragma once

#include <string>

namespace Platform::Services {

// What an ads or consent SDK reports when an operation fails.
struct SdkError {
    int code = 0;
    std::string message;
};

}  // namespace Platform::Services
