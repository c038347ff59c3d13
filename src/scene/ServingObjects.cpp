/*
 * Puts sharing and the gallery photo on one object and marks it DontDestroyOnLoad, so both outlive
 * a scene change together.
 */
#include "scene/ServingObjects.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Scene.h"
#include "serving/CaptureGalleryScreenshot.h"
#include "serving/NativeShareTest.h"

GameObject* BuildServingObjects(Scene& scene) {
  GameObject* object = scene.CreateObject("ServingServices");
  object->AddComponent<NativeShareTest>();
  object->AddComponent<CaptureGalleryScreenshot>();
  scene.DontDestroyOnLoad(object);
  return object;
}
