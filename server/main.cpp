/*
 * Hands the arguments to CommandLine::Run and exits with its result.
 */
#include "AccountServer/App/CommandLine.h"

int main(int argc, char** argv)
{
    return Korvel::AccountServer::CommandLine::Run(argc, argv);
}
