/*
 * Checks what is kept per profile beside the progress record: levels left unfinished and tutorial
 * steps already shown. Each test initializes ProgressStore, writes through SuspendedLevels or
 * TutorialProgress, then restarts so that later reads depend on storage. Both helpers act on the
 * profile that is active, so the tests move between the guest and accountId to show that neither
 * sees the other's entries.
 */
#include "Engine/Core/LogCapture.h"
#include "Progress/Support/ProgressStoreFixture.h"
#include "Progress/SuspendedLevels.h"
#include "Progress/TutorialProgress.h"

namespace ProgressTest {
namespace {

using Korvel::WordConnect::SuspendedLevels;
using Korvel::WordConnect::TutorialProgress;

// A level left unfinished is kept under its own key, per profile, across a restart, and never in
// the progress record.
TEST_F(ProgressStoreTest, ALevelLeftUnfinishedIsKeptPerProfileBesideTheProgressRecord)
{
    ProgressStore::Initialize();
    // Taken before the save for the comparison after the restart; the default "" lets both sides
    // match even if no record is stored yet.
    const std::string progressBefore = Prefs().GetString(ProgressKey("guest"), "");
    ASSERT_TRUE(SuspendedLevels::Save(3, "{\"record\":3}"));
    Restart();
    ProgressStore::Initialize();
    EXPECT_TRUE(SuspendedLevels::Has(3));
    EXPECT_FALSE(SuspendedLevels::Has(4));
    EXPECT_EQ(SuspendedLevels::Read(3), "{\"record\":3}");
    // The key joins level number and profile id, so level 3 of the guest ends in "3.guest".
    EXPECT_TRUE(Prefs().HasKey("korvel.resume.3.guest"));
    EXPECT_EQ(Prefs().GetString(ProgressKey("guest"), ""), progressBefore) << "the progress record keeps its format";

    ProgressStore::SelectProfile(accountId, ProgressData{}, false);
    EXPECT_FALSE(SuspendedLevels::Has(3)) << "another profile's level";
    ProgressStore::UseGuest();
    SuspendedLevels::Clear(3);
    EXPECT_FALSE(SuspendedLevels::Read(3));
    Restart();
    EXPECT_FALSE(SuspendedLevels::Has(3));
}

// While damaged entries wait for a recovery nothing is written; a record that fails its check
// reads as none and is marked like any other damaged value.
TEST_F(ProgressStoreTest, AQuarantinedStoreKeepsNoUnfinishedLevel)
{
    ProgressStore::Initialize();
    ASSERT_TRUE(SuspendedLevels::Save(1, "{}"));
    // Replaces the stored value beneath the store's own sealing, so the entry exists but cannot
    // pass its check.
    OverwriteStored("korvel.resume.1.guest", "not sealed");
    ProgressStore::Initialize();
    EXPECT_FALSE(SuspendedLevels::Read(1));
    EXPECT_TRUE(ProgressStore::Quarantined());
    EXPECT_EQ(ProgressStore::CorruptedKeys().back(), "korvel.resume.1.guest");
    Engine::LogCapture log;
    EXPECT_FALSE(SuspendedLevels::Save(2, "{}"));
    EXPECT_TRUE(log.Contains("quarantine"));
    // Restarting shows that the refused save was not merely held back and written later.
    Restart();
    EXPECT_FALSE(SuspendedLevels::Has(2));
}

TEST_F(ProgressStoreTest, EachTutorialStepShowsOncePerProfileUntilReset)
{
    ProgressStore::Initialize();
    EXPECT_FALSE(TutorialProgress::Seen(TutorialProgress::HandStep));
    TutorialProgress::MarkSeen(TutorialProgress::HandStep);
    TutorialProgress::MarkSeen("letterHint");
    Restart();
    ProgressStore::Initialize();
    EXPECT_TRUE(TutorialProgress::Seen(TutorialProgress::HandStep));
    EXPECT_TRUE(TutorialProgress::Seen("letterHint"));
    // A step never marked stays unseen, so marks are held per step name.
    EXPECT_FALSE(TutorialProgress::Seen("wordHint"));

    ProgressStore::SelectProfile(accountId, ProgressData{}, false);
    EXPECT_FALSE(TutorialProgress::Seen(TutorialProgress::HandStep)) << "a new profile sees it again";
    ProgressStore::UseGuest();
    TutorialProgress::Reset();
    EXPECT_FALSE(TutorialProgress::Seen(TutorialProgress::HandStep));
    EXPECT_FALSE(TutorialProgress::Seen("letterHint"));
}

}  // namespace
}  // namespace ProgressTest
