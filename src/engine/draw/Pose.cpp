/*
 * Turns a rig and a share of a clip into a matrix, an alpha and a picture for each piece. Pose
 * copies the rest values into Locals, lets the clip's tracks change them one by one, then combines
 * each piece with its parent's result. The posed pieces keep the order of Rig::Pieces, so one
 * index serves both lists, and Anchor relies on that.
 */
#include "engine/draw/Pose.h"

namespace Engine {
namespace {

struct Local {
    Vec2 At, Scale;
    float Angle, Alpha;
    int Frame = 0;
    bool Placed = false;
};

// Frames step and don't blend: the last listed key whose X has been reached wins, and before that
// the first key's Y holds. With keys (0, 2) and (0.5, 3), a share of 0.4 gives 2 and 0.5 gives 3.
// Keys must not be empty.
int FrameAt(const Track& track, float share) {
    float frame = track.Keys.front().Y;
    for (const Vec2 key : track.Keys)
        if (key.X <= share) frame = key.Y;
    return SaturatingInt(frame);
}

// Tracks are written as the sheets are: y down and clockwise.
void Move(Local& piece, const Track& track, float share) {
    const float value = track.Values.Evaluate(share);
    switch (track.Moves) {
        case Track::Channel::X: piece.At.X += value; break;
        case Track::Channel::Y: piece.At.Y -= value; break;
        case Track::Channel::Angle: piece.Angle -= value; break;
        case Track::Channel::ScaleX: piece.Scale.X *= value; break;
        case Track::Channel::ScaleY: piece.Scale.Y *= value; break;
        case Track::Channel::Scale: piece.Scale = piece.Scale * value; break;
        // Replaces the rest value, where positions and angles add to it and scales multiply it.
        case Track::Channel::Alpha: piece.Alpha = value; break;
        case Track::Channel::Frame: piece.Frame = FrameAt(track, share); break;
    }
}

}  // namespace

std::vector<PosedPiece> Pose(const Rig& rig, const Clip* clip, float share) {
    std::vector<Local> locals;
    locals.reserve(rig.Pieces.size());
    for (const Rig::Piece& piece : rig.Pieces) locals.push_back({piece.At, piece.Scale, piece.Angle, piece.Alpha});
    if (clip)
        for (const Track& track : clip->Tracks) Move(locals[track.Piece], track, share);

    // A parent may be drawn, and so listed, after its child.
    std::vector<PosedPiece> posed(locals.size());
    const PosedPiece root{Matrix::Place({}, 0, {rig.Scale, rig.Scale})};
    const auto place = [&](auto& self, int index) -> const PosedPiece& {
        if (index < 0) return root;
        Local& local = locals[index];
        // Each piece is worked out once, however many children ask for it. The references handed
        // out stay good because posed no longer grows.
        if (std::exchange(local.Placed, true)) return posed[index];
        const auto& frames = rig.Pieces[index].Frames;
        const PosedPiece& parent = self(self, rig.Pieces[index].Parent);
        posed[index] = {parent.ToRig * Matrix::Place(local.At, local.Angle, local.Scale), parent.Alpha * local.Alpha};
        // A frame out of range shows the nearest picture: of three, frame 5 shows the last.
        if (!frames.empty())
            posed[index].Picture = frames[std::clamp(local.Frame, 0, static_cast<int>(frames.size()) - 1)];
        return posed[index];
    };
    for (int index = 0; index < static_cast<int>(posed.size()); ++index) place(place, index);
    return posed;
}

Vec2 Rig::Anchor(std::string_view piece) const {
    const auto found = std::ranges::find(Pieces, piece, &Piece::Name);
    return found == Pieces.end() ? Vec2{} : Pose(*this, nullptr, 0)[found - Pieces.begin()].ToRig.Origin;
}

bool Rig::HasPiece(std::string_view piece) const {
    return std::ranges::find(Pieces, piece, &Piece::Name) != Pieces.end();
}

}  // namespace Engine
