/*
 * Runs the account session as coroutines: a public call or the timer in Update checks that work
 * may begin and starts a flow, which holds busy, awaits Send or Request, and hands the reply to
 * the local stores. The token and the profile together make up the session, and status carries the
 * text to show. Because the selected profile can change during a call, the sync flows compare it
 * with the owner they began with. Flows that switch profiles first wait until no level is in play.
 * Game-services sign-in runs through callbacks instead, with an attempt number separating the live
 * attempt from stale ones.
 */
#include "Runtime/KorvelAccountService.h"

#include "Engine/Core/Delegate.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Redraw.h"
#include "Engine/Core/Text.h"
#include "Engine/Core/Time.h"
#include "MinigameBase/Runtime/LevelSelect/LevelSelect.h"
#include "MinigameBase/Runtime/LevelSelect/LevelSelectHandlerBase.h"
#include "Platform/HttpsUrl.h"
#include "Platform/Json.h"
#include "Platform/PlayerPrefs.h"
#include "Platform/Services/GameServices.h"
#include "Platform/WebRequest.h"
#include "Progress/DailyResultQueue.h"
#include "Progress/DailyStreakStore.h"
#include "Progress/ProgressNotice.h"
#include "Progress/ProgressStore.h"
#include "Runtime/DailyResultBody.h"
#include "Runtime/GoogleBody.h"
#include "Runtime/LoginBody.h"
#include "Progress/WalletStore.h"
#include "Runtime/ProgressBody.h"
#include "Runtime/WalletBody.h"
#include "WordConnect/Daily/DailyDate.h"
#include "WordConnect/Runtime/Scripts/WordConnectManager.h"

