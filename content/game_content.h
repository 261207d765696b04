// The one place where the game's content joins an application: every scene and template object the
// game is made of registers here, so the executable, the scenarios and the tests see the same game.
#pragma once

namespace engine {
class Application;
}

namespace gunsim {

// Registers every scene builder and template object of the game with the application.
void RegisterGameContent(engine::Application& app);

}  // namespace gunsim
