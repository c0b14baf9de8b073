#pragma once

#include <string>

namespace Platform::Services {

// What a rewarded advertisement grants once it has been watched.
struct Reward {
    std::string type;
    double amount = 0.0;
};

}  // namespace Platform::Services
