/*
 * Runs web requests side by side on one libcurl multi handle without blocking the caller. Start
 * sets up an easy handle and a Transfer and returns the Transfer as an opaque pointer; Advance
 * moves the bytes, which reach the caller through OnData, and lists what ended. An ended exchange
 * still holds its memory until Release, which must come before the transport is destroyed.
 * IsHttpsWithHost stands apart and uses only libcurl's URL parser.
 */
#include "Platform/CurlTransport.h"

#include <curl/curl.h>

#include <algorithm>
#include <cctype>
#include <memory>
#include <string>

namespace Platform {
namespace {

bool SameHeaderName(const std::string& a, const char* b)
{
    const std::string other(b);
    // Names of different lengths compare unequal, as both ends are given. The casts matter because
    // tolower is undefined for negative char values.
    return std::equal(a.begin(), a.end(), other.begin(), other.end(),
        [](char x, char y) { return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y)); });
}

bool HasPart(CURLU* url, CURLUPart part, std::string_view expected = {})
{
    char* value = nullptr;
    if (curl_url_get(url, part, &value, 0) != CURLUE_OK)
        return false;
    // An empty part counts as missing. Without `expected`, a part with any text in it will do.
    const bool matches = *value != '\0' && (expected.empty() || expected == value);
    curl_free(value);
    return matches;
}

}  // namespace

// One exchange: the easy handle, libcurl's copy of the headers and where the bytes go.
struct CurlTransport::Transfer {
    CURL* easy = nullptr;
    // Has to outlive the easy handle's use of it, since CURLOPT_HTTPHEADER keeps the pointer and
    // does not copy the list.
    curl_slist* headers = nullptr;
    std::function<bool(const char*, size_t)> receive;
};

CurlTransport::CurlTransport()
{
    curl_global_init(CURL_GLOBAL_DEFAULT);
    multi_ = curl_multi_init();
}

CurlTransport::~CurlTransport()
{
    // The multi handle goes before the global state it depends on. No list of transfers is kept
    // here, so this frees none of them.
    curl_multi_cleanup(multi_);
    curl_global_cleanup();
}

// Taking less than was offered makes libcurl break the transfer off (a reply too large).
size_t CurlTransport::OnData(char* data, size_t size, size_t count, void* transfer)
{
    // The 0 makes libcurl end the transfer with a write error, which Advance then reports with
    // `completed` false.
    return static_cast<Transfer*>(transfer)->receive(data, size * count) ? size * count : 0;
}

void* CurlTransport::Start(Exchange exchange)
{
    CURL* easy = multi_ ? curl_easy_init() : nullptr;
    if (!easy)
        return nullptr;
    auto* transfer = new Transfer{easy, nullptr, std::move(exchange.receive)};
    // A string_view need not end in a zero byte, hence the temporary string. It may die with the
    // statement because libcurl copies string options, CURLOPT_POSTFIELDS excepted.
    curl_easy_setopt(easy, CURLOPT_URL, std::string(exchange.url).c_str());
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
    // Keeps libcurl from using signals, for instance to time out name lookups, which would affect
    // the whole process.
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
    // CAINFO replaces only the default bundle file; the system's certificate directory stays trusted.
    if (!exchange.extraCaFile.empty())
        curl_easy_setopt(easy, CURLOPT_CAINFO, std::string(exchange.extraCaFile).c_str());
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &CurlTransport::OnData);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, transfer);
    // Lets Advance get from a finished easy handle back to its Transfer.
    curl_easy_setopt(easy, CURLOPT_PRIVATE, transfer);

    bool hasContentType = false;
    for (const auto& [name, value] : exchange.headers) {
        hasContentType = hasContentType || SameHeaderName(name, "Content-Type");
        transfer->headers = curl_slist_append(transfer->headers, (name + ": " + value).c_str());
    }
    // A GET that carries a body takes the other branch, as HTTPGET would drop the body.
    if (exchange.method == "GET" && !exchange.hasBody) {
        curl_easy_setopt(easy, CURLOPT_HTTPGET, 1L);
    } else {
        // Every other method sends its body, or an explicit empty one (Content-Length: 0), and
        // never curl's default form content type. The body stays the caller's (POSTFIELDS does
        // not copy it).
        curl_easy_setopt(easy, CURLOPT_CUSTOMREQUEST, std::string(exchange.method).c_str());
        // POSTFIELDS makes libcurl send a body the way it does for POST, while CUSTOMREQUEST
        // changes only the verb, so PUT and DELETE go the same way.
        curl_easy_setopt(easy, CURLOPT_POSTFIELDS, exchange.body.data());
        // With the size given, libcurl does not look for a terminating zero, so the body may
        // contain zero bytes.
        curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(exchange.body.size()));
        // A name with nothing after the colon tells libcurl to leave that header out. The caller's
        // own Content-Type, in whatever case it is spelled, prevents this.
        if (!hasContentType)
            transfer->headers = curl_slist_append(transfer->headers, "Content-Type:");
    }
    curl_easy_setopt(easy, CURLOPT_HTTPHEADER, transfer->headers);
    curl_multi_add_handle(multi_, easy);
    return transfer;
}

std::vector<HttpsTransport::Ended> CurlTransport::Advance()
{
    int running = 0;
    // Does only the work that is ready now and returns, so Advance has to be called repeatedly for
    // exchanges to progress.
    curl_multi_perform(multi_, &running);
    std::vector<Ended> ended;
    int left = 0;
    while (CURLMsg* message = curl_multi_info_read(multi_, &left)) {
        if (message->msg != CURLMSG_DONE)
            continue;
        char* transfer = nullptr;
        curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &transfer);
        Ended end;
        end.exchange = transfer;
        // Completed means that a reply arrived whole, not that the server agreed: a 404 gives
        // `completed` true and `status` 404, while a refused connection gives false and an error
        // text.
        end.completed = message->data.result == CURLE_OK;
        if (end.completed)
            curl_easy_getinfo(message->easy_handle, CURLINFO_RESPONSE_CODE, &end.status);
        else
            end.error = curl_easy_strerror(message->data.result);
        ended.push_back(std::move(end));
    }
    return ended;
}

void CurlTransport::Release(void* exchange)
{
    auto* transfer = static_cast<Transfer*>(exchange);
    // The easy handle must leave the multi handle before it is cleaned up, and the headers go only
    // once nothing refers to them. `exchange` must come from Start and be released once; null is
    // not accepted.
    curl_multi_remove_handle(multi_, transfer->easy);
    curl_easy_cleanup(transfer->easy);
    curl_slist_free_all(transfer->headers);
    delete transfer;
}

bool CurlTransport::IsHttpsWithHost(std::string_view url)
{
    const std::unique_ptr<CURLU, decltype(&curl_url_cleanup)> parsed(curl_url(), &curl_url_cleanup);
    // Without a default scheme the parser refuses relative addresses.
    if (!parsed || curl_url_set(parsed.get(), CURLUPART_URL, std::string(url).c_str(), 0) != CURLUE_OK)
        return false;
    return HasPart(parsed.get(), CURLUPART_SCHEME, "https") && HasPart(parsed.get(), CURLUPART_HOST);
}

}  // namespace Platform

// The module's entry point (Engine::LoadableModule): one transport for the process.
extern "C" __attribute__((visibility("default"))) Platform::HttpsTransport* wordconnect_https_transport()
{
    // Built on the first call; later calls return the same object, which the caller must not
    // delete.
    static Platform::CurlTransport transport;
    return &transport;
}
