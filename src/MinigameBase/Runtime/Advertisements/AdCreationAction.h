/*
 * Tells what an ad does by itself when it wakes.
 */
#pragma once

#include <cstdint>

namespace Vyn::MinigameBase::Advertisements {

enum class AdCreationAction : int32_t { None = 0, Load = 1, LoadAndShow = 2 };

}  // namespace Vyn::MinigameBase::Advertisements
