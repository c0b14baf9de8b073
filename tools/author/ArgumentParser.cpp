/*
 * Sorts a command's arguments into positionals, flags and options with values in one pass, then
 * lets the command ask for them by name. Mistakes found in the pass or in a later request are
 * thrown as CommandLineError.
 */
#include "ArgumentParser.h"

#include "CommandLineError.h"

#include <charconv>

namespace Vyn::WordConnect::Author {

ArgumentParser::ArgumentParser(const std::vector<std::string>& arguments, const std::set<std::string>& valueOptions,
                               const std::set<std::string>& flagOptions)
{
    for (size_t i = 0; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        // Only a leading "--" marks an option, so "-5" is a positional.
        if (argument.rfind("--", 0) != 0) {
            positionals_.push_back(argument);
        } else if (flagOptions.count(argument)) {
            flags_.insert(argument);
        } else if (!valueOptions.count(argument)) {
            throw CommandLineError("unknown option " + argument);
        } else if (i + 1 == arguments.size()) {
            // The next argument is taken as the value whatever it looks like: "--seed --debug"
            // gives --seed the value "--debug". `argument` still refers to the option's name after
            // ++i. A repeated flag is harmless, but a repeated value is refused.
            throw CommandLineError(argument + " needs a value");
        } else if (!values_.emplace(argument, arguments[++i]).second) {
            throw CommandLineError(argument + " is given twice");
        }
    }
}

const std::string& ArgumentParser::Value(const std::string& name) const
{
    const auto value = values_.find(name);
    if (value == values_.end())
        throw CommandLineError(name + " is required");
    return value->second;
}

uint32_t ArgumentParser::Number(const std::string& name, uint32_t fallback, uint32_t minimum, uint32_t maximum) const
{
    if (!Has(name))
        return fallback;
    const std::string& text = Value(name);
    uint64_t number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // The end check rejects "7x", and the unsigned parse rejects "-1". Parsing in 64 bits lets
    // 4294967296 fail the range check rather than wrap to 0.
    if (error != std::errc() || end != text.data() + text.size() || number < minimum || number > maximum)
        throw CommandLineError(name + " must be a whole number from " + std::to_string(minimum) + " to "
                               + std::to_string(maximum) + ", not \"" + text + "\"");
    return static_cast<uint32_t>(number);
}

const std::string& ArgumentParser::SinglePositional(const std::string& what) const
{
    if (positionals_.size() != 1)
        throw CommandLineError("expected one " + what);
    return positionals_.front();
}

}  // namespace Vyn::WordConnect::Author
