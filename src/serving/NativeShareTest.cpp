#include "serving/NativeShareTest.h"

#include "core/Constants.h"
#include "core/Settings.h"
#include "core/TopScreenMark.h"
#include "platform/device/GrownUpSwitches.h"
#include "platform/device/ShareSheet.h"
#include "platform/engine/DataFolder.h"
#include "platform/engine/Input.h"
#include "platform/engine/Log.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Texture.h"
#include "platform/engine/Translation.h"
#include "platform/engine/WorkerThread.h"

std::string NativeShareTest::ShareMessage() {
  // The store page opens in the language the message is written in.
  return Tr("Hey, Checkout this awesome Zestora game, its just amazing.") + "\n" + Settings::STORE_WEB_LINK +
         "?id=" + Constants::GAME_BUNDLE_ID + "&hl=" + Translation::LanguageTag();
}

Routine NativeShareTest::TakeSSAndShare() {
  // Switched off by the grown-ups: no picture is made for a share that cannot happen.
  if (!GrownUpSwitches::Get().share) {
    Log::Info("Sharing is switched off by the grown-ups' settings: no picture written");
    co_return;
  }
  Log::Info("Capture screen");
  const TopScreenMark asked = TopScreenMark::Now();
  co_await WaitEndOfFrame();
  // The screenshot belongs to this share alone and goes when the routine ends.
  auto shot = Texture::Create(Screen::Width(), Screen::Height(), TextureFormat::RGB24);
  if (!shot->ReadPixels({0, 0, float(shot->Width()), float(shot->Height())}, 0, 0)) co_return;
  shot->Apply();
  std::string path = DataFolder::File(SHARE_FILE);
  // Encoding and writing take longer than a frame: the worker does them, owning the pixels,
  // and the sheet opens once the file is complete. Shares queue there in the order started,
  // so the file ends as the later screen.
  auto failure = std::make_shared<std::string>();
  auto written = FileWriter().Post([shot = std::move(shot), path, failure] { *failure = WritePngFile(*shot, path); });
  ++writing_;
  while (!written->Done()) co_await WaitNextFrame();
  --writing_;
  if (!failure->empty()) {
    Log::Warning(*failure);
    co_return;
  }
  // The file is kept either way; the sheet opens only over the screen it was asked from.
  if (!asked.StillOnTopFor("Share: the share sheet")) co_return;
  ShareRequest request;
  request.mediaPath = path;
  request.subject = SHARE_SUBJECT;
  request.message = ShareMessage();
  request.isImage = true;
  request.authority = Constants::GAME_BUNDLE_ID;
  ShareSheet::Share(request);
}

void NativeShareTest::OnShare() { StartRoutine(TakeSSAndShare()); }

void NativeShareTest::VisitHandles(HandleVisitor& visit) {
  Singleton<NativeShareTest>::VisitHandles(visit);
}
