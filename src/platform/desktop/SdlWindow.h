#pragma once

#include <functional>
#include <map>

#include "platform/Display.h"
#include "platform/InputEvent.h"

struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Window;
union SDL_Event;

namespace Platform {

// A resizable window that shows the virtual screen letterboxed, and reports what the user does in it.
class SdlWindow : public Display {
public:
    // Both throw std::runtime_error without a display or without GL.
    explicit SdlWindow(const std::string& title);
    // Draws into memory only, at that many real pixels.
    SdlWindow(int width, int height);
    ~SdlWindow() override;

    // Reports all that has happened, waiting at most that long for the first of it.
    void Poll(const std::function<void(const InputEvent&)>& onInput, int waitMilliseconds = 0);
    bool IsMinimised() const { return mMinimised; }
    // Also after SIGINT and SIGTERM.
    bool IsClosing() const { return mClosing; }
    // What has been drawn and not yet presented.
    bool SaveScreenshot(const std::string& file);
    // Waits until all that was asked for has been drawn.
    void Finish();

    int Height() const override { return mHeight; }
    float PixelScale() const override;
    TextureId LoadTexture(const std::string& resource) override;
    TextureId CreateTexture(int width, int height) override;
    void UpdateTexture(TextureId texture, PixelRect area, std::span<const std::uint8_t> rgba) override;
    void DestroyTexture(TextureId texture) override;
    void BeginFrame() override;
    void DrawTriangles(TextureId texture, std::span<const Vertex> vertices, std::span<const int> indices,
                       std::optional<PixelRect> clip) override;
    void Present() override;

private:
    void Open(const std::string& title, int width, int height, std::uint32_t flags);
    std::optional<InputEvent> Translate(const SDL_Event& event);
    std::optional<InputEvent> TranslateTouch(const SDL_Event& event);
    InputEvent PointerEvent(InputEvent::Type kind, float x, float y) const;

    SDL_Window* mWindow = nullptr;
    SDL_Renderer* mRenderer = nullptr;
    std::map<TextureId, SDL_Texture*> mTextures;
    // The system's ids of the fingers that are down, by our numbers.
    std::map<int, std::int64_t> mFingers;
    TextureId mLastTexture = 0;
    int mHeight = 1920;
    bool mMinimised = false, mClosing = false;
};

}  // namespace Platform
