/*
 * Turns a requested link into one that may be opened and hands it over once the gate is solved.
 * OpenURL first runs Resolve, whose empty result means refusal, then looks at the grown-ups'
 * switch, then asks the gate. The solved action starts a HelperJob with the current handler, and
 * the gate's Await brings the result back to the card and to the caller's done.
 */
#include "platform/device/LinkOpener.h"

#include <string_view>

#include "platform/device/GrownUpGate.h"
#include "platform/device/GrownUpSwitches.h"
#include "platform/device/GrownUpTexts.h"
#include "platform/device/HelperJob.h"
#include "platform/device/LinkHandler.h"
#include "platform/engine/Log.h"
#include "platform/engine/ProcessState.h"

namespace {
constexpr std::string_view kMarketDetails = "market://details?";
constexpr std::string_view kHttps = "https://";
constexpr std::string_view kMailto = "mailto:";

struct ChosenStorePage {
  std::string page;
};
std::string& StorePage() { return ProcessState::Get<ChosenStorePage>().page; }

// Compares without regard to ASCII letter case by lowering text only, so prefix must be given in
// lower case.
bool StartsWith(std::string_view text, std::string_view prefix) {
  if (text.size() < prefix.size()) return false;
  for (size_t i = 0; i < prefix.size(); ++i) {
    char c = text[i];
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    if (c != prefix[i]) return false;
  }
  return true;
}

// The links the game builds are plain escaped ASCII; spaces, control bytes and anything
// outside ASCII only come from a broken or hostile link.
bool PlainAscii(std::string_view url) {
  for (unsigned char c : url)
    if (c <= 0x20 || c >= 0x7f) return false;
  return true;
}
}  // namespace

void LinkOpener::SetStoreWebPage(const std::string& httpsLink) {
  if (!StartsWith(httpsLink, kHttps) || !PlainAscii(httpsLink)) {
    Log::Warning("Store web page ignored, it is not a plain https link: " + httpsLink);
    return;
  }
  StorePage() = httpsLink;
}

const std::string& LinkOpener::StoreWebPage() { return StorePage(); }

std::string LinkOpener::Resolve(const std::string& url) {
  if (!PlainAscii(url)) return "";
  if (StartsWith(url, kMarketDetails)) {
    std::string_view query = std::string_view(url).substr(kMarketDetails.size());
    if (query.empty() || StorePage().empty()) return "";
    return StorePage() + "?" + std::string(query);
  }
  // Something other than a slash must follow the scheme, so a link with an empty host is refused.
  if (StartsWith(url, kHttps) && url.size() > kHttps.size() && url[kHttps.size()] != '/') return url;
  if (StartsWith(url, kMailto) && url.size() > kMailto.size()) return url;
  return "";
}

bool LinkOpener::OpenURL(const std::string& url, std::function<void(bool opened)> done) {
  const std::string link = Resolve(url);
  if (link.empty()) {
    Log::Warning("Link refused (only the store page, https and mailto links open): " + url);
    return false;
  }
  if (!GrownUpSwitches::Get().links) {
    Log::Info("Links are switched off by the grown-ups' settings: " + link);
    return false;
  }
  // Chosen from url, not link: a market link has become an https one by now and would be announced
  // as a web page.
  const char* purpose = StartsWith(url, kMarketDetails) ? GrownUpTexts::kToOpenStore
                        : StartsWith(url, kMailto)      ? GrownUpTexts::kToWriteMail
                                                        : GrownUpTexts::kToOpenWebPage;
  // True means only that the question is on screen. Closing the card unsolved drops this action,
  // and done is then never called.
  return GrownUpGate::Ask(purpose, [link, done = std::move(done)](GrownUpGate& gate) {
    std::shared_ptr<LinkHandler> handler = LinkHandler::Shared();
    gate.ShowNotice(Tr(GrownUpTexts::kLinkOpening));
    auto job = HelperJob::Start([handler, link] { return HelperJob::Outcome{handler->Open(link), {}}; },
                                handler->AnswersAtOnce());
    gate.Await(job, [&gate, link, done](bool opened) {
      // Only an answer that the link opened counts; a helper that hung or failed is told.
      bool stillShown = gate.Showing() == GrownUpGate::Page::Notice;
      if (!opened) {
        Log::Warning("The desktop could not open the link: " + link);
        if (stillShown) gate.ShowNotice(Tr(GrownUpTexts::kLinkFailed));
      } else if (stillShown) {
        gate.Close();
      }
      if (done) done(opened);
    });
  });
}
