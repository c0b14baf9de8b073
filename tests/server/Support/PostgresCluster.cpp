/*
 * Creates a PostgreSQL cluster in a temporary folder and controls it through shell commands. The
 * constructor runs initdb, starts the server and then creates the database, an order in which each
 * step needs the one before. Commands go through Run, which throws when one fails. Stop, Start and
 * Restart keep the data folder and port, so Url stays valid across them.
 */
#include "server/Support/PostgresCluster.h"

#include <netinet/in.h>
#include <pwd.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <stdexcept>

namespace Korvel::AccountServer::Testing {
namespace {

int FreePort()
{
    const int probe = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof(address);
    // The port is still 0 here, which asks the system to pick a free one; getsockname then writes
    // it to `address` in network byte order.
    bind(probe, reinterpret_cast<sockaddr*>(&address), sizeof(address));
    getsockname(probe, reinterpret_cast<sockaddr*>(&address), &length);
    close(probe);
    return ntohs(address.sin_port);
}

// Makes the text one literal word for the shell. It must hold no single quote, which would end the
// quoting.
std::string Quoted(const std::string& text) { return "'" + text + "'"; }

}  // namespace

std::optional<std::string> PostgresCluster::Programs()
{
    const char* configured = std::getenv("WORDCONNECT_PG_BIN");
    // A variable that is set but empty counts as unset.
    const std::string folder = configured && *configured ? configured : "/usr/lib/postgresql/15/bin";
    if (!std::filesystem::exists(std::filesystem::path(folder) / "initdb"))
        return std::nullopt;
    return folder;
}

PostgresCluster::PostgresCluster(const std::string& password) : programs_(Programs().value_or("")), port_(FreePort())
{
    if (programs_.empty())
        throw std::runtime_error("no PostgreSQL programs");
    // As root, Run switches to the postgres user, who must own the folder to create the cluster in
    // it.
    if (getuid() == 0) {
        const passwd* owner = getpwnam("postgres");
        if (!owner || chown(folder_.Path().c_str(), owner->pw_uid, owner->pw_gid) != 0)
            throw std::runtime_error("cannot hand the cluster's folder to the postgres user");
    }
    // The temporary stream closes at the end of this statement, so the password is on file before
    // initdb reads it.
    std::ofstream(folder_ / "password") << password << "\n";
    Run(Program("initdb") + " -D " + Quoted(folder_ / "data") + " -U korvel --auth=scram-sha-256 --pwfile="
        + Quoted(folder_ / "password") + " --encoding=UTF8 --locale=C.UTF-8 >" + Quoted(folder_ / "initdb.log")
        + " 2>&1");
    Start();
    // `env` sets the password because runuser expects a program after `--`, not a shell
    // assignment.
    Run("env PGPASSWORD=" + Quoted(password) + " " + Program("createdb") + " -h 127.0.0.1 -p " + std::to_string(port_)
        + " -U korvel korvel");
}

PostgresCluster::~PostgresCluster()
{
    try {
        // An immediate stop skips the orderly shutdown, which is no loss for data about to be
        // deleted. The exception is caught since it must not leave a destructor.
        Run(Program("pg_ctl") + " -D " + Quoted(folder_ / "data") + " -m immediate -w stop >/dev/null 2>&1");
    } catch (const std::exception&) {
        // Stopped already.
    }
}

std::string PostgresCluster::Url() const { return "postgresql://korvel@127.0.0.1:" + std::to_string(port_) + "/korvel"; }

std::string PostgresCluster::Program(const std::string& name) const { return Quoted(programs_ + "/" + name); }

void PostgresCluster::Run(const std::string& command) const
{
    // As root, `initdb -D x` becomes `runuser -u postgres -- initdb -D x`; redirections are still
    // opened by the outer shell, as root.
    const std::string line = (getuid() == 0 ? "runuser -u postgres -- " : "") + command;
    if (std::system(line.c_str()) != 0)
        throw std::runtime_error("failed: " + line);
}

// A fast stop disconnects clients instead of waiting for them, and -w returns once the server is
// down.
void PostgresCluster::Stop() { Run(Program("pg_ctl") + " -D " + Quoted(folder_ / "data") + " -m fast -w stop >/dev/null"); }

void PostgresCluster::Start()
{
    // The text after -o is one quoted word that pg_ctl passes to the server. -k puts the Unix
    // socket in the cluster's own folder, so the default socket directory need not be writable.
    // Turning fsync off gives up crash durability for speed.
    Run(Program("pg_ctl") + " -D " + Quoted(folder_ / "data") + " -l " + Quoted(folder_ / "server.log") + " -w -o "
        + Quoted("-c listen_addresses=127.0.0.1 -p " + std::to_string(port_) + " -k " + folder_.Path().string() + " -c fsync=off")
        + " start >/dev/null");
}

void PostgresCluster::Restart()
{
    // pg_ctl reuses the options of the last start, so port and socket folder need not be given
    // again.
    Run(Program("pg_ctl") + " -D " + Quoted(folder_ / "data") + " -m fast -w restart >/dev/null");
}

}  // namespace Korvel::AccountServer::Testing
