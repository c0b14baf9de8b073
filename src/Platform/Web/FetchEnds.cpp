#include "Platform/Web/FetchEnds.h"

#include <algorithm>
#include <set>

namespace Platform {
namespace {

// The browser's readyState of an exchange that got its whole reply.
constexpr unsigned short replyDone = 4;

std::vector<FetchEnds::End>& Waiting()
{
    static std::vector<FetchEnds::End> ends;
    return ends;
}

// Transfers whose end was reported; a request freed before that leaves its transfer out of both.
std::set<const emscripten_fetch_t*>& EndedTransfers()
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
    EndedTransfers().erase(fetch);
    // Closing reports an unfinished transfer as failed once more; nobody is left to hear it.
    fetch->__attributes.onerror = nullptr;
    emscripten_fetch_close(fetch);
}

}  // namespace

void FetchEnds::Record(emscripten_fetch_t* fetch)
{
    EndedTransfers().insert(fetch);
    if (Orphans().erase(fetch) != 0) {
        Close(fetch);
        return;
    }
    Waiting().push_back({fetch, fetch->readyState == replyDone ? fetch->status : 0});
}

std::vector<FetchEnds::End> FetchEnds::Take() { return std::exchange(Waiting(), {}); }

void FetchEnds::Free(emscripten_fetch_t* fetch)
{
    auto& waiting = Waiting();
    waiting.erase(std::remove_if(waiting.begin(), waiting.end(), [fetch](const End& end) { return end.fetch == fetch; }),
                  waiting.end());
    if (Ended(fetch))
        Close(fetch);
    else
        Orphans().insert(fetch);
}

bool FetchEnds::Ended(const emscripten_fetch_t* fetch) { return EndedTransfers().count(fetch) != 0; }

}  // namespace Platform
