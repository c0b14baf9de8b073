/*
 * Builds the full message once for what() and keeps its parts for shorter reports.
 */
#include "WordConnect/Runtime/Scripts/AssetFiles/AssetError.h"

namespace Vyn::WordConnect {
namespace {

std::string Describe(const std::string& file, const std::string& field, const std::string& problem)
{
    return field.empty() ? file + ": " + problem : file + ": " + field + ": " + problem;
}

}  // namespace

// The base class is initialised first, so Describe reads the three strings before they are moved
// into the members.
AssetError::AssetError(std::string file, std::string field, std::string problem)
    : std::runtime_error(Describe(file, field, problem)),
      file_(std::move(file)),
      field_(std::move(field)),
      problem_(std::move(problem))
{
}

std::string AssetError::SeenFrom(const std::string& levelFile) const
{
    // Names are compared as plain text, so two spellings of one path count as different files.
    if (file_ != levelFile)
        return what();
    return field_.empty() ? problem_ : field_ + ": " + problem_;
}

}  // namespace Vyn::WordConnect
