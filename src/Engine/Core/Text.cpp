/*
 * Converts, cases, normalises and compares game text, mostly through ICU. UTF-16 is the working
 * form: the UTF-8 casing overloads convert in, call the UTF-16 version and convert back. Strings
 * are returned as copies, so none refers to the caller's buffer.
 */
#include "Engine/Core/Text.h"

#include <algorithm>

#include <unicode/locid.h>
#include <unicode/normalizer2.h>
#include <unicode/uchar.h>
#include <unicode/unistr.h>
#include <unicode/ustring.h>

namespace Engine {
namespace {

const icu::Locale& GameLocale()
{
    // Passed explicitly to the casing calls so that results do not follow the device's language:
    // under a Turkish default, i would upper-case to a dotted İ.
    static const icu::Locale locale("vi", "VN");
    return locale;
}

icu::UnicodeString ToIcu(std::u16string_view text)
{
    return icu::UnicodeString(text.data(), static_cast<int32_t>(text.size()));
}

std::u16string FromIcu(const icu::UnicodeString& text)
{
    return std::u16string(text.getBuffer(), static_cast<size_t>(text.length()));
}

const icu::Normalizer2* Nfc()
{
    UErrorCode status = U_ZERO_ERROR;
    return icu::Normalizer2::getNFCInstance(status);
}

}  // namespace

std::u16string Text::ToUtf16(std::string_view utf8)
{
    // Malformed bytes become U+FFFD instead of making the conversion fail.
    return FromIcu(icu::UnicodeString::fromUTF8(icu::StringPiece(utf8.data(), static_cast<int32_t>(utf8.size()))));
}

std::string Text::ToUtf8(std::u16string_view utf16)
{
    std::string out;
    ToIcu(utf16).toUTF8String(out);
    return out;
}

std::u16string Text::ToUpper(std::u16string_view text)
{
    icu::UnicodeString s = ToIcu(text);
    // Full case mapping can change the length: ß becomes SS.
    s.toUpper(GameLocale());
    return FromIcu(s);
}

std::u16string Text::ToLower(std::u16string_view text)
{
    icu::UnicodeString s = ToIcu(text);
    s.toLower(GameLocale());
    return FromIcu(s);
}

std::string Text::ToUpper(std::string_view utf8) { return ToUtf8(ToUpper(ToUtf16(utf8))); }
std::string Text::ToLower(std::string_view utf8) { return ToUtf8(ToLower(ToUtf16(utf8))); }

// Half of a surrogate pair is not a letter, so letters beyond U+FFFF give false.
bool Text::IsLetter(char16_t unit) { return u_isalpha(static_cast<UChar32>(unit)) != 0; }

bool Text::EqualsIgnoreCase(std::u16string_view a, std::u16string_view b)
{
    // Simple folding maps one unit to one unit, so different lengths cannot match: ß and ss stay
    // unequal.
    if (a.size() != b.size())
        return false;
    for (size_t i = 0; i < a.size(); ++i) {
        if (a[i] != b[i] && u_foldCase(a[i], U_FOLD_CASE_DEFAULT) != u_foldCase(b[i], U_FOLD_CASE_DEFAULT))
            return false;
    }
    return true;
}

std::u16string Text::NormalizeNfc(std::u16string_view text)
{
    UErrorCode status = U_ZERO_ERROR;
    const icu::UnicodeString out = Nfc()->normalize(ToIcu(text), status);
    // Falls back to the text as given when ICU reports an error.
    return U_SUCCESS(status) ? FromIcu(out) : std::u16string(text);
}

char16_t Text::BaseLetter(char16_t letter)
{
    // Vietnamese writes its stroked d as a letter of its own with no decomposition; typists know it as d.
    if (letter == u'\u0111' || letter == u'\u0110')  // đ, Đ
        return u'd';
    UErrorCode status = U_ZERO_ERROR;
    const icu::Normalizer2* nfd = icu::Normalizer2::getNFDInstance(status);
    if (U_FAILURE(status))
        return letter;
    const icu::UnicodeString decomposed = nfd->normalize(icu::UnicodeString(static_cast<UChar>(letter)), status);
    if (U_FAILURE(status) || decomposed.isEmpty())
        return letter;
    // NFD puts the base letter first: ấ splits into a, circumflex and acute, and only the a is
    // kept. A letter without marks is just lower-cased.
    return static_cast<char16_t>(u_tolower(decomposed.charAt(0)));
}

bool Text::IsNfc(std::u16string_view text)
{
    UErrorCode status = U_ZERO_ERROR;
    return Nfc()->isNormalized(ToIcu(text), status) && U_SUCCESS(status);
}

bool Text::IsBlank(std::string_view text)
{
    // Bytes of multi-byte UTF-8 characters fall outside these ranges, so a no-break space counts
    // as content.
    return std::all_of(text.begin(), text.end(), [](char c) { return c == ' ' || (c >= '\t' && c <= '\r'); });
}

}  // namespace Engine
