#pragma once

#include <string>
#include <string_view>

namespace Korvel::AccountServer {

// The public https address of the account site (--site-url). Its path is where the site's
// pages live: SITE/ (home), SITE/register, SITE/account.
class SiteAddress {
public:
    // Throws std::invalid_argument unless it is an absolute https address.
    static SiteAddress Parse(std::string_view url);

    const std::string& Url() const { return url_; }
    // The path prefix of every page, without a trailing "/" ("" for the root).
    const std::string& Prefix() const { return prefix_; }
    // The path of a page: Path("/account") is Prefix() + "/account"; Path("/") the home page.
    std::string Path(std::string_view page) const;
    // The cookie path that covers every page.
    std::string CookiePath() const { return prefix_.empty() ? "/" : prefix_; }

private:
    SiteAddress(std::string url, std::string prefix) : url_(std::move(url)), prefix_(std::move(prefix)) {}

    std::string url_;
    std::string prefix_;
};

}  // namespace Korvel::AccountServer
