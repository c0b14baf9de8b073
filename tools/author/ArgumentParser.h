#pragma once

#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace Vyn::WordConnect::Author {

// The arguments of one command: positionals, options with a value ("--seed 7") and flags
// ("--debug"). Anything else throws CommandLineError.
class ArgumentParser {
public:
    ArgumentParser(const std::vector<std::string>& arguments, const std::set<std::string>& valueOptions,
                   const std::set<std::string>& flagOptions);

    const std::vector<std::string>& Positionals() const { return positionals_; }
    bool Flag(const std::string& name) const { return flags_.count(name) != 0; }
    bool Has(const std::string& name) const { return values_.count(name) != 0; }
    const std::string& Value(const std::string& name) const;
    // A whole number in [minimum, maximum]; `fallback` when the option is absent.
    uint32_t Number(const std::string& name, uint32_t fallback, uint32_t minimum, uint32_t maximum) const;
    // Exactly one positional argument, named `what` in the error otherwise.
    const std::string& SinglePositional(const std::string& what) const;

private:
    std::vector<std::string> positionals_;
    std::map<std::string, std::string> values_;
    std::set<std::string> flags_;
};

}  // namespace Vyn::WordConnect::Author
