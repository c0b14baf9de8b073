/*
 * Checks that an uploaded progress record is merged into the stored one and not written over it.
 * The tests upload records built by ProgressRecords and read the merged record and its revision
 * from the reply or from a later GET. The revision counts changes: an upload that improves
 * something raises it by one, and one that adds nothing leaves it alone. The last test uploads
 * from two threads to one account, where a merge that isn't atomic would show up as a lost score
 * or a low revision.
 */
#include "server/Support/ProgressRecords.h"
#include "server/Support/ServerFixture.h"

#include <thread>

namespace Korvel::AccountServer::Testing {
namespace {

using nlohmann::json;

class ApiProgressTest : public ServerFixture {};

TEST_P(ApiProgressTest, PutMergesTheUploadAndRaisesTheRevision)
{
    ApiClient api = Client();
    const std::string token = api.Register("mai").at("token");

    const ApiResponse first = api.Put("/progress", {{"progress", ProgressRecords::Completed({0.5, 1.0})}}, token);
    ASSERT_EQ(first.status, 200) << first.text;
    EXPECT_EQ(first.body.at("revision"), 1);

    // An older device uploads less: nothing already stored is lost, the better score is kept.
    const ApiResponse second = api.Put("/progress", {{"progress", ProgressRecords::Completed({1.0})}}, token);
    // The upload still changes something, since level 1 rises from 0.5 to 1.0, so the revision
    // goes up. Level 2 is absent from it and must keep its stored 1.0.
    ASSERT_EQ(second.status, 200) << second.text;
    EXPECT_EQ(second.body.at("revision"), 2);
    const json& merged = second.body.at("progress");
    EXPECT_EQ(ProgressRecords::CompletedCount(merged), 2);
    EXPECT_EQ(ProgressRecords::Score(merged, 1), 1.0);
    EXPECT_EQ(ProgressRecords::Score(merged, 2), 1.0);
    // The stored record is filled up to all 60 levels, however few were uploaded.
    EXPECT_EQ(merged.at("levels").size(), 60u);

    const ApiResponse read = api.Get("/progress", token);
    ASSERT_EQ(read.status, 200);
    EXPECT_EQ(read.body.at("progress"), merged);
    EXPECT_EQ(read.body.at("revision"), 2);
    EXPECT_EQ(read.body.at("profile").at("korvelLinked"), true);
}

TEST_P(ApiProgressTest, AnUploadThatAddsNothingKeepsTheRevision)
{
    ApiClient api = Client();
    const std::string token = api.Register("khong-doi").at("token");
    // Uploads the scores for levels 1, 2 and so on, and returns the revision the server reports
    // afterwards.
    const auto upload = [&](const std::vector<double>& scores) {
        const ApiResponse reply = api.Put("/progress", {{"progress", ProgressRecords::Completed(scores)}}, token);
        EXPECT_EQ(reply.status, 200) << reply.text;
        return reply.body.at("revision").get<int>();
    };
    EXPECT_EQ(upload({1.0, 0.5}), 1);
    EXPECT_EQ(upload({1.0, 0.5}), 1) << "the same record again";
    EXPECT_EQ(upload({0.5}), 1) << "less than the cloud holds";
    // Level 2 goes from 0.5 to 1.0, the first real gain since the first upload, so the revision
    // moves from 1 to 2.
    EXPECT_EQ(upload({1.0, 1.0}), 2);
    EXPECT_EQ(api.Get("/progress", token).body.at("revision"), 2);
}

TEST_P(ApiProgressTest, UploadsInAnyOrderAndWithMissingLevelsAreNormalised)
{
    ApiClient api = Client();
    const std::string token = api.Register("phuong").at("token");
    // Level 2 comes before level 1, and level 1 is completed with a score of 0. The record is
    // still valid, because the rule against skipped levels looks at completion and not at the
    // score or the order.
    const json shuffled = {{"levels",
        json::array({{{"levelNumber", 2}, {"score", 0.5}, {"completed", true}},
            {{"levelNumber", 1}, {"score", 0}, {"completed", true}}})}};
    const ApiResponse reply = api.Put("/progress", {{"progress", shuffled}}, token);
    ASSERT_EQ(reply.status, 200) << reply.text;
    const json& levels = reply.body.at("progress").at("levels");
    ASSERT_EQ(levels.size(), 60u);
    // nlohmann compares integers and floating-point numbers by value, so the 0 that was sent
    // equals the 0.0 expected here.
    EXPECT_EQ(levels[0], json({{"levelNumber", 1}, {"score", 0.0}, {"completed", true}}));
    EXPECT_EQ(levels[1].at("score"), 0.5);
    EXPECT_EQ(levels[59], json({{"levelNumber", 60}, {"score", 0.0}, {"completed", false}}));
}

// Each upload puts its score on a level of its own; an upload merged into a stale copy would
// leave that level's score at 0.
TEST_P(ApiProgressTest, ConcurrentUploadsFromTwoSessionsLoseNothing)
{
    // Two sessions of 20 uploads use levels 1 to 40, which stays inside the 60 levels of a record.
    constexpr int UploadsPerSession = 20;
    ApiClient setup = Client();
    const std::string tokenA = setup.Register("song-song").at("token");
    // A second login to the same account, so both threads write to one record through different
    // sessions.
    const std::string tokenB =
        setup.Post("/auth/korvel", {{"identifier", "song-song"}, {"password", "correct horse"}}).body.at("token");

    const auto upload = [&](const std::string& token, int firstLevel, double score) {
        // Each thread has its own client, so no connection state is shared between them.
        ApiClient api = Client();
        for (int i = 0; i < UploadsPerSession; ++i) {
            const int level = firstLevel + i;
            const ApiResponse reply =
                api.Put("/progress", {{"progress", ProgressRecords::CompletedWithOneScore(level, level, score)}}, token);
            EXPECT_EQ(reply.status, 200) << reply.text;
        }
    };
    std::thread a(upload, tokenA, 1, 0.5);
    std::thread b(upload, tokenB, UploadsPerSession + 1, 1.0);
    // Both threads must have ended before the read below, or it could see a record that is still
    // growing.
    a.join();
    b.join();

    const ApiResponse read = setup.Get("/progress", tokenA);
    ASSERT_EQ(read.status, 200);
    // Each upload brings one new score, so each must raise the revision once: 2 * 20 = 40. A merge
    // that was lost or overwritten would leave a lower number or a score of 0.
    EXPECT_EQ(read.body.at("revision"), 2 * UploadsPerSession);
    const json& progress = read.body.at("progress");
    EXPECT_EQ(ProgressRecords::CompletedCount(progress), 2 * UploadsPerSession);
    // Levels 1 to 20 carry the first session's 0.5 and levels 21 to 40 the second session's 1.0.
    for (int level = 1; level <= 2 * UploadsPerSession; ++level)
        EXPECT_EQ(ProgressRecords::Score(progress, level), level <= UploadsPerSession ? 0.5 : 1.0) << "level " << level;
}

INSTANTIATE_FOR_EVERY_BACKEND(ApiProgressTest);

}  // namespace
}  // namespace Korvel::AccountServer::Testing
