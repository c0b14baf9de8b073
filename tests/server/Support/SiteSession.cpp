/*
 * Keeps cookies and a CSRF token between requests to a site, much as a browser does. Get and Post
 * send the stored cookies and pass the result through Receive, which updates both from the reply.
 * SwitchTo replaces only the HTTP client, so a session carries over to another port.
 */
#include "server/Support/SiteSession.h"

#include <regex>
#include <stdexcept>

namespace Korvel::AccountServer::Testing {

SiteSession::SiteSession(int port, const std::filesystem::path& caFile) : caFile_(caFile) { SwitchTo(port); }

SiteSession::~SiteSession() = default;

void SiteSession::SwitchTo(int port)
{
    client_ = std::make_unique<httplib::SSLClient>("127.0.0.1", port);
    client_->set_ca_cert_path(caFile_.c_str());
    client_->enable_server_certificate_verification(true);
}

SiteSession::Page SiteSession::Get(const std::string& path) { return Receive(client_->Get(path.c_str(), CookieHeader())); }

SiteSession::Page SiteSession::Post(const std::string& path, httplib::Params fields, bool withCsrf)
{
    // Sends the token last seen on a page, so a page with the form has to be fetched first.
    if (withCsrf)
        fields.emplace("csrf", csrf_);
    return Receive(client_->Post(path.c_str(), CookieHeader(), fields));
}

std::string SiteSession::Cookie(const std::string& name) const
{
    const auto found = cookies_.find(name);
    return found == cookies_.end() ? std::string() : found->second;
}

SiteSession::Page SiteSession::Receive(const httplib::Result& result)
{
    // Only a missing reply throws; an HTTP error status is returned as a page.
    if (!result)
        throw std::runtime_error("site: no reply (" + httplib::to_string(result.error()) + ")");
    Page page{result->status, result->body, result->get_header_value("Location"), {}, result->headers};
    const auto [first, last] = result->headers.equal_range("Set-Cookie");
    for (auto it = first; it != last; ++it) {
        page.setCookies.push_back(it->second);
        // "sid=abc; Path=/" is cut to "sid=abc", then split into the name sid and the value abc.
        const std::string pair = it->second.substr(0, it->second.find(';'));
        const std::size_t equals = pair.find('=');
        const std::string name = pair.substr(0, equals);
        const std::string value = pair.substr(equals + 1);
        // A server deletes a cookie by sending it empty or with an age of zero.
        if (value.empty() || it->second.find("Max-Age=0") != std::string::npos)
            cookies_.erase(name);
        else
            cookies_[name] = value;
    }
    static const std::regex csrf("name=\"csrf\" value=\"([0-9a-f]+)\"");
    // A page without the field leaves the earlier token in place.
    if (std::smatch match; std::regex_search(page.body, match, csrf))
        csrf_ = match[1];
    return page;
}

httplib::Headers SiteSession::CookieHeader() const
{
    std::string header;
    // Cookies a=1 and b=2 are joined as "a=1; b=2"; with none stored, no Cookie header is sent at
    // all.
    for (const auto& [name, value] : cookies_)
        header += (header.empty() ? "" : "; ") + name + "=" + value;
    if (header.empty())
        return {};
    return {{"Cookie", header}};
}

}  // namespace Korvel::AccountServer::Testing
