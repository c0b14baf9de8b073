/*
 * Counts sign-in and code requests, remembers their last flags, and answers each from a preset
 * value or, without one, when an AnswerPending method is called. Each kind has a single waiting
 * slot, so a new request replaces an unanswered one, whose callback is then never called.
 */
#include "Platform/Services/ScriptedGameServices.h"

#include "Platform/Services/MainThreadCallbacks.h"

#include <utility>

namespace Platform::Services {

void ScriptedGameServices::Authenticate(bool manual, SignInCallback callback)
{
    ++authentications;
    lastManual = manual;
    pendingSignIn_ = std::move(callback);
    if (signInAnswer)
        AnswerPendingSignIn(*signInAnswer);
}

void ScriptedGameServices::RequestServerSideAccess(bool forceRefreshToken, CodeCallback callback)
{
    ++codeRequests;
    lastForceRefresh = forceRefreshToken;
    pendingCode_ = std::move(callback);
    if (codeAnswer)
        AnswerPendingCode(*codeAnswer);
}

void ScriptedGameServices::AnswerPendingSignIn(SignInStatus status)
{
    // The exchange empties the slot at once, so answering twice calls the callback once: the
    // second post carries an empty function, which the check inside skips.
    MainThreadCallbacks::Post([callback = std::exchange(pendingSignIn_, {}), status] {
        if (callback)
            callback(status);
    });
}

void ScriptedGameServices::AnswerPendingCode(std::string code)
{
    MainThreadCallbacks::Post([callback = std::exchange(pendingCode_, {}), code = std::move(code)] {
        if (callback)
            callback(code);
    });
}

}  // namespace Platform::Services
