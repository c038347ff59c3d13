#pragma once
// Base of every network adapter: the manager reaches a network only through these calls.
#include "platform/engine/Component.h"
#include "services/AdNetworkConfiguration.h"

class BasicAdNetwork : public Component {
  DECLARE_COMPONENT(BasicAdNetwork)
 public:
  AdNetworkConfiguration configuration;

  /// Sets the network up and starts loading; banner adapters may be initialised again.
  virtual void InitNetwork() {}
  virtual void ShowAd() {}
  virtual void HideAd() {}
  /// Asked of VIDEO entries at the moment of a request.
  virtual bool isAdReady() { return false; }
  /// Must stay the same for the adapter's whole life: the manager matches adapters by it.
  virtual eAdsNetwork GetAdNetworkInfo() { return eAdsNetwork::DEFAULT; }
};

inline void BasicAdNetwork::VisitHandles(HandleVisitor&) {}
