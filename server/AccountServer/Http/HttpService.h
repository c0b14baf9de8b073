#pragma once

#include "AccountServer/Http/HttpRequest.h"
#include "AccountServer/Http/HttpResponse.h"

#include <boost/asio/awaitable.hpp>

namespace Korvel::AccountServer {

// What answers the requests a connection reads.
class HttpService {
public:
    virtual ~HttpService() = default;

    virtual boost::asio::awaitable<HttpResponse> Serve(HttpRequest request) = 0;
    // The reply to a request the connection refuses itself: 400 unreadable, 413 body too large,
    // 431 headers too large, 503 too many connections. `request` holds what was read of it.
    virtual HttpResponse Refuse(const HttpRequest& request, int status) = 0;
};

}  // namespace Korvel::AccountServer
