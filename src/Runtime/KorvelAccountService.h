#pragma once

#include "Engine/Core/Behaviour.h"
#include "Engine/Core/Ref.h"
#include "Platform/Services/SignInStatus.h"
#include "Engine/Core/Event.h"
#include "Platform/WebRequest.h"
#include "Runtime/AccountProfile.h"
#include "Runtime/ApiReply.h"
#include "Runtime/DailyBoard.h"
#include "Runtime/ServiceConfig.h"

#include <optional>
#include <string>

namespace Korvel::WordConnect {

// Connects the local progress store with the Korvel account API: password and game-services
// sign-in, linking, periodic sync (of the progress, then the wallet with the daily streak, then the
// queued daily results), cloud recovery of a damaged store, sign-out and the daily leaderboard.
// One flow runs at a time (Busy); every outcome, failures included, shows in one Vietnamese status
// line. The game stays playable offline: a failure never touches local progress, and a daily
// result waits in its queue until the service takes or refuses it.
class KorvelAccountService final : public Engine::Behaviour {
public:
    ENGINE_COMPONENT(KorvelAccountService)

    static constexpr float minimumSyncIntervalSeconds = 10.0f;
    static constexpr float gameServicesTimeoutSeconds = 25.0f;

    // The live service: the one created last, null once it is destroyed.
    static KorvelAccountService* Instance();

    const ServiceConfig& Config() const { return config; }
    const std::optional<AccountProfile>& Profile() const { return profile; }
    bool Busy() const { return busy; }
    const std::string& Status() const { return status; }
    bool HasToken() const { return !token.empty(); }
    bool SignedIn() const { return HasToken() && profile.has_value(); }
    // A level is being played, or the level select is hidden behind one.
    bool InGameFlow() const;
    bool Playing() const { return InGameFlow(); }

    void Login(const std::string& identifier, const std::string& password, bool link);
    void GoogleSignIn(bool manual);
    void Sync();
    void RecoverFromCloud();
    void Logout();
    void RefreshLevels();
    void ClearToken();

    // Sends the queued daily results (when signed in), then loads the leaderboard of `date`
    // ("YYYY-MM-DD") into DailyBoardState; after a flow that is running, if any. DailyBoardChanged
    // tells each step.
    void ShowDailyBoard(const std::string& date);
    const DailyBoard& DailyBoardState() const { return dailyBoard; }
    Engine::Event<> DailyBoardChanged;

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;

private:
    // What one call brought back; `sent` is false when the address was refused before sending.
    struct Exchange {
        bool sent = false;
        Platform::WebRequest::Result result = Platform::WebRequest::Result::InProgress;
        long statusCode = 0;
        std::string text;
    };

    // One call of the account API, with the session when there is one.
    Engine::Routine Send(std::string method, std::string path, std::optional<std::string> body, Exchange* exchange);
    // One call of the account API; `reply` is set only when the server answered below 400 with a
    // JSON reply. Failures set the status line.
    Engine::Routine Request(std::string method, std::string path, std::optional<std::string> body,
                            std::optional<ApiReply>* reply);
    void ReportFailure(const std::string& path, long statusCode, const std::optional<ApiReply>& reply);
    void Accept(const ApiReply& reply, bool preserveCurrent);

    Engine::Routine StartUp();
    Engine::Routine RestoreFlow();
    Engine::Routine LoginFlow(std::string identifier, std::string password, bool link);
    Engine::Routine SyncFlow();
    Engine::Routine WalletSyncFlow(std::string owner);
    Engine::Routine DailyResultsFlow(std::string owner);
    Engine::Routine DailyBoardFlow(std::string date);
    void ShowBoard(DailyBoard board);
    Engine::Routine RecoveryFlow();
    Engine::Routine LogoutFlow();
    Engine::Routine CodeExchange(std::string code, int id);
    Engine::Routine WatchAttempt(int id);
    Engine::Routine WaitForLevelEnd();

    void OnSignInStatus(int id, Platform::Services::SignInStatus signInStatus);
    void OnServerCode(int id, const std::string& code);
    bool GameServicesConfigured() const;
    void ScheduleNextSync();
    void SavePreferences() const;

    ServiceConfig config;
    std::optional<AccountProfile> profile;
    bool busy = false;
    std::string status = "Chơi ngoại tuyến";
    std::string token;
    int attempt = 0;
    double nextSync = 0.0;
    DailyBoard dailyBoard;
};

}  // namespace Korvel::WordConnect