#include <algorithm>
#include <cctype>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace Korvel::WordConnect {
namespace {

using Platform::Services::SignInStatus;

constexpr const char* userAgent = "KorvelWordConnect/1.0 (Unity; Android)";

namespace Text {
// The entries ending in a colon and a space are prefixes: the code that uses them appends a server
// error, a status code, a display name or a fault reason.
constexpr const char* needHttps = "API cần địa chỉ HTTPS hợp lệ.";
constexpr const char* connectionLost = "Mất kết nối. Tiến trình vẫn được lưu trên thiết bị.";
constexpr const char* notCompleted = "Chưa hoàn tất: ";
constexpr const char* invalidLoginReply = "Phản hồi đăng nhập không hợp lệ.";
constexpr const char* signedInAs = "Đã đăng nhập: ";
constexpr const char* restoring = "Đang khôi phục tài khoản…";
constexpr const char* restored = "Đã khôi phục tài khoản";
constexpr const char* restoredLinked = "Đã khôi phục tài khoản liên kết";
constexpr const char* needCredentials = "Nhập tài khoản và mật khẩu Korvel.";
constexpr const char* linking = "Đang liên kết Korvel…";
constexpr const char* loggingIn = "Đang đăng nhập…";
constexpr const char* gameServicesUnconfigured =
    "Google Play: chờ cấu hình Play Console. Có thể dùng Korvel hoặc chơi ngoại tuyến.";
constexpr const char* gameServicesConnecting = "Đang kết nối Google Play…";
constexpr const char* gameServicesNotSignedIn = "Google Play chưa đăng nhập. Bạn vẫn có thể chơi ngoại tuyến.";
constexpr const char* gameServicesNoCode = "Google Play chưa cấp quyền đồng bộ.";
constexpr const char* gameServicesTimedOut = "Google Play hết thời gian chờ; tiếp tục chơi ngoại tuyến.";
constexpr const char* syncing = "Đang đồng bộ…";
constexpr const char* synced = "Đã lưu tiến trình lên Korvel";
constexpr const char* recovering = "Đang khôi phục dữ liệu từ đám mây…";
constexpr const char* recovered = "Đã khôi phục tiến trình từ đám mây";
constexpr const char* recoveryRefused = "Không thể khôi phục dữ liệu trong phiên này.";
constexpr const char* recoveryCannotWrite = "Không thể khôi phục: ";
constexpr const char* replyTooLarge = "Phản hồi quá lớn. Tiến trình vẫn được lưu trên thiết bị.";
constexpr const char* signedOut = "Đã đăng xuất. Tiến trình tài khoản được giữ riêng.";
}  // namespace Text

// The reference lives inside the function so that it is constructed on first use, whatever the
// order in which other translation units initialise their statics.
Engine::Ref<KorvelAccountService>& instance()
{
    static Engine::Ref<KorvelAccountService> live;
    return live;
}

// The API paths begin with a slash, so a base address that kept its own would give a double one.
// Every trailing slash goes, and an empty string stays empty.
std::string WithoutTrailingSlashes(std::string url)
{
    while (!url.empty() && url.back() == '/')
        url.pop_back();
    return url;
}

// Malformed JSON becomes an empty optional, so callers handle it together with a missing reply.
// Only the JSON error is caught; other exceptions pass through.
template <class Reply>
std::optional<Reply> Parse(const std::string& text)
{
    try {
        return Platform::Json::FromJson<Reply>(text);
    } catch (const Platform::Json::Error&) {
        return std::nullopt;
    }
}

std::optional<ApiReply> ParseReply(const std::string& text) { return Parse<ApiReply>(text); }

// The calls a dead session answers with 401: the ones that need it, and the leaderboard read with it.
bool NeedsSession(const std::string& path)
{
    return path == "/progress" || path == "/wallet" || path == "/auth/logout" || path.starts_with("/daily/");
}

// A result the service will never take (a refusal of the result itself or of its form); any other
// failure may pass later.
bool Refused(long statusCode) { return statusCode == 400 || statusCode == 415 || statusCode == 422; }

// The "/daily/" prefix must stay in step with NeedsSession, which matches on it to decide whether
// a 401 ends the session.
std::string DailyPath(const Vyn::WordConnect::Daily::DailyDate& date, const char* what)
{
    return "/daily/" + date.ToString() + "/" + what;
}

// The upload of the current profile's whole record. Bodies are built before a co_await: GCC 12
// destroys some temporaries of a co_await expression twice.
std::string ProgressUpload() { return Platform::Json::ToJson(ProgressBody{ProgressStore::Snapshot()}); }
// The wallet's cloud record carries the daily streak too.
std::string WalletUpload()
{
    WalletData wallet = WalletStore::Coins();
    wallet.streak = DailyStreakStore::Snapshot();
    return Platform::Json::ToJson(WalletBody{wallet});
}

// Progress store operations that refuse a record or profile id sent by the server (a reply the
// flow cannot use) report it instead of throwing out of the flow.
template <class Operation>
bool StoreAccepts(Operation operation)
{
    // Only std::invalid_argument counts as a refusal; any other exception leaves through the
    // calling flow.
    try {
        operation();
        return true;
    } catch (const std::invalid_argument& error) {
        Engine::Log::Warning(std::string("Korvel: the account service sent data the progress store refused (") +
                             error.what() + ").");
        return false;
    }
}

}  // namespace

KorvelAccountService* KorvelAccountService::Instance() { return instance().get(); }

void KorvelAccountService::Awake()
{
    instance() = this;
    config = ServiceConfig::Load();
}

void KorvelAccountService::Start() { StartRoutine(StartUp()); }

bool KorvelAccountService::InGameFlow() const
{
    // A level left under the level select through the menu's home button waits there, paused,
    // until another level replaces it: while the level select is shown, no level is in play.
    const auto* handler = Engine::FindFirstObjectByType<Vyn::MinigameBase::LevelSelect::LevelSelectHandlerBase>();
    if (handler && handler->IsLevelSelectionVisible())
        return false;
    if (const auto* game = Vyn::WordConnect::WordConnectManager::Instance(); game && game->IsGameActive())
        return true;
    // Reached only when no game is active. A handler whose level select is hidden still counts as
    // play, while a scene with neither a handler nor an active game does not.
    return handler != nullptr;
}

// The minimum is a floor for the configured interval: with a minimum of 10 seconds, a configured 3
// gives 10 and a configured 60 stays 60.
void KorvelAccountService::ScheduleNextSync()
{
    nextSync = Engine::Time::realtimeSinceStartup() + std::max(minimumSyncIntervalSeconds, config.syncIntervalSeconds);
}

// A failed save keeps the changes pending; the progress store shows the fault and retries.
void KorvelAccountService::SavePreferences() const
{
    if (!Platform::PlayerPrefs::Shared().Save())
        Engine::Log::Warning("Korvel: the account's preferences are kept in memory until the store can save them.");
}

