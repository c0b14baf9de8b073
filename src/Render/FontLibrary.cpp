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
        if (lower.size() > 4 && lower.compare(lower.size() - 4, 4, extension) == 0)
            return true;
    }
    return false;
}

}  // namespace

FontLibrary::FontLibrary()
{
    SdlLibraries::EnsureInitialised();
    AddFallback(emojiPattern, "No emoji font was found; emoji draw as missing glyphs.");
    AddFallback(symbolPattern, "No symbol font was found; symbols Noto Sans lacks draw as missing glyphs.");
    defaultFamily_ = FromPattern(defaultPattern);
    if (!defaultFamily_)
        throw std::runtime_error("no font for Vietnamese text was found (fontconfig: \"" + std::string(defaultPattern) + "\")");
    families_[Engine::Font::defaultName] = defaultFamily_;
}

void FontLibrary::AddFallback(const std::string& pattern, const std::string& missingWarning)
{
    std::shared_ptr<FontFace> face;
    if (const std::string path = FontLocator::Find(pattern); !path.empty())
        face = Face(path);
    if (face)
        fallbacks_.push_back(std::move(face));
    else
        Engine::Log::Warning(missingWarning);
}

const std::shared_ptr<FontLibrary>& FontLibrary::Shared()
{
    static const std::shared_ptr<FontLibrary> library = std::make_shared<FontLibrary>();
    return library;
}

const std::shared_ptr<FontFamily>& FontLibrary::Find(const std::string& name)
{
    if (auto found = families_.find(name); found != families_.end())
        return found->second;
    std::shared_ptr<FontFamily> family = Open(name);
    if (!family) {
        Engine::Log::Warning("Font '" + name + "' was not found; the default font is used.");
        family = defaultFamily_;
    }
    return families_.emplace(name, std::move(family)).first->second;
}

std::shared_ptr<FontFamily> FontLibrary::Open(const std::string& name)
{
    if (!IsFontFile(name))
        return FromPattern(name);
    std::shared_ptr<FontFace> face = Face(name);
    return face ? std::make_shared<FontFamily>(FontFamily::Faces{face}, fallbacks_) : nullptr;
}

std::shared_ptr<FontFamily> FontLibrary::FromPattern(const std::string& pattern)
{
    FontFamily::Faces faces;
    for (size_t style = 0; style < faces.size(); ++style) {
        if (const std::string path = FontLocator::Find(pattern + stylePatterns[style]); !path.empty())
            faces[style] = Face(path);
    }
    return faces[0] ? std::make_shared<FontFamily>(std::move(faces), fallbacks_) : nullptr;
}

std::shared_ptr<FontFace> FontLibrary::Face(const std::string& path)
{
    if (auto found = faces_.find(path); found != faces_.end())
        return found->second;
    std::shared_ptr<FontFace> face;
    try {
        face = std::make_shared<FontFace>(path);
    } catch (const std::runtime_error& error) {
        Engine::Log::Warning(error.what());
    }
    return faces_.emplace(path, std::move(face)).first->second;
}

void FontLibrary::Install(const std::shared_ptr<FontLibrary>& library)
{
    Engine::Font::SetMetricsProvider(
        [library](const std::string& name) -> std::shared_ptr<const Engine::FontMetrics> { return library->Find(name); });
}

void FontLibrary::Uninstall() { Engine::Font::SetMetricsProvider({}); }

}  // namespace Render
