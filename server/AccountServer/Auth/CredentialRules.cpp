/*
 * Checks submitted credentials and throws a 400 at the first rule broken. Identifiers and display
 * names pass through TrimmedLine and come back trimmed, while passwords are only measured and
 * never altered. Lengths are counted in code points, not bytes, so an accented letter stored in
 * two bytes can count as one.
 */
#include "AccountServer/Auth/CredentialRules.h"

#include "AccountServer/Core/ServiceError.h"
#include "AccountServer/Core/ServiceMessages.h"
#include "AccountServer/Core/Utf8Text.h"

namespace Korvel::AccountServer {
namespace {

constexpr std::string_view IdentifierField = "identifier";
constexpr std::string_view PasswordField = "password";
constexpr std::string_view DisplayNameField = "displayName";

[[noreturn]] void Refuse(const std::string& message) { throw ServiceError(400, message); }

std::size_t CheckedLength(std::string_view field, std::string_view text)
{
    // Text that yields no count is refused as invalid, so callers only ever compare real lengths.
    const auto length = Utf8Text::CodePointCount(text);
    if (!length)
        Refuse(ServiceMessages::FieldInvalid(field));
    return *length;
}

// Trimmed single-line text of 1 to `maximum` characters.
std::string TrimmedLine(std::string_view field, std::string_view raw, std::size_t maximum)
{
    // Trimming comes before measuring, so surrounding space does not use up the maximum.
    const std::string_view text = Utf8Text::Trim(raw);
    const std::size_t length = CheckedLength(field, text);
    // Text of only invisible characters (zero-width, bidi controls) would read as empty.
    if (length == 0 || !Utf8Text::HasVisibleCharacter(text))
        Refuse(ServiceMessages::FieldEmpty(field));
    if (length > maximum)
        Refuse(ServiceMessages::FieldTooLong(field, maximum));
    // This keeps the result to a single line, as a line break inside the text is a control
    // character.
    if (Utf8Text::HasControlCharacter(text))
        Refuse(ServiceMessages::FieldInvalid(field));
    return std::string(text);
}

// Passwords get no trimming and no test for visible or control characters, so one made of spaces
// passes. The maximum of 72 code points can take up to 288 bytes in UTF-8.
std::size_t CheckedPasswordLength(std::string_view password)
{
    const std::size_t length = CheckedLength(PasswordField, password);
    if (length == 0)
        Refuse(ServiceMessages::FieldEmpty(PasswordField));
    if (length > CredentialRules::MaxPasswordLength)
        Refuse(ServiceMessages::FieldTooLong(PasswordField, CredentialRules::MaxPasswordLength));
    return length;
}

}  // namespace

std::string CredentialRules::Identifier(std::string_view raw)
{
    return TrimmedLine(IdentifierField, raw, MaxIdentifierLength);
}

// The minimum length is left out here, so a shorter password still reaches the comparison with the
// stored hash.
void CredentialRules::CheckPassword(std::string_view password) { CheckedPasswordLength(password); }

void CredentialRules::CheckNewPassword(std::string_view password)
{
    // The shared check runs first, so an empty password is reported as empty, not as too short.
    // Seven characters are refused and eight pass.
    if (CheckedPasswordLength(password) < MinNewPasswordLength)
        Refuse(ServiceMessages::FieldTooShort(PasswordField, MinNewPasswordLength));
}

std::string CredentialRules::DisplayName(std::string_view raw)
{
    return TrimmedLine(DisplayNameField, raw, MaxDisplayNameLength);
}

}  // namespace Korvel::AccountServer