// ---- REST ----

Engine::Routine KorvelAccountService::Send(std::string method, std::string path, std::optional<std::string> body,
                                           Exchange* exchange)
{
    *exchange = {};
    if (!Platform::HttpsUrl::IsAbsoluteHttps(config.apiBaseUrl)) {
        status = Text::needHttps;
        co_return;
    }
    auto request = std::make_shared<Platform::WebRequest>(method, WithoutTrailingSlashes(config.apiBaseUrl) + path);
    request->SetRequestHeader("User-Agent", userAgent);
    if (body) {
        request->SetBody(std::move(*body));
        request->SetRequestHeader("Content-Type", "application/json");
    }
    // Without a token the request still goes out, only without the header. Sign-in and the
    // leaderboard of a signed-out player depend on that.
    if (!token.empty())
        request->SetRequestHeader("Authorization", "Bearer " + token);
    request->Send();
    co_await request;
    *exchange = {true, request->result(), request->responseCode(), request->text()};
}

Engine::Routine KorvelAccountService::Request(std::string method, std::string path, std::optional<std::string> body,
                                              std::optional<ApiReply>* reply)
{
    reply->reset();
    Exchange exchange;
    co_await Send(std::move(method), path, std::move(body), &exchange);
    if (!exchange.sent)
        co_return;
    std::optional<ApiReply> parsed = ParseReply(exchange.text);
    if (exchange.result == Platform::WebRequest::Result::Success) {
        *reply = std::move(parsed);
        co_return;
    }
    // Handled before ReportFailure so that the player sees the text about the size instead of a
    // bare status code.
    if (exchange.result == Platform::WebRequest::Result::ReplyTooLarge) {
        status = Text::replyTooLarge;
        co_return;
    }
    ReportFailure(path, exchange.statusCode, parsed);
}

// Turns a failed call into the status line and, where the session is dead, ends it. The reply is
// the parsed error body, and may be empty when the body was not JSON.
void KorvelAccountService::ReportFailure(const std::string& path, long statusCode, const std::optional<ApiReply>& reply)
{
    // A 401 from a sign-in or link path leaves the current session alone, because NeedsSession
    // does not list those paths. For the listed ones both halves of the session go, so Update
    // stops trying to restore it.
    if (statusCode == 401 && NeedsSession(path)) {
        ClearToken();
        profile.reset();
    }
    // A code of 0 means that no HTTP answer arrived. Otherwise the server's own error text wins
    // over the number: a 503 with an unreadable body ends in "503", one with an error field ends
    // in that text.
    if (statusCode == 0)
        status = Text::connectionLost;
    else if (reply && !reply->error.empty())
        status = Text::notCompleted + reply->error;
    else
        status = Text::notCompleted + std::to_string(statusCode);
}

// The caller must have checked reply.profile, which is dereferenced here without a test. The
// progress store switches first, and the profile and token follow only if it accepts, so a refused
// reply leaves the previous session in place.
void KorvelAccountService::Accept(const ApiReply& reply, bool preserveCurrent)
{
    // A profile id that is not a GUID or a record that breaks the progress rules is as unusable
    // as a missing one.
    if (!reply.progress || reply.token.empty() ||
        !StoreAccepts([&] { ProgressStore::SelectProfile(reply.profile->id, *reply.progress, preserveCurrent); })) {
        status = Text::invalidLoginReply;
        return;
    }
    profile = reply.profile;
    token = reply.token;
    // With a quarantined store the token stays in memory only. The session still works, and
    // RecoverFromCloud can use it, but this token is not there after a restart.
    if (!ProgressStore::Quarantined()) {
        Platform::PlayerPrefs::Shared().SetString(ProgressStore::TokenKey, token);
        SavePreferences();
    }
    status = Text::signedInAs + profile->displayName;
    RefreshLevels();
}

// Does nothing during play, so flows may call it whenever progress has changed.
void KorvelAccountService::RefreshLevels()
{
    if (InGameFlow())
        return;
    if (auto* levelSelect = Engine::FindFirstObjectByType<Vyn::MinigameBase::LevelSelect::LevelSelect>())
        levelSelect->RefreshProgress();
}

