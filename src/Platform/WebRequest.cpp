#include "Platform/WebRequest.h"

#include "Engine/Core/Time.h"
#include "Platform/WebRequestPoller.h"

#include <curl/curl.h>

#include <algorithm>
#include <cctype>

namespace Platform {
namespace {

std::string& ExtraCaFile()
{
    static std::string path;
    return path;
}

bool SameHeaderName(const std::string& a, const char* b)
{
    const std::string other(b);
    return std::equal(a.begin(), a.end(), other.begin(), other.end(),
        [](char x, char y) { return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y)); });
}

}  // namespace

WebRequest::WebRequest(std::string method, std::string url) : method_(std::move(method)), url_(std::move(url)) {}

WebRequest::~WebRequest() { Release(); }

void WebRequest::SetRequestHeader(std::string name, std::string value)
{
    headers_.emplace_back(std::move(name), std::move(value));
}

void WebRequest::SetBody(std::string body)
{
    body_ = std::move(body);
    hasBody_ = true;
}

void WebRequest::SetExtraCaFile(std::string path) { ExtraCaFile() = std::move(path); }

const std::string& WebRequest::extraCaFile() { return ExtraCaFile(); }

size_t WebRequest::ActiveCount() { return WebRequestPoller::ActiveCount(); }

void WebRequest::Send()
{
    if (sent_)
        return;
    sent_ = true;
    deadline_ = Engine::Time::realtimeSinceStartup() + timeoutSeconds;
    Start();
}

// Taking less than was offered makes libcurl break the transfer off.
size_t WebRequest::OnData(char* data, size_t size, size_t count, void* self)
{
    return static_cast<WebRequest*>(self)->Append(data, size * count) ? size * count : 0;
}

bool WebRequest::Append(const char* data, size_t size)
{
    if (text_.size() + size > maxReplyBytes) {
        tooLarge_ = true;
        return false;
    }
    text_.append(data, size);
    return true;
}

void WebRequest::Start()
{
    CURL* easy = curl_easy_init();
    if (!easy) {
        Fail("could not create the transfer");
        return;
    }
    easy_ = easy;
    curl_easy_setopt(easy, CURLOPT_URL, url_.c_str());
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
    // CAINFO replaces only the default bundle file; the system's certificate directory stays trusted.
    if (!ExtraCaFile().empty())
        curl_easy_setopt(easy, CURLOPT_CAINFO, ExtraCaFile().c_str());
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &WebRequest::OnData);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, this);
    curl_easy_setopt(easy, CURLOPT_PRIVATE, this);

    bool hasContentType = false;
    for (const auto& [name, value] : headers_) {
        hasContentType = hasContentType || SameHeaderName(name, "Content-Type");
        headerList_ = curl_slist_append(headerList_, (name + ": " + value).c_str());
    }
    if (method_ == "GET" && !hasBody_) {
        curl_easy_setopt(easy, CURLOPT_HTTPGET, 1L);
    } else {
        // Every other method sends its body, or an explicit empty one (Content-Length: 0), and
        // never curl's default form content type.
        curl_easy_setopt(easy, CURLOPT_CUSTOMREQUEST, method_.c_str());
        curl_easy_setopt(easy, CURLOPT_POSTFIELDS, body_.data());
        curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(body_.size()));
        if (!hasContentType)
            headerList_ = curl_slist_append(headerList_, "Content-Type:");
    }
    curl_easy_setopt(easy, CURLOPT_HTTPHEADER, headerList_);
    WebRequestPoller::Add(*this);
}

void WebRequest::Complete(int curlCode)
{
    if (tooLarge_) {
        Fail("the reply is larger than " + std::to_string(maxReplyBytes) + " bytes");
        result_ = Result::ReplyTooLarge;
        return;
    }
    if (curlCode != CURLE_OK) {
        Fail(curl_easy_strerror(static_cast<CURLcode>(curlCode)));
        return;
    }
    curl_easy_getinfo(static_cast<CURL*>(easy_), CURLINFO_RESPONSE_CODE, &responseCode_);
    result_ = responseCode_ >= 400 ? Result::ProtocolError : Result::Success;
    Release();
}

void WebRequest::Fail(std::string error)
{
    // An exchange that broke off has no reply: neither its status nor a partial text counts.
    responseCode_ = 0;
    text_.clear();
    error_ = std::move(error);
    result_ = Result::ConnectionError;
    Release();
}

void WebRequest::Release()
{
    if (easy_) {
        WebRequestPoller::Remove(*this);
        curl_easy_cleanup(static_cast<CURL*>(easy_));
        easy_ = nullptr;
    }
    curl_slist_free_all(headerList_);
    headerList_ = nullptr;
}

}  // namespace Platform
