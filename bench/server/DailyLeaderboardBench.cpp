// The daily leaderboard's reads on PostgreSQL with one day of many results (DAILY_RESULTS,
// default 1,000,000), bulk-loaded with generate_series through the store's own schema and
// triggers. Needs the database address in WORDCONNECT_TEST_POSTGRES_URL (bench/server/
// leaderboard.sh starts a throw-away cluster for it); without one it skips.
#include "AccountServer/Store/Postgres/PostgresAccountStore.h"
#include "AccountServer/Store/Postgres/PostgresConnection.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <random>
#include <string>
#include <vector>

namespace {

using Korvel::AccountServer::DailyResult;
using Korvel::AccountServer::PostgresAccountStore;
using Korvel::AccountServer::PostgresConnection;

const std::string Day = "2025-05-01";
constexpr int LeaderboardSize = 50;

std::unique_ptr<PostgresAccountStore> store;
int results = 0;

std::string AccountId(int number) { return "bench-" + std::to_string(number); }

// Scores as the game's scoring spreads them: word points plus a time bonus, most players in the
// middle (a few hundred distinct scores, thousands of results on each); times of half a minute
// to ten minutes in tenths of a second. The results go in through the counting trigger in
// transactions of a few thousand, as submissions would: one transaction of a million would
// stack a million versions of a few hundred count rows that nothing can prune until it ends.
void Load(const std::string& url, int count)
{
    constexpr int Batch = 5000;
    PostgresConnection connection(url, "");
    connection.Execute("SELECT setseed(0.26)");
    connection.Execute("INSERT INTO accounts (id, display_name, progress, created_at) "
                       "SELECT 'bench-' || i, 'Người chơi ' || i, '{}', 0 FROM generate_series(1, "
        + std::to_string(count) + ") i");
    for (int first = 1; first <= count; first += Batch)
        connection.Execute("INSERT INTO daily_results (day, account_id, display_score, time_taken, hints_used, submission) "
                           "SELECT DATE '" + Day + "', 'bench-' || i, 500 + floor((random() + random()) * 150)::integer, "
                           "30 + floor(random() * 5700) / 10, floor(random() * 3)::integer, nextval('daily_submissions') "
                           "FROM generate_series(" + std::to_string(first) + ", "
            + std::to_string(std::min(count, first + Batch - 1)) + ") i");
    connection.Execute("VACUUM ANALYZE accounts, daily_results, daily_score_counts");
}

// Runs `read` once per iteration and reports the median and 99th percentile of its time.
template <typename Read>
void Measure(benchmark::State& state, Read read)
{
    std::mt19937 random(26);
    std::vector<double> milliseconds;
    for (auto _ : state) {
        const int account = 1 + static_cast<int>(random() % static_cast<unsigned>(results));
        const auto start = std::chrono::steady_clock::now();
        read(AccountId(account));
        milliseconds.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    }
    std::sort(milliseconds.begin(), milliseconds.end());
    const auto at = [&](double share) { return milliseconds[static_cast<std::size_t>(share * (milliseconds.size() - 1))]; };
    state.counters["median_ms"] = at(0.5);
    state.counters["p99_ms"] = at(0.99);
    state.counters["results"] = results;
}

// A random player's rank (and the day's total), as a submission's reply computes it.
void BM_RankLookup(benchmark::State& state)
{
    Measure(state, [](const std::string& account) { benchmark::DoNotOptimize(store->ReadDailyLeaderboard(Day, 0, account)); });
}
BENCHMARK(BM_RankLookup)->Iterations(2000)->Unit(benchmark::kMillisecond);

// The first 50 places with their display names (and the total), as a signed-out reader sees them.
void BM_TopFifty(benchmark::State& state)
{
    Measure(state, [](const std::string&) { benchmark::DoNotOptimize(store->ReadDailyLeaderboard(Day, LeaderboardSize, "")); });
}
BENCHMARK(BM_TopFifty)->Iterations(2000)->Unit(benchmark::kMillisecond);

// The whole GET of a signed-in reader: total, top 50 and own rank in one snapshot.
void BM_LeaderboardWithOwnRank(benchmark::State& state)
{
    Measure(state, [](const std::string& account) {
        benchmark::DoNotOptimize(store->ReadDailyLeaderboard(Day, LeaderboardSize, account));
    });
}
BENCHMARK(BM_LeaderboardWithOwnRank)->Iterations(2000)->Unit(benchmark::kMillisecond);

// A better result sent by a random player: the upsert, the counts' trigger and the new rank.
void BM_ImprovedSubmission(benchmark::State& state)
{
    Measure(state, [](const std::string& account) {
        benchmark::DoNotOptimize(store->SubmitDailyResult(account, Day, DailyResult{900, 30, 0}));
    });
}
BENCHMARK(BM_ImprovedSubmission)->Iterations(2000)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    const char* url = std::getenv("WORDCONNECT_TEST_POSTGRES_URL");
    if (!url || !*url) {
        std::fputs("daily_leaderboard_bench: WORDCONNECT_TEST_POSTGRES_URL is not set (bench/server/leaderboard.sh "
                   "starts a cluster); skipped\n",
            stderr);
        return 0;
    }
    const char* count = std::getenv("DAILY_RESULTS");
    results = count && *count ? std::atoi(count) : 1000000;
    store = std::make_unique<PostgresAccountStore>(url, "");
    const auto start = std::chrono::steady_clock::now();
    Load(url, results);
    std::fprintf(stderr, "daily_leaderboard_bench: %d results loaded in %.1f s\n", results,
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    store.reset();
    return 0;
}
