// Class-wide master volume through the running application's audio service.
#include "engine/audio/audio_listener.h"

#include "engine/audio/audio_service.h"

namespace engine {

float AudioListener::volume() {
  Application* app = Application::current();
  return app ? app->service<AudioService>().listenerVolume() : 1.f;
}

void AudioListener::setVolume(float volume) {
  if (Application* app = Application::current()) app->service<AudioService>().setListenerVolume(volume);
}

}  // namespace engine
