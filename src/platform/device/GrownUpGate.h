#pragma once
// The grown-up gate: before anything leaves the game (a link, a share), a card over the whole
// screen says what it opens and asks a times table question typed on a digit keypad. The
// right answer lets the action go on; a wrong answer, the cross or the back key close the
// card and the game is exactly where it was. After a solve the same card can carry a short
// notice or the share sheet, so a grown-up sees what happened, also of a helper program the
// action waits for (Await).
#include <functional>
#include <memory>
#include <random>
#include <string>

#include "platform/device/GateQuestion.h"
#include "platform/device/HelperJob.h"
#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/ui/BackKeyReceiver.h"

class UILabel;

class GrownUpGate : public Component, public BackKeyReceiver {
  DECLARE_COMPONENT(GrownUpGate)
 public:
  using Solved = std::function<void(GrownUpGate&)>;
  enum class Page { Hidden, Question, Notice, Sheet };

  /// Shows a fresh question over everything, under `purpose` (a GrownUpTexts text, "To open
  /// the store, solve this:"); `onSolved` runs once, when it is answered right. False, with
  /// one log line, when there is no scene to show it in.
  static bool Ask(const char* purpose, Solved onSolved);
  /// Shows `text` on the card with no question, for a failure a grown-up must act on (a
  /// pictures folder that cannot be written); it stays until the cross or the back key. A
  /// card already asking or acting is left alone (the text is only logged). False without a
  /// scene.
  static bool Tell(const std::string& text);
  /// The current scene's gate, made on first use; nullptr without a scene.
  static GrownUpGate* Instance();

  /// Keypad button: types a digit; the second digit decides.
  void PressDigit(int digit);
  /// The cross: closes the card whatever it shows.
  void OnCross();
  bool OnBackKey() override;
  /// After a solve: shows `text` on the card until the cross or the back key.
  void ShowNotice(const std::string& text);
  /// After a solve: shows the (empty) sheet page and returns it for a sheet to fill.
  GameObject* ShowSheet();
  void Close();
  /// Calls `then` on the frame thread once `job` has ended (done or not), whatever the card
  /// shows by then; `job` is the action's helper, started after the solve.
  void Await(std::shared_ptr<HelperJob> job, std::function<void(bool done)> then);
  bool Waiting() const { return awaited_ != nullptr; }
  void Update() override;
  /// Seeds the questions, for tests that measure them.
  void Seed(uint32_t seed) { random_.seed(seed); }

  Page Showing() const { return page_; }
  const GateQuestion& Question() const { return question_; }

  ObjectRef overlay, questionPage, noticePage, sheetPage;
  Ref<UILabel> questionLabel, answerLabel, noticeLabel, purposeLabel;

 private:
  void ShowTyped();
  void Build();
  void Show(Page page);
  void Feedback(const char* clip);
  Solved onSolved_;
  GateQuestion question_;
  std::string typed_;
  Page page_ = Page::Hidden;
  std::shared_ptr<HelperJob> awaited_;
  std::function<void(bool)> then_;
  std::mt19937 random_{std::random_device{}()};
};
