#include "Platform/WebRequest.h"

#include "Engine/Core/Time.h"
#include "Platform/Web/FetchEnds.h"
#include "Platform/WebRequestPoller.h"

#include <cstring>
#include <utility>
#include <vector>

namespace Platform {
namespace {

std::string& ExtraCaFile()
{
    static std::string path;
    return path;
}

emscripten_fetch_t* Transfer(void* handle) { return static_cast<emscripten_fetch_t*>(handle); }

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

// The browser trusts what it trusts; a page cannot add a certificate authority.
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

// The browser reports the end between frames and the poller hands it over in the next one; the
// poller also expires requests by the engine's clock, and the browser's own timeout ends a transfer
// whose request went first.
void WebRequest::Start()
{
    emscripten_fetch_attr_t attributes;
    emscripten_fetch_attr_init(&attributes);
    std::strncpy(attributes.requestMethod, method_.c_str(), sizeof attributes.requestMethod - 1);
    attributes.attributes = EMSCRIPTEN_FETCH_LOAD_TO_MEMORY;
    attributes.timeoutMSecs = static_cast<unsigned long>(timeoutSeconds * 1000.0);
    attributes.onsuccess = &FetchEnds::Record;
    attributes.onerror = &FetchEnds::Record;
    std::vector<const char*> headers;
    for (const auto& [name, value] : headers_) {
        headers.push_back(name.c_str());
        headers.push_back(value.c_str());
    }
    headers.push_back(nullptr);
    attributes.requestHeaders = headers.data();
    if (hasBody_ || method_ != "GET") {
        attributes.requestData = body_.data();
        attributes.requestDataSize = body_.size();
    }
    emscripten_fetch_t* fetch = emscripten_fetch(&attributes, url_.c_str());
    if (!fetch) {
        Fail("the browser did not start the request");
        return;
    }
    easy_ = fetch;
    WebRequestPoller::Add(*this);
}

// `status`: the HTTP status of a whole reply, 0 when none came (network, TLS, timeout).
void WebRequest::Complete(int status)
{
    if (status == 0) {
        Fail("no reply from the server");
        return;
    }
    const emscripten_fetch_t* fetch = Transfer(easy_);
    text_.assign(fetch->data, static_cast<size_t>(fetch->numBytes));
    responseCode_ = status;
    result_ = responseCode_ >= 400 ? Result::ProtocolError : Result::Success;
    Release();
}

void WebRequest::Fail(std::string error)
{
    responseCode_ = 0;
    text_.clear();
    error_ = std::move(error);
    result_ = Result::ConnectionError;
    Release();
}

void WebRequest::Release()
{
    if (!easy_)
        return;
    WebRequestPoller::Remove(*this);
    FetchEnds::Free(Transfer(std::exchange(easy_, nullptr)));
}

}  // namespace Platform
