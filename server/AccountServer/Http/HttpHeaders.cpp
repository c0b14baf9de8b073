/*
 * Keeps the fields in a vector and searches it from the front, comparing names through SameName.
 * Add allows duplicates, of which Get returns the first and All the whole list.
 */
#include "AccountServer/Http/HttpHeaders.h"

#include <algorithm>

namespace Korvel::AccountServer {

bool HttpHeaders::SameName(std::string_view a, std::string_view b)
{
    // Folds ASCII letters only, whatever the locale; other bytes must match exactly.
    const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
    // The size test comes first because std::equal would otherwise read past the end of a shorter
    // b.
    return a.size() == b.size()
        && std::equal(a.begin(), a.end(), b.begin(), [&](char x, char y) { return lower(x) == lower(y); });
}

std::string HttpHeaders::Get(std::string_view name) const
{
    for (const auto& [field, value] : fields_)
        if (SameName(field, name))
            return value;
    return {};
}

// Tells a field with an empty value from an absent one, which Get cannot.
bool HttpHeaders::Has(std::string_view name) const
{
    return std::any_of(fields_.begin(), fields_.end(), [&](const Field& field) { return SameName(field.first, name); });
}

std::vector<std::string> HttpHeaders::All(std::string_view name) const
{
    std::vector<std::string> values;
    for (const auto& [field, value] : fields_)
        if (SameName(field, name))
            values.push_back(value);
    return values;
}

void HttpHeaders::Add(std::string name, std::string value) { fields_.emplace_back(std::move(name), std::move(value)); }

void HttpHeaders::Set(std::string_view name, std::string value)
{
    // The new field goes to the end, not to the place of the old one.
    std::erase_if(fields_, [&](const Field& field) { return SameName(field.first, name); });
    fields_.emplace_back(std::string(name), std::move(value));
}

}  // namespace Korvel::AccountServer
