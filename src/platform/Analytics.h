#pragma once

#include <functional>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace Platform {

// Where reports about play go: design events, the social network's app events, attribution, and custom events.
// Nothing comes back from any of them.
class Analytics {
public:
    using Value = std::variant<std::string, int, float>;
    using Parameters = std::vector<std::pair<std::string, Value>>;
    struct AttributionEvent {
        std::string Token;
        std::optional<double> Revenue;
        std::string Currency;
    };

    virtual ~Analytics() = default;

    virtual bool IsInitialised() const = 0;
    virtual void Initialise() = 0;
    virtual void DesignEvent(const std::string& text, std::optional<float> value) = 0;

    virtual bool IsSocialInitialised() const = 0;
    // `done` is called in a later frame.
    virtual void InitialiseSocial(std::function<void()> done) = 0;
    virtual void ActivateApp() = 0;
    virtual void AppEvent(const std::string& name, const Parameters& parameters) = 0;
    virtual void Purchase(float amount, const std::string& currency, const Parameters& parameters) = 0;

    virtual void Track(const AttributionEvent& event) = 0;
    virtual void CustomEvent(const std::string& name, const Parameters& parameters) = 0;
};

}  // namespace Platform
