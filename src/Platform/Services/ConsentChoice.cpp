/*
 * Keeps the advertising consent as a JSON file in the given folder and accepts only the two known
 * texts when loading; unparsable JSON or another text gives a warning and no choice.
 */
#include "Platform/Services/ConsentChoice.h"

#include "Engine/Core/Log.h"
#include "Platform/FileSystem.h"
#include "Platform/Services/JsonFile.h"

namespace Platform::Services {

std::optional<ConsentChoice> ConsentChoice::Load(const std::filesystem::path& folder)
{
    try {
        const std::optional<ConsentChoice> choice = JsonFile::Read<ConsentChoice>(folder / fileName);
        // An absent choice is returned without the warning; a text such as "Granted" matches
        // neither and falls through to it.
        if (!choice || choice->consent == granted || choice->consent == denied)
            return choice;
    } catch (const Json::Error&) {
    }
    Engine::Log::Warning("Mobile ads: the stored consent choice is unreadable; the consent form will ask again.");
    return std::nullopt;
}

void ConsentChoice::Save(const std::filesystem::path& folder) const
{
    FileSystem::CreateDirectory(folder);
    FileSystem::WriteAllTextWithBom(folder / fileName, Json::ToJson(*this));
}

}  // namespace Platform::Services
