/*
 * Declares an implementation of Platform::Analytics whose reports all go through Write into one
 * capped log. Initialise takes effect at once, while InitialiseSocial finishes in a posted reply,
 * which is why the class is Trackable: the reply holds a handle to it.
 */
#pragma once

#include "engine/core/Handle.h"
#include "engine/data/Json.h"
#include "platform/Analytics.h"
#include "platform/Files.h"

namespace Services {

// Stands in for the analytics services: each report is a line of JSON in a file, and nothing leaves the machine.
class AnalyticsJournal : public Platform::Analytics, public Engine::Trackable {
public:
    // 524,288 bytes, the limit given to the log.
    static constexpr std::uintmax_t MaxBytes = 512 * 1024;

    explicit AnalyticsJournal(std::filesystem::path file) : mLog(std::move(file), MaxBytes) {}

    bool IsInitialised() const override { return mIsInitialised; }
    void Initialise() override { mIsInitialised = true; }
    void DesignEvent(const std::string& text, std::optional<float> value) override;

    bool IsSocialInitialised() const override { return mIsSocialInitialised; }
    void InitialiseSocial(std::function<void()> done) override;
    void ActivateApp() override;
    void AppEvent(const std::string& name, const Parameters& parameters) override;
    void Purchase(float amount, const std::string& currency, const Parameters& parameters) override;

    void Track(const AttributionEvent& event) override;
    void CustomEvent(const std::string& name, const Parameters& parameters) override;

private:
    void Write(const Engine::Json& line) { mLog.Append(line.Dump()); }

    Platform::Files::CappedLog mLog;
    // These only answer the two queries. Reports are written whatever they say, so a caller that
    // wants to wait has to ask first.
    bool mIsInitialised = false, mIsSocialInitialised = false;
};

}  // namespace Services