// Clears the copy in memory and the stored one together; otherwise the next start would read the
// old token back. The profile is left to the caller, though SignedIn is false from here on.
void KorvelAccountService::ClearToken()
{
    token.clear();
    Platform::PlayerPrefs::Shared().DeleteKey(ProgressStore::TokenKey);
    SavePreferences();
}

// Returns without waiting a frame when no level is in play. Callers keep busy set meanwhile, so no
// other flow starts until the level ends.
Engine::Routine KorvelAccountService::WaitForLevelEnd()
{
    while (InGameFlow())
        co_await Engine::NextFrame{};
}

// ---- start-up and periodic work ----

Engine::Routine KorvelAccountService::StartUp()
{
    token = ProgressStore::ReadProtectedString(std::string(ProgressStore::TokenKey), "");
    // A stored token is tried first. Without one, the automatic Google attempt is made only for
    // the guest profile; a device still on an account's profile waits for the player to sign in.
    if (!token.empty())
        co_await RestoreFlow();
    else if (ProgressStore::ProfileId() == ProgressStore::GuestProfileId)
        GoogleSignIn(false);
    ScheduleNextSync();
}

void KorvelAccountService::Update()
{
    // Asks for a frame at the due time, so that the sync does not depend on something else causing
    // a redraw.
    if (Engine::Time::realtimeSinceStartup() < nextSync) {
        Engine::Redraw::RequestAt(nextSync);
        return;
    }
    // The next time is set before the busy check, so a tick that falls into a running flow is
    // skipped for a whole interval and not retried every frame.
    ScheduleNextSync();
    if (busy)
        return;
    if (SignedIn())
        Sync();
    else if (!token.empty())
        StartRoutine(RestoreFlow());
}

// Preferences are saved both on leaving and on returning. On return, a token without a profile
// means that the session was never restored, so that is tried before any sync.
void KorvelAccountService::OnApplicationPause(bool paused)
{
    SavePreferences();
    if (paused)
        return;
    if (!busy && !token.empty() && !profile)
        StartRoutine(RestoreFlow());
    else
        Sync();
}

void KorvelAccountService::OnApplicationQuit() { SavePreferences(); }

// ---- flows ----

Engine::Routine KorvelAccountService::RestoreFlow()
{
    status = Text::restoring;
    busy = true;
    std::optional<ApiReply> reply;
    co_await Request("GET", "/progress", std::nullopt, &reply);
    // The token is kept here unless Request met a 401, so Update can try again at the next
    // interval.
    if (!reply || !reply->profile || !reply->progress) {
        busy = false;
        co_return;
    }
    // When the server names the profile already selected, its record is merged at once, even
    // during a level, because no switch takes place.
    if (reply->profile->id == ProgressStore::ProfileId()) {
        if (StoreAccepts([&] { ProgressStore::MergeCloud(*reply->progress); })) {
            profile = reply->profile;
            status = Text::restored;
            RefreshLevels();
        }
        busy = false;
        co_return;
    }
    // Another profile has to be selected, which must not happen under a running level.
    co_await WaitForLevelEnd();
    if (StoreAccepts([&] { ProgressStore::SelectProfile(reply->profile->id, *reply->progress, true); })) {
        profile = reply->profile;
        status = Text::restoredLinked;
        RefreshLevels();
    }
    busy = false;
}

void KorvelAccountService::Login(const std::string& identifier, const std::string& password, bool link)
{
    if (busy || InGameFlow())
        return;
    if (Engine::Text::IsBlank(identifier) || password.empty()) {
        status = Text::needCredentials;
        return;
    }
    StartRoutine(LoginFlow(identifier, password, link));
}

