/*
 * Holds one question object for the whole process. The slot starts with the refusing question, and
 * SetCurrent puts a new one there when given nullptr, so Current can dereference it without a
 * check.
 */
#include "platform/device/GrownUpQuestion.h"

#include "platform/engine/Log.h"

namespace {
// Until a real grown-up check is installed, nothing behind it may happen.
class NobodyToAsk : public GrownUpQuestion {
 public:
  void Ask(std::function<void(bool)> answer) override {
    Log::Info("Grown-up check: no way to ask a grown-up here, so the answer is no");
    if (answer) answer(false);
  }
};

std::unique_ptr<GrownUpQuestion>& Installed() {
  static std::unique_ptr<GrownUpQuestion> question = std::make_unique<NobodyToAsk>();
  return question;
}
}  // namespace

GrownUpQuestion& GrownUpQuestion::Current() { return *Installed(); }

void GrownUpQuestion::SetCurrent(std::unique_ptr<GrownUpQuestion> question) {
  Installed() = question ? std::move(question) : std::make_unique<NobodyToAsk>();
}
