#include "Platform/WebTransfer.h"

#include "Platform/WebRequest.h"
#include "Platform/WebRequestPoller.h"

#include <curl/curl.h>

#include <algorithm>
#include <cctype>
#include <utility>
#include <vector>

namespace Platform {
namespace {

// One exchange: the easy handle and libcurl's copy of the headers.
struct CurlTransfer {
    CURL* easy = nullptr;
    curl_slist* headers = nullptr;
};

// The multi handle shared by all transfers.
struct Multi {
    CURLM* handle = nullptr;

    Multi()
    {
        curl_global_init(CURL_GLOBAL_DEFAULT);
        handle = curl_multi_init();
    }
    ~Multi()
    {
        curl_multi_cleanup(handle);
        curl_global_cleanup();
    }
};

CURLM* SharedMulti()
{
    static Multi multi;
    return multi.handle;
}

bool SameHeaderName(const std::string& a, const char* b)
{
    const std::string other(b);
    return std::equal(a.begin(), a.end(), other.begin(), other.end(),
        [](char x, char y) { return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y)); });
}

}  // namespace

// Taking less than was offered makes libcurl break the transfer off (a reply too large).
size_t WebTransfer::OnData(char* data, size_t size, size_t count, void* request)
{
    return static_cast<WebRequest*>(request)->Append(data, size * count) ? size * count : 0;
}

void WebTransfer::Start(WebRequest& request)
{
    CURL* easy = curl_easy_init();
    if (!easy) {
        request.Fail("could not create the transfer");
        return;
    }
    auto* transfer = new CurlTransfer{easy};
    request.transfer_ = transfer;
    curl_easy_setopt(easy, CURLOPT_URL, request.url_.c_str());
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
    // CAINFO replaces only the default bundle file; the system's certificate directory stays trusted.
    if (!WebRequest::extraCaFile().empty())
        curl_easy_setopt(easy, CURLOPT_CAINFO, WebRequest::extraCaFile().c_str());
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &WebTransfer::OnData);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, &request);
    curl_easy_setopt(easy, CURLOPT_PRIVATE, &request);

    bool hasContentType = false;
    for (const auto& [name, value] : request.headers_) {
        hasContentType = hasContentType || SameHeaderName(name, "Content-Type");
        transfer->headers = curl_slist_append(transfer->headers, (name + ": " + value).c_str());
    }
    if (request.method_ == "GET" && !request.hasBody_) {
        curl_easy_setopt(easy, CURLOPT_HTTPGET, 1L);
    } else {
        // Every other method sends its body, or an explicit empty one (Content-Length: 0), and
        // never curl's default form content type.
        curl_easy_setopt(easy, CURLOPT_CUSTOMREQUEST, request.method_.c_str());
        curl_easy_setopt(easy, CURLOPT_POSTFIELDS, request.body_.data());
        curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.body_.size()));
        if (!hasContentType)
            transfer->headers = curl_slist_append(transfer->headers, "Content-Type:");
    }
    curl_easy_setopt(easy, CURLOPT_HTTPHEADER, transfer->headers);
    curl_multi_add_handle(SharedMulti(), easy);
    WebRequestPoller::Add(request);
}

void WebTransfer::Advance()
{
    int running = 0;
    curl_multi_perform(SharedMulti(), &running);
    // A message is read out before its transfer is removed, which invalidates it.
    std::vector<std::pair<WebRequest*, CURLcode>> finished;
    int left = 0;
    while (CURLMsg* message = curl_multi_info_read(SharedMulti(), &left)) {
        if (message->msg != CURLMSG_DONE)
            continue;
        char* owner = nullptr;
        curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &owner);
        finished.emplace_back(reinterpret_cast<WebRequest*>(owner), message->data.result);
    }
    for (const auto& [request, code] : finished) {
        if (code != CURLE_OK) {
            request->Fail(curl_easy_strerror(code));
            continue;
        }
        long status = 0;
        curl_easy_getinfo(static_cast<CurlTransfer*>(request->transfer_)->easy, CURLINFO_RESPONSE_CODE, &status);
        request->Complete(status);
    }
}

void WebTransfer::Release(WebRequest& request)
{
    auto* transfer = static_cast<CurlTransfer*>(std::exchange(request.transfer_, nullptr));
    if (!transfer)
        return;
    WebRequestPoller::Remove(request);
    curl_multi_remove_handle(SharedMulti(), transfer->easy);
    curl_easy_cleanup(transfer->easy);
    curl_slist_free_all(transfer->headers);
    delete transfer;
}

}  // namespace Platform
