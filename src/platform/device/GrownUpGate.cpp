/*
 * Runs one card per scene that asks a times table question and, once it is solved, turns into a
 * notice or a sheet. Ask sets the question and keeps the caller's action; PressDigit collects the
 * digits, closes the card on a wrong answer and runs the action on a right one. The action then
 * works through ShowNotice, ShowSheet, Await or Close. Show alone changes page_ and the visible
 * page, so the two stay in step. An awaited job is separate from the page: Update reports its end
 * even after the card has closed.
 */
#include "platform/device/GrownUpGate.h"

#include "platform/device/GrownUpCardKit.h"
#include "platform/device/GrownUpTexts.h"
#include "platform/engine/Audio.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Scene.h"
#include "platform/ui/FocusStart.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/WidgetKit.h"
#include "platform/ui/ReadingDirection.h"
#include "platform/ui/UIPanel.h"


namespace {
// Above every screen, popup (10) and the house ad card (100).
constexpr int kGateDepth = 200;
constexpr Vector2 kKey{104, 104};
}  // namespace

// The gate is looked up in the current scene on each call instead of being kept in a static, so a
// new scene gets its own card.
GrownUpGate* GrownUpGate::Instance() {
  Scene* scene = Scene::Current();
  if (!scene) return nullptr;
  if (auto* gate = scene->FindObjectOfType<GrownUpGate>()) return gate;
  GameObject* root = scene->CreateObject("GrownUpGate");
  auto* gate = root->AddComponent<GrownUpGate>();
  gate->Build();
  return gate;
}

bool GrownUpGate::Ask(const char* purpose, Solved onSolved) {
  GrownUpGate* gate = Instance();
  if (!gate) {
    Log::Warning("Grown-up gate: no screen to ask on, so nothing leaves the game");
    return false;
  }
  // A freshly built gate holds 0 × 0, which no drawn question equals, so the first draw ends the
  // loop.
  GateQuestion next;
  do next = GateQuestion::Random(gate->random_);
  while (next.left == gate->question_.left && next.right == gate->question_.right);
  gate->question_ = next;
  gate->onSolved_ = std::move(onSolved);
  gate->typed_.clear();
  if (UILabel* label = gate->questionLabel.Get()) label->text = next.Text();
  if (UILabel* label = gate->purposeLabel.Get()) label->text = Tr(purpose);
  gate->ShowTyped();
  // Silent: the button that asked has already answered the tap with its own click.
  gate->Show(Page::Question);
  return true;
}

bool GrownUpGate::Tell(const std::string& text) {
  GrownUpGate* gate = Instance();
  if (!gate) return false;
  // A card showing a question or the sheet keeps its page and its pending action; a notice may be
  // replaced by a newer one.
  if (gate->page_ != Page::Hidden && gate->page_ != Page::Notice) return false;
  gate->onSolved_ = nullptr;
  gate->ShowNotice(text);
  return true;
}

void GrownUpGate::Build() {
  GameObject* root = gameObject();
  root->AddComponent<UIPanel>()->depth = kGateDepth;
  root->AddComponent<AudioSource>();
  GameObject* layer = ui::Node(root, "Overlay");
  overlay = layer;
  GrownUpCardKit::Backdrop(layer);
  const Vector2 card = GrownUpCardKit::kCardSize;
  // Focus starts on the way out: pressing and pressing again only closes the card.
  ui::KeepPictureCopy(ui::Button(layer, "Close", "Close", {card.x * 0.5f - 40, card.y * 0.5f - 40},
                                 {Binding::Of(this, &GrownUpGate::OnCross)}, 2, {104, 104}))
      ->gameObject()
      ->AddComponent<FocusStart>();
  ui::Label(layer, "Title", Tr(GrownUpTexts::kGateTitle), {0, card.y * 0.5f - 64}, 34, 520, ui::palette::kInk, 3, true);

  GameObject* ask = ui::Node(layer, "QuestionPage");
  questionPage = ask;
  purposeLabel = ui::Label(ask, "Purpose", "", {0, card.y * 0.5f - 118}, 30, 640, ui::palette::kInk, 3);
  // One line above the question in every language: a longer one is drawn smaller.
  purposeLabel->maxHeight = 30 * 1.4f;
  questionLabel = ui::Label(ask, "Question", "", {-140, 110}, 64, 440, ui::palette::kInk, 3, true);
  answerLabel = ui::Label(ask, "Answer", "_ _", {230, 110}, 64, 220, ui::palette::kInk, 3, true);
  for (int digit = 0; digit <= 9; ++digit) {
    // 1 to 9 then 0, as on a phone's keypad row.
    int slot = digit == 0 ? 9 : digit - 1;
    // Two rows of five, 120 apart: 7 has slot 6, so column 1 of the lower row, at x -120 and y
    // -140; 0 has slot 9 and lands at x 240.
    Vector2 at{(slot % 5 - 2) * (kKey.x + 16), slot < 5 ? -20.0f : -20.0f - kKey.y - 16};
    GrownUpCardKit::TileButton(ask, "Digit" + std::to_string(digit), std::to_string(digit), at, kKey, 56,
                               Binding::Of(this, &GrownUpGate::PressDigit, digit));
  }

  GameObject* notice = ui::Node(layer, "NoticePage");
  noticePage = notice;
  noticeLabel = ui::Label(notice, "Notice", "", {0, 0}, 40, 640, ui::palette::kInk, 3);

  sheetPage = ui::Node(layer, "SheetPage");
  // Runs once the widgets above exist, as it works on the layer they hang from; the sheet page is
  // still empty here.
  ui::MirrorForReadingDirection(layer);
  Show(Page::Hidden);
}

