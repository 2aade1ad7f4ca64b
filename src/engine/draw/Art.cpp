/*
 * Reads the art index into a library of atlases, sprites and rigs, and manages the textures behind
 * them. Entries are interned by name, so a sprite or rig can be referred to before Load fills it
 * in. Textures are independent of that: Atlas::Use loads a page when it is first needed, and
 * ReleaseIdle drops those that went unused or have the wrong size for the display, to be loaded
 * again at the next use.
 */
#include "engine/draw/Art.h"

#include <filesystem>
#include <map>

#include "engine/data/Content.h"
#include "engine/draw/Atlas.h"
#include "engine/draw/GlyphCache.h"
#include "engine/draw/Pose.h"
#include "platform/Log.h"
#include "platform/Registry.h"
#include "platform/Resources.h"

namespace Engine {
namespace {

// About twenty seconds of play.
constexpr int IdleFramesBeforeRelease = 1200;
// Up to this many real pixels to a virtual one, the half-size pages have all the detail that can be seen.
constexpr float LargestHalvedScale = 0.52f;

// Entries are never removed, as sprites and figures point at them; a name may be asked for before the art is loaded.
struct Library {
    // std::map keeps its entries at fixed addresses while others are added, which the pointers to
    // them rely on. The transparent comparison allows lookups by string_view.
    std::map<std::string, Atlas, std::less<>> Atlases;
    std::map<std::string, SpriteData, std::less<>> Sprites;
    std::map<std::string, Rig, std::less<>> Rigs;
    // Grows as unknown names are asked for, even after loading.
    std::vector<std::string> Missing;
    bool Loaded = false;
};

Library& TheLibrary() {
    static Library library;
    return library;
}

void NoteMissing(const std::string& name) {
    TheLibrary().Missing.push_back(name);
    Platform::Log::Warning("Missing art: " + name);
}

template <class Entry>
Entry& Intern(std::map<std::string, Entry, std::less<>>& entries, std::string_view name) {
    if (const auto found = entries.find(name); found != entries.end()) return found->second;
    Entry& entry = entries[std::string(name)];
    entry.Name = name;
    // Before loading has finished an unknown name is no fault yet. Afterwards it is noted once, as
    // the next request finds the entry made here.
    if (TheLibrary().Loaded) NoteMissing(entry.Name);
    return entry;
}

std::string PageOf(const Atlas& atlas, bool halved) {
    return "art/" + atlas.Name + (halved ? ".half.png" : ".png");
}

bool WantsHalvedPages() {
    return Platform::Get<Platform::Display>().PixelScale() <= LargestHalvedScale;
}

std::array<float, 4> FourNumbers(const Content& list) {
    const auto items = list.List();
    if (items.size() != 4) list.Fail("not four numbers");
    return {items[0].Float(), items[1].Float(), items[2].Float(), items[3].Float()};
}

void ReadAtlas(const std::string& name, const Content& entry) {
    Atlas& atlas = Intern(TheLibrary().Atlases, name);
    // Both sizes must exist from the start, as either may be chosen later; a missing page is thus
    // found at loading and not in the middle of play.
    for (const bool halved : {false, true})
        if (const auto page = Platform::Resources::Locate(PageOf(atlas, halved)); !std::filesystem::exists(page))
            throw ContentError("Can't read " + page);
    // Texture coordinates are fractions of this size, so the same ones serve the full and the
    // halved page.
    const Vec2 size = entry["size"].Point();
    const auto uv = [size](const Content& rect) {
        const auto [x, y, width, height] = FourNumbers(rect);
        return Rect{{x / size.X, y / size.Y}, {(x + width) / size.X, (y + height) / size.Y}};
    };
    const Content sprites = entry["sprites"];
    for (const std::string& spriteName : sprites.Raw().Keys()) {
        const Content sprite = sprites[spriteName];
        SpriteData& data = Intern(TheLibrary().Sprites, spriteName);
        const auto [x, y, width, height] = FourNumbers(sprite["box"]);
        data.Page = &atlas;
        // The file's y axis points down and the engine's up, so the box is mirrored: y -30 with
        // height 40 reaches from -10 to 30.
        data.Box = {{x, -y - height}, {x + width, -y}};
        data.Uv = uv(sprite["rect"]);
        data.HasFlash = sprite.Has("flash");
        if (data.HasFlash) data.FlashUv = uv(sprite["flash"]);
        if (!sprite.Has("slice")) continue;
        const auto [left, top, right, bottom] = FourNumbers(sprite["slice"]);
        data.Slice = {left, top, right, bottom};
    }
}

// The index refers to Pieces, so the pieces must be complete and keep their order.
int IndexOfPiece(const Rig& rig, std::string_view name, const Content& where) {
    const auto found = std::ranges::find(rig.Pieces, name, &Rig::Piece::Name);
    if (found == rig.Pieces.end()) where.Fail("no piece named " + std::string(name));
    return static_cast<int>(found - rig.Pieces.begin());
}

Rig::Piece ReadPiece(const Content& entry) {
    Rig::Piece piece{entry["name"].Text()};
    if (entry.Has("frames")) {
        // A piece has a list of frames or a single sprite. With neither, the absent member reads
        // as empty text and the piece stays without a picture, which still allows it to be a
        // parent.
        for (const Content& frame : entry["frames"].List()) piece.Frames.emplace_back(frame.Text());
    } else if (const std::string& sprite = entry.Raw()["sprite"].Text(); !sprite.empty()) {
        piece.Frames.emplace_back(sprite);
    }
    // Mirrored like the boxes, and with the y axis the direction of turning changes as well.
    if (entry.Has("at")) piece.At = {entry["at"].Point().X, -entry["at"].Point().Y};
    if (entry.Has("scale")) piece.Scale = entry["scale"].Point();
    piece.Angle = -entry.Float("angle", 0);
    piece.Alpha = entry.Float("alpha", 1);
    piece.Glows = entry.Bool("glow", false);
    return piece;
}

// The target is a piece's name and a channel, parted by the last dot, so the name may itself
// contain dots.
Track ReadTrack(const Rig& rig, std::string_view target, const Content& entry) {
    // The position in this list is cast to Track::Channel, so the order must be that of the
    // enumeration.
    constexpr std::string_view channels[] = {"x", "y", "angle", "sx", "sy", "scale", "alpha", "frame"};
    const std::size_t dot = target.rfind('.');
    const auto* channel = std::ranges::find(channels, target.substr(dot + 1));
    const auto keys = entry.List();
    if (channel == std::end(channels) || keys.empty()) entry.Fail("not a track");
    Track track{IndexOfPiece(rig, target.substr(0, dot), entry), static_cast<Track::Channel>(channel - channels)};
    // Plain numbers are spread evenly from 0 to 1: three keys lie at 0, 0.5 and 1. At least one
    // step is assumed, so that a single key lies at 0 and isn't divided by zero.
    const auto steps = static_cast<float>(std::max<std::size_t>(keys.size() - 1, 1));
    for (const Content& key : keys) {
        const float even = static_cast<float>(track.Keys.size()) / steps;
        // A key given as an array carries its own time before the value.
        track.Keys.push_back(key.Raw().IsArray() ? key.Point() : Vec2{even, key.Float()});
    }
    track.Values = Curve(track.Keys);
    return track;
}

Clip ReadClip(const Rig& rig, const std::string& name, const Content& entry) {
    Clip clip{name,
              entry.Float("length", 1),
              entry.Bool("loop", false),
              entry.Bool("hold", false),
              entry.Text("trigger", ""),
              entry.Text("while", ""),
              entry.Text("next", ""),
              entry.Text("speed", "")};
    if (entry.Has("events"))
        for (const Content& event : entry["events"].List())
            clip.Events.push_back({event.List().at(0).Float(), event.List().at(1).Text()});
    // A clip without tracks reads as null here and has no keys, so the loop doesn't run.
    for (const std::string& target : entry.Raw()["tracks"].Keys())
        clip.Tracks.push_back(ReadTrack(rig, target, entry["tracks"][target]));
    return clip;
}

// Joins the boxes of the visible pieces as they stand without a clip. Glowing ones are left out,
// so they don't enlarge the figure's bounds; with nothing visible the result is a default Rect.
Rect RestBounds(const Rig& rig) {
    std::optional<Rect> bounds;
    const auto posed = Pose(rig, nullptr, 0);
    for (std::size_t index = 0; index < posed.size(); ++index) {
        if (!posed[index].Picture || posed[index].Alpha <= 0 || rig.Pieces[index].Glows) continue;
        const Rect box = posed[index].ToRig.Bounds(posed[index].Picture.Data()->Box);
        bounds = bounds ? bounds->Union(box) : box;
    }
    return bounds.value_or(Rect{});
}

void ReadRig(const std::string& name, const Content& entry) {
    Rig& rig = Intern(TheLibrary().Rigs, name);
    rig.Scale = entry.Float("scale", 1);
    const auto pieces = entry["pieces"].List();
    for (const Content& piece : pieces) rig.Pieces.push_back(ReadPiece(piece));
    // Parents are resolved in a second pass, so a piece may name one that is listed after it. The
    // clips need the finished pieces for their tracks, and the bounds need the parents.
    for (std::size_t index = 0; index < pieces.size(); ++index)
        if (pieces[index].Has("parent"))
            rig.Pieces[index].Parent = IndexOfPiece(rig, pieces[index]["parent"].Text(), pieces[index]);
    for (const std::string& clip : entry["clips"].Raw().Keys())
        rig.Clips.push_back(ReadClip(rig, clip, entry["clips"][clip]));
    rig.Bounds = RestBounds(rig);
}

void Release(Atlas& atlas) {
    // The exchange empties the field, so a second release does nothing, and the display is only
    // needed if there was a texture.
    if (const auto texture = std::exchange(atlas.Texture, std::nullopt))
        Platform::Get<Platform::Display>().DestroyTexture(*texture);
}

}  // namespace

Sprite::Sprite(std::string_view name) : mData(name.empty() ? nullptr : &Intern(TheLibrary().Sprites, name)) {}

Platform::TextureId Atlas::Use() {
    // Each use restarts the count that ReleaseIdle advances.
    IdleFrames = 0;
    if (!Texture) {
        IsHalved = WantsHalvedPages();
        Texture = Platform::Get<Platform::Display>().LoadTexture(PageOf(*this, IsHalved));
    }
    return *Texture;
}

// Counts calls as frames, so it is meant to run once in each. A change of the display's scale past
// the limit also releases the pages in use, and their next use loads the other size.
void Atlas::ReleaseIdle() {
    const bool halved = WantsHalvedPages();
    for (auto& [name, atlas] : TheLibrary().Atlases)
        if (atlas.Texture && (++atlas.IdleFrames > IdleFramesBeforeRelease || atlas.IsHalved != halved)) Release(atlas);
}

namespace Art {

void Load() {
    Library& library = TheLibrary();
    if (library.Loaded) return;
    // Atlases come before rigs, as the bounds of a rig are computed from its sprites' boxes.
    const Content index = Content::Load("art/index.json"), atlases = index["atlases"], rigs = index["rigs"];
    for (const std::string& name : atlases.Raw().Keys()) ReadAtlas(name, atlases[name]);
    for (const std::string& name : rigs.Raw().Keys()) ReadRig(name, rigs[name]);
    // Set only now, so that names met during loading aren't reported early. The loop below then
    // notes every sprite that was asked for and that no atlas supplied.
    library.Loaded = true;
    for (const auto& [name, sprite] : library.Sprites)
        if (!sprite.Page) NoteMissing(name);
}

// Looks the name up without interning it, so asking neither adds an entry nor reports one missing.
// An entry without a page was only asked for.
bool Has(std::string_view sprite) {
    const auto found = TheLibrary().Sprites.find(sprite);
    return found != TheLibrary().Sprites.end() && found->second.Page;
}

const Rig& FindRig(std::string_view name) {
    // An empty name gives this empty rig and isn't noted as missing.
    static const Rig none;
    return name.empty() ? none : Intern(TheLibrary().Rigs, name);
}

const std::vector<std::string>& Missing() {
    return TheLibrary().Missing;
}

void Preload(const std::string& atlas) {
    const auto found = TheLibrary().Atlases.find(atlas);
    // An unknown atlas is ignored, and so is the call where no display is registered.
    if (found != TheLibrary().Atlases.end() && Platform::Has<Platform::Display>()) found->second.Use();
}

// The entries stay, so sprites remain valid and their pages load again at the next use.
void ReleaseTextures() {
    for (auto& [name, atlas] : TheLibrary().Atlases) Release(atlas);
    GlyphCache::Shared().Release();
}

}  // namespace Art
}  // namespace Engine
