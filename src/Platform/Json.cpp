#include "Platform/Json.h"

#include "Engine/Core/FloatChars.h"

#include <cmath>
#include <limits>

namespace Platform {

Json::Value Json::Parse(std::string_view text)
{
    try {
        return Value::parse(text.begin(), text.end());
    } catch (const Value::exception& e) {
        throw Error(std::string("JSON: ") + e.what());
    }
}

std::string Json::Dump(const Value& value)
{
    try {
        return value.dump(-1, ' ', false, Value::error_handler_t::strict);
    } catch (const Value::exception& e) {
        throw Error(std::string("JSON: ") + e.what());
    }
}

// The writer prints a double with the fewest digits that read back as that double, so the double
// nearest to the float's own shortest digits prints as those digits (0.33333334, not
// 0.3333333432674408). Should that double not narrow back to the float, the exact widening is kept.
Json::Value Json::FloatValue(float value)
{
    if (!std::isfinite(value))
        throw Error("JSON: a non-finite number cannot be written");
    char digits[32];
    const auto printed = Engine::FloatChars::ToChars(digits, digits + sizeof digits, value);
    double shortest = 0.0;
    Engine::FloatChars::FromChars(digits, printed.ptr, shortest);
    return Value(static_cast<float>(shortest) == value ? shortest : static_cast<double>(value));
}

Json::Value Json::DoubleValue(double value)
{
    if (!std::isfinite(value))
        throw Error("JSON: a non-finite number cannot be written");
    return Value(value);
}

double Json::ReadNumber(const Value& json, const std::string& path)
{
    if (!json.is_number())
        Fail(path, "a number");
    return json.get<double>();
}

float Json::ReadFloat(const Value& json, const std::string& path)
{
    const double value = ReadNumber(json, path);
    // From half a step above the largest float on, narrowing would round to infinity, which a
    // plain conversion leaves undefined.
    constexpr double overflow = static_cast<double>(std::numeric_limits<float>::max()) + 0x1p103;
    if (value >= overflow)
        return std::numeric_limits<float>::infinity();
    if (value <= -overflow)
        return -std::numeric_limits<float>::infinity();
    return static_cast<float>(value);
}

// An integer member takes any number that is whole (3, 3.0 and 3e0 alike) and refuses fractions
// rather than rounding them away.
int64_t Json::ReadWholeNumber(const Value& json, const std::string& path)
{
    if (json.is_number_integer())
        return json.get<int64_t>();
    constexpr double limit = 9223372036854775808.0;  // 2^63
    const double value = ReadNumber(json, path);
    if (std::trunc(value) != value || value < -limit || value >= limit)
        Fail(path, "a whole number");
    return static_cast<int64_t>(value);
}

std::string Json::MemberPath(const std::string& path, const char* name)
{
    return path.empty() ? std::string(name) : path + '.' + name;
}

std::string Json::ElementPath(const std::string& path, size_t index)
{
    return path + '[' + std::to_string(index) + ']';
}

void Json::Fail(const std::string& path, std::string_view expected)
{
    const std::string place = path.empty() ? std::string("the text") : "'" + path + "'";
    throw Error("JSON: " + place + " must be " + std::string(expected));
}

}  // namespace Platform
