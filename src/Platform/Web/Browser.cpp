#include "Platform/Browser.h"

#include "Engine/Core/Log.h"
#include "Platform/HttpsUrl.h"

#include <emscripten/emscripten.h>

#include <string>

namespace Platform {
namespace {

// A new tab that cannot reach back into the game's page. With noopener the browser gives no handle
// back, so a blocked pop-up cannot be told from an opened one.
EM_JS(void, OpenInNewTab, (const char* url), {
    window.open(UTF8ToString(url), "_blank", "noopener,noreferrer");
});

std::string& Opener()
{
    static std::string program = "window.open";
    return program;
}

}  // namespace

bool Browser::OpenURL(std::string_view url)
{
    if (!HttpsUrl::IsAbsoluteHttps(url)) {
        Engine::Log::Warning("Browser: refused to open a non-https address.");
        return false;
    }
    OpenInNewTab(std::string(url).c_str());
    return true;
}

void Browser::SetOpener(std::string program) { Opener() = std::move(program); }

const std::string& Browser::opener() { return Opener(); }

}  // namespace Platform
