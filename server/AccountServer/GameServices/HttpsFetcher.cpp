/*
 * Sends single blocking HTTPS requests through libcurl. Both public methods create a fresh handle
 * with NewRequest, add their own headers or form, and let Perform run the transfer while Collect
 * gathers the reply. No handle is shared between calls. The reply buffer, form and header list
 * belong to the calling method, because libcurl keeps only pointers to them until the transfer
 * ends.
 */
#include "AccountServer/GameServices/HttpsFetcher.h"

#include <curl/curl.h>

#include <memory>
#include <mutex>
#include <stdexcept>

namespace Korvel::AccountServer {
namespace {

// Limits the whole transfer, connecting included, not each step.
constexpr long TimeoutSeconds = 10;
// 1 MiB, or 1,048,576 bytes.
constexpr std::size_t MaxReplyBytes = 1 << 20;

void InitialiseCurl()
{
    // Global set-up must run once before handles are used, and requests may start on several
    // threads, so call_once makes later callers wait for the first.
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

struct EasyDeleter {
    void operator()(CURL* easy) const { curl_easy_cleanup(easy); }
};
struct ListDeleter {
    void operator()(curl_slist* list) const { curl_slist_free_all(list); }
};
using Easy = std::unique_ptr<CURL, EasyDeleter>;
using HeaderList = std::unique_ptr<curl_slist, ListDeleter>;

// libcurl calls this for each piece of the body, so one reply may arrive over many calls.
std::size_t Collect(char* data, std::size_t size, std::size_t count, void* target)
{
    auto& body = *static_cast<std::string*>(target);
    const std::size_t bytes = size * count;
    // Tested before appending: with 1,048,000 bytes held, a piece of 1,000 would pass the limit.
    // Returning a count other than the one offered makes libcurl fail the transfer.
    if (body.size() + bytes > MaxReplyBytes)
        return 0;  // aborts the transfer
    body.append(data, bytes);
    return bytes;
}

// `body` is taken by reference and its address stored in the handle, so it must outlive the
// transfer.
Easy NewRequest(const std::string& url, const std::string& caFile, std::string& body)
{
    InitialiseCurl();
    Easy easy(curl_easy_init());
    if (!easy)
        throw std::runtime_error("curl_easy_init failed");
    curl_easy_setopt(easy.get(), CURLOPT_URL, url.c_str());
    curl_easy_setopt(easy.get(), CURLOPT_PROTOCOLS_STR, "https");
    // A redirect comes back as its own 3xx status, so credentials are not sent on to another
    // address.
    curl_easy_setopt(easy.get(), CURLOPT_FOLLOWLOCATION, 0L);
    curl_easy_setopt(easy.get(), CURLOPT_TIMEOUT, TimeoutSeconds);
    // Keeps libcurl from using signals for timeouts, which do not work reliably in a program with
    // several threads.
    curl_easy_setopt(easy.get(), CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(easy.get(), CURLOPT_WRITEFUNCTION, &Collect);
    curl_easy_setopt(easy.get(), CURLOPT_WRITEDATA, &body);
    // Without a file libcurl keeps its default certificates.
    if (!caFile.empty())
        curl_easy_setopt(easy.get(), CURLOPT_CAINFO, caFile.c_str());
    return easy;
}

FetchResult Perform(CURL* easy, std::string& body)
{
    FetchResult result;
    // Status stays 0 and the body empty on any failure, a timeout or oversized reply included; a
    // partly received body is dropped. An HTTP error such as 400 is not a failure here and returns
    // with its status.
    if (curl_easy_perform(easy) != CURLE_OK)
        return result;
    curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &result.status);
    result.body = std::move(body);
    return result;
}

std::string Escape(CURL* easy, const std::string& text)
{
    // libcurl allocates the escaped text, so curl_free must release it; the return copies it
    // first.
    std::unique_ptr<char, decltype(&curl_free)> escaped(
        curl_easy_escape(easy, text.c_str(), static_cast<int>(text.size())), &curl_free);
    if (!escaped)
        throw std::runtime_error("curl_easy_escape failed");
    return escaped.get();
}

}  // namespace

HttpsFetcher::HttpsFetcher(std::string caFile) : caFile_(std::move(caFile)) {}

FetchResult HttpsFetcher::PostForm(const std::string& url, const FormFields& fields) const
{
    std::string body;
    Easy easy = NewRequest(url, caFile_, body);
    std::string form;
    // Names and values are escaped separately, so "&" or "=" inside a value cannot split a field:
    // "a b&c" becomes "a%20b%26c".
    for (const auto& [name, value] : fields)
        form += (form.empty() ? "" : "&") + Escape(easy.get(), name) + "=" + Escape(easy.get(), value);
    HeaderList headers(curl_slist_append(nullptr, "Accept: application/json"));
    curl_easy_setopt(easy.get(), CURLOPT_HTTPHEADER, headers.get());
    // Makes the request a POST. libcurl does not copy the form, so `form` must stay unchanged
    // until Perform returns.
    curl_easy_setopt(easy.get(), CURLOPT_POSTFIELDS, form.c_str());
    curl_easy_setopt(easy.get(), CURLOPT_POSTFIELDSIZE, static_cast<long>(form.size()));
    return Perform(easy.get(), body);
}

FetchResult HttpsFetcher::GetWithBearer(const std::string& url, const std::string& accessToken) const
{
    std::string body;
    Easy easy = NewRequest(url, caFile_, body);
    const std::string authorization = "Authorization: Bearer " + accessToken;
    HeaderList headers(curl_slist_append(nullptr, "Accept: application/json"));
    // Appending to a non-empty list keeps its head, so `headers` still owns the whole list.
    // libcurl copies the text of each line.
    curl_slist_append(headers.get(), authorization.c_str());
    curl_easy_setopt(easy.get(), CURLOPT_HTTPHEADER, headers.get());
    return Perform(easy.get(), body);
}

}  // namespace Korvel::AccountServer
