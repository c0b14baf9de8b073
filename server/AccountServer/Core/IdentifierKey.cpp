/*
 * Derives comparison keys from identifiers with ICU, so that different spellings of one name can
 * be matched. Of merges look-alike characters as well as case and compatibility forms, while
 * Legacy merges only case and composed or decomposed accents, so the two can give different keys
 * for one identifier. The helpers work in UTF-16, with conversion from and to UTF-8 at both ends.
 */
#include "AccountServer/Core/IdentifierKey.h"

#include "Engine/Core/Text.h"

#include <unicode/unorm2.h>
#include <unicode/uspoof.h>

#include <memory>
#include <stdexcept>

namespace Korvel::AccountServer {
namespace {

[[noreturn]] void Fail(const char* what, UErrorCode status)
{
    throw std::runtime_error(std::string(what) + " failed: " + u_errorName(status));
}

// The checker comes from a C function, so unique_ptr has to release it with uspoof_close instead
// of delete.
struct CheckerDeleter {
    void operator()(USpoofChecker* checker) const { uspoof_close(checker); }
};

// Skeletons need no checks configured; the checker is only read, which ICU allows from any thread.
const USpoofChecker& Checker()
{
    // Opened on first use and then shared. If opening throws, the static stays unset and the next
    // call tries again.
    static const std::unique_ptr<USpoofChecker, CheckerDeleter> checker = [] {
        UErrorCode status = U_ZERO_ERROR;
        std::unique_ptr<USpoofChecker, CheckerDeleter> opened(uspoof_open(&status));
        if (U_FAILURE(status))
            Fail("uspoof_open", status);
        return opened;
    }();
    return *checker;
}

// NFKC with case folding: fullwidth and other compatibility forms become plain letters, case
// goes, and default-ignorable characters (zero-width, bidi controls, …) are dropped.
std::u16string FoldCompatibility(const std::u16string& text)
{
    UErrorCode status = U_ZERO_ERROR;
    // ICU owns this shared instance, so it must not be closed here.
    const UNormalizer2* fold = unorm2_getNFKCCasefoldInstance(&status);
    if (U_FAILURE(status))
        Fail("unorm2_getNFKCCasefoldInstance", status);
    const auto* source = reinterpret_cast<const UChar*>(text.data());
    const auto length = static_cast<int32_t>(text.size());
    // The first pass has no buffer and only measures. ICU reports the needed length together with
    // an overflow error, which is expected here; empty text needs 0 and gives no error.
    const int32_t needed = unorm2_normalize(fold, source, length, nullptr, 0, &status);
    if (status != U_BUFFER_OVERFLOW_ERROR && U_FAILURE(status))
        Fail("unorm2_normalize", status);
    std::u16string folded(static_cast<std::size_t>(needed), u'\0');
    // ICU functions do nothing when the status already holds an error, so the overflow has to be
    // cleared before the second pass.
    status = U_ZERO_ERROR;
    // The buffer has no room for a terminating null. ICU reports that as a warning, which
    // U_FAILURE does not count as a failure.
    unorm2_normalize(fold, source, length, reinterpret_cast<UChar*>(folded.data()), needed, &status);
    if (U_FAILURE(status))
        Fail("unorm2_normalize", status);
    return folded;
}

std::u16string Skeleton(const std::u16string& text)
{
    const auto* source = reinterpret_cast<const UChar*>(text.data());
    UErrorCode status = U_ZERO_ERROR;
    // Measures first and fills afterwards, as FoldCompatibility does.
    const int32_t length = uspoof_getSkeleton(&Checker(), 0, source, static_cast<int32_t>(text.size()), nullptr, 0, &status);
    if (status != U_BUFFER_OVERFLOW_ERROR && U_FAILURE(status))
        Fail("uspoof_getSkeleton", status);
    std::u16string skeleton(static_cast<std::size_t>(length), u'\0');
    status = U_ZERO_ERROR;
    uspoof_getSkeleton(&Checker(), 0, source, static_cast<int32_t>(text.size()), reinterpret_cast<UChar*>(skeleton.data()),
        length, &status);
    if (U_FAILURE(status))
        Fail("uspoof_getSkeleton", status);
    return skeleton;
}

}  // namespace

// The first fold removes case before look-alikes are mapped. "B0B" folds to "b0b", its skeleton is
// "bOb", and the second fold gives "bob", the same key as for "Bob".
std::string IdentifierKey::Of(std::string_view identifier)
{
    // Prototypes of the skeleton may be capitals ("0" becomes "O"), hence folding once more.
    const std::u16string folded = FoldCompatibility(Engine::Text::ToUtf16(identifier));
    return Engine::Text::ToUtf8(FoldCompatibility(Skeleton(folded)));
}

std::string IdentifierKey::Legacy(std::string_view identifier)
{
    // Composing first makes "e" plus a combining accent equal to the single accented letter.
    // Look-alikes stay apart: "B0B" gives "b0b", not "bob".
    const std::u16string nfc = Engine::Text::NormalizeNfc(Engine::Text::ToUtf16(identifier));
    return Engine::Text::ToUtf8(Engine::Text::ToLower(nfc));
}

}  // namespace Korvel::AccountServer
