/*
 * Builds the texts that depend on a status, a field or a limit. ForStatus picks one of the
 * header's fixed texts, while the other functions join Vietnamese fragments with the caller's
 * value and return a new string. Most of the field messages go through Field, so they open alike.
 * Field names and rules are inserted exactly as given, neither translated nor escaped.
 */
#include "AccountServer/Core/ServiceMessages.h"

namespace Korvel::AccountServer {
namespace {

// Puts the field's name between the opening word and `rest`. `rest` must bring its own leading
// space and final full stop: "name" with " không hợp lệ." gives "Trường name không hợp lệ."
std::string Field(std::string_view field, std::string_view rest)
{
    return "Trường " + std::string(field) + std::string(rest);
}

}  // namespace

std::string_view ServiceMessages::ForStatus(int status)
{
    // Only statuses with a text of their own are listed. 503 has to be here, or the fallback below
    // would report an overload as an internal error.
    switch (status) {
    case 404: return NotFound;
    case 405: return MethodNotAllowed;
    case 413: return PayloadTooLarge;
    case 415: return NotJsonMediaType;
    case 431: return HeadersTooLarge;
    case 503: return Overloaded;
    }
    // Any other status gets a general text by its class: 502 gives InternalError, 409 gives
    // BadRequest. The result is therefore never empty.
    return status >= 500 ? InternalError : BadRequest;
}

std::string ServiceMessages::MissingField(std::string_view field)
{
    return "Thiếu trường " + std::string(field) + ".";
}

std::string ServiceMessages::FieldNotText(std::string_view field) { return Field(field, " phải là chuỗi."); }

std::string ServiceMessages::FieldNotObject(std::string_view field)
{
    return Field(field, " phải là một đối tượng JSON.");
}

std::string ServiceMessages::FieldNotInteger(std::string_view field) { return Field(field, " phải là số nguyên."); }

std::string ServiceMessages::FieldNotNumber(std::string_view field) { return Field(field, " phải là một số."); }

std::string ServiceMessages::FieldEmpty(std::string_view field) { return Field(field, " không được để trống."); }

std::string ServiceMessages::FieldTooShort(std::string_view field, std::size_t minimum)
{
    // The joined text is a temporary that Field takes as a view. It lives until the call has
    // returned, and Field copies it into its result.
    return Field(field, " cần ít nhất " + std::to_string(minimum) + " ký tự.");
}

std::string ServiceMessages::FieldTooLong(std::string_view field, std::size_t maximum)
{
    return Field(field, " dài quá " + std::to_string(maximum) + " ký tự.");
}

std::string ServiceMessages::FieldInvalid(std::string_view field) { return Field(field, " không hợp lệ."); }

std::string ServiceMessages::InvalidProgress(std::string_view rule)
{
    return "Tiến trình không hợp lệ (" + std::string(rule) + ").";
}

std::string ServiceMessages::InvalidWallet(std::string_view rule) { return "Ví xu không hợp lệ (" + std::string(rule) + ")."; }

std::string ServiceMessages::DailyScoreAboveMaximum(int maximum)
{
    return "Điểm vượt quá mức tối đa của thử thách ngày này (" + std::to_string(maximum) + ").";
}

std::string ServiceMessages::DailyTimeBelowMinimum(int minimumSeconds)
{
    return "Thời gian hoàn thành ngắn hơn mức tối thiểu có thể (" + std::to_string(minimumSeconds) + " giây).";
}

}  // namespace Korvel::AccountServer
