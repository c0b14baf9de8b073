/*
 * Answers patterns from a tab-separated text file while its stamps still hold, and from the
 * matcher otherwise. The first Find loads the file: Read compares its stamp and environment lines
 * with the system as it is now, and one mismatch drops all that was read. A pattern not yet known
 * goes to the matcher, after which the stamps are taken afresh and the whole file is rewritten.
 * The maps and the loaded flag have no lock, so calls from several threads need one outside.
 */
#include "Render/FontMatchCache.h"

#include "Engine/Core/Log.h"

#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cstdlib>
#include <fstream>
#include <set>
#include <sstream>
#include <system_error>
#include <utility>

namespace Render {
namespace {

// Read wants exactly this first line, so changing the text makes it reject files written before,
// as a change of the line format requires.
constexpr const char* header = "wordconnect font matches 1";
// What fontconfig reads from the environment: its configuration's place and the languages.
constexpr std::array<const char*, 7> environment{"FONTCONFIG_FILE", "FONTCONFIG_PATH", "FONTCONFIG_SYSROOT",
                                                 "FC_LANG", "LC_ALL", "LC_CTYPE", "LANG"};

std::vector<std::string> Fields(const std::string& line)
{
    std::vector<std::string> fields;
    for (size_t start = 0;;) {
        const size_t tab = line.find('\t', start);
        // For the last field `tab` is npos, and substr clips the oversized length to the line's
        // end. A trailing tab yields an empty last field, so a match line with an empty answer
        // still has three fields.
        fields.push_back(line.substr(start, tab - start));
        if (tab == std::string::npos)
            return fields;
        start = tab + 1;
    }
}

// A line holds its fields between tabs; a field with a tab or a line break cannot be kept.
bool Storable(const std::string& text) { return text.find_first_of("\t\n\r") == std::string::npos; }

bool EnvironmentMatches(const std::vector<std::string>& fields)
{
    // Two fields mean the variable was unset when saved, three that it had the value given. A
    // variable set to nothing is saved with an empty third field, and so differs from an unset
    // one.
    const char* value = std::getenv(fields[1].c_str());
    return fields.size() == 2 ? value == nullptr : value != nullptr && fields[2] == value;
}

}  // namespace

FontMatchCache::FontMatchCache(std::filesystem::path file, Matcher matcher)
    : file_(std::move(file)), matcher_(std::move(matcher))
{
}

std::string FontMatchCache::Identity(const std::string& path)
{
    struct stat status {};
    // A path that stat cannot reach has an identity too, so a folder that appears later no longer
    // matches its stamp.
    if (::stat(path.c_str(), &status) != 0)
        return "absent";
    // Every start reads some fifty of these: no stream for each.
    return std::to_string(status.st_dev) + ':' + std::to_string(status.st_ino) + ':' + std::to_string(status.st_size) + ':' +
           std::to_string(status.st_mtim.tv_sec) + '.' + std::to_string(status.st_mtim.tv_nsec) + ':' +
           std::to_string(status.st_ctim.tv_sec) + '.' + std::to_string(status.st_ctim.tv_nsec);
}

std::string FontMatchCache::Find(const std::string& pattern)
{
    Load();
    if (auto found = answers_.find(pattern); found != answers_.end())
        return found->second;
    std::string answer = matcher_.find(pattern);
    // An empty answer is kept as well, so a pattern without a font is not asked again.
    answers_[pattern] = answer;
    if (!file_.empty()) {
        Restamp();
        Save();
    }
    return answer;
}

// Taken after asking, so that the stamps describe the system the answers came from.
void FontMatchCache::Restamp()
{
    stamps_.clear();
    for (const std::string& source : matcher_.sources())
        stamps_[source] = Identity(source);
    for (const auto& [pattern, file] : answers_) {
        if (!file.empty())
            stamps_[file] = Identity(file);
    }
}

void FontMatchCache::Load()
{
    // The flag is set even when the file turns out unusable, so it is read at most once per
    // object.
    if (std::exchange(loaded_, true) || file_.empty())
        return;
    // Read fills the maps as it goes and may stop halfway, so a failure has to empty both.
    if (!Read()) {
        answers_.clear();
        stamps_.clear();
    }
}

// False when the file is missing, damaged, or describes a system that has changed since.
bool FontMatchCache::Read()
{
    std::ifstream in(file_);
    std::string line;
    if (!std::getline(in, line) || line != header)
        return false;
    std::set<std::string> environmentSeen;
    while (std::getline(in, line)) {
        const std::vector<std::string> fields = Fields(line);
        if (fields.size() == 3 && fields[0] == "stamp") {
            if (Identity(fields[1]) != fields[2])
                return false;
            stamps_[fields[1]] = fields[2];
        } else if (fields.size() == 3 && fields[0] == "match") {
            answers_[fields[1]] = fields[2];
        } else if ((fields.size() == 2 || fields.size() == 3) && fields[0] == "env") {
            if (!EnvironmentMatches(fields))
                return false;
            environmentSeen.insert(fields[1]);
        } else {
            return false;
        }
    }
    // The loop also ends on a read error, which only bad() tells from the end of the file. The set
    // counts a repeated variable once, so it cannot make up for a missing one.
    return !in.bad() && environmentSeen.size() == environment.size();
}

void FontMatchCache::Save() const
{
    std::ostringstream text;
    text << header << '\n';
    for (const char* name : environment) {
        const char* value = std::getenv(name);
        // Returning here, before anything is written, leaves an earlier file as it was.
        if (value && !Storable(value))
            return;
        text << "env\t" << name << (value ? std::string("\t") + value : std::string()) << '\n';
    }
    for (const auto& [path, identity] : stamps_) {
        if (!Storable(path))
            return;
        text << "stamp\t" << path << '\t' << identity << '\n';
    }
    for (const auto& [pattern, answer] : answers_) {
        if (!Storable(pattern) || !Storable(answer))
            return;
        text << "match\t" << pattern << '\t' << answer << '\n';
    }
    // A failure to create the folder is not checked here: opening the partial file then fails, and
    // the code ends at the warning below.
    std::error_code error;
    std::filesystem::create_directories(file_.parent_path(), error);
    // Written beside the file and renamed over it, so a reader never sees half of it.
    const std::filesystem::path partial = file_.string() + ".part" + std::to_string(getpid());
    {
        std::ofstream out(partial, std::ios::trunc);
        out << text.str();
        // Flushing first brings out a failed write, such as on a full disk, before the rename
        // could replace the good file.
        if (out.flush()) {
            out.close();
            std::filesystem::rename(partial, file_, error);
            if (!error)
                return;
        }
    }
    // Reached when the write or the rename failed.
    std::filesystem::remove(partial, error);
    static bool warned = false;
    if (!std::exchange(warned, true))
        Engine::Log::Warning("Cannot keep the fonts found in '" + file_.string() + "'; they are looked up anew at each start.");
}

}  // namespace Render
