/*
 * Turns font names into families and keeps them by name. A name is either a font file, opened
 * directly, or a pattern that matches_ resolves to a path; faces_ then opens each path once and
 * shares the face. Only a family's regular face opens right away, while its other styles and the
 * common fallbacks wait in LazyFace objects. Install makes the engine's labels take their metrics
 * from here.
 */
#include "Render/FontLibrary.h"

#include "Engine/Core/Log.h"
#include "Engine/UI/Font.h"
#include "Render/FontLocator.h"
#include "Render/SdlLibraries.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <stdexcept>

namespace Render {
namespace {

constexpr const char* defaultPattern = "Noto Sans:lang=vi";
constexpr const char* emojiPattern = "Noto Color Emoji";
// Geometric shapes, box drawing and dingbats (✕, ●, ─) that Noto Sans lacks.
constexpr const char* symbolPattern = "DejaVu Sans";
// By FontStyle: Normal, Bold, Italic, BoldAndItalic.
constexpr std::array<const char*, 4> stylePatterns{"", ":weight=bold", ":slant=italic", ":weight=bold:slant=italic"};

bool IsFontFile(const std::string& name)
{
    std::string lower = name;
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
    for (const char* extension : {".ttf", ".otf", ".ttc"}) {
        // The length test keeps the start of the comparison from going below zero, and a bare
        // ".ttf" does not count. Case is ignored, so "Title.TTF" does.
        if (lower.size() > 4 && lower.compare(lower.size() - 4, 4, extension) == 0)
            return true;
    }
    return false;
}

std::filesystem::path& SharedMatchCacheFile()
{
    static std::filesystem::path file;
    return file;
}

}  // namespace

FontLibrary::FontLibrary(std::filesystem::path matchCacheFile)
    : matches_(std::make_shared<FontMatchCache>(std::move(matchCacheFile),
                                                FontMatchCache::Matcher{&FontLocator::Find, &FontLocator::Sources}))
{
    SdlLibraries::EnsureInitialised();
    // Filled before the first family is made, since each family copies this list. The emoji face
    // comes first and so wins for code points both have.
    fallbacks_.push_back(FaceLater(emojiPattern, "No emoji font was found; emoji draw as missing glyphs."));
    fallbacks_.push_back(FaceLater(symbolPattern, "No symbol font was found; symbols Noto Sans lacks draw as missing glyphs."));
    defaultFamily_ = FromPattern(defaultPattern);
    // Find hands out this family for names it cannot resolve, so the library cannot work without
    // it.
    if (!defaultFamily_)
        throw std::runtime_error("no font for Vietnamese text was found (fontconfig: \"" + std::string(defaultPattern) + "\")");
    families_[Engine::Font::defaultName] = defaultFamily_;
}

std::shared_ptr<LazyFace> FontLibrary::FaceLater(std::string pattern, std::string missingWarning) const
{
    // Holds the shared caches rather than `this`, so a face can still open after the library is
    // gone.
    return std::make_shared<LazyFace>([files = faces_, matches = matches_, pattern = std::move(pattern),
                                       warning = std::move(missingWarning)] {
        std::shared_ptr<FontFace> face;
        if (const std::string path = matches->Find(pattern); !path.empty())
            face = files->Open(path);
        // Styles pass an empty warning: a missing bold quietly falls back to the regular face.
        if (!face && !warning.empty())
            Engine::Log::Warning(warning);
        return face;
    });
}

const std::shared_ptr<FontLibrary>& FontLibrary::Shared()
{
    static const std::shared_ptr<FontLibrary> library = std::make_shared<FontLibrary>(SharedMatchCacheFile());
    return library;
}

// Takes effect only before the first Shared() call, which copies the path into the library.
void FontLibrary::SetSharedMatchCacheFile(std::filesystem::path file) { SharedMatchCacheFile() = std::move(file); }

const std::shared_ptr<FontFamily>& FontLibrary::Find(const std::string& name)
{
    if (auto found = families_.find(name); found != families_.end())
        return found->second;
    std::shared_ptr<FontFamily> family = Open(name);
    if (!family) {
        Engine::Log::Warning("Font '" + name + "' was not found; the default font is used.");
        family = defaultFamily_;
    }
    // A name that was not found is stored too, with the default family, so it is searched for and
    // warned about once.
    return families_.emplace(name, std::move(family)).first->second;
}

std::shared_ptr<FontFamily> FontLibrary::Open(const std::string& name)
{
    if (!IsFontFile(name))
        return FromPattern(name);
    // A font named by file has no style faces, so its regular face serves all four.
    std::shared_ptr<FontFace> face = faces_->Open(name);
    return face ? std::make_shared<FontFamily>(std::move(face), FontFamily::Faces{}, fallbacks_) : nullptr;
}

std::shared_ptr<FontFamily> FontLibrary::FromPattern(const std::string& pattern)
{
    const std::string path = matches_->Find(pattern + stylePatterns[0]);
    std::shared_ptr<FontFace> regular = path.empty() ? nullptr : faces_->Open(path);
    if (!regular)
        return nullptr;
    FontFamily::Faces faces;
    // Slot 0 stays null, which makes FontFamily use the regular face for Normal. Slot 1 of "Noto
    // Sans" looks for "Noto Sans:weight=bold".
    for (size_t style = 1; style < faces.size(); ++style)
        faces[style] = FaceLater(pattern + stylePatterns[style], {});
    return std::make_shared<FontFamily>(std::move(regular), std::move(faces), fallbacks_);
}

std::shared_ptr<FontFace> FontLibrary::FaceFiles::Open(const std::string& path)
{
    if (auto found = byPath.find(path); found != byPath.end())
        return found->second;
    std::shared_ptr<FontFace> face;
    try {
        face = std::make_shared<FontFace>(path);
    } catch (const std::runtime_error& error) {
        Engine::Log::Warning(error.what());
    }
    // A failed open is stored as null, so the same path is not tried again.
    return byPath.emplace(path, std::move(face)).first->second;
}

void FontLibrary::Install(const std::shared_ptr<FontLibrary>& library)
{
    // The provider's copy of the pointer keeps the library alive until the provider is replaced or
    // Uninstall clears it.
    Engine::Font::SetMetricsProvider(
        [library](const std::string& name) -> std::shared_ptr<const Engine::FontMetrics> { return library->Find(name); });
}

void FontLibrary::Uninstall() { Engine::Font::SetMetricsProvider({}); }

}  // namespace Render
