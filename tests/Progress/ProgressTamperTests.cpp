#include "Progress/Support/ProgressStoreFixture.h"

#include "Engine/Core/LogCapture.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace ProgressTest;

namespace {

// A signed-in player with progress on this device, and a guest slot and a token beside it.
class ProgressTamperTest : public ProgressStoreTest {
protected:
    void SetUp() override
    {
        ProgressStoreTest::SetUp();
        StoreBeforeStart("korvel.profile", accountId);
        StoreBeforeStart("korvel.token", "session token");
        StoreRecordBeforeStart(accountId, Completed({1.0f, 1.0f, 2.0f / 3.0f}));
        StoreRecordBeforeStart("guest", Completed({1.0f / 3.0f}));
        StoreRecordBeforeStart(otherAccountId, Completed({1.0f, 1.0f, 1.0f, 1.0f, 1.0f, 1.0f}));
    }

    // Starts the app on the files as they are and expects the store to find `key` damaged.
    void ExpectQuarantinedOn(const std::string& key, const std::string& trace)
    {
        SCOPED_TRACE(trace);
        Engine::LogCapture quiet;
        Restart();
        ProgressStore::Initialize();
        ProgressStore::ReadProtectedString("korvel.token", "");
        EXPECT_TRUE(ProgressStore::Quarantined());
        const auto& keys = ProgressStore::CorruptedKeys();
        EXPECT_NE(std::find(keys.begin(), keys.end(), key), keys.end());
    }
};

TEST_F(ProgressTamperTest, TheUntouchedStoreIsSound)
{
    ProgressStore::Initialize();
    EXPECT_EQ(ProgressStore::ReadProtectedString("korvel.token", ""), "session token");
    EXPECT_FALSE(ProgressStore::Quarantined());
    EXPECT_EQ(CompletedCount(ProgressStore::Snapshot()), 3);
}

// Every character of the stored profile and token, and characters all along the stored record.
TEST_F(ProgressTamperTest, ChangingAnyCharacterOfAStoredValueQuarantinesTheStore)
{
    struct Target {
        std::string key;
        size_t stride;
    };
    for (const Target& target : {Target{"korvel.profile", 1}, Target{"korvel.token", 1},
                                 Target{ProgressKey(accountId), 29}}) {
        const std::string stored = *RawStored(target.key);
        for (size_t position = 0; position < stored.size(); position += target.stride) {
            OverwriteStored(target.key, PlatformTest::WithByteChanged(stored, position));
            ExpectQuarantinedOn(target.key, target.key + " at " + std::to_string(position));
        }
        OverwriteStored(target.key, stored.substr(0, stored.size() - 1));
        ExpectQuarantinedOn(target.key, target.key + " cut short");
        OverwriteStored(target.key, stored);
    }
}

// A value copied under another key fails there, even a sound progress record of another profile.
TEST_F(ProgressTamperTest, CopyingAStoredValueToAnotherKeyQuarantinesTheStore)
{
    struct Copy {
        std::string from, to;
    };
    for (const Copy& copy : {Copy{ProgressKey(otherAccountId), ProgressKey(accountId)},
                             Copy{"korvel.token", "korvel.profile"},
                             Copy{"korvel.profile", "korvel.token"}}) {
        const std::string original = *RawStored(copy.to);
        OverwriteStored(copy.to, *RawStored(copy.from));
        ExpectQuarantinedOn(copy.to, copy.from + " copied to " + copy.to);
        OverwriteStored(copy.to, original);
    }
}

}  // namespace
