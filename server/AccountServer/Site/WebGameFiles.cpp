/*
 * Serves a fixed list of files from one folder. The constructor records the names, AddRoutes gives
 * each its own GET route, and Serve looks at the file anew on each request, answering 304 when the
 * browser's tag still matches. Only listed names get routes, so request text never becomes a path
 * on disk. The handlers hold a pointer to this object, which must outlive their use.
 */
#include "AccountServer/Site/WebGameFiles.h"

#include <chrono>
#include <fstream>
#include <map>
#include <sstream>
#include <stdexcept>

namespace Korvel::AccountServer {
namespace {

constexpr const char* IndexFile = "index.html";
// The page runs its own script and the game's wasm; it talks only to this origin.
constexpr const char* PagePolicy =
    "default-src 'self'; script-src 'self' 'wasm-unsafe-eval'; style-src 'self' 'unsafe-inline'; "
    "img-src 'self' data: blob:; connect-src 'self'; frame-ancestors 'none'; base-uri 'none'";

// Size and modification time: a rebuilt file gets a new tag.
std::string EntityTag(const std::filesystem::path& file)
{
    // These calls throw if the file is gone, so Serve checks for it first. Both numbers print in
    // hex: 4096 bytes modified at tick 255 give "1000-ff", quotes included, as ETag syntax
    // demands.
    const auto modified = std::filesystem::last_write_time(file).time_since_epoch();
    std::ostringstream tag;
    tag << '"' << std::hex << std::filesystem::file_size(file) << '-'
        << std::chrono::duration_cast<std::chrono::nanoseconds>(modified).count() << '"';
    return tag.str();
}

}  // namespace

WebGameFiles::WebGameFiles(std::filesystem::path folder) : folder_(std::move(folder))
{
    if (!std::filesystem::is_regular_file(folder_ / IndexFile))
        throw std::invalid_argument("--web-game: " + folder_.string() + " has no " + IndexFile + " (run scripts/build-web.sh)");
    // Only the top level is read; files in subfolders get no route.
    for (const auto& entry : std::filesystem::directory_iterator(folder_)) {
        if (entry.is_regular_file())
            files_.push_back(entry.path().filename());
    }
}

std::string WebGameFiles::ContentType(const std::filesystem::path& file)
{
    static const std::map<std::string, std::string> types{
        {".html", "text/html; charset=utf-8"},
        {".js", "text/javascript; charset=utf-8"},
        {".wasm", "application/wasm"},
        {".css", "text/css; charset=utf-8"},
        {".png", "image/png"},
        {".svg", "image/svg+xml"},
    };
    // Case matters and only the last extension counts: "a.PNG" and "a.js.gz" both fall back to the
    // binary type.
    const auto found = types.find(file.extension().string());
    return found == types.end() ? "application/octet-stream" : found->second;
}

void WebGameFiles::AddRoutes(HttpRouter& router) const
{
    const std::string path = Path;
    // "/play" redirects to "/play/", so the page's relative links resolve inside the folder.
    router.Add("GET", path.substr(0, path.size() - 1), [path](const httplib::Request&, httplib::Response& response) {
        response.status = 301;
        response.set_header("Location", path);
    });
    for (const std::filesystem::path& file : files_) {
        auto serve = [this, file](const httplib::Request& request, httplib::Response& response) { Serve(file, request, response); };
        router.Add("GET", path + file.string(), serve);
        if (file == IndexFile)
            router.Add("GET", path, serve);
    }
}

void WebGameFiles::Serve(const std::filesystem::path& name, const httplib::Request& request, httplib::Response& response) const
{
    const std::filesystem::path file = folder_ / name;
    // With an error code, a failed check yields false and a 404 instead of an exception.
    std::error_code missing;
    if (!std::filesystem::is_regular_file(file, missing)) {
        response.status = 404;  // removed since the server started
        return;
    }
    const std::string tag = EntityTag(file);
    response.set_header("ETag", tag);
    response.set_header("Cache-Control", "no-cache");
    response.set_header("X-Content-Type-Options", "nosniff");
    if (name == IndexFile)
        response.set_header("Content-Security-Policy", PagePolicy);
    // The headers are set before this point so that a 304 carries them too. The comparison is
    // exact: a list of tags or a weak W/ tag gets the full file.
    if (request.get_header_value("If-None-Match") == tag) {
        response.status = 304;
        return;
    }
    // Binary mode keeps the bytes unchanged on platforms that translate line ends.
    std::ifstream in(file, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    response.set_content(bytes.str(), ContentType(name).c_str());
}

}  // namespace Korvel::AccountServer
