#pragma once
// Hands a picture and its texts to whoever the player shares with. On the desktop there is no
// chooser: the picture is opened with the desktop's own program and the texts are logged.
#include <string>

struct ShareRequest {
  std::string mediaPath;
  std::string subject;
  std::string message;
  bool isImage = true;
  std::string authority;  // the file provider's name on a phone; must not be empty
};

class ShareSheet {
 public:
  /// Refuses (false, one error line) when the file does not exist or the authority is empty.
  static bool Share(const ShareRequest& request);
};
