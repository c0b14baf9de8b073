/*
 * Defines the curl_* functions under their usual names, so that callers compile against curl.h
 * without linking to libcurl. The first call of each function asks CurlLibrary for the real one,
 * keeps the pointer in a function-local static and passes the arguments on. The first lookup of
 * all loads the library, so a missing library shows up as an exception from whichever curl_* call
 * comes first.
 */
#include "Platform/CurlLibrary.h"

// The definitions below are the functions themselves, not calls through gcc's type-checking macros.
#define CURL_DISABLE_TYPECHECK
#include <curl/curl.h>

#include <dlfcn.h>

#include <cstdarg>
#include <stdexcept>

namespace Platform {

void* CurlLibrary::Function(const char* name)
{
    // RTLD_NOW resolves the library's symbols during loading, so an unresolvable one fails here
    // and not in the middle of a request. The handle is never closed, which keeps the pointers
    // cached by the forwarders valid.
    static void* const library = dlopen(fileName, RTLD_NOW | RTLD_LOCAL);
    if (!library)
        throw std::runtime_error(std::string("cannot load ") + fileName + " for web requests: " + dlerror());
    void* function = dlsym(library, name);
    if (!function)
        throw std::runtime_error(std::string(fileName) + " has no " + name);
    return function;
}

}  // namespace Platform

using Platform::CurlLibrary;

// Each forwards to the library's own, looked up once.
#define WC_CURL_FORWARD(result, name, parameters, arguments)                          \
    extern "C" result name parameters                                                 \
    {                                                                                 \
        static auto* const real = CurlLibrary::Get<result parameters>(#name);         \
        return real arguments;                                                        \
    }

// The first line, for example, defines curl_global_init(long flags), which fetches
// "curl_global_init" as a CURLcode(long) and calls it. As curl.h declares the same names with C
// linkage, an entry whose parameters differ from the declaration does not compile.
WC_CURL_FORWARD(CURLcode, curl_global_init, (long flags), (flags))
WC_CURL_FORWARD(void, curl_global_cleanup, (void), ())
WC_CURL_FORWARD(CURL*, curl_easy_init, (void), ())
WC_CURL_FORWARD(void, curl_easy_cleanup, (CURL* curl), (curl))
WC_CURL_FORWARD(const char*, curl_easy_strerror, (CURLcode code), (code))
WC_CURL_FORWARD(void, curl_free, (void* pointer), (pointer))
WC_CURL_FORWARD(curl_slist*, curl_slist_append, (curl_slist* list, const char* text), (list, text))
WC_CURL_FORWARD(void, curl_slist_free_all, (curl_slist* list), (list))
WC_CURL_FORWARD(CURLM*, curl_multi_init, (void), ())
WC_CURL_FORWARD(CURLMcode, curl_multi_cleanup, (CURLM* multi), (multi))
WC_CURL_FORWARD(CURLMcode, curl_multi_add_handle, (CURLM* multi, CURL* curl), (multi, curl))
WC_CURL_FORWARD(CURLMcode, curl_multi_remove_handle, (CURLM* multi, CURL* curl), (multi, curl))
WC_CURL_FORWARD(CURLMcode, curl_multi_perform, (CURLM* multi, int* running), (multi, running))
WC_CURL_FORWARD(CURLMsg*, curl_multi_info_read, (CURLM* multi, int* left), (multi, left))
WC_CURL_FORWARD(CURLU*, curl_url, (void), ())
WC_CURL_FORWARD(void, curl_url_cleanup, (CURLU* url), (url))
WC_CURL_FORWARD(CURLUcode, curl_url_get, (CURLU* url, CURLUPart part, char** value, unsigned int flags),
                (url, part, value, flags))
WC_CURL_FORWARD(CURLUcode, curl_url_set, (CURLU* url, CURLUPart part, const char* value, unsigned int flags),
                (url, part, value, flags))

// An option takes one argument, whose type its number's range tells.
extern "C" CURLcode curl_easy_setopt(CURL* curl, CURLoption option, ...)
{
    static auto* const real = CurlLibrary::Get<CURLcode(CURL*, CURLoption, ...)>("curl_easy_setopt");
    va_list arguments;
    va_start(arguments, option);
    CURLcode result;
    // Each argument must be read with the type the caller passed, or the behaviour is undefined,
    // and a variadic argument cannot be forwarded unread. The tests run upwards through the
    // ranges, so the first match decides: CURLOPT_URL, 10002, is not below 10000 but is below
    // 20000 and is read as a pointer. Callers must therefore write 1L, not 1, for a long option.
    if (option < CURLOPTTYPE_OBJECTPOINT)
        result = real(curl, option, va_arg(arguments, long));
    else if (option < CURLOPTTYPE_FUNCTIONPOINT)
        result = real(curl, option, va_arg(arguments, void*));  // data, strings and lists
    else if (option < CURLOPTTYPE_OFF_T)
        result = real(curl, option, va_arg(arguments, void (*)()));
    else if (option < CURLOPTTYPE_BLOB)
        result = real(curl, option, va_arg(arguments, curl_off_t));
    else
        result = real(curl, option, va_arg(arguments, void*));
    va_end(arguments);
    return result;
}

// Every kind of information is written through a pointer.
extern "C" CURLcode curl_easy_getinfo(CURL* curl, CURLINFO info, ...)
{
    static auto* const real = CurlLibrary::Get<CURLcode(CURL*, CURLINFO, ...)>("curl_easy_getinfo");
    va_list arguments;
    va_start(arguments, info);
    // The library picks the type it writes from `info`, so the caller's variable has to match it:
    // CURLINFO_RESPONSE_CODE, for instance, needs a long.
    const CURLcode result = real(curl, info, va_arg(arguments, void*));
    va_end(arguments);
    return result;
}
