#!/usr/bin/python3
"""The browser build played in Debian's headless Chromium through the DevTools protocol:
the consent screen is drawn; a mouse click on Agree opens the menu; a whole game to the
eating screen with bites, by touch; a photo; a reload keeps the consent answer and the photo,
which the album shows; with the server gone the page still plays from its service worker.
Also looks at the page portrait and on a high-DPI screen, and asks whether it is installable.

usage: PlayInChromium.py BUILD_WEB_FOLDER [SCREENSHOT_FOLDER]"""
import os
import re
import subprocess
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from cdp import Browser, Failure, decode_png  # noqa: E402

HERE = os.path.dirname(os.path.abspath(__file__))
SERVE = os.path.join(HERE, "..", "..", "tools", "web", "serve.py")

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


def main():
    web = os.path.abspath(sys.argv[1])
    shots = sys.argv[2] if len(sys.argv) > 2 else None
    server = subprocess.Popen([sys.executable, SERVE, web], stdout=subprocess.PIPE, text=True)
    browser = None
    try:
        url = server.stdout.readline().strip() + "?report-layout"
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

        # A whole game by touch: Play, a patty, a top bun, Next, Next, the eating screen.
        game.touch("Play")
        game.wait_layout(r"^layout BurgurMakingPanel .*PattyGrid/.*/Patty1@")
        game.touch("Patty1")
        game.wait_layout(r" layers=1 ")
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

        # The page turned to portrait: the canvas follows it. Then a high-DPI screen (the page
        # loaded on it): the canvas holds the screen's own pixels.
        for width, height, scale in ((720, 1280, 1), (1280, 800, 2)):
            page.call("Emulation.setDeviceMetricsOverride", width=width, height=height, deviceScaleFactor=scale,
                      mobile=False)
            if scale != 1:
                game.seen = len(page.lines)
                page.call("Page.reload")
                game.wait_layout(rf"^layout MainMenu {width}x{height} .*/Play@", 90)
                game.touch("Play")
            game.wait_layout(rf"^layout BurgurMakingPanel {width}x{height} ")
            backing = page.evaluate("[document.getElementById('canvas').width, document.getElementById('canvas').height]")
            if backing != [width * scale, height * scale]:
                raise Failure(f"at {width}x{height} x{scale} the canvas holds {backing[0]}x{backing[1]} pixels")
            if shots:
                page.screenshot(os.path.join(shots, f"web-making-{width}x{height}@{scale}x.png"))
        print("ok: portrait 720x1280 and 1280x800 at 2x: the canvas fills the page at the screen's own pixels")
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
