#pragma once

#include <string>

namespace Platform {

// Texts by key that survive a restart. Changes are read back at once, and stored together by the next Flush.
class Preferences {
public:
    virtual ~Preferences() = default;
    virtual bool Has(const std::string& key) const = 0;
    // Empty when the key is absent.
    virtual std::string Get(const std::string& key) const = 0;
    virtual void Set(const std::string& key, const std::string& value) = 0;
    virtual void Delete(const std::string& key) = 0;
    virtual void DeleteAll() = 0;
    // All or nothing. A failure is logged, and the changes wait for the next try.
    virtual bool Flush() = 0;
};

}  // namespace Platform
