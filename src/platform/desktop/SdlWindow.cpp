/*
 * Shows a virtual screen, ScreenWidth by mHeight units, in a GL window or in memory, and turns
 * SDL's events into InputEvents. Both constructors settle mHeight first and then share Open, which
 * makes the window and the renderer. A frame runs from BeginFrame through DrawTriangles to
 * Present, and a screenshot has to be taken before Present. Textures stay in mTextures under the
 * ids that callers hold. Poll drains the event queue through Translate, which returns input to
 * report but also sets the closing and minimised flags.
 */
#include "platform/desktop/SdlWindow.h"

#include <SDL.h>
#include <SDL_image.h>
#include <malloc.h>

#include "platform/Resources.h"

namespace Platform {
namespace {

using Type = InputEvent::Type;
using Surface = std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)>;

constexpr int TallestScreen = 2400, SmallestWindowWidth = 180;
// The share of the desktop's height that a new window takes.
constexpr float WindowShare = 0.9f;
// 1 MiB, as much as 512 by 512 pixels of 4 bytes. Blocks from this size on get a mapping of their
// own, which goes back to the system as soon as they are freed.
constexpr int PictureBytes = 1 << 20;
constexpr SDL_Color Letterbox = {0x1a, 0x10, 0x24, 255};

// Reads SDL's last error, so call it before another SDL call can replace that text.
[[noreturn]] void Fail(const std::string& what) {
    throw std::runtime_error(what + ": " + SDL_GetError());
}

// A null surface is fine here: the pointer then tests false and the deleter isn't run.
Surface Own(SDL_Surface* surface) {
    return {surface, SDL_FreeSurface};
}

// SDL gives keys that make a character that character's code, and sets a high bit in the codes of
// the others. So 'a' passes through the default case as 97, while an unlisted key such as F2 lies
// far above SDLK_DELETE and yields nothing.
std::optional<Key> KeyOf(SDL_Keycode code) {
    switch (code) {
        case SDLK_LEFT: return Key::Left;
        case SDLK_RIGHT: return Key::Right;
        case SDLK_UP: return Key::Up;
        case SDLK_DOWN: return Key::Down;
        case SDLK_LSHIFT:
        case SDLK_RSHIFT: return Key::Shift;
        case SDLK_LGUI:
        case SDLK_LCTRL:
        case SDLK_RCTRL: return Key::Control;
        case SDLK_LALT:
        case SDLK_RALT: return Key::Alt;
        case SDLK_F1: return Key::F1;
        default: return code <= SDLK_DELETE ? std::optional(static_cast<Key>(code)) : std::nullopt;
    }
}

}  // namespace

SdlWindow::SdlWindow(const std::string& title) {
    // Without this a touch would also arrive as mouse events and be reported twice.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) Fail("No display");
    // With no display the library falls back on drivers that show nothing.
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    // A driver named in SDL_VIDEODRIVER was asked for, so it passes.
    if ((driver == "offscreen" || driver == "dummy") && !SDL_getenv("SDL_VIDEODRIVER"))
        throw std::runtime_error("No display: Plomwick needs an X11 or Wayland desktop");

    SDL_Rect desktop{0, 0, 1920, 1080};
    SDL_GetDisplayBounds(0, &desktop);
    // Only a portrait desktop changes the virtual height: it takes the desktop's proportions, but
    // stays between the default of 1920 and TallestScreen.
    if (desktop.h > desktop.w) mHeight = std::clamp(ScreenWidth * desktop.h / desktop.w, mHeight, TallestScreen);
    SDL_GetDisplayUsableBounds(0, &desktop);
    const int height = static_cast<int>(static_cast<float>(desktop.h) * WindowShare);
    // Multiplies before it divides, as the ratio alone would be cut to a whole number.
    Open(title, height * ScreenWidth / mHeight, height, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    SDL_SetWindowMinimumSize(mWindow, SmallestWindowWidth, SmallestWindowWidth * mHeight / ScreenWidth);
    SDL_RenderSetVSync(mRenderer, 1);
    if (const Surface icon = Own(IMG_Load(Resources::Locate("icon.png").c_str())))
        SDL_SetWindowIcon(mWindow, icon.get());
}

// The virtual screen takes the picture's proportions, so no bars appear; width must not be zero.
// The hint needs override priority to win over SDL_VIDEODRIVER in the environment. With SDL's
// signal handlers off, SIGINT and SIGTERM keep their usual effect instead of becoming SDL_QUIT.
// Both hints must be set before the subsystem starts.
SdlWindow::SdlWindow(int width, int height) : mHeight(ScreenWidth * height / width) {
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) Fail("No display");
    Open("", width, height, 0);
}