void GrownUpGate::Show(Page page) {
  page_ = page;
  auto activate = [](const ObjectRef& ref, bool on) {
    if (GameObject* o = ref.Get()) o->SetActive(on);
  };
  activate(questionPage, page == Page::Question);
  activate(noticePage, page == Page::Notice);
  activate(sheetPage, page == Page::Sheet);
  activate(overlay, page != Page::Hidden);
}

void GrownUpGate::Feedback(const char* clip) {
  auto* source = gameObject()->GetComponent<AudioSource>();
  if (auto sound = source ? Resources::LoadClip(clip) : nullptr) source->PlayOneShot(sound);
}

// Shows one place for each digit of the answer: with 98 expected and 9 typed, the label reads "9
// _".
void GrownUpGate::ShowTyped() {
  UILabel* label = answerLabel.Get();
  if (!label) return;
  std::string shown;
  for (size_t i = 0; i < size_t(question_.Digits()); ++i) {
    if (i > 0) shown += ' ';
    shown += i < typed_.size() ? typed_[i] : '_';
  }
  label->text = shown;
}

void GrownUpGate::PressDigit(int digit) {
  if (page_ != Page::Question || digit < 0 || digit > 9) return;
  typed_ += static_cast<char>('0' + digit);
  ShowTyped();
  if (typed_.size() < size_t(question_.Digits())) {
    Feedback("Sounds/Tap");
    // Keys and controllers start again from the cross: the next digit is walked to afresh,
    // so pressing on at random passes no more often than tapping at random.
    if (GameObject* close = overlay.Get() ? overlay->FindChild("Close") : nullptr)
      if (auto* start = close->GetComponent<FocusStart>()) start->RequestFocus();
    return;
  }
  // typed_ holds two or three characters from 0 to 9 here, so std::stoi can neither throw nor
  // overflow.
  if (std::stoi(typed_) != question_.Answer()) {
    Feedback("Sounds/Delete");
    Close();
    return;
  }
  Feedback("Sounds/ButtonClick");
  // The answer is right: the card stays up for whatever the action shows next, unless it
  // shows nothing (the action then closes it through Close()).
  Solved solved = std::move(onSolved_);
  // The member is emptied before the call, because the action may use this gate again and a
  // moved-from std::function has no defined content.
  onSolved_ = nullptr;
  Show(Page::Notice);
  if (UILabel* label = noticeLabel.Get()) label->text.clear();
  if (solved) solved(*this);
  // An empty notice is the sign that the action showed nothing; another page or a text on the
  // notice means the card is in use.
  if (page_ == Page::Notice && noticeLabel.Get() && noticeLabel.Get()->text.empty()) Close();
}

void GrownUpGate::OnCross() {
  Feedback("Sounds/ButtonClick");
  Close();
}

bool GrownUpGate::OnBackKey() {
  if (page_ == Page::Hidden) return false;
  Close();
  return true;
}

void GrownUpGate::ShowNotice(const std::string& text) {
  Show(Page::Notice);
  if (UILabel* label = noticeLabel.Get()) label->text = text;
}

GameObject* GrownUpGate::ShowSheet() {
  Show(Page::Sheet);
  return sheetPage.Get();
}

// Drops the action of an unsolved question, so it can no longer run; an awaited job and its
// callback stay in place.
void GrownUpGate::Close() {
  onSolved_ = nullptr;
  typed_.clear();
  Show(Page::Hidden);
}

// The Update call at the end answers a job that has already ended right away, without waiting for
// the next frame. One job is held at a time: a second Await replaces the first and its callback.
void GrownUpGate::Await(std::shared_ptr<HelperJob> job, std::function<void(bool done)> then) {
  awaited_ = std::move(job);
  then_ = std::move(then);
  Update();
}

void GrownUpGate::Update() {
  if (!awaited_) return;
  if (awaited_->Current() == HelperJob::State::Running) {
    WakeWithin(0.1);  // the job also wakes the loop when it ends
    return;
  }
  bool done = awaited_->Current() == HelperJob::State::Done;
  // Both members are cleared before the callback runs, so the callback may start another Await
  // without having it wiped.
  awaited_ = nullptr;
  auto then = std::move(then_);
  then_ = nullptr;
  if (then) then(done);
}

void GrownUpGate::VisitHandles(HandleVisitor& visit) {
  visit(overlay, questionPage, noticePage, sheetPage, questionLabel, answerLabel, noticeLabel, purposeLabel);
}
