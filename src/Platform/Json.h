#pragma once

#include <nlohmann/json.hpp>

#include <concepts>
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Platform {

namespace JsonDetail {

// Stands in for the visitor a record's Members receives.
struct AnyMemberVisitor {
    template <class Field>
    void operator()(const char* name, Field& field) const;
};

template <class T>
inline constexpr bool isVector = false;
template <class T>
inline constexpr bool isVector<std::vector<T>> = true;

template <class T>
inline constexpr bool isOptional = false;
template <class T>
inline constexpr bool isOptional<std::optional<T>> = true;

}  // namespace JsonDetail

// A plain record names its members, in order, with a static function:
//   template <class Self, class Visit> static void Members(Self& self, Visit&& visit)
//   { visit("levelNumber", self.levelNumber); visit("score", self.score); }
template <class T>
concept JsonRecord = requires(T& record, JsonDetail::AnyMemberVisitor visit) { T::Members(record, visit); };

// Records to and from JSON text: member names are the keys, output is compact and in member order.
// Reading keeps the default of a member that is missing or null and ignores unknown members; any
// JSON number fills a float member, and a 32-bit float is written with the fewest digits that read
// back as the same float. Members: bool, integers, float, double, std::string, std::vector,
// std::optional (absent is written as null) and nested records.
class Json {
public:
    using Value = nlohmann::ordered_json;

    // Text that is not JSON, or JSON that does not fit the record.
    class Error : public std::runtime_error {
    public:
        using std::runtime_error::runtime_error;
    };

    template <JsonRecord T>
    static std::string ToJson(const T& record)
    {
        return Dump(ToValue(record));
    }

    template <JsonRecord T>
    static T FromJson(std::string_view text)
    {
        T record{};
        Read(Parse(text), record, "");
        return record;
    }

    template <class T>
    static Value ToValue(const T& value);

    // Fills `target` from `json`; `path` names the place in the text for error messages.
    template <class T>
    static void Read(const Value& json, T& target, const std::string& path);

    static Value Parse(std::string_view text);
    static std::string Dump(const Value& value);

private:
    static Value FloatValue(float value);
    static Value DoubleValue(double value);
    static double ReadNumber(const Value& json, const std::string& path);
    static float ReadFloat(const Value& json, const std::string& path);
    static int64_t ReadWholeNumber(const Value& json, const std::string& path);
    static std::string MemberPath(const std::string& path, const char* name);
    static std::string ElementPath(const std::string& path, size_t index);
    [[noreturn]] static void Fail(const std::string& path, std::string_view expected);

    template <class T>
    static T ReadIntegral(const Value& json, const std::string& path)
    {
        if (json.is_number_unsigned()) {
            const auto value = json.get<uint64_t>();
            if (!std::in_range<T>(value))
                Fail(path, "a number in range");
            return static_cast<T>(value);
        }
        const int64_t value = ReadWholeNumber(json, path);
        if (!std::in_range<T>(value))
            Fail(path, "a number in range");
        return static_cast<T>(value);
    }
};

template <class T>
Json::Value Json::ToValue(const T& value)
{
    if constexpr (std::same_as<T, bool> || std::same_as<T, std::string>) {
        return Value(value);
    } else if constexpr (std::same_as<T, float>) {
        return FloatValue(value);
    } else if constexpr (std::floating_point<T>) {
        return DoubleValue(value);
    } else if constexpr (std::integral<T>) {
        return Value(value);
    } else if constexpr (JsonDetail::isOptional<T>) {
        return value ? ToValue(*value) : Value(nullptr);
    } else if constexpr (JsonDetail::isVector<T>) {
        Value array = Value::array();
        for (const auto& element : value)
            array.push_back(ToValue(element));
        return array;
    } else {
        static_assert(JsonRecord<T>, "not a JSON record: give it a static Members function");
        Value object = Value::object();
        T::Members(value, [&object](const char* name, const auto& field) { object[name] = ToValue(field); });
        return object;
    }
}

template <class T>
void Json::Read(const Value& json, T& target, const std::string& path)
{
    if (json.is_null())
        return;
    if constexpr (std::same_as<T, bool>) {
        if (!json.is_boolean())
            Fail(path, "true or false");
        target = json.get<bool>();
    } else if constexpr (std::same_as<T, std::string>) {
        if (!json.is_string())
            Fail(path, "a string");
        target = json.get<std::string>();
    } else if constexpr (std::same_as<T, float>) {
        target = ReadFloat(json, path);
    } else if constexpr (std::floating_point<T>) {
        target = static_cast<T>(ReadNumber(json, path));
    } else if constexpr (std::integral<T>) {
        target = ReadIntegral<T>(json, path);
    } else if constexpr (JsonDetail::isOptional<T>) {
        typename T::value_type value{};
        Read(json, value, path);
        target = std::move(value);
    } else if constexpr (JsonDetail::isVector<T>) {
        if (!json.is_array())
            Fail(path, "an array");
        T elements;
        elements.reserve(json.size());
        for (size_t i = 0; i < json.size(); ++i) {
            typename T::value_type element{};  // a null element stays at its default
            Read(json[i], element, ElementPath(path, i));
            elements.push_back(std::move(element));
        }
        target = std::move(elements);
    } else {
        static_assert(JsonRecord<T>, "not a JSON record: give it a static Members function");
        if (!json.is_object())
            Fail(path, "an object");
        T::Members(target, [&json, &path](const char* name, auto& field) {
            if (const auto member = json.find(name); member != json.end())
                Read(*member, field, MemberPath(path, name));
        });
    }
}

}  // namespace Platform
