/*
 * Turns the command line into an AppOptions value or throws AppOptions::Error with a message that
 * names the option at fault. Parse looks each argument up among the flags, then among the options
 * with a value, whose parser checks the text and stores it. Rules that involve two options are
 * checked after the loop, so options may come in any order.
 */
#include "App/AppOptions.h"

#include "Platform/HttpsUrl.h"

#include <charconv>
#include <cmath>
#include <filesystem>
#include <functional>
#include <map>

namespace App {
namespace {

constexpr int maxWindowSide = 16384;
constexpr double maxScreenshotSeconds = 3600.0;

using Error = AppOptions::Error;

// Accepts a number only if it fills the whole text: "450px", " 450", "+450" and an empty text all
// fail, as does a value too large for the type. `out` may already be written when trailing text
// makes it fail, so callers parse into locals first.
template <class Number>
bool ParseWhole(std::string_view text, Number& out)
{
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), out);
    return error == std::errc() && end == text.data() + text.size();
}

void ParseWindow(const std::string& text, AppOptions& options)
{
    const size_t x = text.find('x');
    int width = 0, height = 0;
    // The missing 'x' is tested first, since npos + 1 would wrap round to 0. "450x800" splits into
    // 450 and 800, while "450x800x2" fails because "800x2" is not a whole number.
    if (x == std::string::npos || !ParseWhole(std::string_view(text).substr(0, x), width) ||
        !ParseWhole(std::string_view(text).substr(x + 1), height) || width < 1 || height < 1 ||
        width > maxWindowSide || height > maxWindowSide)
        throw Error("--window wants WIDTHxHEIGHT in pixels, e.g. 450x800 (got '" + text + "')");
    options.windowWidth = width;
    options.windowHeight = height;
}

void ParseSafeArea(const std::string& text, AppOptions& options)
{
    const size_t comma = text.find(',');
    int top = -1, bottom = -1;
    // Zero is allowed here, unlike for the window. Whether the insets fit the window is left to
    // Parse, as --window may still follow.
    if (comma == std::string::npos || !ParseWhole(std::string_view(text).substr(0, comma), top) ||
        !ParseWhole(std::string_view(text).substr(comma + 1), bottom) || top < 0 || bottom < 0 ||
        top > maxWindowSide || bottom > maxWindowSide)
        throw Error("--safe-area wants TOP,BOTTOM insets in window pixels, e.g. 48,34 (got '" + text + "')");
    options.safeAreaTop = top;
    options.safeAreaBottom = bottom;
}

void ParseSeconds(const std::string& text, AppOptions& options)
{
    size_t used = 0;
    // The negative start value is what rejects an empty text: stod throws, `used` is 0 and equals
    // the text's size, and only the range check still fails.
    double seconds = -1.0;
    try {
        seconds = std::stod(text, &used);
    } catch (const std::exception&) {
        used = 0;
    }
    // "12s" fails because stod used 2 of 3 characters. stod also reads "nan", which passes both
    // range comparisons, so it needs the isfinite test.
    if (used != text.size() || !std::isfinite(seconds) || seconds < 0.0 || seconds > maxScreenshotSeconds)
        throw Error("--at wants seconds from 0 to 3600 (got '" + text + "')");
    options.screenshotAtSeconds = seconds;
}

void ParseScreenshot(const std::string& text, AppOptions& options)
{
    const std::filesystem::path path(text);
    // The comparison is case-sensitive, so "shot.PNG" is refused.
    if (path.extension() != ".png" || path.filename() == ".png")
        throw Error("--screenshot wants a FILE.png (got '" + text + "')");
    options.screenshotPath = text;
}

void ParseAutoplay(const std::string& text, AppOptions& options)
{
    int levels = 0;
    if (!ParseWhole(text, levels) || levels < 1)
        throw Error("--autoplay wants a number of levels, 1 or more (got '" + text + "')");
    options.autoplayLevels = levels;
}

void ParseAutoplayInput(const std::string& text, AppOptions& options)
{
    if (text == "pointer")
        options.autoplayInput = AppOptions::AutoplayInput::Pointer;
    else if (text == "keyboard")
        options.autoplayInput = AppOptions::AutoplayInput::Keyboard;
    else
        throw Error("--autoplay-input wants pointer or keyboard (got '" + text + "')");
}

