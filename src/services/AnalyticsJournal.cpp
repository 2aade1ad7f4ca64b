/*
 * Turns analytics reports into lines of JSON. Line makes the start that they share, with the time,
 * channel and event; each method adds its own fields and hands the result to Write, which appends
 * it to the log.
 */
#include "services/AnalyticsJournal.h"

#include "engine/core/Time.h"
#include "platform/Replies.h"

namespace Services {

using Engine::Json;

namespace {

Json Line(const char* channel, const std::string& event) {
    // Ticks become whole seconds since the Unix epoch; the integer division drops the fraction, so
    // 1.9 seconds would be stored as 1.
    const std::int64_t unixSeconds = (Engine::Time::UtcNow() - Platform::UnixEpochTicks) / Platform::TicksPerSecond;
    return Json::Object().Set("time", unixSeconds).Set("channel", channel).Set("event", event);
}

Json ToJson(const Platform::Analytics::Parameters& parameters) {
    Json object = Json::Object();
    // Visiting the variant keeps the type of each value, so a number is not turned into text.
    // Without parameters the result is an empty object.
    for (const auto& [name, value] : parameters)
        object.Set(name, std::visit([](const auto& v) { return Json(v); }, value));
    return object;
}

}  // namespace

void AnalyticsJournal::DesignEvent(const std::string& text, std::optional<float> value) {
    Json line = Line("design", text);
    // Without a value the field is left out, which keeps such an event distinct from one whose
    // value is 0.
    if (value) line.Set("value", *value);
    Write(line);
}

void AnalyticsJournal::InitialiseSocial(std::function<void()> done) {
    // The handle is null if the journal is gone by the time the reply runs, and then done is not
    // called. The flag is set before done, so that code in done already finds the social part
    // initialised.
    Platform::Replies::Post([journal = Engine::Handle<AnalyticsJournal>(this), done = std::move(done)] {
        if (!journal) return;
        journal->mIsSocialInitialised = true;
        done();
    });
}

void AnalyticsJournal::ActivateApp() {
    Write(Line("social", "activateApp"));
}

void AnalyticsJournal::AppEvent(const std::string& name, const Parameters& parameters) {
    Write(Line("social", name).Set("parameters", ToJson(parameters)));
}

void AnalyticsJournal::Purchase(float amount, const std::string& currency, const Parameters& parameters) {
    Write(Line("social", "purchase")
              .Set("amount", amount)
              .Set("currency", currency)
              .Set("parameters", ToJson(parameters)));
}

void AnalyticsJournal::Track(const AttributionEvent& event) {
    Json line = Line("attribution", event.Token);
    // The currency is written only together with a revenue, as it says nothing without one.
    if (event.Revenue) line.Set("revenue", *event.Revenue).Set("currency", event.Currency);
    Write(line);
}

void AnalyticsJournal::CustomEvent(const std::string& name, const Parameters& parameters) {
    Write(Line("custom", name).Set("parameters", ToJson(parameters)));
}

}  // namespace Services
