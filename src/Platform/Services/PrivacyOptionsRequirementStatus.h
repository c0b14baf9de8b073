#pragma once

namespace Platform::Services {

// Whether the player must be offered a way to change their advertising consent.
enum class PrivacyOptionsRequirementStatus { Unknown, NotRequired, Required };

}  // namespace Platform::Services
