// Plays one run by the numbers and writes CSVData.csv. On a terminal, space then starts another and q quits.
#include <fmt/format.h>
#include <termios.h>
#include <unistd.h>

#include "app/RunProgram.h"
#include "devtools/simulator/metaMaker.h"
#include "platform/Headless.h"
#include "platform/Registry.h"
#include "platform/desktop/SystemClock.h"

namespace {

using namespace VarnikTowerDefence;

// Without waiting for a line's end. Ctrl-C and the end of the input count as q.
char ReadKey() {
    termios usual{};
    tcgetattr(STDIN_FILENO, &usual);
    termios raw = usual;
    cfmakeraw(&raw);
    tcsetattr(STDIN_FILENO, TCSANOW, &raw);
    cc_t key = 'q';
    const bool read = ::read(STDIN_FILENO, &key, 1) == 1;
    tcsetattr(STDIN_FILENO, TCSANOW, &usual);
    return !read || key == usual.c_cc[VINTR] || key == usual.c_cc[VEOF] ? 'q' : static_cast<char>(key);
}

bool WantsAnother() {
    if (!isatty(STDIN_FILENO)) return false;
    fmt::print("Space starts another run, q quits.\n");
    std::fflush(stdout);
    char key = 0;
    while (key != ' ' && key != 'q') key = ReadKey();
    return key == ' ';
}

// Each run has a new scene and new preferences that live in memory only.
void PlayOneRun() {
    Scene::Shutdown();
    Platform::InstallHeadless();
    Platform::Install<Platform::Clock>(std::make_unique<Platform::SystemClock>());
    Time::Reset();
    Scene::Register("simulator", metaMaker::BuildScene);
    Scene::Load("simulator");
    do Scene::Step();
    while (metaMaker::current->active);
    if (metaMaker::current->failed || !metaMaker::current->csvSaved) throw std::runtime_error("The run failed.");
}

}  // namespace

int main() {
    Log::SetSink([](Log::Level level, std::string_view line) {
        fmt::print(level == Log::Level::Info ? stdout : stderr, "{}\n", line);
    });
    const int result = App::RunProgram([] {
        do PlayOneRun();
        while (WantsAnother());
    });
    Scene::Shutdown();
    return result;
}
