#pragma once

#include "platform/Http.h"

namespace Platform {

// Certificates are checked, and an answer beyond a few megabytes is an error.
class CurlHttp : public Http {
public:
    std::unique_ptr<HttpTransfer> Send(const HttpRequest& request) override;
};

}  // namespace Platform
