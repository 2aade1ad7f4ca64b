/*
 * Carries out each HTTP request on libcurl handles of its own, without blocking. Send builds a
 * transfer whose constructor sets the options and adds it to a private multi handle; each Poll
 * then lets curl read and write what is ready. Received bytes gather in the transfer's own text,
 * and once Poll returns true the result is fixed for Error, Status and Body to report.
 */
#include "platform/desktop/CurlHttp.h"

#include <curl/curl.h>
#include <fmt/format.h>

namespace Platform {
namespace {

constexpr std::size_t MaxBodyBytes = 4 << 20;
constexpr int FirstErrorStatus = 400;

class CurlTransfer : public HttpTransfer {
public:
    explicit CurlTransfer(const HttpRequest& request) {
        for (const auto& [name, value] : request.Headers)
            mHeaders = curl_slist_append(mHeaders, fmt::format("{}: {}", name, value).c_str());
        // A name without a value takes the header out, so curl doesn't pause for a "100 Continue"
        // before it sends a larger body.
        mHeaders = curl_slist_append(mHeaders, "Expect:");
        curl_easy_setopt(mEasy, CURLOPT_URL, request.Url.c_str());
        curl_easy_setopt(mEasy, CURLOPT_PROTOCOLS_STR, "http,https");
        curl_easy_setopt(mEasy, CURLOPT_HTTPHEADER, mHeaders);
        curl_easy_setopt(mEasy, CURLOPT_TIMEOUT_MS, std::lround(request.TimeoutSeconds * 1000));
        curl_easy_setopt(mEasy, CURLOPT_NOSIGNAL, 1L);
        // Dropping a transfer must not wait for a name look-up that hangs.
        curl_easy_setopt(mEasy, CURLOPT_QUICK_EXIT, 1L);
        curl_easy_setopt(mEasy, CURLOPT_WRITEFUNCTION, &CurlTransfer::Receive);
        curl_easy_setopt(mEasy, CURLOPT_WRITEDATA, &mBody);
        if (!request.Body.empty()) {
            // The size must come first: curl then copies that many bytes, zeros included, and the
            // request needn't outlive the constructor.
            curl_easy_setopt(mEasy, CURLOPT_POSTFIELDSIZE, static_cast<long>(request.Body.size()));
            curl_easy_setopt(mEasy, CURLOPT_COPYPOSTFIELDS, request.Body.data());
        }
        curl_multi_add_handle(mMulti, mEasy);
    }

    ~CurlTransfer() override {
        // The easy handle leaves the multi handle before either is freed, and the header list goes
        // last because curl doesn't copy it.
        curl_multi_remove_handle(mMulti, mEasy);
        curl_easy_cleanup(mEasy);
        curl_multi_cleanup(mMulti);
        curl_slist_free_all(mHeaders);
    }

    bool Poll() override {
        // curl reports the end of a transfer only once, so the result is kept for later calls.
        if (mResult) return true;
        int count = 0;
        if (curl_multi_perform(mMulti, &count) != CURLM_OK)
            mResult = CURLE_FAILED_INIT;
        else if (const CURLMsg* message = curl_multi_info_read(mMulti, &count))
            mResult = message->data.result;
        return mResult.has_value();
    }

    std::string Error() const override {
        if (mResult && *mResult != CURLE_OK) return curl_easy_strerror(*mResult);
        return Status() >= FirstErrorStatus ? fmt::format("HTTP status {}", Status()) : "";
    }

    int Status() const override {
        long status = 0;
        curl_easy_getinfo(mEasy, CURLINFO_RESPONSE_CODE, &status);
        return static_cast<int>(status);
    }

    std::string Body() const override { return mBody; }

private:
    static std::size_t Receive(char* data, std::size_t, std::size_t size, void* target) {
        auto& body = *static_cast<std::string*>(target);
        // Taking fewer bytes than offered makes curl end the transfer with a write error, so the
        // body never passes 4 << 20 = 4,194,304 bytes.
        if (body.size() + size > MaxBodyBytes) return 0;
        body.append(data, size);
        return size;
    }

    CURL* mEasy = curl_easy_init();
    CURLM* mMulti = curl_multi_init();
    curl_slist* mHeaders = nullptr;
    std::string mBody;
    std::optional<CURLcode> mResult;
};

}  // namespace

std::unique_ptr<HttpTransfer> CurlHttp::Send(const HttpRequest& request) {
    return std::make_unique<CurlTransfer>(request);
}

}  // namespace Platform
