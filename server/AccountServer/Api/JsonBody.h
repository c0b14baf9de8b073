#pragma once

#include "AccountServer/Http/HttpRequest.h"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <string>
#include <string_view>

namespace Korvel::AccountServer {

// A request body that must be a JSON object; each accessor throws ServiceError 400 naming the
// field that is missing or of the wrong kind.
class JsonBody {
public:
    // The body of a request, which must say it is JSON (else ServiceError 415).
    static JsonBody Read(const HttpRequest& request);
    static JsonBody Parse(const std::string& text);

    std::string Text(std::string_view field) const;
    // A whole number that fits 64 bits.
    std::int64_t Integer(std::string_view field) const;
    // Any finite number.
    double Number(std::string_view field) const;
    const nlohmann::ordered_json& Object(std::string_view field) const;

private:
    explicit JsonBody(nlohmann::ordered_json value) : value_(std::move(value)) {}
    const nlohmann::ordered_json& Member(std::string_view field) const;

    nlohmann::ordered_json value_;
};

}  // namespace Korvel::AccountServer
