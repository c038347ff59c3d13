#!/usr/bin/python3
"""The browser build played in Debian's headless Chromium through the DevTools protocol:
the consent screen is drawn; a mouse click on Agree opens the menu; sound starts with the first
touch and stays silent with the sound off; a whole game to the eating screen with bites, by
touch; a photo; the share sheet past the grown-ups' question downloads the picture; a reload
keeps the consent answer and the photo, which the album shows and deletes with the browser's
own question; the store page opens in a new tab; with the server gone the page still plays from
its service worker. Also the page turned portrait and its pixel ratio changed while it plays,
whether it is installable, and a browser without WebGL in German: the canvas filled at its
own pixels, German texts, a click reaching the menu.

usage: PlayInChromium.py BUILD_WEB_FOLDER [SCREENSHOT_FOLDER]"""
import base64
import json
import os
import re
import shutil
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from cdp import Browser, Failure, decode_png  # noqa: E402

HERE = os.path.dirname(os.path.abspath(__file__))
SERVE = os.path.join(HERE, "..", "..", "tools", "web", "serve.py")
PO = os.path.join(HERE, "..", "..", "po")
STORE_PAGE = "https://zestora.org/store/apps/details?id="
BROWSER_DELETE_QUESTION = "Delete this photo from this browser for good?"
BROWSER_CONSENT = ("Zestora keeps a few small files in this browser only: your answer here and three other settings, "
                   "the picture your child shares, and the photos your child takes. The ads are Zestora's own picture "
                   "cards, built into the game. No accounts, no tracking: nothing leaves this browser.")
# The page's sound, as SDL hands it to the browser: the loudest sample since the meter was reset.
SOUND_METER = """(function () {
  var node = Module.SDL2.audio.scriptProcessorNode, feed = node.onaudioprocess;
  Module.zestoraPeak = 0;
  node.onaudioprocess = function (e) {
    feed(e);
    for (var c = 0; c < e.outputBuffer.numberOfChannels; c++) {
      var d = e.outputBuffer.getChannelData(c);
      for (var i = 0; i < d.length; i++) Module.zestoraPeak = Math.max(Module.zestoraPeak, Math.abs(d[i]));
    }
  };
  return true;
})()"""


def translations(code):
    """{msgid: msgstr} of po/<code>.po."""
    table, key, field, parts = {}, None, None, {}
    for line in open(os.path.join(PO, code + ".po"), encoding="utf-8").read().split("\n") + [""]:
        if line.startswith("msgid ") or line.startswith("msgstr ") or not line.strip():
            if field:
                parts[field] = "".join(parts.get(field + "+", []))
            if not line.strip() and parts.get("msgid"):
                table[parts["msgid"]] = parts.get("msgstr", "")
            if not line.strip():
                parts, field = {}, None
                continue
        if line.startswith("msgid ") or line.startswith("msgstr "):
            field = line.split(" ", 1)[0]
            parts[field + "+"] = [json.loads(line.split(" ", 1)[1])]
        elif line.startswith('"') and field:
            parts[field + "+"].append(json.loads(line))
    return table


def labels(page):
    """{object path: text} of every label the game shows, from its scene dump."""
    return {o["path"]: o["text"] for o in page.evaluate("Module.zestoraDump()")["objects"] if "text" in o}


def label(page, name):
    for path, text in labels(page).items():
        if path == name or path.endswith("/" + name):
            return text
    raise Failure(f"no label {name} is shown")

def shown(page):
    """What the page shows: (width, height, channels, rows) of a screenshot in CSS pixels."""
    import base64
    data = page.call("Page.captureScreenshot", format="png")["data"]
    return decode_png(base64.b64decode(data))


def colours(picture):
    """How many distinct colours a sample of the picture holds: a drawn screen has many."""
    width, height, channels, rows = picture
    return len({row[x * channels:x * channels + 3] for row in rows[::7] for x in range(0, width, 7)})


def patch(picture, x, y, r):
    """The pixels of the box of half-side r around (x, y)."""
    width, height, channels, rows = picture
    return b"".join(row[(x - r) * channels:(x + r) * channels] for row in rows[y - r:y + r])


def layout_of(line):
    """The top screen, the size and {button path: (x, y)} of one layout line."""
    parts = line.split(" ")
    buttons = {}
    for part in parts[3:]:
        if "@" in part:
            path, at = part.rsplit("@", 1)
            x, y = at.split(",")
            buttons[path] = (int(x), int(y))
    return parts[1], parts[2], buttons


