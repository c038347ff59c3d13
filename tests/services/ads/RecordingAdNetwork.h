/*
 * MakeAd turns one AdEntry into a scene object with a configured adapter and gives it the caller's
 * journal. From then on the recorded overrides append label:verb entries, so adapters sharing a
 * journal leave one interleaved sequence.
 */
#pragma once
// A test adapter that records every call the manager makes into one shared journal, so a test
// can check both which adapter was called and in what order.
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/engine/Scene.h"
#include "services/BasicAdNetwork.h"

using Journal = std::vector<std::string>;

class RecordingAdNetwork : public BasicAdNetwork {
  DECLARE_COMPONENT(RecordingAdNetwork)
 public:
  std::string label;
  eAdsNetwork network = eAdsNetwork::DEFAULT;
  bool videoReady = false;
  std::shared_ptr<Journal> journal;

  void InitNetwork() override { Note("init"); }
  void ShowAd() override { Note("show"); }
  void HideAd() override { Note("hide"); }
  bool isAdReady() override {
    Note("ready?");
    return videoReady;
  }
  // Leaves no journal entry, so asking for the network does not disturb an expected sequence.
  eAdsNetwork GetAdNetworkInfo() override { return network; }

 private:
  // Dereferences journal unchecked, so it must be set before the first recorded call; label "A"
  // with "show" gives "A:show".
  void Note(const char* what) { journal->push_back(label + ":" + what); }
};
inline void RecordingAdNetwork::VisitHandles(HandleVisitor& visit) { BasicAdNetwork::VisitHandles(visit); }

struct AdEntry {
  std::string label;
  eAdsNetwork network;
  eAdsLoop showAdAt;
  int32_t priority;
  eAdsCategory category = eAdsCategory::MONETIZATION;
};

// videoReady stays false here; a test that wants a ready ad sets it on the returned pointer.
inline RecordingAdNetwork* MakeAd(Scene& scene, const AdEntry& e, std::shared_ptr<Journal> journal) {
  GameObject* object = scene.CreateObject(e.label);
  auto* ad = object->AddComponent<RecordingAdNetwork>();
  ad->label = e.label;
  ad->network = e.network;
  ad->journal = std::move(journal);
  ad->configuration.showAdAt = e.showAdAt;
  ad->configuration.adPriority = e.priority;
  ad->configuration.adCategory = e.category;
  return ad;
}
