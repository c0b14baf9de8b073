/*
 * Ties an ad on this object to the start and finish of a game on another object. Awake looks up
 * both, OnEnable subscribes to the game, and the two handlers lead into TryLoadAd, which decides
 * from the stored counter whether an ad is due. A start may also pause the game until
 * OnAdCompleted continues it. The host has to be set before Awake, because the game is looked up
 * nowhere else; without a game nothing is subscribed.
 */
#pragma once

#include "Engine/Core/Behaviour.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Ref.h"
#include "MinigameAdvertisements/Runtime/AdIntervalCounter.h"
#include "MinigameBase/Runtime/Advertisements/BaseAd.h"
#include "MinigameBase/Runtime/Advertisements/ICompletable.h"
#include "MinigameBase/Runtime/IMinigame.h"

#include <string>
#include <type_traits>

namespace Vyn::MinigameBase::Advertisements {

// Shows an advertisement every `_adInterval` games, when a game starts (optionally pausing it until
// the ad is done) and/or when it finishes.
template <class TConfig, class TResult, class TMinigame>
class MinigameAdHandler : public Engine::Behaviour {
    // Stops a game type with another config or result at compile time.
    static_assert(std::is_base_of_v<IMinigame<TConfig, TResult>, TMinigame>);

public:
    ENGINE_COMPONENT(MinigameAdHandler)

    static constexpr const char* TypeName = "Vyn.MinigameBase.Advertisements.MinigameAdHandler";

    void SetMinigameHost(Engine::GameObject* host) { _minigameHost = host; }
    void SetShowOnStart(bool show, bool pauseGame)
    {
        _ableToShowAdOnStart = show;
        _pauseGameWithAdAtStart = pauseGame;
    }
    void SetShowOnFinish(bool show) { _ableToShowAdOnFinish = show; }
    // The key picks the stored counter. TypeName is the same text for every instantiation, so
    // handlers with equal keys share one count.
    void SetInterval(int interval, std::string uniqueKey)
    {
        _adInterval = interval;
        _uniqueKey = std::move(uniqueKey);
    }

    // Reads the counter, requests an ad when it is a multiple of the interval, counts one game more.
    bool TryLoadAd()
    {
        const AdIntervalCounter counter = Counter();
        const int played = counter.Read();
        // The interval is tested first because a remainder by zero is undefined; zero or less
        // requests no ads while the count still goes on. With interval 3, the counts 0, 3 and 6
        // request one, so the very first call does.
        const bool request = _adInterval > 0 && played % _adInterval == 0;
        if (request && _ad)
            _ad->LoadAd(true);
        counter.Write(played + 1);
        return request;
    }

    void ResetCounter() { Counter().Write(0); }

protected:
    void Awake() override
    {
        _ad = GetComponent<BaseAd>();
        if (_minigameHost)
            _minigame = _minigameHost->GetComponent<TMinigame>();
    }

    void OnEnable() override
    {
        if (!_minigame)
            return;
        // OnDisable builds its delegates from the same object and methods, so they name the same
        // handlers that were added here.
        _minigame->SubscribeStarted(Engine::Delegate<>(this, &MinigameAdHandler::OnStarted));
        _minigame->SubscribeFinish(Engine::Delegate<TResult>(this, &MinigameAdHandler::OnFinished));
    }

    void OnDisable() override
    {
        if (!_minigame)
            return;
        _minigame->UnsubscribeStarted(Engine::Delegate<>(this, &MinigameAdHandler::OnStarted));
        _minigame->UnsubscribeFinish(Engine::Delegate<TResult>(this, &MinigameAdHandler::OnFinished));
    }

private:
    AdIntervalCounter Counter() const { return AdIntervalCounter(TypeName, _uniqueKey); }

    void OnStarted()
    {
        // The order matters: with start ads off the counter is not touched, while with just the
        // pause off the game is still counted and the ad still requested.
        if (!_ableToShowAdOnStart || !TryLoadAd() || !_pauseGameWithAdAtStart)
            return;
        // Only an ad that reports its end can resume the game; without one the game stays in play.
        auto* completable = dynamic_cast<ICompletable*>(_ad.get());
        if (!completable)
            return;
        _minigame->Pause();
        completable->SubscribeCompleted(Engine::Delegate<>(this, &MinigameAdHandler::OnAdCompleted));
    }

    void OnAdCompleted()
    {
        // The subscription lasts for one pause; the next paused start adds it again, so without
        // this step they would pile up.
        if (auto* completable = dynamic_cast<ICompletable*>(_ad.get()))
            completable->UnsubscribeCompleted(Engine::Delegate<>(this, &MinigameAdHandler::OnAdCompleted));
        if (_minigame)
            _minigame->Continue();
    }

    void OnFinished(TResult /*result*/)
    {
        if (_ableToShowAdOnFinish)
            TryLoadAd();
    }

    Engine::Ref<Engine::GameObject> _minigameHost;
    Engine::Ref<TMinigame> _minigame;
    Engine::Ref<BaseAd> _ad;
    bool _ableToShowAdOnStart = false;
    bool _pauseGameWithAdAtStart = false;
    bool _ableToShowAdOnFinish = false;
    int _adInterval = 1;
    std::string _uniqueKey;
};

}  // namespace Vyn::MinigameBase::Advertisements
