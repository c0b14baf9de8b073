/*
 * Asks fontconfig which file best matches a pattern, and lists the paths such an answer depends
 * on. Both public functions first go through EnsureFontconfig, which initialises the library on
 * the first call and remembers the outcome, so a failed start gives empty answers from then on.
 * The null configuration arguments stand for fontconfig's current configuration.
 */
#include "Render/FontLocator.h"

#include <fontconfig/fontconfig.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <set>

namespace Render {
namespace {

struct PatternDeleter {
    void operator()(FcPattern* pattern) const { FcPatternDestroy(pattern); }
};
using PatternPtr = std::unique_ptr<FcPattern, PatternDeleter>;

// Fontconfig's configuration lives until the process ends; releasing it then keeps leak checks quiet.
bool EnsureFontconfig()
{
    static const bool ready = [] {
        if (!FcInit())
            return false;
        std::atexit(FcFini);
        return true;
    }();
    return ready;
}

// Drains the list into `paths`, where duplicates merge, and frees it: the caller must not use the
// list afterwards.
void AddAll(FcStrList* list, std::set<std::string>& paths)
{
    if (!list)
        return;
    while (const FcChar8* path = FcStrListNext(list))
        paths.insert(reinterpret_cast<const char*>(path));
    FcStrListDone(list);
}

// Where a user's own configuration goes, which fontconfig lists only once it exists.
std::vector<std::string> UserConfigurationPaths()
{
    std::vector<std::string> paths;
    const char* home = std::getenv("HOME");
    const char* configHome = std::getenv("XDG_CONFIG_HOME");
    // An empty XDG_CONFIG_HOME counts as unset: with HOME=/home/u the path is then
    // /home/u/.config/fontconfig.
    if (configHome && *configHome)
        paths.push_back(std::string(configHome) + "/fontconfig");
    else if (home)
        paths.push_back(std::string(home) + "/.config/fontconfig");
    if (home) {
        paths.push_back(std::string(home) + "/.fonts.conf");
        paths.push_back(std::string(home) + "/.fonts.conf.d");
    }
    return paths;
}

}  // namespace

std::vector<std::string> FontLocator::Sources()
{
    if (!EnsureFontconfig())
        return {};
    std::set<std::string> configuration;
    AddAll(FcConfigGetConfigFiles(nullptr), configuration);
    std::set<std::string> paths = configuration;
    // A file added beside a configuration file changes the folder's modification time, so the
    // folder is a source too. Only configuration files get this, hence the separate set.
    for (const std::string& file : configuration)
        paths.insert(std::filesystem::path(file).parent_path().string());
    AddAll(FcConfigGetConfigDirs(nullptr), paths);
    AddAll(FcConfigGetFontDirs(nullptr), paths);
    for (std::string& path : UserConfigurationPaths())
        paths.insert(std::move(path));
    return {paths.begin(), paths.end()};
}

std::string FontLocator::Find(const std::string& pattern)
{
    if (!EnsureFontconfig())
        return {};
    PatternPtr wanted(FcNameParse(reinterpret_cast<const FcChar8*>(pattern.c_str())));
    if (!wanted)
        return {};
    // FcFontMatch expects both substitutions first: the configuration's rules, then defaults for
    // what the pattern leaves open.
    FcConfigSubstitute(nullptr, wanted.get(), FcMatchPattern);
    FcDefaultSubstitute(wanted.get());
    FcResult result = FcResultNoMatch;
    PatternPtr match(FcFontMatch(nullptr, wanted.get(), &result));
    FcChar8* file = nullptr;
    if (!match || FcPatternGetString(match.get(), FC_FILE, 0, &file) != FcResultMatch || !file)
        return {};
    // `file` points into `match`; the returned string copies it before the pattern is destroyed.
    return reinterpret_cast<const char*>(file);
}

}  // namespace Render