Engine::Routine KorvelAccountService::LoginFlow(std::string identifier, std::string password, bool link)
{
    busy = true;
    status = link ? Text::linking : Text::loggingIn;
    std::optional<ApiReply> reply;
    // Linking from an open session first uploads this profile's progress and merges the answer. If
    // that fails, the flow ends before the credentials are sent. The step is skipped for a
    // quarantined store, whose record must not be uploaded.
    if (link && SignedIn() && !ProgressStore::Quarantined()) {
        std::string upload = ProgressUpload();
        co_await Request("PUT", "/progress", std::move(upload), &reply);
        if (!reply || !reply->progress || !StoreAccepts([&] { ProgressStore::MergeCloud(*reply->progress); })) {
            busy = false;
            co_return;
        }
    }
    std::string body = Platform::Json::ToJson(LoginBody{std::move(identifier), std::move(password)});
    co_await Request("POST", link ? "/auth/link" : "/auth/korvel", std::move(body), &reply);
    // Remembered separately because SignedIn may be true from an earlier session; a failed login
    // must not go on to a sync.
    const bool hadProfile = reply && reply->profile;
    if (hadProfile) {
        co_await WaitForLevelEnd();
        Accept(*reply, link);
    }
    // Released before Sync, which returns at once while busy is set.
    busy = false;
    if (hadProfile && SignedIn())
        Sync();
}

bool KorvelAccountService::GameServicesConfigured() const
{
    const auto settings = Platform::Services::GameServices::Current().LoadSettings();
    return settings && !Engine::Text::IsBlank(settings->applicationId) && !Engine::Text::IsBlank(settings->webClientId);
}

void KorvelAccountService::GoogleSignIn(bool manual)
{
    if (busy || InGameFlow())
        return;
    if (!GameServicesConfigured()) {
        status = Text::gameServicesUnconfigured;
        return;
    }
    status = Text::gameServicesConnecting;
    busy = true;
    // The number ties callbacks and the timeout to this attempt. With attempt at 4, this one runs
    // as 5; if the timeout sets attempt to 6, a late callback carrying 5 is ignored, and the next
    // sign-in runs as 7.
    const int id = ++attempt;
    auto& services = Platform::Services::GameServices::Current();
    services.Activate();
    const Engine::Delegate<SignInStatus> onStatus(this, [this, id](SignInStatus result) { OnSignInStatus(id, result); });
    services.Authenticate(manual, onStatus);
    StartRoutine(WatchAttempt(id));
}

// On success busy stays set, because the server code is still to come. Failure retires the attempt
// and releases busy here.
void KorvelAccountService::OnSignInStatus(int id, SignInStatus signInStatus)
{
    if (id != attempt)
        return;
    if (signInStatus != SignInStatus::Success) {
        status = Text::gameServicesNotSignedIn;
        attempt = id + 1;
        busy = false;
        return;
    }
    const Engine::Delegate<const std::string&> onCode(this, [this, id](const std::string& code) { OnServerCode(id, code); });
    Platform::Services::GameServices::Current().RequestServerSideAccess(false, onCode);
}

void KorvelAccountService::OnServerCode(int id, const std::string& code)
{
    if (id != attempt)
        return;
    if (code.empty()) {
        status = Text::gameServicesNoCode;
        busy = false;
        ++attempt;
        return;
    }
    StartRoutine(CodeExchange(code, id));
}

Engine::Routine KorvelAccountService::CodeExchange(std::string code, int id)
{
    std::optional<ApiReply> reply;
    std::string body = Platform::Json::ToJson(GoogleBody{std::move(code)});
    co_await Request("POST", "/auth/google", std::move(body), &reply);
    // An attempt that timed out has already released busy, and a newer flow may hold it by now, so
    // this one leaves without touching it.
    if (id != attempt)
        co_return;
    // Retired before the wait for the level's end, so that WatchAttempt cannot time out an attempt
    // whose reply has already arrived.
    attempt = id + 1;
    if (reply && reply->profile) {
        co_await WaitForLevelEnd();
        Accept(*reply, false);
    }
    busy = false;
    if (SignedIn())
        Sync();
}

Engine::Routine KorvelAccountService::WatchAttempt(int id)
{
    co_await Engine::WaitForSecondsRealtime{gameServicesTimeoutSeconds};
    // Both tests are needed: busy may belong to a different flow by the time the wait is over, and
    // the paths that finish an attempt move the number on.
    if (busy && id == attempt) {
        status = Text::gameServicesTimedOut;
        attempt = id + 1;
        busy = false;
    }
}

void KorvelAccountService::Sync()
{
    if (busy || !SignedIn() || ProgressStore::Quarantined())
        return;
    StartRoutine(SyncFlow());
}

