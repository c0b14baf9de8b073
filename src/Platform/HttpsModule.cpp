/*
 * Keeps one LoadableModule for the whole process, created on the first call, and fetches the
 * transport through it.
 */
#include "Platform/HttpsModule.h"

#include "Engine/Core/LoadableModule.h"

namespace Platform {

HttpsTransport* HttpsModule::Transport()
{
    static Engine::LoadableModule module(HttpsTransport::moduleFile, HttpsTransport::entryPoint);
    return module.Open<HttpsTransport>();
}

}  // namespace Platform