class Game:
    def __init__(self, page):
        self.page = page
        self.seen = 0
        self.screen = None
        self.buttons = {}

    def wait_layout(self, pattern, timeout=60):
        """Waits for a layout line (after the last one used) matching `pattern`."""
        index, line = self.page.wait_line(lambda l: l.startswith("layout ") and re.search(pattern, l),
                                          f"matching /{pattern}/", timeout, self.seen)
        self.seen = index + 1
        self.screen, _, self.buttons = layout_of(line)
        return line

    def at(self, name):
        for path, point in self.buttons.items():
            if path == name or path.endswith("/" + name):
                return point
        raise Failure(f"{name} is not reachable on {self.screen}: {' '.join(self.buttons)}")

    def touch(self, name):
        x, y = self.at(name)
        self.page.touch(x, y)

    def click(self, name):
        x, y = self.at(name)
        self.page.click(x, y)

    def answer_gate(self, purpose):
        """Answers the grown-ups' question as a grown-up reads it: digit by digit on its keypad."""
        self.wait_layout(r" GrownUpGate/.*/Digit9@")
        said = label(self.page, "QuestionPage/Purpose")
        if purpose not in said:
            raise Failure(f"the grown-ups' question is asked \"{said}\", not for \"{purpose}\"")
        question = label(self.page, "QuestionPage/Question")
        found = re.match(r"(\d+) × (\d+) = \?", question)
        if not found:
            raise Failure(f"the grown-ups' question reads \"{question}\"")
        for digit in str(int(found.group(1)) * int(found.group(2))):
            self.touch("Digit" + digit)
            time.sleep(0.1)


