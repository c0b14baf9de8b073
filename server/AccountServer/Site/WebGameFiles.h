#pragma once

#include "AccountServer/Http/HttpRouter.h"

#include <filesystem>
#include <string>
#include <vector>

namespace Korvel::AccountServer {

// The browser build of the game (scripts/build-web.sh), served under /play/ from the site's own
// origin so that the game's API calls need no cross-origin permission. The files are those the
// folder held at start, each read from disk when asked for; every answer is revalidated (ETag),
// since the names stay the same from build to build.
class WebGameFiles {
public:
    static constexpr const char* Path = "/play/";

    // Throws std::invalid_argument when the folder has no index.html.
    explicit WebGameFiles(std::filesystem::path folder);

    void AddRoutes(HttpRouter& router) const;
    // The MIME type of a served file name.
    static std::string ContentType(const std::filesystem::path& file);

private:
    void Serve(const std::filesystem::path& file, const httplib::Request& request, httplib::Response& response) const;

    std::filesystem::path folder_;
    std::vector<std::filesystem::path> files_;
};

}  // namespace Korvel::AccountServer
