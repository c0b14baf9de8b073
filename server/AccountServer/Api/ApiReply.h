#pragma once

#include "AccountServer/Accounts/SessionGrant.h"
#include "AccountServer/Store/Account.h"

#include <httplib.h>
#include <nlohmann/json.hpp>

#include <string_view>

namespace Korvel::AccountServer {

// The API's reply bodies: the members of the game's ApiReply record (token, error, profile,
// progress, revision, wallet) that apply, in that order; absent members read as empty there.
class ApiReply {
public:
    static nlohmann::ordered_json Session(const SessionGrant& grant);
    static nlohmann::ordered_json Progress(const Account& account);
    // The /wallet replies: the profile and the stored wallet.
    static nlohmann::ordered_json Wallet(const Account& account, const std::string& wallet);
    static nlohmann::ordered_json Error(std::string_view message);
    static nlohmann::ordered_json Profile(const Account& account);

    static void Write(httplib::Response& response, int status, const nlohmann::ordered_json& body);
};

}  // namespace Korvel::AccountServer
