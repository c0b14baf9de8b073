#pragma once

#include <filesystem>

namespace Korvel::AccountServer::Testing {

// A throw-away self-signed certificate for 127.0.0.1 and localhost, written as PEM files. Test
// clients trust exactly this certificate.
class TestCertificate {
public:
    explicit TestCertificate(const std::filesystem::path& directory);

    const std::filesystem::path& CertificateFile() const { return certificate_; }
    const std::filesystem::path& KeyFile() const { return key_; }

private:
    std::filesystem::path certificate_;
    std::filesystem::path key_;
};

}  // namespace Korvel::AccountServer::Testing
