#pragma once

#include "Render/FontFamily.h"
#include "Render/FontMatchCache.h"

#include <filesystem>
#include <map>
#include <memory>
#include <string>

namespace Render {

// The fonts text is drawn with, by the names labels use. "default" is Noto Sans as fontconfig
// finds it for Vietnamese; a name ending in ".ttf" or ".otf" is that file; any other name is a
// fontconfig pattern ("Noto Serif", "DejaVu Sans:weight=bold"). Every font falls back glyph by
// glyph to Noto Color Emoji. A name that does not open draws (and measures) as the default font.
// Only a font's regular face opens with it; its other styles and the fallbacks open when text
// first needs them. Fontconfig's answers are kept in `matchCacheFile` (none: asked every time).
class FontLibrary {
public:
    // Throws std::runtime_error when not even the default font can be opened.
    explicit FontLibrary(std::filesystem::path matchCacheFile = {});

    // The process's library, opened on first use (fonts load once however many renderers come and
    // go), with its answers kept in the file set here before.
    static const std::shared_ptr<FontLibrary>& Shared();
    static void SetSharedMatchCacheFile(std::filesystem::path file);

    const std::shared_ptr<FontFamily>& Find(const std::string& name);
    const std::shared_ptr<FontFamily>& defaultFamily() const { return defaultFamily_; }

    // Makes text layout measure with these fonts (until Uninstall).
    static void Install(const std::shared_ptr<FontLibrary>& library);
    static void Uninstall();

private:
    // Opened faces by file, shared with the faces that open later.
    struct FaceFiles {
        std::shared_ptr<FontFace> Open(const std::string& path);
        std::map<std::string, std::shared_ptr<FontFace>> byPath;
    };

    std::shared_ptr<FontFamily> Open(const std::string& name);
    // The face fontconfig finds for `pattern`, opened when first needed; `missingWarning` is logged
    // then when there is none.
    std::shared_ptr<LazyFace> FaceLater(std::string pattern, std::string missingWarning) const;
    std::shared_ptr<FontFamily> FromPattern(const std::string& pattern);

    std::shared_ptr<FontMatchCache> matches_;
    std::shared_ptr<FaceFiles> faces_ = std::make_shared<FaceFiles>();
    std::map<std::string, std::shared_ptr<FontFamily>> families_;  // by name
    FontFamily::Fallbacks fallbacks_;  // colour emoji, then symbols
    std::shared_ptr<FontFamily> defaultFamily_;
};

}  // namespace Render
