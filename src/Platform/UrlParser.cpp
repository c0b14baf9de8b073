/*
 * The question goes to the HTTPS module's transport; without a transport every address is refused.
 */
#include "Platform/UrlParser.h"

#include "Platform/HttpsModule.h"

namespace Platform {

bool UrlParser::IsHttpsWithHost(std::string_view url)
{
    HttpsTransport* transport = HttpsModule::Transport();
    return transport && transport->IsHttpsWithHost(url);
}

}  // namespace Platform
