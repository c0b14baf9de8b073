#include "WordConnect/Demo/Scripts/WordConnectMenuBridge.h"

namespace Vyn::WordConnect::Demo {

void WordConnectMenuBridge::Awake() { _controller = GetComponent<WordConnectManager>(); }

void WordConnectMenuBridge::OnEnable()
{
    if (_controller)
        _controller->Finish.Subscribe(this, &WordConnectMenuBridge::LevelFinished);
}

void WordConnectMenuBridge::OnDisable()
{
    if (_controller)
        _controller->Finish.Unsubscribe(this, &WordConnectMenuBridge::LevelFinished);
}

void WordConnectMenuBridge::Restart()
{
    // Only a level that was started has a configuration to start again.
    if (_controller && _controller->Configuration())
        _controller->ForceRestart();
}

void WordConnectMenuBridge::LevelFinished(WordConnectResult /*result*/) { Finished.Raise(); }

}  // namespace Vyn::WordConnect::Demo
