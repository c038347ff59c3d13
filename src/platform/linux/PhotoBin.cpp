/*
 * Moves a file to the home trash and says where it went, or returns empty text when MoveToTrash
 * does.
 */
#include "platform/device/PhotoBin.h"

#include "platform/linux/Trash.h"

std::string PhotoBin::Discard(const std::string& file, std::string& error) {
  std::string trashed = Trash::MoveToTrash(file, Trash::HomeTrash(), error);
  return trashed.empty() ? "" : "moved to the trash as " + trashed;
}
