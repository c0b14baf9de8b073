#include "Platform/WebRequestPoller.h"

#include "Engine/Core/Application.h"
#include "Engine/Core/Redraw.h"
#include "Engine/Core/Time.h"
#include "Platform/WebRequest.h"

#include <curl/curl.h>

#include <algorithm>
#include <utility>

namespace Platform {

struct WebRequestPoller::State {
    CURLM* multi = nullptr;
    std::vector<WebRequest*> active;
    bool hooked = false;

    State()
    {
        curl_global_init(CURL_GLOBAL_DEFAULT);
        multi = curl_multi_init();
    }
    ~State()
    {
        curl_multi_cleanup(multi);
        curl_global_cleanup();
    }
};

WebRequestPoller::State& WebRequestPoller::state()
{
    static State s;
    return s;
}

void WebRequestPoller::Add(WebRequest& request)
{
    State& s = state();
    if (!s.hooked) {
        Engine::Application::AddFrameHook(Engine::FramePhase::EarlyUpdate, &WebRequestPoller::Poll);
        s.hooked = true;
    }
    curl_multi_add_handle(s.multi, static_cast<CURL*>(request.easy_));
    s.active.push_back(&request);
}

void WebRequestPoller::Remove(WebRequest& request)
{
    State& s = state();
    curl_multi_remove_handle(s.multi, static_cast<CURL*>(request.easy_));
    s.active.erase(std::remove(s.active.begin(), s.active.end(), &request), s.active.end());
}

size_t WebRequestPoller::ActiveCount() { return state().active.size(); }

void WebRequestPoller::Poll()
{
    State& s = state();
    if (s.active.empty())
        return;
    int running = 0;
    curl_multi_perform(s.multi, &running);
    CompleteFinishedTransfers();
    ExpireLateTransfers();
    // A reply can come at any moment: the next frame looks for it.
    if (!s.active.empty())
        Engine::Redraw::Request();
}

void WebRequestPoller::CompleteFinishedTransfers()
{
    // A message is read out before its transfer is removed, which invalidates it.
    std::vector<std::pair<WebRequest*, CURLcode>> finished;
    int left = 0;
    while (CURLMsg* message = curl_multi_info_read(state().multi, &left)) {
        if (message->msg != CURLMSG_DONE)
            continue;
        char* owner = nullptr;
        curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &owner);
        finished.emplace_back(reinterpret_cast<WebRequest*>(owner), message->data.result);
    }
    for (const auto& [request, code] : finished)
        request->Complete(code);
}

void WebRequestPoller::ExpireLateTransfers()
{
    const double now = Engine::Time::realtimeSinceStartup();
    std::vector<WebRequest*> late;
    for (WebRequest* request : state().active) {
        if (now >= request->deadline_)
            late.push_back(request);
    }
    for (WebRequest* request : late)
        request->Fail("timed out after " + std::to_string(static_cast<int>(WebRequest::timeoutSeconds)) + " seconds");
}

}  // namespace Platform
