#pragma once

#include "AccountServer/Site/SiteAddress.h"
#include "AccountServer/Store/Account.h"

#include <string>
#include <string_view>

namespace Korvel::AccountServer {

// The account site's pages, in Vietnamese. Every outside value goes through Html::Escape.
class SitePages {
public:
    // What a form shows: values typed so far, the form token, a message above it.
    struct FormState {
        std::string csrfToken;
        std::string identifier;
        std::string displayName;
        std::string error;
        std::string notice;
    };

    explicit SitePages(const SiteAddress& site);

    std::string HomePage(std::string_view notice) const;
    std::string RegisterPage(const FormState& form) const;
    std::string SignInPage(const FormState& form) const;
    std::string AccountPage(const Account& account, const FormState& form) const;
    std::string MessagePage(std::string_view title, std::string_view message) const;
    static std::string_view StyleSheet();

private:
    std::string Page(std::string_view title, const std::string& content) const;
    std::string Form(std::string_view action, const std::string& csrfToken, const std::string& fields) const;

    const SiteAddress& site_;
};

}  // namespace Korvel::AccountServer
