/*
 * Emits particles and records trails, and draws both through the Painter. A particle's random
 * values are drawn once, at its birth, and Draw works out its place, size and colour from its age,
 * so nothing moves it from frame to frame. A trail is a queue of timed points that OnFrame extends
 * at the object and shortens at the old end.
 */
#include "engine/draw/Particles.h"

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/draw/Painter.h"

namespace Engine {
namespace {

// The share of its life in which a particle fades out.
constexpr float FadeShare = 1.f / 3;
// World units between a trail's points, at least.
constexpr float TrailStep = 0.03f;

float DrawFrom(Spread spread) {
    return DecorRandom().Range(spread.Low, spread.High);
}
float AgeOf(double time) {
    return static_cast<float>(Time::Now() - time);
}

}  // namespace

void Particles::Play() {
    // The burst itself waits for the next OnFrame.
    mPlaying = mBurstDue = true;
}

void Particles::OnEnabled() {
    Clear();
    mPlaying = mBurstDue = Style.PlaysWhenShown;
}

void Particles::Emit(int count) {
    // Expired particles are removed only when new ones are made, so Draw has to skip them itself.
    std::erase_if(mParticles, [](const Particle& particle) { return AgeOf(particle.Born) >= particle.Life; });
    // Following particles are stored relative to the object, others in world units. Draw chooses
    // its matrix by the same flag.
    const Vec2 origin = Style.FollowsObject ? Vec2{} : Object().Position().XY();
    for (int made = 0; made < count; ++made) {
        const Vec2 heading = Vec2::FromAngle(DrawFrom(Style.Direction));
        mParticles.push_back({Time::Now(), origin + DecorRandom().InsideUnitCircle() * Style.Radius,
                              heading * DrawFrom(Style.Speed), DrawFrom(Style.Life), DrawFrom(Style.Size),
                              DrawFrom(Style.Angle), DrawFrom(Style.Spin)});
    }
}

void Particles::OnFrame() {
    if (std::exchange(mBurstDue, false)) Emit(Style.Burst);
    if (!mPlaying) return;
    // Fractions carry over: at a rate of 20 and 60 frames a second, a third of a particle is owed
    // each frame, so one appears about every third frame.
    mOwed += Style.Rate * Time::Delta();
    if (mOwed < 1) return;
    Emit(SaturatingInt(mOwed));
    mOwed -= std::floor(mOwed);
}

void Particles::Draw(Painter& painter, const Matrix& toScreen, const Camera& camera) const {
    const float pixels = Style.Picture.Size().X;
    if (pixels <= 0 || mParticles.empty()) return;
    const Matrix space = Style.FollowsObject ? toScreen : camera.ToScreen();
    for (const Particle& particle : mParticles) {
        const float age = AgeOf(particle.Born), share = age / particle.Life;
        // Negated so that a life of 0 at age 0, whose share is not a number, is skipped as well.
        if (!(share < 1)) continue;
        // The distance covered by a speed that decays exponentially: with a drag of 2, it never
        // exceeds what half a second at full speed would cover. Gravity is added without drag.
        const float travel = Style.Drag > 0 ? (1 - std::exp(-Style.Drag * age)) / Style.Drag : age;
        const Vec2 position = particle.Start + particle.Velocity * travel + Style.Gravity * (age * age / 2);
        const float scale = particle.Size * Lerp(1.f, Style.Growth, share) / pixels;
        Color color = Lerp(Style.From, Style.To, share) * Tint;
        // Full until the last third of the life, then falling evenly: at a share of 5/6, half is
        // left.
        color.A *= Clamp01((1 - share) / FadeShare);
        painter.DrawSprite(Style.Picture,
                           space * Matrix::Place(position, particle.Angle + particle.Spin * age, {scale, scale}),
                           {color, Style.Glows || Glows});
    }
}

Trail::Trail(Sprite picture, float width, float seconds, Color tint)
    : Picture(picture), Width(width), Seconds(seconds) {
    Tint = tint;
}

void Trail::OnFrame() {
    while (!mPoints.empty() && AgeOf(mPoints.front().Time) > Seconds) mPoints.pop_front();
    // Comes after the old points are dropped, so a trail that stops emitting still runs out.
    if (!Emits) return;
    const Vec2 position = Object().Position().XY();
    if (mPoints.empty() || Distance(mPoints.back().Position, position) >= TrailStep)
        mPoints.push_back({position, Time::Now()});
}

void Trail::Draw(Painter& painter, const Matrix&, const Camera& camera) const {
    std::vector<Point> points(mPoints.begin(), mPoints.end());
    const Vec2 head = Object().Position().XY();
    // Joins the ribbon to the object between two recorded points. It goes into the copy only, as
    // Draw leaves the trail unchanged.
    if (Emits && !points.empty() && Distance(points.back().Position, head) >= TrailStep)
        points.push_back({head, Time::Now()});

    const auto edge = [&](std::size_t index, float side) {
        // The direction runs from the previous point to the next, so neighbouring quads share an
        // edge and leave no gap at a bend.
        const Vec2 along =
            (points[std::min(index + 1, points.size() - 1)].Position - points[index > 0 ? index - 1 : 0].Position)
                .Normalized();
        // Narrows and fades the ribbon with age. The oldest point always counts as 0, so the tail
        // ends in a tip.
        const float fresh = index == 0 ? 0 : Clamp01(1 - AgeOf(points[index].Time) / Seconds);
        return Painter::Corner{points[index].Position + Vec2{-along.Y, along.X} * (side * Width * fresh / 2),
                               {0.5f, (side + 1) / 2},
                               Tint.WithAlpha(Tint.A * std::sqrt(fresh))};
    };
    const Matrix toScreen = camera.ToScreen();
    // A quad needs two points, so a shorter trail draws nothing.
    for (std::size_t index = 1; index < points.size(); ++index)
        painter.DrawQuad(Picture, std::array{edge(index - 1, -1), edge(index, -1), edge(index, 1), edge(index - 1, 1)},
                         toScreen, Glows);
}

}  // namespace Engine
