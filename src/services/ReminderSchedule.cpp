/*
 * Keeps the pending reminders sorted by due time and writes the whole list to the file when it
 * changes, so that a later run can go on with it. No timer runs here: a reminder appears when
 * ShowDue is called.
 */
#include "services/ReminderSchedule.h"

#include "engine/data/Json.h"
#include "platform/Device.h"
#include "platform/Files.h"
#include "platform/Log.h"
#include "platform/Registry.h"

namespace Services {

using namespace Platform;
using Engine::Json;

ReminderSchedule::ReminderSchedule(std::filesystem::path file) : mFile(std::move(file)) {
    const Json stored = Json::Parse(Files::Read(mFile).value_or("")).value_or(Json());
    // Nothing is sorted here: the entries come in the order Store wrote them, which ShowDue relies
    // on.
    for (const Json& entry : stored.Items())
        mPending.push_back({entry["due"].AsLong().value_or(0), entry["title"].Text(), entry["message"].Text()});
}

void ReminderSchedule::Send(std::chrono::seconds delay, const Reminder& reminder) {
    const Ticks due = Get<Clock>().UtcNow() + delay.count() * TicksPerSecond;
    // upper_bound puts a reminder behind those due at the same tick, so equal ones keep the order
    // they were sent in.
    mPending.insert(std::ranges::upper_bound(mPending, due, {}, &Entry::Due), {due, reminder.Title, reminder.Message});
    Store();
}

void ReminderSchedule::CancelAll() {
    if (mPending.empty()) return;
    mPending.clear();
    Store();
}

void ReminderSchedule::ShowDue() {
    while (!mPending.empty() && mPending.front().Due <= Get<Clock>().UtcNow()) {
        Get<Device>().Notify(mPending.front().Title, mPending.front().Message);
        mPending.erase(mPending.begin());
        // Stored after each one, so that a run that ends midway doesn't repeat those already
        // shown.
        Store();
    }
}

void ReminderSchedule::Store() const {
    Json list = Json::Array();
    for (const auto& [due, title, message] : mPending)
        list.Push(Json::Object().Set("due", due).Set("title", title).Set("message", message));
    if (!Files::WritePrivate(mFile, list.Dump())) Log::Warning("The reminders can't be stored.");
}

}  // namespace Services