void SdlWindow::Open(const std::string& title, int width, int height, std::uint32_t flags) {
    // Left alone, the allocator learns to keep blocks of a picture's size, and a released page would stay resident.
    mallopt(M_MMAP_THRESHOLD, PictureBytes);
    mallopt(M_TRIM_THRESHOLD, 4 * PictureBytes);
    // Our blending needs a GL renderer, and the software one is far too slow.
    SDL_SetHint(SDL_HINT_RENDER_DRIVER, "opengl");
    // SDL turns batching off when a render driver is named, as above, unless it is asked for
    // explicitly.
    SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    mWindow = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                               flags | SDL_WINDOW_OPENGL);
    if (mWindow) mRenderer = SDL_CreateRenderer(mWindow, -1, SDL_RENDERER_ACCELERATED);
    SDL_RendererInfo info{};
    if (!mRenderer || SDL_GetRendererInfo(mRenderer, &info) != 0 || (info.flags & SDL_RENDERER_SOFTWARE) != 0)
        Fail("No OpenGL");
    // From here on SDL scales and letterboxes the drawing, and converts the mouse positions in
    // events to the same units, so Translate can take them as they are.
    SDL_RenderSetLogicalSize(mRenderer, ScreenWidth, mHeight);
}

// Destroying the renderer frees its textures too, so mTextures needs no loop of its own.
SdlWindow::~SdlWindow() {
    SDL_DestroyRenderer(mRenderer);
    SDL_DestroyWindow(mWindow);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

// SDL counts y downwards, input events upwards: with a height of 1920, y = 100 becomes 1820.
InputEvent SdlWindow::PointerEvent(Type kind, float x, float y) const {
    return {kind, x, static_cast<float>(mHeight) - y};
}

std::optional<InputEvent> SdlWindow::TranslateTouch(const SDL_Event& event) {
    const SDL_TouchFingerEvent& touch = event.tfinger;
    auto finger = std::ranges::find_if(mFingers, [&](const auto& down) { return down.second == touch.fingerId; });
    // A new finger gets the lowest free number. If 0 and 1 are down and 0 lifts, the next finger
    // is 0 again while 1 keeps its number. Moves and releases of a finger that isn't known add
    // nothing and are dropped below.
    for (int number = 0; finger == mFingers.end() && event.type == SDL_FINGERDOWN; ++number)
        if (!mFingers.contains(number)) finger = mFingers.emplace(number, touch.fingerId).first;
    if (finger == mFingers.end()) return std::nullopt;
    const Type kind = event.type == SDL_FINGERDOWN ? Type::Press
                      : event.type == SDL_FINGERUP ? Type::Release
                                                   : Type::Move;
    // Touches come as fractions of the screen from 0 to 1, unlike mouse positions.
    InputEvent input = PointerEvent(kind, touch.x * ScreenWidth, touch.y * static_cast<float>(mHeight));
    input.Finger = finger->first;
    if (kind == Type::Release) mFingers.erase(finger);
    return input;
}

std::optional<InputEvent> SdlWindow::Translate(const SDL_Event& event) {
    const auto mouse = [this](Type kind, int x, int y) {
        return PointerEvent(kind, static_cast<float>(x), static_cast<float>(y));
    };
    switch (event.type) {
        case SDL_QUIT: mClosing = true; break;
        case SDL_WINDOWEVENT:
            // Asks for the window's present state rather than decoding the event's subtype, so
            // each window event brings the flag up to date.
            mMinimised = (SDL_GetWindowFlags(mWindow) & (SDL_WINDOW_MINIMIZED | SDL_WINDOW_HIDDEN)) != 0;
            break;
        case SDL_MOUSEMOTION: return mouse(Type::Move, event.motion.x, event.motion.y);
        case SDL_MOUSEBUTTONDOWN:
            if (event.button.button == SDL_BUTTON_MIDDLE) break;
            return mouse(event.button.button == SDL_BUTTON_LEFT ? Type::Press : Type::SecondaryPress, event.button.x,
                         event.button.y);
        case SDL_MOUSEBUTTONUP:
            // Only the left button reports a release; a SecondaryPress has none to wait for.
            if (event.button.button != SDL_BUTTON_LEFT) break;
            return mouse(Type::Release, event.button.x, event.button.y);
        case SDL_MOUSEWHEEL: return InputEvent{.Kind = Type::Wheel, .Wheel = event.wheel.preciseY};
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: return TranslateTouch(event);
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            // The repeat flag isn't looked at, so a key held down gives a KeyDown for each repeat.
            if (const auto key = KeyOf(event.key.keysym.sym))
                return InputEvent{.Kind = event.type == SDL_KEYDOWN ? Type::KeyDown : Type::KeyUp, .Code = *key};
            break;
        default: break;
    }
    return std::nullopt;
}

void SdlWindow::Poll(const std::function<void(const InputEvent&)>& onInput, int waitMilliseconds) {
    // With a null event SDL leaves what it waited for in the queue, where the loop below finds it.
    if (waitMilliseconds > 0) SDL_WaitEventTimeout(nullptr, waitMilliseconds);
    for (SDL_Event event; SDL_PollEvent(&event) != 0;)
        if (const auto input = Translate(event)) onInput(*input);
}

bool SdlWindow::SaveScreenshot(const std::string& file) {
    int width = 0, height = 0;
    SDL_GetRendererOutputSize(mRenderer, &width, &height);
    // Rows may be padded, hence the surface's own pitch below: 5 pixels take 15 bytes, but the row
    // 16.
    const Surface picture = Own(SDL_CreateRGBSurfaceWithFormat(0, width, height, 24, SDL_PIXELFORMAT_RGB24));
    return picture &&
           SDL_RenderReadPixels(mRenderer, nullptr, SDL_PIXELFORMAT_RGB24, picture->pixels, picture->pitch) == 0 &&
           IMG_SavePNG(picture.get(), file.c_str()) == 0;
}

// Reading a pixel back forces SDL to send its batch and GL to complete it; the value itself is
// thrown away.
void SdlWindow::Finish() {
    const SDL_Rect corner{0, 0, 1, 1};
    std::uint32_t pixel = 0;
    SDL_RenderReadPixels(mRenderer, &corner, SDL_PIXELFORMAT_ARGB8888, &pixel, sizeof pixel);
}

float SdlWindow::PixelScale() const {
    float scale = 1;
    SDL_RenderGetScale(mRenderer, &scale, nullptr);
    return scale;
}

TextureId SdlWindow::LoadTexture(const std::string& resource) {
    Surface picture = Own(IMG_Load(Resources::Locate(resource).c_str()));
    // Converts to bytes in the order R, G, B, A. A failed load and a failed conversion both leave
    // a null picture and end in the same Fail.
    if (picture && picture->format->format != SDL_PIXELFORMAT_RGBA32)
        picture = Own(SDL_ConvertSurfaceFormat(picture.get(), SDL_PIXELFORMAT_RGBA32, 0));
    if (!picture) Fail("Can't read " + Resources::Locate(resource));
    const TextureId texture = CreateTexture(picture->w, picture->h);
    SDL_UpdateTexture(mTextures[texture], nullptr, picture->pixels, picture->pitch);
    return texture;
}

TextureId SdlWindow::CreateTexture(int width, int height) {
    SDL_Texture* texture =
        SDL_CreateTexture(mRenderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, width, height);
    if (!texture) Fail("Can't make a texture");
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
    // Expects colours already multiplied by their alpha, and nothing here does that for the
    // caller. Half-transparent white is thus 128, 128, 128, 128 and gives 128 over black; the
    // usual blend mode would multiply again and give about 64.
    SDL_SetTextureBlendMode(
        texture,
        SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD,
                                   SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD));
    // Ids start at 1 and are not used again, so an id kept after DestroyTexture makes at() throw
    // instead of reaching another texture.
    mTextures[++mLastTexture] = texture;
    return mLastTexture;
}

