#pragma once
// The rate popup: five stars to tap, Not now and Rate. Rate opens the game's store page and
// records that rating is done. Also composes the feedback e-mail.
#include <memory>
#include <string>
#include <vector>

#include "core/BasePanel.h"
#include "core/Settings.h"
#include "platform/engine/Handle.h"
#include "platform/engine/Texture.h"

class RateScript : public BasePanel {
  DECLARE_COMPONENT(RateScript)
 public:
  std::shared_ptr<Texture> emptyStar;
  std::shared_ptr<Texture> fullStar;
  /// Its children are the stars, named "1", "2", ... in row order.
  ObjectRef starsRoot;

  void Start() override;
  /// Closing by any way at all (the back key too) lets the eating screen beneath be eaten.
  void OnDisable() override;

  /// A star's button passes its own object.
  void btnStarClicked(GameObject* star);
  void btnNotNow();
  void btnRate();
  /// Opens a feedback e-mail to the game's mailbox.
  void SendEmail();
  /// The first `count` stars full, the rest empty.
  void Enable(int count);
  void DisableAll();
  /// Escapes `text` for a link: "%xx" for the reserved and non-printing bytes, "%20" for a space.
  static std::string MyEscapeURL(const std::string& text);

  const std::vector<ObjectRef>& Stars() const { return stars; }

 private:
  void ReopenEating();

  std::vector<ObjectRef> stars;
  std::string rateUsURL = Settings::rateUsURL;
};
