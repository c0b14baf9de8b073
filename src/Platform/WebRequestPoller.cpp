/*
 * Keeps plain pointers to the requests in flight and steps them from one frame hook. WebTransfer
 * adds a request once its transfer has started and removes it on release; since Complete and Fail
 * both release, a finished request leaves the list by itself. Each poll lets ended transfers
 * report first and then fails those past their deadline.
 */
#include "Platform/WebRequestPoller.h"

#include "Engine/Core/Application.h"
#include "Engine/Core/Redraw.h"
#include "Engine/Core/Time.h"
#include "Platform/WebRequest.h"
#include "Platform/WebTransfer.h"

#include <algorithm>
#include <string>
#include <vector>

namespace Platform {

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
    if (!s.hooked) {
        Engine::Application::AddFrameHook(Engine::FramePhase::EarlyUpdate, &WebRequestPoller::Poll);
        // The hook stays installed after the list empties, so this flag keeps a later request from
        // adding a second one.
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

WebRequest* WebRequestPoller::Owner(const void* transfer)
{
    const auto& active = state().active;
    const auto owner = std::find_if(active.begin(), active.end(),
        [transfer](const WebRequest* request) { return request->transfer_ == transfer; });
    return owner == active.end() ? nullptr : *owner;
}

void WebRequestPoller::Poll()
{
    if (state().active.empty())
        return;
    WebTransfer::Advance();
    // Runs after Advance, so a reply that is ready in the very frame its deadline passes still
    // counts.
    ExpireLateTransfers();
    // A reply can come at any moment: the next frame looks for it.
    if (!state().active.empty())
        Engine::Redraw::Request();
}

void WebRequestPoller::ExpireLateTransfers()
{
    const double now = Engine::Time::realtimeSinceStartup();
    // Fail ends in Remove, which erases from the active list; gathering the late requests first
    // keeps that from happening inside the loop over it.
    std::vector<WebRequest*> late;
    for (WebRequest* request : state().active) {
        if (now >= request->deadline_)
            late.push_back(request);
    }
    for (WebRequest* request : late)
        request->Fail("timed out after " + std::to_string(static_cast<int>(WebRequest::timeoutSeconds)) + " seconds");
}

}  // namespace Platform
