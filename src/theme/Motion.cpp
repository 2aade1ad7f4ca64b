/*
 * Gives nodes their motions by adding an Animator with clips whose Apply receives the share of the
 * clip that has passed. Clips that hold are used for entrances and resting states, and clips that
 * loop for decoration. SpringsIn, Twinkles, Breathes and Pulses all write the object's scale, so
 * two of them on one node would overwrite each other; wrap it in another node to combine them.
 */
#include "engine/scene/Animator.h"
#include "theme/Theme.h"

namespace Theme {
namespace {

// Decoration keeps its pace under fast forward.
Animator& AddMotion(const Node& node) {
    Animator& animator = *node.Object()->Add<Animator>();
    animator.UsesRealTime = true;
    return animator;
}

// One full wave: 0 at share 0, 1 at 0.25, -1 at 0.75 and 0 again at 1, so a loop has no jump at
// its seam.
float Swing(float share) {
    return std::sin(2 * Pi * share);
}

}  // namespace

Node SpringsIn(const Node& node) {
    GameObject* object = node.Object();
    // OutBack overshoots full size before it settles there, which makes the spring.
    AddMotion(node).AddClip({.Length = 0.28f, .Hold = true, .Apply = [object](float share) {
                                 object->SetScale(Blend(0.6f, 1.f, Eased(Ease::OutBack, share)));
                             }});
    return node;
}

Node FadesIn(const Node& node) {
    Widget* widget = &node.Layout();
    AddMotion(node).AddClip(
        {.Length = 0.16f, .Hold = true, .Apply = [widget](float share) { widget->GroupTint.A = share; }});
    return node;
}

Node Twinkles(const Node& node, float phase) {
    GameObject* object = node.Object();
    AddMotion(node).AddClip({.Length = 1.8f, .Loop = true, .Apply = [object, phase](float share) {
                                 // The lower half of the wave is cut to 0, so of each 1.8 seconds
                                 // the node shows for 0.9 and is gone for 0.9. The phase may carry
                                 // the share past 1, as the wave repeats.
                                 object->SetScale(std::max(Swing(share + phase), 0.f));
                             }});
    return node;
}

Node Breathes(const Node& node, float amount) {
    GameObject* object = node.Object();
    AddMotion(node).AddClip({.Length = 1.6f, .Loop = true, .Apply = [object, amount](float share) {
                                 object->SetScale(1 + amount * Swing(share));
                             }});
    return node;
}

Node Bobs(const Node& node, Vec2 reach) {
    GameObject* object = node.Object();
    // Only the change is applied, so whoever places the object may move it meanwhile.
    AddMotion(node).AddClip(
        {.Length = 0.9f, .Loop = true, .Apply = [object, reach, applied = Vec2{}](float share) mutable {
             // `applied` remembers the last offset, and only the difference is added. If the
             // offset goes from 10 to 9, the object moves by -1, wherever it has been put since.
             const Vec2 offset = reach * Swing(share);
             object->LocalPosition += offset - std::exchange(applied, offset);
         }});
    return node;
}

Node Spins(const Node& node, float degreesPerSecond) {
    GameObject* object = node.Object();
    // The turn takes the speed's sign, so the length stays positive: -9 degrees a second gives
    // -360 / -9 = 40 seconds. The speed must not be 0.
    const float turn = std::copysign(360.f, degreesPerSecond);
    AddMotion(node).AddClip({.Length = turn / degreesPerSecond, .Loop = true, .Apply = [object, turn](float share) {
                                 object->LocalAngle = -turn * share;
                             }});
    return node;
}

Node Pulses(const Node& node, const std::string& trigger) {
    GameObject* object = node.Object();
    // The first clip has no trigger and rests at scale 1. The triggered one swells to 1.3 halfway
    // and ends at 1 again, so the two meet without a jump.
    AddMotion(node)
        .AddClip({.Length = 0, .Hold = true, .Apply = [object](float) { object->SetScale(1); }})
        .AddClip({.Length = 0.22f, .Trigger = trigger, .Apply = [object](float share) {
                      object->SetScale(1 + 0.3f * std::sin(Pi * share));
                  }});
    return node;
}

}  // namespace Theme
