/*
 * Passes quit requests to the current scene and, on shutdown, tears the scene down before saving,
 * so preferences changed during teardown are saved too.
 */
#include "platform/engine/Application.h"

#include "platform/engine/Log.h"
#include "platform/engine/PreferenceStore.h"
#include "platform/engine/Scene.h"

void Application::Quit() {
  if (Scene* s = Scene::Current()) s->RequestQuit();
}

void Application::Shutdown(Scene& scene) {
  scene.Shutdown();
  PreferenceStore::Instance().Save();
  Log::Info("Zestora closed");
}