// Rows must follow each other without padding: an area of 10 by 3 needs 120 bytes.
void SdlWindow::UpdateTexture(TextureId texture, PixelRect area, std::span<const std::uint8_t> rgba) {
    const SDL_Rect rect{area.X, area.Y, area.Width, area.Height};
    SDL_UpdateTexture(mTextures.at(texture), &rect, rgba.data(), area.Width * 4);
}

void SdlWindow::DestroyTexture(TextureId texture) {
    SDL_DestroyTexture(mTextures.at(texture));
    mTextures.erase(texture);
}

// The clear ignores the clip left by the last DrawTriangles and covers the bars as well.
void SdlWindow::BeginFrame() {
    SDL_SetRenderDrawColor(mRenderer, Letterbox.r, Letterbox.g, Letterbox.b, Letterbox.a);
    SDL_RenderClear(mRenderer);
}

void SdlWindow::DrawTriangles(TextureId texture, std::span<const Vertex> vertices, std::span<const int> indices,
                              std::optional<PixelRect> clip) {
    const SDL_Rect rect = clip ? SDL_Rect{clip->X, clip->Y, clip->Width, clip->Height} : SDL_Rect{};
    // Set on each call, with null for no clip, so that one call's clip doesn't carry over to the
    // next.
    SDL_RenderSetClipRect(mRenderer, clip ? &rect : nullptr);
    constexpr int stride = sizeof(Vertex);
    // SDL reads the vertices in place, so a Vertex must keep Y right after X, V right after U, and
    // the four colour bytes together from R on. There must be at least one vertex.
    SDL_RenderGeometryRaw(mRenderer, mTextures.at(texture), &vertices[0].X, stride,
                          reinterpret_cast<const SDL_Color*>(&vertices[0].R), stride, &vertices[0].U, stride,
                          static_cast<int>(vertices.size()), indices.data(), static_cast<int>(indices.size()),
                          sizeof(int));
}

void SdlWindow::Present() {
    SDL_RenderPresent(mRenderer);
}

}  // namespace Platform

#if __has_feature(address_sanitizer)
// GL drivers leave memory behind when they are unloaded, which the leak checker would report without a name.
extern "C" int dlclose(void*) {
    // Reports success while the library stays loaded.
    return 0;
}

// The leak checker's walk over the thread-local blocks of libraries loaded at run time crashes, in some builds, on a
// block that a GL driver has left in a state it doesn't expect. Those blocks hold none of our memory.
extern "C" const char* __asan_default_options() {
    // The sanitizer's runtime asks for this as it starts; ASAN_OPTIONS can still override it.
    return "intercept_tls_get_addr=0";
}
#endif
