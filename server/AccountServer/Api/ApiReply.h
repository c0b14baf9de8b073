#pragma once

#include "AccountServer/Accounts/SessionGrant.h"
#include "AccountServer/Http/HttpResponse.h"
#include "AccountServer/Store/Account.h"

#include <string>
#include <string_view>

namespace Korvel::AccountServer {

// The API's reply bodies as JSON text: the members of the game's ApiReply record (token, error,
// profile, progress, revision) that apply, in that order; absent members read as empty there.
// The stored progress record is canonical JSON already and goes in as it is.
class ApiReply {
public:
    static std::string Session(const SessionGrant& grant);
    static std::string Progress(const Account& account);
    static std::string Error(std::string_view message);
    static std::string Empty() { return "{}"; }

    static void Write(HttpResponse& response, int status, std::string body);

private:
    // The members of Progress without the braces around them.
    static std::string ProgressMembers(const Account& account);
};

}  // namespace Korvel::AccountServer
