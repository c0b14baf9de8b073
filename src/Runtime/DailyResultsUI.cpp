/*
 * Fills the daily results panel from two sources: the finished result, written at once by Show,
 * and the account service's leaderboard, which can come later. Show remembers the date, asks the
 * service for that day's board and draws the state it finds. While the component is enabled, each
 * DailyBoardChanged runs ShowBoard again, which rewrites the board line and all rows from the
 * service's current state. Labels that were not set are skipped.
 */
#include "Runtime/DailyResultsUI.h"

#include "MinigameBase/Runtime/Timer/TimerUI.h"
#include "MinigameBase/Runtime/UI/PanelFade.h"
#include "Progress/DailyStreakStore.h"
#include "Runtime/KorvelAccountService.h"
#include "WordConnect/Daily/DailyDate.h"


namespace Korvel::WordConnect {
namespace {

namespace Text {
constexpr const char* loading = "Đang tải bảng xếp hạng…";
constexpr const char* unreachable = "Không kết nối được máy chủ. Kết quả đã được lưu và sẽ gửi khi có mạng.";
constexpr const char* failed = "Chưa tải được bảng xếp hạng: ";
constexpr const char* signedOut = "Đăng nhập Korvel để có thứ hạng trên bảng.";
constexpr const char* notOnBoard = "Kết quả của bạn chưa có trên bảng.";
constexpr const char* nobodyYet = "Chưa có ai trên bảng hôm nay.";
constexpr const char* ownRank = "Hạng của bạn: ";
}  // namespace Text

void SetLabel(const Engine::Ref<Engine::TextLabel>& label, const std::string& text)
{
    if (label)
        label->SetText(text);
}

std::string Clock(double seconds)
{
    return Vyn::MinigameBase::Timer::TimerUI::Format(Vyn::MinigameBase::Timer::ITimer::Duration(seconds));
}

}  // namespace

void DailyResultsUI::SetPanel(Engine::GameObject* panel, Engine::CanvasGroup* group)
{
    _panel = panel;
    _group = group;
}

void DailyResultsUI::SetTexts(const Texts& texts)
{
    _date = texts.date;
    _score = texts.score;
    _time = texts.time;
    _streak = texts.streak;
    _boardLine = texts.boardLine;
}

void DailyResultsUI::SetBoardRows(const std::vector<BoardRow>& rows)
{
    // A second call replaces the earlier rows instead of adding to them.
    _rows.clear();
    for (const BoardRow& row : rows)
        _rows.push_back({row.row, row.highlight, row.rank, row.name, row.score, row.time});
}

void DailyResultsUI::OnEnable()
{
    if (_panel)
        _panel->SetActive(false);
    if (auto* service = KorvelAccountService::Instance())
        service->DailyBoardChanged.Subscribe(this, &DailyResultsUI::ShowBoard);
}

void DailyResultsUI::OnDisable()
{
    if (auto* service = KorvelAccountService::Instance())
        service->DailyBoardChanged.Unsubscribe(this, &DailyResultsUI::ShowBoard);
}

// An active panel is not enough: while its group takes no input, the panel does not count as
// shown.
bool DailyResultsUI::IsShown() const { return _panel && _panel->activeSelf() && _group && _group->interactable(); }

std::string DailyResultsUI::DayText(const std::string& date)
{
    // A date that does not parse is shown as it came.
    const auto day = Vyn::WordConnect::Daily::DailyDate::Parse(date);
    if (!day)
        return date;
    // Pads to two digits: day 5 of month 3 in 2024 becomes "05/03/2024".
    const auto twoDigits = [](unsigned value) { return (value < 10 ? "0" : "") + std::to_string(value); };
    return twoDigits(day->Day()) + "/" + twoDigits(day->Month()) + "/" + std::to_string(day->Year());
}

void DailyResultsUI::Show(const DailyResult& result)
{
    // ShowBoard accepts the service's board only when its date equals this one, so it has to be
    // set before the board is drawn.
    _shownDate = result.date;
    const auto day = Vyn::WordConnect::Daily::DailyDate::Parse(result.date);
    // A date that does not parse has no day number to look up, so the streak reads 0.
    const int32_t streak = day ? DailyStreakStore::Current(day->DaysSinceEpoch()) : 0;
    SetLabel(_date, DayText(result.date));
    SetLabel(_score, std::to_string(result.displayScore));
    SetLabel(_time, Clock(result.timeTaken));
    SetLabel(_streak, std::to_string(streak) + " ngày");
    if (auto* service = KorvelAccountService::Instance())
        service->ShowDailyBoard(result.date);
    // Draws the board directly, so the line and rows match this date even when no service exists
    // to announce a change.
    ShowBoard();
    Vyn::MinigameBase::UI::PanelFade::In(_panel.get(), _group.get(), RevealDelay);
}

void DailyResultsUI::Hide()
{
    if (_panel && _panel->activeSelf())
        Vyn::MinigameBase::UI::PanelFade::Out(_panel.get(), _group.get());
}

std::string DailyResultsUI::BoardLine(const DailyBoard& board)
{
    switch (board.state) {
    // None is the state of a default-built DailyBoard, which ShowBoard passes when it has no board
    // for the shown date.
    case DailyBoard::State::None:
    case DailyBoard::State::Unreachable: return Text::unreachable;
    case DailyBoard::State::Loading: return Text::loading;
    case DailyBoard::State::Failed: return Text::failed + board.failure;
    case DailyBoard::State::Loaded: break;
    }
    // Only Loaded leaves the switch, and the dereference relies on `leaderboard` being set in that
    // state.
    const DailyLeaderboard& leaderboard = *board.leaderboard;
    if (!board.signedIn)
        return Text::signedOut;
    // With rank 3 among 120 players the line ends in "3 / 120".
    if (leaderboard.own)
        return Text::ownRank + std::to_string(leaderboard.own->rank) + " / " + std::to_string(leaderboard.total);
    return leaderboard.entries.empty() ? Text::nobodyYet : Text::notOnBoard;
}

// Without a service (or before its answer for this day) the board says it cannot be reached.
void DailyResultsUI::ShowBoard()
{
    const auto* service = KorvelAccountService::Instance();
    // Starts as an empty board in state None and is replaced only by one for the shown date, so
    // another day's results are not displayed.
    DailyBoard board;
    if (service && service->DailyBoardState().date == _shownDate)
        board = service->DailyBoardState();
    SetLabel(_boardLine, BoardLine(board));
    const bool loaded = board.state == DailyBoard::State::Loaded;
    // `loaded` is tested first because `leaderboard` may be empty in the other states.
    const std::optional<int32_t> ownRank = loaded && board.leaderboard->own ? std::optional(board.leaderboard->own->rank) : std::nullopt;
    // Goes over the rows, not the entries: with 10 rows and 4 entries the last 6 rows are hidden,
    // and entries beyond the last row are left out.
    for (size_t i = 0; i < _rows.size(); ++i) {
        std::optional<DailyLeaderboard::Entry> entry;
        if (loaded && i < board.leaderboard->entries.size())
            entry = board.leaderboard->entries[i];
        // The own row is found by rank. Without an own place `ownRank` is empty, which equals no
        // number, so no row is highlighted.
        ShowRow(i, entry, entry && ownRank == entry->rank);
    }
}

void DailyResultsUI::ShowRow(size_t index, const std::optional<DailyLeaderboard::Entry>& entry, bool own)
{
    const Row& row = _rows[index];
    if (row.row)
        row.row->SetActive(entry.has_value());
    // A row without an entry was hidden above and keeps its old texts, which are rewritten when it
    // gets an entry again.
    if (!entry)
        return;
    if (row.highlight)
        row.highlight->gameObject()->SetActive(own);
    SetLabel(row.rank, std::to_string(entry->rank));
    SetLabel(row.name, entry->displayName);
    SetLabel(row.score, std::to_string(entry->displayScore));
    SetLabel(row.time, Clock(entry->timeTaken));
}

}  // namespace Korvel::WordConnect
