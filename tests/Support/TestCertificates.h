#pragma once

#include <string>

namespace TestSupport {

// A throw-away certificate authority and a server certificate it signed for 127.0.0.1 and
// localhost, written as PEM files into a folder.
struct TestCertificates {
    std::string caFile;
    std::string certificateFile;
    std::string keyFile;

    static TestCertificates Create(const std::string& folder);
};

}  // namespace TestSupport
