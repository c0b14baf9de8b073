#pragma once

#include "Platform/HttpsTransport.h"

namespace Platform {

// The HTTPS module of the desktop build, opened when first asked for.
class HttpsModule {
public:
    HttpsModule() = delete;

    // Null when the module does not load (logged once).
    static HttpsTransport* Transport();
};

}  // namespace Platform
