#pragma once

#include <httplib.h>

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace Korvel::AccountServer::Testing {

// A minimal browser for the account site: keeps the cookies it is given, sends them back, and
// fills in the CSRF token of the page it last loaded.
class SiteSession {
public:
    struct Page {
        int status = 0;
        std::string body;
        std::string location;
        std::vector<std::string> setCookies;
        httplib::Headers headers;
    };

    SiteSession(int port, const std::filesystem::path& caFile);
    ~SiteSession();

    Page Get(const std::string& path);
    // Posts the form fields, plus the CSRF token of the last page unless `withCsrf` is false.
    Page Post(const std::string& path, httplib::Params fields, bool withCsrf = true);

    std::string Cookie(const std::string& name) const;
    // Goes on at another server (of the same service) with the cookies and form token so far.
    void SwitchTo(int port);
    void ForgetCookies() { cookies_.clear(); }

private:
    Page Receive(const httplib::Result& result);
    httplib::Headers CookieHeader() const;

    std::filesystem::path caFile_;
    std::unique_ptr<httplib::SSLClient> client_;
    std::map<std::string, std::string> cookies_;
    std::string csrf_;
};

}  // namespace Korvel::AccountServer::Testing
