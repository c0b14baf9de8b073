#pragma once

namespace Platform::Services {

// What a game-services sign-in reports.
enum class SignInStatus { Success, InternalError, Canceled };

}  // namespace Platform::Services
