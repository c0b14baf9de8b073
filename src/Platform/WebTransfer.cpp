/*
 * Connects requests to the HTTPS module's transport. A started exchange is kept in its request as
 * an opaque pointer, and Advance uses that pointer to find the request of each ended exchange.
 * Complete and Fail lead back into Release, which takes the request off the poller and frees the
 * exchange.
 */
#include "Platform/WebTransfer.h"

#include "Platform/HttpsModule.h"
#include "Platform/WebRequest.h"
#include "Platform/WebRequestPoller.h"

#include <utility>

namespace Platform {

void WebTransfer::Start(WebRequest& request)
{
    HttpsTransport* transport = HttpsModule::Transport();
    if (!transport) {
        request.Fail(std::string("HTTPS is unavailable: ") + HttpsTransport::moduleFile + " does not load");
        return;
    }
    // The callback holds a reference to the request, so the request must stay alive until its
    // exchange is released; its destructor sees to that.
    void* exchange = transport->Start({request.method_, request.url_, request.headers_, request.body_, request.hasBody_,
                                       WebRequest::extraCaFile(),
                                       [&request](const char* data, size_t size) { return request.Append(data, size); }});
    if (!exchange) {
        request.Fail("could not create the transfer");
        return;
    }
    request.transfer_ = exchange;
    WebRequestPoller::Add(request);
}

void WebTransfer::Advance()
{
    HttpsTransport* transport = HttpsModule::Transport();
    if (!transport)
        return;
    for (const HttpsTransport::Ended& ended : transport->Advance()) {
        WebRequest* request = WebRequestPoller::Owner(ended.exchange);
        if (!request)
            continue;
        if (ended.completed)
            request->Complete(ended.status);
        else
            request->Fail(ended.error);
    }
}

void WebTransfer::Release(WebRequest& request)
{
    // Clearing the pointer makes a second call harmless: the destructor calls this again after
    // Complete or Fail has released the exchange.
    void* exchange = std::exchange(request.transfer_, nullptr);
    if (!exchange)
        return;
    WebRequestPoller::Remove(request);
    HttpsModule::Transport()->Release(exchange);
}

}  // namespace Platform
