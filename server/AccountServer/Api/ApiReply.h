#pragma once

#include "AccountServer/Accounts/SessionGrant.h"
#include "AccountServer/Http/HttpResponse.h"
#include "AccountServer/Store/Account.h"

#include <string>
#include <string_view>

namespace Korvel::AccountServer {

// The API's reply bodies as JSON text: the members of the game's ApiReply record (token, error,
// profile, progress, revision, wallet) that apply, in that order; absent members read as empty
// there. The stored progress record and wallet are canonical JSON already and go in as they are.
class ApiReply {
public:
    static std::string Session(const SessionGrant& grant);
    static std::string Progress(const Account& account);
    // The /wallet replies: the profile and the stored wallet.
    static std::string Wallet(const Account& account, const std::string& wallet);
    static std::string Error(std::string_view message);
    static std::string Empty() { return "{}"; }

    static void Write(HttpResponse& response, int status, std::string body);

private:
    static std::string ProfileMember(const Account& account);
    // The members of Progress without the braces around them.
    static std::string ProgressMembers(const Account& account);
};

}  // namespace Korvel::AccountServer
