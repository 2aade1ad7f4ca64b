/*
 * Keeps posted replies in one queue, and runs them in order from Deliver.
 */
#include "platform/Replies.h"

#include <deque>

namespace Platform::Replies {
namespace {

std::deque<std::function<void()>> gWaiting;
bool gHeld = false;

}  // namespace

void Post(std::function<void()> reply) {
    gWaiting.push_back(std::move(reply));
}

void Deliver() {
    // A reply may post, hold or clear: the count fixed at the start leaves new ones for the next
    // call, and the other two tests are repeated before each reply.
    for (std::size_t left = gWaiting.size(); left > 0 && !gHeld && !gWaiting.empty(); --left) {
        const auto reply = std::move(gWaiting.front());
        gWaiting.pop_front();
        reply();
    }
}

void Hold(bool held) {
    gHeld = held;
}

bool AreHeld() {
    return gHeld;
}

void Clear() {
    gWaiting.clear();
    gHeld = false;
}

}  // namespace Platform::Replies
