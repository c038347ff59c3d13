#pragma once
// What one share hands over: the picture and its texts.
#include <string>

struct ShareRequest {
  std::string mediaPath;
  std::string subject;
  std::string message;
  bool isImage = true;
  std::string authority;  // the file provider's name on a phone; must not be empty
};
