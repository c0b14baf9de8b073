#include "Progress/StoredRecords.h"

#include "Platform/PlayerPrefs.h"
#include "Progress/ProgressStore.h"

namespace Korvel::WordConnect {

std::optional<std::string> StoredRecords::Text(const std::string& key)
{
    try {
        std::string text = ProgressStore::ReadProtectedString(key, "");
        if (!text.empty())
            return text;
        if (Platform::PlayerPrefs::Shared().HasKey(key))  // stored empty, or failed its check just now
            MarkDamaged(key);
    } catch (const Platform::StorageFault::Error&) {
        // the store cannot be read now: a fault of the files, which the store reports itself
    } catch (const std::exception&) {
        MarkDamaged(key);
    }
    return std::nullopt;
}

void StoredRecords::MarkDamaged(const std::string& key) { ProgressStore::MarkStorageCorrupted(key); }

void StoredRecords::WriteText(const std::string& key, const std::string& text)
{
    if (!ProgressStore::Quarantined())
        Platform::PlayerPrefs::Shared().SetString(key, text);
}

void StoredRecords::Delete(const std::string& key)
{
    if (!ProgressStore::Quarantined())
        Platform::PlayerPrefs::Shared().DeleteKey(key);
}

}  // namespace Korvel::WordConnect
