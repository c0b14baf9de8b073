// A request body as the account server's API reads it: every route's reading of the body, up to
// the point where the store is consulted, runs inside the API's own reply wrapper. Any body must
// be answered with a refusal (4xx, an "error" text) or success, never with an internal error.
#include "AccountServer/Accounts/CloudProgress.h"
#include "AccountServer/Accounts/CloudWallet.h"
#include "AccountServer/Api/ApiController.h"
#include "AccountServer/Api/ApiReply.h"
#include "AccountServer/Api/JsonBody.h"
#include "AccountServer/Auth/CredentialRules.h"
#include "AccountServer/Core/IdentifierKey.h"
#include "FuzzRequire.h"
#include "Platform/Json.h"

#include <nlohmann/json.hpp>

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>

using namespace Korvel::AccountServer;
using Reading = std::function<void(const JsonBody&)>;

namespace {

std::string CheckedIdentifierKey(const JsonBody& body)
{
    return IdentifierKey::Of(CredentialRules::Identifier(body.Text("identifier")));
}

// POST /auth/register
void ReadRegistration(const JsonBody& body)
{
    CheckedIdentifierKey(body);
    CredentialRules::CheckNewPassword(body.Text("password"));
    CredentialRules::DisplayName(body.Text("displayName"));
}

// POST /auth/korvel and /auth/link
void ReadSignIn(const JsonBody& body)
{
    CheckedIdentifierKey(body);
    CredentialRules::CheckPassword(body.Text("password"));
}

// POST /auth/google: the provider sees the code as it came.
void ReadGameServicesCode(const JsonBody& body) { body.Text("code"); }

// PUT /progress: the upload normalised and merged into what the account holds.
void ReadProgressUpload(const JsonBody& body)
{
    const auto upload = CloudProgress::Normalize(body.Object("progress"));
    const std::string merged = CloudProgress::Merge(CloudProgress::Empty(), upload);
    FuzzRequire(merged == Platform::Json::ToJson(upload), "an upload merged into an empty record is the upload");
    FuzzRequire(nlohmann::ordered_json::parse(merged, nullptr, false).is_object(),
        "the stored record is JSON that replies carry as it is");
}

// PUT /wallet: the same, and merging a wallet into itself changes nothing.
void ReadWalletUpload(const JsonBody& body)
{
    const auto upload = CloudWallet::Normalize(body.Object("wallet"));
    const std::string text = Platform::Json::ToJson(upload);
    FuzzRequire(CloudWallet::Merge(CloudWallet::Empty(), upload) == text, "an upload merged into an empty wallet is the upload");
    FuzzRequire(CloudWallet::Merge(text, upload) == text, "a wallet merged into itself is the same wallet");
    FuzzRequire(nlohmann::ordered_json::parse(text, nullptr, false).is_object(),
        "the stored wallet is JSON that replies carry as it is");
}

void Answer(const std::string& text, const Reading& read)
{
    HttpResponse response;
    ApiController::Respond(response, 200, [&] {
        read(JsonBody::Parse(text));
        return ApiReply::Empty();
    });
    FuzzRequire(response.status != 500, "a request body never causes an internal error");
    const auto reply = nlohmann::ordered_json::parse(response.body, nullptr, false);
    FuzzRequire(reply.is_object(), "the reply is a JSON object");
    FuzzRequire(response.status == 200 || reply.contains("error"), "a refusal carries its error text");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string text(reinterpret_cast<const char*>(data), size);
    for (const Reading& read : {Reading(ReadRegistration), Reading(ReadSignIn), Reading(ReadGameServicesCode),
                                Reading(ReadProgressUpload), Reading(ReadWalletUpload)})
        Answer(text, read);
    return 0;
}
