/*
 * Runs one check over a table of addresses: the text must be a complete https address with a host.
 * The scheme may be in capitals, while blanks, line breaks, an empty host and a port above 65535
 * are refused.
 */
#include "Platform/HttpsUrl.h"

#include <gtest/gtest.h>

#include <ostream>

namespace {

struct AddressCase {
    const char* url;
    bool absoluteHttps;
};

// GoogleTest finds this by argument type and uses it to show a case as its address rather than as
// raw bytes.
void PrintTo(const AddressCase& c, std::ostream* out) { *out << '"' << c.url << '"'; }

class HttpsUrlTest : public ::testing::TestWithParam<AddressCase> {};

TEST_P(HttpsUrlTest, OnlyAbsoluteHttpsAddressesPass)
{
    EXPECT_EQ(Platform::HttpsUrl::IsAbsoluteHttps(GetParam().url), GetParam().absoluteHttps) << GetParam().url;
}

INSTANTIATE_TEST_SUITE_P(Addresses, HttpsUrlTest,
    ::testing::Values(AddressCase{"https://korvel.example/api/word-connect", true},
        AddressCase{"https://127.0.0.1:8443/", true}, AddressCase{"HTTPS://korvel.example", true},
        AddressCase{"http://korvel.example/", false}, AddressCase{"https://", false},
        AddressCase{"https:///path", false}, AddressCase{"/api/word-connect", false},
        AddressCase{"korvel.example/api", false}, AddressCase{"", false},
        AddressCase{"https://korvel.example/a b", false}, AddressCase{"https://korvel.example/\n", false},
        AddressCase{"https://korvel.example:99999/", false}, AddressCase{"file:///etc/passwd", false},
        AddressCase{"javascript:alert(1)", false}));

}  // namespace
