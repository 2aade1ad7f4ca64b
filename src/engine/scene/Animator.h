#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/scene/Component.h"

namespace Engine {

struct ClipEvent {
    // As a share of the clip.
    float At = 0;
    std::string Name;
};

// Moves one channel of one piece of a rig.
struct Track {
    enum class Channel { X, Y, Angle, ScaleX, ScaleY, Scale, Alpha, Frame };
    int Piece = 0;
    Channel Moves = Channel::X;
    std::vector<Vec2> Keys;
    Curve Values;
};

// The first clip of an animator plays by default. Trigger starts a clip; While plays it as long as that bool is set.
// One that doesn't Loop goes on to Next, or to the first, unless it Holds its end. Speed names a float that scales it.
struct Clip {
    std::string Name = {};
    float Length = 1;
    bool Loop = false, Hold = false;
    std::string Trigger = {}, While = {}, Next = {}, Speed = {};
    std::vector<ClipEvent> Events = {};
    // A clip made in code poses its objects here. It gets the share played: 0 at the start, and exactly 1 at the end.
    std::function<void(float)> Apply = {};
    std::vector<Track> Tracks = {};
};

// Plays one clip at a time. Showing its object again restarts it and resets the parameters.
class Animator : public Component {
public:
    // An animator made in code that should rest between its clips needs a first one that does so.
    Animator& AddClip(Clip clip);
    // The clips of a rig, which outlive every animator.
    void UseClips(const std::vector<Clip>& clips);

    // Starts its clip from the beginning at once; an unknown trigger does nothing.
    void SetTrigger(std::string_view trigger);
    // Ends that trigger's clip if it was started in this frame.
    void ResetTrigger(std::string_view trigger);
    void SetBool(const std::string& name, bool value);
    bool GetBool(const std::string& name) const;
    void SetFloat(const std::string& name, float value) { mParameters[name] = value; }
    void Play(std::string_view clip, float share = 0);
    void Restart();

    // None without clips.
    const Clip* Current() const;
    bool IsPlaying(std::string_view clip) const { return Current() && Current()->Name == clip; }
    float Share() const { return mShare; }

    void OnEnabled() override { Restart(); }
    void OnFrame() override;

    Event<const std::string&> OnClipEvent;
    float Speed = 1;
    bool UsesRealTime = false;

private:
    const std::vector<Clip>& Clips() const { return mShared ? *mShared : mOwn; }
    std::size_t RestingClip() const;
    void Enter(std::size_t index, float share = 0);

    std::vector<Clip> mOwn;
    const std::vector<Clip>* mShared = nullptr;
    std::map<std::string, float, std::less<>> mParameters;
    std::size_t mIndex = 0;
    float mShare = 0;
    std::uint64_t mEnteredInFrame = 0, mEntries = 0;
};

}  // namespace Engine
