#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace Platform {

struct HttpRequest {
    std::string Url;
    // A request with a body is a POST.
    std::string Body = {};
    std::vector<std::pair<std::string, std::string>> Headers = {};
    double TimeoutSeconds = 30;
};

// A request under way; dropping it abandons the request.
class HttpTransfer {
public:
    virtual ~HttpTransfer() = default;
    // Moves the transfer on without waiting; true once it has ended.
    virtual bool Poll() = 0;
    // Empty on success. A status of 400 or more is an error too.
    virtual std::string Error() const = 0;
    // 0 when nothing answered.
    virtual int Status() const = 0;
    virtual std::string Body() const = 0;
};

class Http {
public:
    virtual ~Http() = default;
    virtual std::unique_ptr<HttpTransfer> Send(const HttpRequest& request) = 0;
};

}  // namespace Platform
