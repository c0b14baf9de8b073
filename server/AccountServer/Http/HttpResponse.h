#pragma once

#include "AccountServer/Http/HttpHeaders.h"

#include <string>
#include <string_view>

namespace Korvel::AccountServer {

// One reply as the handlers write it; the connection adds the framing headers.
struct HttpResponse {
    int status = 200;
    HttpHeaders headers;
    std::string body;

    void SetHeader(std::string_view name, std::string value) { headers.Set(name, std::move(value)); }
    void AddHeader(std::string name, std::string value) { headers.Add(std::move(name), std::move(value)); }
    void SetContent(std::string content, std::string_view contentType);

    // The reply as HTTP/1.1 bytes. `withBody` false for HEAD (the length stays that of the body);
    // `close` announces that the connection ends after it.
    std::string Serialize(bool withBody, bool close) const;
};

}  // namespace Korvel::AccountServer
