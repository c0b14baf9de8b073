#pragma once

#include "Support/TempFolder.h"

#include <optional>
#include <string>

namespace Korvel::AccountServer::Testing {

// A PostgreSQL cluster of one test's own on 127.0.0.1 (a free port), with password
// authentication for its one role "korvel" and one database "korvel", so the test can restart
// or stop it without touching the cluster other tests share. Removed when destroyed.
class PostgresCluster {
public:
    // The folder of initdb and pg_ctl (WORDCONNECT_PG_BIN, else PostgreSQL 15's); none when absent.
    static std::optional<std::string> Programs();

    explicit PostgresCluster(const std::string& password);
    ~PostgresCluster();
    PostgresCluster(const PostgresCluster&) = delete;
    PostgresCluster& operator=(const PostgresCluster&) = delete;

    // The database's address, without the password.
    std::string Url() const;
    void Stop();
    void Start();
    void Restart();

private:
    std::string Program(const std::string& name) const;
    // Runs a command as the cluster's owner (PostgreSQL refuses to run as root).
    void Run(const std::string& command) const;

    std::string programs_;
    TestSupport::TempFolder folder_;
    int port_ = 0;
};

}  // namespace Korvel::AccountServer::Testing
