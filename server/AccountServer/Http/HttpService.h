#pragma once

#include "AccountServer/Http/HttpRequest.h"
#include "AccountServer/Http/HttpResponse.h"

#include <boost/asio/awaitable.hpp>

#include <functional>

namespace Korvel::AccountServer {

// What answers the requests a connection reads.
class HttpService {
public:
    // Takes a request's reply as soon as it is made, on the thread that made it, so the reply can
    // go out from there without first waking the connection's event loop.
    using Delivery = std::function<void(const HttpResponse&)>;

    virtual ~HttpService() = default;

    // Answers the request by calling `deliver` once; returns after that.
    virtual boost::asio::awaitable<void> Serve(HttpRequest request, Delivery deliver) = 0;
    // The reply to a request the connection refuses itself: 400 unreadable, 413 body too large,
    // 431 headers too large, 503 too many connections. `request` holds what was read of it.
    virtual HttpResponse Refuse(const HttpRequest& request, int status) = 0;
};

}  // namespace Korvel::AccountServer
