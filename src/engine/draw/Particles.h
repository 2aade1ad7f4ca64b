#pragma once

#include <deque>

#include "engine/draw/Renderer.h"

namespace Engine {

// Each particle draws its own value from the range.
struct Spread {
    Spread(float value = 0) : Low(value), High(value) {}
    Spread(float low, float high) : Low(low), High(high) {}
    float Low, High;
};

// Lengths are world units, angles degrees, times game seconds.
struct ParticleStyle {
    Sprite Picture = {};
    // Sent at once by Play.
    int Burst = 0;
    // Sent each second while playing.
    float Rate = 0;
    Spread Life = 0.6f;
    Spread Speed = 1.f;
    Spread Direction = {0, 360};
    // The width at birth, and how many times that it is at death.
    Spread Size = 0.2f;
    float Growth = 1;
    Spread Angle = 0.f;
    Spread Spin = 0.f;
    // Particles are born within this distance of the object.
    float Radius = 0;
    Vec2 Gravity = {};
    // Speed is lost at this rate a second.
    float Drag = 0;
    // From birth to death; every particle also fades out over the last third of its life.
    Color From = {}, To = From;
    bool Glows = false;
    // Particles move with the object, and don't stay where they were born.
    bool FollowsObject = false;
    bool PlaysWhenShown = true;
};

class Particles : public Renderer {
public:
    explicit Particles(const ParticleStyle& style) : Style(style) {}

    // The burst leaves in the next frame, so the object can be placed after it is shown.
    void Play();
    // Those under way live on.
    void Stop() { mPlaying = false; }
    void Emit(int count);
    void Clear() { mParticles.clear(); }

    void OnEnabled() override;
    void OnFrame() override;
    void Draw(Painter& painter, const Matrix& toScreen, const Camera& camera) const override;

    ParticleStyle Style;

private:
    // Its flight is a formula of its age, so nothing is stepped.
    struct Particle {
        double Born;
        Vec2 Start, Velocity;
        float Life, Size, Angle, Spin;
    };

    std::vector<Particle> mParticles;
    float mOwed = 0;
    bool mPlaying = false, mBurstDue = false;
};

// A ribbon behind a moving object that narrows and fades with age. Hiding the object clears it.
class Trail : public Renderer {
public:
    Trail(Sprite picture, float width, float seconds, Color tint = {});
    // After a jump that should leave no mark.
    void Clear() { mPoints.clear(); }

    void OnEnabled() override { Clear(); }
    void OnFrame() override;
    void Draw(Painter& painter, const Matrix& toScreen, const Camera& camera) const override;

    Sprite Picture;
    float Width, Seconds;
    bool Emits = true;

private:
    struct Point {
        Vec2 Position;
        double Time;
    };
    std::deque<Point> mPoints;
};

}  // namespace Engine
