#include "Platform/WebRequest.h"

#include "Engine/Core/Time.h"
#include "Platform/WebRequestPoller.h"
#include "Platform/WebTransfer.h"

namespace Platform {
namespace {

std::string& ExtraCaFile()
{
    static std::string path;
    return path;
}

}  // namespace

WebRequest::WebRequest(std::string method, std::string url) : method_(std::move(method)), url_(std::move(url)) {}

WebRequest::~WebRequest() { WebTransfer::Release(*this); }

void WebRequest::SetRequestHeader(std::string name, std::string value)
{
    headers_.emplace_back(std::move(name), std::move(value));
}

void WebRequest::SetBody(std::string body)
{
    body_ = std::move(body);
    hasBody_ = true;
}

// The browser trusts what it trusts: there a page cannot add a certificate authority.
void WebRequest::SetExtraCaFile(std::string path) { ExtraCaFile() = std::move(path); }

const std::string& WebRequest::extraCaFile() { return ExtraCaFile(); }

size_t WebRequest::ActiveCount() { return WebRequestPoller::ActiveCount(); }

void WebRequest::Send()
{
    if (sent_)
        return;
    sent_ = true;
    deadline_ = Engine::Time::realtimeSinceStartup() + timeoutSeconds;
    WebTransfer::Start(*this);
}

bool WebRequest::Append(const char* data, size_t size)
{
    if (tooLarge_ || text_.size() + size > maxReplyBytes) {
        tooLarge_ = true;
        return false;
    }
    text_.append(data, size);
    return true;
}

void WebRequest::Complete(long status)
{
    if (text_.size() > maxReplyBytes)  // a transfer that hands over the whole reply at once
        tooLarge_ = true;
    if (tooLarge_) {
        Fail({});
        return;
    }
    responseCode_ = status;
    result_ = status >= 400 ? Result::ProtocolError : Result::Success;
    WebTransfer::Release(*this);
}

void WebRequest::Fail(std::string error)
{
    // An exchange that broke off has no reply: neither its status nor a partial text counts.
    responseCode_ = 0;
    text_.clear();
    error_ = tooLarge_ ? "the reply is larger than " + std::to_string(maxReplyBytes) + " bytes" : std::move(error);
    result_ = tooLarge_ ? Result::ReplyTooLarge : Result::ConnectionError;
    WebTransfer::Release(*this);
}

}  // namespace Platform
