#pragma once

#include <stdexcept>
#include <string>

namespace Vyn::WordConnect::Author {

// Bad arguments or an unreadable input: reported on one line, exit status 2.
class CommandLineError : public std::runtime_error {
public:
    explicit CommandLineError(const std::string& message) : std::runtime_error(message) {}
};

}  // namespace Vyn::WordConnect::Author
