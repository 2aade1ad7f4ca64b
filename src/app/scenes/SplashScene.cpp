/*
 * Shows a full-screen picture with a logo and a progress bar while the "main" scene loads in the
 * background. The load routine and the frame update share the loading handle.
 */
#include "app/scenes/SplashScene.h"

#include "theme/Theme.h"

using namespace Theme;

void splashScreen::Build() {
    const Node picture = Picture("splash/picture").Edit<Image>([](Image& image) { image.Fits = Image::Fit::Cover; });
    Add(Stack(picture.Fill(), Logo("Plomwick", 132).AtY(Align::Start).Margin(30, 100, 30, 0),
              ProgressBar(bar, Tone::Gold, 40).AtY(Align::End).Margin(110, 0, 110, 28))
            .Fill());
    bar->FillAmount = 0;
}

Routine splashScreen::load() {
    // OnFrame reads the progress from this same handle while the routine waits for IsDone.
    ao = Scene::LoadInBackground("main");
    while (!ao->IsDone) co_await NextFrame();
}

void splashScreen::OnFrame() {
    // The handle is empty until load() has run, so a frame before that leaves the bar at 0.
    if (ao && bar) bar->FillAmount = ao->Progress;
}

void App::BuildSplashScene() {
    AddScreen<splashScreen>("Splash", DrawOrder::Curtain);
}