void ParseApi(const std::string& text, AppOptions& options)
{
    if (!Platform::HttpsUrl::IsAbsoluteHttps(text))
        throw Error("--api wants an absolute https URL (got '" + text + "')");
    options.apiUrl = text;
}

void ParseCaFile(const std::string& text, AppOptions& options)
{
    // With an error code, a path that cannot be examined counts as no file instead of throwing a
    // filesystem exception past the Error handling.
    std::error_code error;
    if (!std::filesystem::is_regular_file(text, error))
        throw Error("--ca-file: no such file '" + text + "'");
    options.caFile = text;
}

// Takes the option's name for its message because two options share it. Only an empty text is
// refused; the folder's existence is not checked.
void ParseFolder(const std::string& option, const std::string& text, std::string& out)
{
    if (text.empty())
        throw Error(option + " wants a folder");
    out = text;
}

using ValueParser = std::function<void(const std::string&, AppOptions&)>;

// A new option with a value needs an entry here; Parse finds it by name and passes it the
// following argument.
const std::map<std::string, ValueParser, std::less<>>& ValueOptions()
{
    static const std::map<std::string, ValueParser, std::less<>> options{
        {"--data-dir", [](const std::string& v, AppOptions& o) { ParseFolder("--data-dir", v, o.dataDir); }},
        {"--assets", [](const std::string& v, AppOptions& o) { ParseFolder("--assets", v, o.assetsDir); }},
        {"--window", ParseWindow},
        {"--safe-area", ParseSafeArea},
        {"--screenshot", ParseScreenshot},
        {"--at", ParseSeconds},
        {"--autoplay", ParseAutoplay},
        {"--autoplay-input", ParseAutoplayInput},
        {"--api", ParseApi},
        {"--ca-file", ParseCaFile},
    };
    return options;
}

// Options without a value.
const std::map<std::string, bool AppOptions::*, std::less<>>& Flags()
{
    static const std::map<std::string, bool AppOptions::*, std::less<>> flags{
        {"--help", &AppOptions::helpRequested},
        {"-h", &AppOptions::helpRequested},
        {"--mute", &AppOptions::mute},
        {"--report-first-frame", &AppOptions::reportFirstFrame},
    };
    return flags;
}

}  // namespace

AppOptions AppOptions::Parse(const std::vector<std::string>& arguments)
{
    AppOptions options;
    // These record what was typed, which the option values alone may not tell apart from their
    // defaults.
    bool atGiven = false;
    bool inputGiven = false;
    for (size_t i = 0; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        // Parsing goes on after --help, so a bad argument elsewhere still throws.
        if (const auto flag = Flags().find(argument); flag != Flags().end()) {
            options.*(flag->second) = true;
            continue;
        }
        const auto parser = ValueOptions().find(argument);
        if (parser == ValueOptions().end())
            throw Error("unknown option '" + argument + "'");
        if (i + 1 == arguments.size())
            throw Error(argument + " needs a value");
        // Stepping `i` consumes the value, whatever it looks like: "--data-dir --mute" names a
        // folder "--mute" and does not mute. A repeated option overwrites the earlier value.
        parser->second(arguments[++i], options);
        atGiven = atGiven || argument == "--at";
        inputGiven = inputGiven || argument == "--autoplay-input";
    }
    if (!options.screenshotPath.empty() && !atGiven)
        throw Error("--screenshot needs --at SECONDS");
    if (options.screenshotPath.empty() && atGiven)
        throw Error("--at goes with --screenshot FILE.png");
    // Insets of 500 and 300 in a window 800 high are refused, as nothing would be left between
    // them; 500 and 299 pass.
    if (options.safeAreaTop + options.safeAreaBottom >= options.windowHeight)
        throw Error("--safe-area leaves no room: its insets are as tall as the window or taller");
    // ParseAutoplay accepts nothing below 1, so a level count that tests false means --autoplay
    // was not given.
    if (!options.autoplayLevels && inputGiven)
        throw Error("--autoplay-input goes with --autoplay N");
    return options;
}

}  // namespace App
