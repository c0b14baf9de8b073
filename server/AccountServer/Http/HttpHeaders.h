#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Korvel::AccountServer {

// Header fields in the order they came or were added; names compare without regard to case.
class HttpHeaders {
public:
    using Field = std::pair<std::string, std::string>;

    // The first value of `name`; empty when there is none.
    std::string Get(std::string_view name) const;
    bool Has(std::string_view name) const;
    // Every value of `name`, in order.
    std::vector<std::string> All(std::string_view name) const;
    void Add(std::string name, std::string value);
    // Replaces every field of `name` by one.
    void Set(std::string_view name, std::string value);
    void Clear() { fields_.clear(); }

    std::vector<Field>::const_iterator begin() const { return fields_.begin(); }
    std::vector<Field>::const_iterator end() const { return fields_.end(); }
    std::size_t size() const { return fields_.size(); }

    static bool SameName(std::string_view a, std::string_view b);

private:
    std::vector<Field> fields_;
};

}  // namespace Korvel::AccountServer
