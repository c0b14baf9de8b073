/*
 * Requests in flight are listed here and brought to their end by Poll, once a frame in
 * EarlyUpdate. Finished transfers are handed over before late ones are expired, so a reply already
 * reported wins over a deadline passed in the same frame. The list holds plain pointers, so a
 * request must be removed before it is destroyed. Complete and Fail both remove their request from
 * the list, which is why neither is called while the list is being walked.
 */
#include "Platform/WebRequestPoller.h"

#include "Engine/Core/Application.h"
#include "Engine/Core/Time.h"
#include "Platform/Web/FetchEnds.h"
#include "Platform/WebRequest.h"

#include <algorithm>
#include <vector>

namespace Platform {

// The browser moves the data; each frame hands over the ends it reported and expires late requests.
struct WebRequestPoller::State {
    std::vector<WebRequest*> active;
    bool hooked = false;
};

WebRequestPoller::State& WebRequestPoller::state()
{
    static State s;
    return s;
}

void WebRequestPoller::Add(WebRequest& request)
{
    State& s = state();
    // The hook is added with the first request and stays, so later requests must not add it again.
    if (!s.hooked) {
        Engine::Application::AddFrameHook(Engine::FramePhase::EarlyUpdate, &WebRequestPoller::Poll);
        s.hooked = true;
    }
    s.active.push_back(&request);
}

void WebRequestPoller::Remove(WebRequest& request)
{
    State& s = state();
    s.active.erase(std::remove(s.active.begin(), s.active.end(), &request), s.active.end());
}

size_t WebRequestPoller::ActiveCount() { return state().active.size(); }

void WebRequestPoller::Poll()
{
    CompleteFinishedTransfers();
    if (!state().active.empty())
        ExpireLateTransfers();
}

void WebRequestPoller::CompleteFinishedTransfers()
{
    for (const FetchEnds::End& end : FetchEnds::Take()) {
        // Searched afresh for each end, because Complete changes the list and leaves earlier
        // iterators invalid. An end whose request is no longer listed is skipped.
        const auto& active = state().active;
        const auto owner = std::find_if(active.begin(), active.end(),
            [&end](const WebRequest* request) { return request->easy_ == end.fetch; });
        if (owner != active.end())
            (*owner)->Complete(end.status);
    }
}

void WebRequestPoller::ExpireLateTransfers()
{
    const double now = Engine::Time::realtimeSinceStartup();
    // Late requests are gathered first, since Fail erases from the active list and would upset the
    // loop over it.
    std::vector<WebRequest*> late;
    for (WebRequest* request : state().active) {
        if (now >= request->deadline_)
            late.push_back(request);
    }
    for (WebRequest* request : late)
        request->Fail("timed out after " + std::to_string(static_cast<int>(WebRequest::timeoutSeconds)) + " seconds");
}

}  // namespace Platform
