/*
 * Plays one clip at a time and chooses what follows it. Every change of clip goes through Enter,
 * which sets the share, applies the pose and counts the entry. OnFrame advances the share, raises
 * the events it passes and deals with the end.
 */
#include "engine/scene/Animator.h"

#include "engine/core/Time.h"

namespace Engine {

Animator& Animator::AddClip(Clip clip) {
    // The shared list isn't this animator's to change, so it is copied before the first addition.
    // The order stays, and mIndex with it.
    if (mShared) mOwn = *std::exchange(mShared, nullptr);
    mOwn.push_back(std::move(clip));
    return *this;
}

void Animator::UseClips(const std::vector<Clip>& clips) {
    mShared = &clips;
    Restart();
}

const Clip* Animator::Current() const {
    return mIndex < Clips().size() ? &Clips()[mIndex] : nullptr;
}

void Animator::Enter(std::size_t index, float share) {
    mIndex = index;
    mShare = share;
    mEnteredInFrame = Time::Frame();
    ++mEntries;
    if (const Clip* clip = Current(); clip && clip->Apply) clip->Apply(share);
}

std::size_t Animator::RestingClip() const {
    // From the back, so of several clips whose bool is set the last one wins.
    for (std::size_t index = Clips().size(); index-- > 0;)
        if (!Clips()[index].While.empty() && GetBool(Clips()[index].While)) return index;
    return 0;
}

void Animator::Restart() {
    mParameters.clear();
    Enter(0);
}

void Animator::Play(std::string_view clip, float share) {
    const auto found = std::ranges::find(Clips(), clip, &Clip::Name);
    if (found != Clips().end()) Enter(found - Clips().begin(), share);
}

void Animator::SetTrigger(std::string_view trigger) {
    const auto found = std::ranges::find(Clips(), trigger, &Clip::Trigger);
    if (found != Clips().end()) Enter(found - Clips().begin());
}

void Animator::ResetTrigger(std::string_view trigger) {
    // A clip triggered in an earlier frame plays on.
    if (Current() && Current()->Trigger == trigger && mEnteredInFrame == Time::Frame()) Enter(RestingClip());
}

bool Animator::GetBool(const std::string& name) const {
    const auto found = mParameters.find(name);
    return found != mParameters.end() && found->second != 0;
}

void Animator::SetBool(const std::string& name, bool value) {
    if (GetBool(name) == value) return;
    const std::size_t before = RestingClip();
    mParameters[name] = value ? 1 : 0;
    // Enters a clip only if the winner changes: a bool whose clip loses to a later one doesn't
    // disturb what is playing.
    if (RestingClip() != before) Enter(RestingClip());
}

void Animator::OnFrame() {
    const Clip* clip = Current();
    if (!clip || mShare >= 1) return;
    float step = (UsesRealTime ? Time::RealDelta() : Time::Delta()) * Speed;
    if (!clip->Speed.empty())
        if (const auto pace = mParameters.find(clip->Speed); pace != mParameters.end()) step *= pace->second;
    // A clip without length ends in its first frame.
    const float before = mShare, after = clip->Length > 0 ? before + step / clip->Length : 1;
    mShare = std::min(after, 1.f);
    if (clip->Apply) clip->Apply(mShare);

    const std::uint64_t entry = mEntries;
    for (const ClipEvent& event : clip->Events) {
        // An event exactly at `after` waits for the next frame, where it equals `before`, so it
        // isn't raised twice. At the end nothing is left waiting, and an event at 1 is raised too.
        if (event.At >= before && (event.At < after || after >= 1)) OnClipEvent.Raise(event.Name);
        // A listener may have entered another clip or hidden the object; the remaining events
        // belong to the clip that was left.
        if (mEntries != entry || !IsRunning()) return;
    }
    if (after < 1 || mEntries != entry || clip->Hold) return;
    // The overshoot is kept, so 1.25 goes on at 0.25 and the pace stays even.
    if (clip->Loop || !clip->While.empty())
        mShare = after - std::floor(after);
    else if (!clip->Next.empty())
        Play(clip->Next);
    else if (RestingClip() != mIndex)
        Enter(RestingClip());
}

}  // namespace Engine
