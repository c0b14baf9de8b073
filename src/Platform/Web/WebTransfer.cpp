#include "Platform/WebTransfer.h"

#include "Platform/WebRequest.h"
#include "Platform/WebRequestPoller.h"

#include <emscripten/fetch.h>

#include <algorithm>
#include <cstring>
#include <set>
#include <utility>
#include <vector>

namespace Platform {
namespace {

// The browser reports the end of a transfer from its event loop, between frames; the ends wait
// here until the next frame hands them to their requests, as libcurl's messages do on the desktop.
struct End {
    emscripten_fetch_t* fetch;
    int status;  // of a whole reply; 0 when none came (network, TLS, timeout)
};

// The browser's readyState of an exchange that got its whole reply.
constexpr unsigned short replyDone = 4;

std::vector<End>& Waiting()
{
    static std::vector<End> ends;
    return ends;
}

// Transfers whose end was reported, and those whose request went while they were in flight: the
// browser writes into a transfer until it ends, so an orphan is freed only then.
std::set<const emscripten_fetch_t*>& Ended()
{
    static std::set<const emscripten_fetch_t*> ended;
    return ended;
}

std::set<emscripten_fetch_t*>& Orphans()
{
    static std::set<emscripten_fetch_t*> orphans;
    return orphans;
}

void Close(emscripten_fetch_t* fetch)
{
    Ended().erase(fetch);
    // Closing reports an unfinished transfer as failed once more; nobody is left to hear it.
    fetch->__attributes.onerror = nullptr;
    emscripten_fetch_close(fetch);
}

// The success and the error callback of every transfer.
void RecordEnd(emscripten_fetch_t* fetch)
{
    Ended().insert(fetch);
    if (Orphans().erase(fetch) != 0) {
        Close(fetch);
        return;
    }
    Waiting().push_back({fetch, fetch->readyState == replyDone ? fetch->status : 0});
}

}  // namespace

// The poller also expires requests by the engine's clock; the browser's own timeout, the same,
// ends a transfer whose request went first.
void WebTransfer::Start(WebRequest& request)
{
    emscripten_fetch_attr_t attributes;
    emscripten_fetch_attr_init(&attributes);
    std::strncpy(attributes.requestMethod, request.method_.c_str(), sizeof attributes.requestMethod - 1);
    attributes.attributes = EMSCRIPTEN_FETCH_LOAD_TO_MEMORY;
    attributes.timeoutMSecs = static_cast<unsigned long>(WebRequest::timeoutSeconds * 1000.0);
    attributes.onsuccess = &RecordEnd;
    attributes.onerror = &RecordEnd;
    std::vector<const char*> headers;
    for (const auto& [name, value] : request.headers_) {
        headers.push_back(name.c_str());
        headers.push_back(value.c_str());
    }
    headers.push_back(nullptr);
    attributes.requestHeaders = headers.data();
    if (request.hasBody_ || request.method_ != "GET") {
        attributes.requestData = request.body_.data();
        attributes.requestDataSize = request.body_.size();
    }
    emscripten_fetch_t* fetch = emscripten_fetch(&attributes, request.url_.c_str());
    if (!fetch) {
        request.Fail("the browser did not start the request");
        return;
    }
    request.transfer_ = fetch;
    WebRequestPoller::Add(request);
}

void WebTransfer::Advance()
{
    for (const End& end : std::exchange(Waiting(), {})) {
        if (WebRequest* request = WebRequestPoller::Owner(end.fetch)) {
            if (end.status == 0) {
                request->Fail("no reply from the server");
                continue;
            }
            request->text_.assign(end.fetch->data, static_cast<size_t>(end.fetch->numBytes));
            request->Complete(end.status);
        }
    }
}

void WebTransfer::Release(WebRequest& request)
{
    auto* fetch = static_cast<emscripten_fetch_t*>(std::exchange(request.transfer_, nullptr));
    if (!fetch)
        return;
    WebRequestPoller::Remove(request);
    auto& waiting = Waiting();
    waiting.erase(std::remove_if(waiting.begin(), waiting.end(), [fetch](const End& end) { return end.fetch == fetch; }),
                  waiting.end());
    if (Ended().count(fetch) != 0)
        Close(fetch);
    else
        Orphans().insert(fetch);
}

}  // namespace Platform
