/*
 * Checks a request body in steps and hands out typed fields. Read checks the media type and passes
 * the text to Parse, which accepts nothing but a JSON object; the accessors then go through Member
 * for presence and add their own check of the kind. Failures are thrown as ServiceError, so a
 * caller that gets a value back need not check its kind.
 */
#include "AccountServer/Api/JsonBody.h"

#include "AccountServer/Core/ServiceError.h"
#include "AccountServer/Core/ServiceMessages.h"

#include <cmath>
#include <limits>

namespace Korvel::AccountServer {

JsonBody JsonBody::Read(const HttpRequest& request)
{
    if (request.MediaType() != "application/json")
        throw ServiceError(415, std::string(ServiceMessages::NotJsonMediaType));
    return Parse(request.body);
}

JsonBody JsonBody::Parse(const std::string& text)
{
    // With exceptions off, parse marks bad text as discarded instead of throwing, so it becomes a
    // 400 here.
    auto value = nlohmann::ordered_json::parse(text, nullptr, false);
    if (value.is_discarded())
        throw ServiceError(400, std::string(ServiceMessages::InvalidJson));
    if (!value.is_object())
        throw ServiceError(400, std::string(ServiceMessages::BodyNotObject));
    return JsonBody(std::move(value));
}

const nlohmann::ordered_json& JsonBody::Member(std::string_view field) const
{
    const auto found = value_.find(field);
    // A null member counts as missing: {"name":null} and {} get the same refusal.
    if (found == value_.end() || found->is_null())
        throw ServiceError(400, ServiceMessages::MissingField(field));
    return *found;
}

std::string JsonBody::Text(std::string_view field) const
{
    const auto& member = Member(field);
    if (!member.is_string())
        throw ServiceError(400, ServiceMessages::FieldNotText(field));
    return member.get<std::string>();
}

std::int64_t JsonBody::Integer(std::string_view field) const
{
    const auto& member = Member(field);
    // The parser holds integers above the signed range as unsigned. 9223372036854775808 would turn
    // negative in the conversion below, so it is refused; 5.0 is a floating-point value and is
    // refused too.
    const bool fits = member.is_number_integer()
        && (!member.is_number_unsigned()
            || member.get<std::uint64_t>() <= static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max()));
    if (!fits)
        throw ServiceError(400, ServiceMessages::FieldNotInteger(field));
    return member.get<std::int64_t>();
}

double JsonBody::Number(std::string_view field) const
{
    const auto& member = Member(field);
    if (!member.is_number() || !std::isfinite(member.get<double>()))
        throw ServiceError(400, ServiceMessages::FieldNotNumber(field));
    return member.get<double>();
}

const nlohmann::ordered_json& JsonBody::Object(std::string_view field) const
{
    const auto& member = Member(field);
    if (!member.is_object())
        throw ServiceError(400, ServiceMessages::FieldNotObject(field));
    return member;
}

}  // namespace Korvel::AccountServer