def drawn_everywhere(page, what):
    """The canvas shows a whole screen: each quarter of the page holds many colours."""
    width, height, channels, rows = shown(page)
    for qx in (0, 1):
        for qy in (0, 1):
            quarter = (width // 2, height // 2, channels,
                       [row[qx * (width // 2) * channels:(qx + 1) * (width // 2) * channels]
                        for row in rows[qy * (height // 2):(qy + 1) * (height // 2)]])
            if colours(quarter) < 12:
                raise Failure(f"{what}: the {'lower' if qy else 'upper'} {'right' if qx else 'left'} quarter "
                              f"of the page is blank ({colours(quarter)} colours)")


def sharp(page, width, height, scale, what):
    """The canvas holds one pixel for each of the screen's, and the game lays out at them."""
    backing = page.evaluate("[Module.canvas.width, Module.canvas.height]")
    screen = page.evaluate("Module.zestoraDump().screen")
    if backing != [width * scale, height * scale] or [screen["width"], screen["height"]] != backing:
        raise Failure(f"{what} at {width}x{height} x{scale}: the canvas holds {backing[0]}x{backing[1]} pixels and "
                      f"the game draws {screen['width']}x{screen['height']}")


def wait_until(page, expression, what, timeout=10):
    deadline = time.time() + timeout
    while time.time() < deadline:
        value = page.evaluate(expression)
        if value:
            return value
        time.sleep(0.1)
    raise Failure(what)


def turns(page, game, what, shots, sizes):
    points = page.evaluate("[innerWidth, innerHeight]")
    for width, height, scale in sizes:
        page.call("Emulation.setDeviceMetricsOverride", width=width, height=height, deviceScaleFactor=scale,
                  mobile=False)
        # Only a new size in points moves a button; a new pixel ratio alone changes no layout line.
        if points != [width, height]:
            game.wait_layout(rf"^layout \w+ {width}x{height} ")
        points = [width, height]
        wait_until(page, f"Module.canvas.width === {width * scale} && Module.zestoraDump().screen.width === "
                   f"{width * scale}", f"{what}: the canvas did not follow {width}x{height} x{scale}")
        sharp(page, width, height, scale, what)
        drawn_everywhere(page, f"{what} at {width}x{height} x{scale}")
        if shots:
            page.screenshot(os.path.join(shots, f"web-{game.screen}-{what.replace(' ', '-')}-{width}x{height}@{scale}x.png"))
    print(f"ok: {what}, the canvas followed " + ", ".join(f"{w}x{h} x{s}" for w, h, s in sizes) +
          " while playing, at the screen's own pixels")


def without_webgl_in_german(url, shots):
    """A browser without WebGL whose page language is German: the software frame fills the
    high-DPI canvas at its own pixels, the texts are German, a click reaches the menu."""
    browser = Browser(webgl=False)
    try:
        page = browser.page()
        page.call("Emulation.setDeviceMetricsOverride", width=1280, height=720, deviceScaleFactor=2, mobile=False)
        agent = page.call("Browser.getVersion")["userAgent"]
        page.call("Emulation.setUserAgentOverride", userAgent=agent, acceptLanguage="de-DE,de")
        page.call("Emulation.setLocaleOverride", locale="de-DE")
        page.call("Page.navigate", url=url)
        game = Game(page)
        game.wait_layout(r"^layout GDPRConsentPopup 1280x720 .*/Agree@", 90)
        page.wait_line(lambda l: "Renderer: software, put on the canvas at its 2560x1440 pixels" in l,
                       "saying the software frame is put on the canvas at its pixels", 10)
        german = translations("de")
        for name, english in (("Title", "Hello, grown-ups!"), ("Text", BROWSER_CONSENT),
                              ("Ask", "Tap the green button to agree and play.")):
            text = label(page, "GDPRConsentPopup/PanelContainer/" + name)
            if text != german[english] or text == english:
                raise Failure(f"the page in German shows \"{text}\" for \"{english}\"")
        sharp(page, 1280, 720, 2, "without WebGL")
        drawn_everywhere(page, "without WebGL at 1280x720 x2")
        if shots:
            page.screenshot(os.path.join(shots, "web-consent-without-WebGL-de-1280x720@2x.png"))
        game.click("Agree")
        game.wait_layout(r"^layout MainMenu 1280x720 .*/Play@")
        print(f"ok: without WebGL the consent screen filled the 2560x1440 canvas, in German (\"{text}\"), "
              "and a click on Agree opened the menu")
        game.touch("Play")
        game.wait_layout(r"^layout BurgurMakingPanel .*PattyGrid/.*/Patty1@")
        turns(page, game, "without WebGL", shots, ((1280, 720, 1), (720, 1280, 1), (720, 1280, 2)))
        game.touch("Patty1")
        game.wait_layout(r" layers=1 ")
        page.close()
    finally:
        browser.close()


def main():
    web = os.path.abspath(sys.argv[1])
    shots = sys.argv[2] if len(sys.argv) > 2 else None
    server = subprocess.Popen([sys.executable, SERVE, web], stdout=subprocess.PIPE, text=True)
    browser = None
    try:
        url = server.stdout.readline().strip() + "?report-layout"
        without_webgl_in_german(url, shots)
        browser = Browser()
        page = browser.page()
        page.call("Emulation.setDeviceMetricsOverride", width=1280, height=720, deviceScaleFactor=1, mobile=False)
        page.call("Emulation.setTouchEmulationEnabled", enabled=True, maxTouchPoints=5)
        started = time.time()
        page.call("Page.navigate", url=url)
        game = Game(page)

        # The consent screen, drawn, and Agree by a mouse click.
        game.wait_layout(r"^layout GDPRConsentPopup 1280x720 .*/Agree@", 90)
        page.wait_line(lambda l: "First screen drawn" in l, "saying the first screen was drawn", 10)
        first_screen = time.time() - started
        # SDL opened its sound device, which the browser holds until the player's first touch.
        state = page.evaluate("[Module.SDL2.audioContext.state, !!Module.SDL2.audio.scriptProcessorNode]")
        if state != ["suspended", True]:
            raise Failure(f"before any touch the page's sound is {state[0]} (SDL's device open: {state[1]})")
        count = colours(shown(page))
        if count < 20:
            raise Failure(f"the consent screen is not drawn: {count} colours on the page")
        if shots:
            page.screenshot(os.path.join(shots, "web-consent-1280x720.png"))
        # The page's full-screen button (bottom left) takes the page to full screen and back.
        for wanted in ("HTML", "null"):
            page.click(30, 690)
            for _ in range(50):
                if page.evaluate("String(document.fullscreenElement && document.fullscreenElement.tagName)") == wanted:
                    break
                time.sleep(0.1)
            else:
                raise Failure(f"the full-screen button did not make the page's full-screen element {wanted}")
        game.click("Agree")
        game.wait_layout(r"^layout MainMenu 1280x720 .*/Play@")
        print(f"ok: consent drawn ({count} colours) {first_screen:.1f} s after the navigation; the full-screen "
              "button went in and out; a click on Agree opened the menu")

        # Sound: running after the first touch, and heard; the menu's sound button silences it.
        wait_until(page, "Module.SDL2.audioContext.state === 'running'", "the page's sound did not start on a click")
        page.evaluate(SOUND_METER)
        heard = wait_until(page, "Module.zestoraPeak > 0.01 && Module.zestoraPeak", "the menu's music is not heard", 5)
        game.touch("Sound")
        time.sleep(0.5)
        page.evaluate("Module.zestoraPeak = 0")

        # A whole game by touch: Play, a patty, a top bun, Next, Next, the eating screen.
        game.touch("Play")
        game.wait_layout(r"^layout BurgurMakingPanel .*PattyGrid/.*/Patty1@")
        game.touch("Patty1")
        game.wait_layout(r" layers=1 ")
        time.sleep(0.3)
        silence = page.evaluate("[Module.zestoraPeak, Module.SDL2.audioContext.state]")
        if silence != [0, "running"]:
            raise Failure(f"with the sound off, two taps gave a peak of {silence[0]} (sound {silence[1]})")
        print(f"ok: the sound started on the first click (the menu's music peaked at {heard:.2f}) and with the "
              "sound button off two more taps stayed silent")
        game.touch("Bun")
        game.wait_layout(r"BunGrid/.*/0\.0@")
        game.touch("0.0")
        game.wait_layout(r"BurgurMakingPanel/Next@")
        game.touch("BurgurMakingPanel/Next")
        game.wait_layout(r"^layout AddOnPanel .*AddOnPanel/.*/Next@")
        game.touch("Next")
        line = game.wait_layout(r"^layout (BurgurEatingPanel|RateUsPopUp) ")
        if game.screen == "RateUsPopUp":
            game.touch("NotNow")
            game.wait_layout(r"^layout BurgurEatingPanel .*/CameraButton@")
        # Bites where the burger stands: the canvas changes under the finger.
        cx, cy = 640, 400
        before = patch(shown(page), cx, cy, 60)
        for dy in (-30, 0, 30):
            page.touch(cx, cy + dy)
            time.sleep(0.15)
        time.sleep(0.3)
        after = patch(shown(page), cx, cy, 60)
        if before == after:
            raise Failure("three taps on the burger left the eating canvas as it was")
        if shots:
            page.screenshot(os.path.join(shots, "web-eating-1280x720.png"))
        print("ok: a whole game by touch to the eating screen, and the bites show")

        # A photo with the camera, kept in the browser's storage.
        game.touch("CameraButton")
        index, saved = page.wait_line(lambda l: "Gallery: saved " in l, "saying the photo was saved", 30)
        photo = saved.split("Gallery: saved ", 1)[1]
        for _ in range(100):
            if page.evaluate("Module.zestoraPersist ? !Module.zestoraPersist.running && Module.zestoraPersist.saved : 0"):
                break
            time.sleep(0.1)
        else:
            raise Failure("the photo did not reach the browser's storage")
        print(f"ok: the camera saved {photo} and the browser's storage took it")

        # Share, past the grown-ups' question: where the browser has no share sheet for files
        # (headless Chromium), the sheet offers the download alone, and it downloads the picture.
        downloads = tempfile.mkdtemp(prefix="zestora-downloads-")
        try:
            page.call("Browser.setDownloadBehavior", behavior="allow", downloadPath=downloads, eventsEnabled=True)
            game.touch("ShareButton")
            game.answer_gate("share")
            game.wait_layout(r" GrownUpGate/.*/Download@")
            can_share = page.evaluate("!!(navigator.canShare && navigator.share)")
            if ("Share" in [p.rsplit("/", 1)[1] for p in game.buttons]) != can_share:
                raise Failure(f"the sheet's Share button does not follow the browser's share sheet ({can_share})")
            if shots:
                page.screenshot(os.path.join(shots, "web-share-sheet-1280x720.png"))
            mark = len(page.events)
            game.touch("Download")
            page.wait_event(lambda m, p: m == "Browser.downloadProgress" and p["state"] == "completed",
                            "saying the download completed", 20, mark)
            status = label(page, "Status")
            files = os.listdir(downloads)
            if files != ["Zestora.png"]:
                raise Failure(f"the download folder holds {files}")
            data = open(os.path.join(downloads, "Zestora.png"), "rb").read()
            kept = page.evaluate("(function(){var b=FS.readFile('/persist/data/Zestora.png'),s='';"
                                 "for(var i=0;i<b.length;i+=8192)s+=String.fromCharCode.apply(null,b.subarray(i,i+8192));"
                                 "return btoa(s);})()")
            if data != base64.b64decode(kept):
                raise Failure(f"the downloaded picture ({len(data)} bytes) is not the shared one")
            width, height = decode_png(data)[:2]
        finally:
            shutil.rmtree(downloads, ignore_errors=True)
        if status != "The picture is downloading.":
            raise Failure(f"after Download the sheet says \"{status}\"")
        game.touch("GrownUpGate/Overlay/Close")
        game.wait_layout(r"^layout BurgurEatingPanel .*/CameraButton@")
        print(f"ok: past the grown-ups' question the sheet (no share sheet in this browser) downloaded Zestora.png, "
              f"a whole {width}x{height} PNG")

        # A reload: consent is remembered (no consent screen), the album shows the photo.
        mark = len(page.lines)
        started = time.time()
        page.call("Page.reload")
        game.seen = mark
        line = game.wait_layout(r"^layout (MainMenu|GDPRConsentPopup) ", 90)
        page.wait_line(lambda l: "First screen drawn" in l, "saying the first screen was drawn", 10, mark)
        second_screen = time.time() - started
        if game.screen != "MainMenu":
            raise Failure("after a reload the consent screen came back: " + line[:200])
        game.touch("Album")
        page.wait_line(lambda l: re.search(r"Album: 1 photos? in ", l), "counting the one photo", 30, mark)
        game.wait_layout(r"^layout PhotoAlbum .*/Photo0@")
        game.touch("Photo0")
        game.wait_layout(r"^layout PhotoAlbum .*/DeleteButton@")
        if shots:
            page.screenshot(os.path.join(shots, "web-album-photo-1280x720.png"))
        print(f"ok: after a reload (first screen {second_screen:.1f} s after it) the menu came without the consent "
              "screen and the album showed the photo")

        # Deleting it asks the browser's own question (there is no trash), and erases it.
        game.touch("DeleteButton")
        game.answer_gate("delete")
        game.wait_layout(r"ConfirmDelete/ConfirmYes@")
        question = label(page, "ConfirmDelete/Question")
        if question != BROWSER_DELETE_QUESTION:
            raise Failure(f"the browser asks \"{question}\" before deleting a photo")
        if shots:
            page.screenshot(os.path.join(shots, "web-delete-question-1280x720.png"))
        saves = page.evaluate("Module.zestoraPersist ? Module.zestoraPersist.saved : 0")
        game.touch("ConfirmYes")
        wait_until(page, f"!FS.analyzePath({json.dumps(photo)}).exists && Module.zestoraPersist && "
                   f"Module.zestoraPersist.saved > {saves} && !Module.zestoraPersist.running",
                   "the deleted photo stayed in the browser's storage")
        game.wait_layout(r"^layout PhotoAlbum .*/EmptyPicture@")
        game.touch("PhotoAlbum/Home")
        game.wait_layout(r"^layout MainMenu .*/Play@")
        print(f"ok: the browser asked \"{question}\" and the photo left its storage; the album is empty")

        # The store page, past the grown-ups' question, in a new tab of its own.
        page.call("Target.setDiscoverTargets", discover=True)
        game.touch("Feedback")
        game.wait_layout(r"^layout RateUsPopUp .*/Rate@")
        game.touch("Rate")
        game.answer_gate("store")
        index, (_, info) = page.wait_event(
            lambda m, p: m in ("Target.targetCreated", "Target.targetInfoChanged") and p["targetInfo"]["type"] == "page"
            and p["targetInfo"]["url"].startswith(STORE_PAGE), "of a new tab on the store page", 20)
        tab = info["targetInfo"]
        page.call("Target.closeTarget", targetId=tab["targetId"])
        page.call("Target.setDiscoverTargets", discover=False)
        game.wait_layout(r"^layout MainMenu .*/Play@")
        print(f"ok: the store page opened in a new tab: {tab['url']}")

        # Installable: the browser finds nothing missing in the manifest and service worker.
        errors = page.call("Page.getInstallabilityErrors").get("installabilityErrors", [])
        if errors:
            raise Failure(f"the page is not installable: {errors}")
        print("ok: the browser finds the page installable")

        # Offline: the server is gone, the page loads from its service worker and plays.
        server.terminate()
        server.wait()
        mark = len(page.lines)
        page.call("Page.reload")
        game.seen = mark
        game.wait_layout(r"^layout MainMenu .*/Play@", 90)
        game.touch("Play")
        game.wait_layout(r"^layout BurgurMakingPanel .*PattyGrid/.*/Patty1@")
        game.touch("Patty1")
        game.wait_layout(r" layers=1 ")
        print("ok: with the server gone the page loaded again and a game began")

        # The page turned to portrait, then the screen's pixel ratio changed while it plays (a
        # page moved to a high-DPI screen): the canvas follows with the screen's own pixels.
        turns(page, game, "with WebGL", shots, ((720, 1280, 1), (1280, 800, 2), (720, 1280, 2)))
        page.close()
    except Failure as failure:
        print(f"FAIL: {failure}")
        return 1
    finally:
        if browser:
            browser.close()
        if server.poll() is None:
            server.terminate()
            server.wait()
    return 0


if __name__ == "__main__":
    sys.exit(main())
