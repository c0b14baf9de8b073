#pragma once

namespace Vyn::MinigameBase {

// A minigame that the in-game menu can restart.
class IRestartable {
public:
    virtual ~IRestartable() = default;
    virtual void Restart() = 0;
};

}  // namespace Vyn::MinigameBase
