/*
 * Checks that a module which cannot be opened gives null on every request but logs a single error
 * naming its file.
 */
#include "Engine/Core/LoadableModule.h"
#include "Engine/Core/LogCapture.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace {

// An empty type is enough, since no module here ever delivers one.
struct Part {};

TEST(LoadableModule, AModuleThatDoesNotOpenGivesNothingAndOneErrorNamingIt)
{
    const std::vector<std::pair<std::string, std::string>> modules{
        {"libwordconnect-missing.so", "wordconnect_missing"},  // no such file
        {"libc.so.6", "wordconnect_missing"},                  // a library without the entry point
    };
    for (const auto& [file, entry] : modules) {
        SCOPED_TRACE(file);
        // A fresh capture for each case keeps the counts apart.
        Engine::LogCapture log;
        Engine::LoadableModule module(file, entry);
        EXPECT_EQ(module.Open<Part>(), nullptr);
        EXPECT_EQ(module.Open<Part>(), nullptr);
        // Two failed calls share one entry; the assertion also guards the indexing below.
        ASSERT_EQ(log.Entries().size(), 1u);
        EXPECT_EQ(log.Entries()[0].level, Engine::LogLevel::Error);
        EXPECT_NE(log.Entries()[0].message.find(file), std::string::npos) << log.Entries()[0].message;
    }
}

}  // namespace