Engine::Routine KorvelAccountService::SyncFlow()
{
    busy = true;
    // Noted before the upload and compared after it, so that a reply for one profile is never
    // merged into another.
    const std::string owner = ProgressStore::ProfileId();
    status = Text::syncing;
    std::optional<ApiReply> reply;
    std::string upload = ProgressUpload();
    co_await Request("PUT", "/progress", std::move(upload), &reply);
    if (reply && reply->progress && owner == ProgressStore::ProfileId() && !ProgressStore::Quarantined() &&
        StoreAccepts([&] { ProgressStore::MergeCloud(*reply->progress); })) {
        status = Text::synced;
        RefreshLevels();
        // The wallet and the daily results follow only after progress was merged. Neither routine
        // sets busy itself; both rely on the caller holding it. A failure in either replaces the
        // success text set above.
        co_await WalletSyncFlow(owner);
        co_await DailyResultsFlow(owner);
    }
    busy = false;
}

// The coins and the daily streak go up and come back merged with those of the profile's other
// devices; a failure shows in the status line like the progress's.
Engine::Routine KorvelAccountService::WalletSyncFlow(std::string owner)
{
    std::optional<ApiReply> reply;
    std::string upload = WalletUpload();
    co_await Request("PUT", "/wallet", std::move(upload), &reply);
    if (reply && reply->wallet && owner == ProgressStore::ProfileId() && !ProgressStore::Quarantined()) {
        // Both merges share one guard: if the store refuses the wallet by throwing, the streak
        // that came with it is not merged either.
        StoreAccepts([&] {
            WalletStore::MergeCloud(*reply->wallet);
            DailyStreakStore::MergeCloud(reply->wallet->streak);
        });
    }
}

// Oldest first, each result once: one the service takes or refuses leaves the queue (a refusal
// with a log line); one that does not reach it stays for the next time, and so do those after it.
Engine::Routine KorvelAccountService::DailyResultsFlow(std::string owner)
{
    // Works on a copy, since entries are removed from the queue inside the loop.
    const std::vector<DailyResult> pending = DailyResultQueue::Pending();
    for (const DailyResult& result : pending) {
        const auto date = Vyn::WordConnect::Daily::DailyDate::Parse(result.date);
        if (!date) {
            Engine::Log::Warning("Korvel: a queued daily result names no day (" + result.date + "); it is dropped.");
            DailyResultQueue::Remove(result);
            continue;
        }
        const std::string path = DailyPath(*date, "result");
        std::string body = Platform::Json::ToJson(DailyResultBody{result.displayScore, result.timeTaken, result.hintsUsed});
        Exchange exchange;
        // Uses Send and not Request because the status code decides whether the result leaves the
        // queue.
        co_await Send("POST", path, std::move(body), &exchange);
        if (!exchange.sent || owner != ProgressStore::ProfileId())
            co_return;
        const std::optional<ApiReply> reply = ParseReply(exchange.text);
        // A 422, for example, falls through and the result is dropped, while a 401, a 500 or a
        // lost connection stops the loop with this result and the later ones still queued.
        if (exchange.result != Platform::WebRequest::Result::Success && !Refused(exchange.statusCode)) {
            ReportFailure(path, exchange.statusCode, reply);
            co_return;
        }
        if (exchange.result != Platform::WebRequest::Result::Success) {
            Engine::Log::Warning("Korvel: the daily result of " + result.date + " was refused (" +
                                 std::to_string(exchange.statusCode) + (reply && !reply->error.empty() ? ": " + reply->error : "") +
                                 "); it is dropped.");
        }
        DailyResultQueue::Remove(result);
    }
}

void KorvelAccountService::ShowDailyBoard(const std::string& date)
{
    // DailyBoardFlow dereferences the parsed date without a check, so an invalid one must be
    // turned away here.
    if (!Vyn::WordConnect::Daily::DailyDate::Parse(date))
        return;
    ShowBoard({DailyBoard::State::Loading, date, std::nullopt, "", SignedIn()});
    StartRoutine(DailyBoardFlow(date));
}

void KorvelAccountService::ShowBoard(DailyBoard board)
{
    // The new board is stored before the event is raised, so listeners already find it in
    // DailyBoardState.
    dailyBoard = std::move(board);
    DailyBoardChanged.Raise();
}

// The day's own result goes first, so that the leaderboard holds it.
Engine::Routine KorvelAccountService::DailyBoardFlow(std::string date)
{
    while (busy)
        co_await Engine::NextFrame{};
    // No co_await stands between the last busy check and this line, so another flow cannot slip
    // in.
    busy = true;
    const bool withSession = SignedIn() && !ProgressStore::Quarantined();
    if (withSession)
        co_await DailyResultsFlow(ProgressStore::ProfileId());
    const std::string path = DailyPath(*Vyn::WordConnect::Daily::DailyDate::Parse(date), "leaderboard");
    Exchange exchange;
    co_await Send("GET", path, std::nullopt, &exchange);
    // Released before ShowBoard raises its event, so that a listener can start another flow.
    busy = false;
    // Unreachable is the starting value and remains when nothing was sent or no HTTP answer came.
    // An answer that yields no leaderboard becomes Failed: a 200 whose body cannot be parsed shows
    // "200".
    DailyBoard board{DailyBoard::State::Unreachable, date, std::nullopt, "", withSession};
    if (exchange.result == Platform::WebRequest::Result::Success)
        board.leaderboard = Parse<DailyLeaderboard>(exchange.text);
    if (board.leaderboard) {
        board.state = DailyBoard::State::Loaded;
    } else if (exchange.sent && exchange.statusCode != 0) {
        const std::optional<ApiReply> reply = ParseReply(exchange.text);
        board.state = DailyBoard::State::Failed;
        board.failure = reply && !reply->error.empty() ? reply->error : std::to_string(exchange.statusCode);
        if (exchange.statusCode == 401)
            ReportFailure(path, exchange.statusCode, reply);  // the session has ended
    }
    ShowBoard(std::move(board));
}

// Refused at once while the store cannot be written: nothing could be recovered into it.
void KorvelAccountService::RecoverFromCloud()
{
    if (busy || !SignedIn() || InGameFlow() || !ProgressStore::StorageCorrupted())
        return;
    if (const auto fault = ProgressStore::StoreFault()) {
        status = Text::recoveryCannotWrite + ProgressNotice::Reason(*fault) + ".";
        return;
    }
    StartRoutine(RecoveryFlow());
}

Engine::Routine KorvelAccountService::RecoveryFlow()
{
    busy = true;
    // The owner is read before the call and handed to the store beside the profile id in the
    // reply, not read again after the wait.
    const std::string expectedOwner = ProgressStore::ProfileId();
    status = Text::recovering;
    std::optional<ApiReply> reply;
    co_await Request("GET", "/progress", std::nullopt, &reply);
    if (reply && reply->profile && reply->progress && !InGameFlow()) {
        bool recoveredNow = false;
        // Set in advance as the outcome for a store that returns false or throws a general
        // exception; the write-fault handler and success replace it.
        status = Text::recoveryRefused;
        try {
            recoveredNow = ProgressStore::RecoverFromAuthenticatedCloud(expectedOwner, reply->profile->id,
                                                                        *reply->progress, token);
        } catch (const Platform::StorageFault::Error& error) {
            // The backup or the recovered entries could not be written: every file is as it was.
            Engine::Log::Error(std::string("Korvel: recovery could not be written (") + error.what() + ").");
            status = Text::recoveryCannotWrite + ProgressNotice::Reason(error.fault()) + ".";
        } catch (const std::exception& error) {
            Engine::Log::Error(std::string("Korvel: recovery failed (") + error.what() + ").");
        }
        if (recoveredNow) {
            profile = reply->profile;
            status = Text::recovered;
            RefreshLevels();
        }
    }
    busy = false;
}

void KorvelAccountService::Logout()
{
    if (busy || InGameFlow())
        return;
    StartRoutine(LogoutFlow());
}

// The server is told only when a session is open, and its answer is ignored, so signing out also
// works offline. The token is cleared after that call because the request needs it.
Engine::Routine KorvelAccountService::LogoutFlow()
{
    busy = true;
    if (SignedIn()) {
        std::optional<ApiReply> ignored;
        co_await Request("POST", "/auth/logout", std::nullopt, &ignored);
    }
    co_await WaitForLevelEnd();
    ClearToken();
    profile.reset();
    ProgressStore::UseGuest();
    // Set after the request, so a failure message from the logout call does not remain on the
    // status line.
    status = Text::signedOut;
    RefreshLevels();
    busy = false;
}

}  // namespace Korvel::WordConnect
