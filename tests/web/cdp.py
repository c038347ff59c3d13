"""A small client of Chromium's DevTools protocol: starts Debian's headless Chromium on a
folder of its own and drives one page (console lines, screenshots, mouse and touch)."""
import base64
import json
import os
import queue
import shutil
import subprocess
import tempfile
import threading
import time
import urllib.request

import websocket  # python3-websocket


class Failure(Exception):
    pass


class Browser:
    def __init__(self, width=1280, height=720, webgl=True):
        """Sound is muted, but the page's sound starts only after a touch as anywhere."""
        self.profile = tempfile.mkdtemp(prefix="zestora-chromium-")
        args = ["chromium", "--headless=new", "--remote-debugging-port=0", "--user-data-dir=" + self.profile,
                "--no-first-run", "--no-default-browser-check", "--disable-background-networking",
                "--disable-component-update", "--disable-sync", "--mute-audio", f"--window-size={width},{height}"]
        # Headless, WebGL has only Chromium's software GPU, which it names unsafe.
        args.append("--enable-unsafe-swiftshader" if webgl else "--disable-3d-apis")
        args.append("about:blank")
        # Chromium's sandbox cannot start as root; as anyone else it stays on.
        if os.geteuid() == 0:
            args.insert(1, "--no-sandbox")
        self.process = subprocess.Popen(args, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        port_file = os.path.join(self.profile, "DevToolsActivePort")
        for _ in range(400):
            if os.path.exists(port_file) and open(port_file).read().count("\n") >= 1:
                break
            if self.process.poll() is not None:
                raise Failure("chromium ended at once")
            time.sleep(0.05)
        else:
            raise Failure("chromium did not open its DevTools port")
        self.port = int(open(port_file).read().split("\n")[0])

    def page(self):
        with urllib.request.urlopen(f"http://127.0.0.1:{self.port}/json/list") as reply:
            targets = [t for t in json.load(reply) if t["type"] == "page"]
        return Page(targets[0]["webSocketDebuggerUrl"])

    def close(self):
        self.process.terminate()
        try:
            self.process.wait(10)
        except subprocess.TimeoutExpired:
            self.process.kill()
            self.process.wait()
        shutil.rmtree(self.profile, ignore_errors=True)


class Page:
    def __init__(self, url):
        self.socket = websocket.create_connection(url, timeout=120, suppress_origin=True)
        self.next_id = 0
        self.replies = {}
        self.lines = []  # console lines, in order
        self.events = []  # every other event: (method, params)
        self.lock = threading.Lock()
        self.arrived = threading.Condition(self.lock)
        self.reader = threading.Thread(target=self._read, daemon=True)
        self.reader.start()
        self.call("Runtime.enable")
        self.call("Page.enable")

    def _read(self):
        while True:
            try:
                message = json.loads(self.socket.recv())
            except Exception:
                return
            with self.lock:
                if "id" in message:
                    self.replies[message["id"]] = message
                elif message.get("method") == "Runtime.consoleAPICalled":
                    text = " ".join(str(a.get("value", a.get("description", ""))) for a in message["params"]["args"])
                    self.lines.extend(text.split("\n"))
                elif "method" in message:
                    self.events.append((message["method"], message.get("params", {})))
                self.arrived.notify_all()

    def call(self, method, **params):
        with self.lock:
            self.next_id += 1
            ident = self.next_id
        self.socket.send(json.dumps({"id": ident, "method": method, "params": params}))
        with self.lock:
            if not self.arrived.wait_for(lambda: ident in self.replies, timeout=120):
                raise Failure(f"no answer to {method}")
            reply = self.replies.pop(ident)
        if "error" in reply:
            raise Failure(f"{method}: {reply['error']}")
        return reply.get("result", {})

    def evaluate(self, expression):
        result = self.call("Runtime.evaluate", expression=expression, awaitPromise=True, returnByValue=True)
        if "exceptionDetails" in result:
            raise Failure(f"{expression}: {result['exceptionDetails']}")
        return result["result"].get("value")

    def wait_line(self, test, what, timeout=60, since=0):
        """The first console line from `since` on for which test(line) holds; its index too."""
        deadline = time.time() + timeout
        with self.lock:
            while True:
                for i in range(since, len(self.lines)):
                    if test(self.lines[i]):
                        return i, self.lines[i]
                left = deadline - time.time()
                if left <= 0:
                    tail = "\n  ".join(self.lines[-12:])
                    raise Failure(f"no console line {what} within {timeout} s; the last ones:\n  {tail}")
                self.arrived.wait(left)

    def wait_event(self, test, what, timeout=30, since=0):
        """The first event (method, params) from `since` on for which test holds; its index too."""
        deadline = time.time() + timeout
        with self.lock:
            while True:
                for i in range(since, len(self.events)):
                    if test(*self.events[i]):
                        return i, self.events[i]
                left = deadline - time.time()
                if left <= 0:
                    raise Failure(f"no event {what} within {timeout} s")
                self.arrived.wait(left)

    def screenshot(self, path):
        data = self.call("Page.captureScreenshot", format="png")["data"]
        with open(path, "wb") as out:
            out.write(base64.b64decode(data))

    def click(self, x, y):
        for kind in ("mouseMoved", "mousePressed", "mouseReleased"):
            self.call("Input.dispatchMouseEvent", type=kind, x=x, y=y, button="left", buttons=1 if kind == "mousePressed" else 0,
                      clickCount=1)

    def touch(self, x, y, hold=0.05):
        self.call("Input.dispatchTouchEvent", type="touchStart", touchPoints=[{"x": x, "y": y, "id": 1}])
        time.sleep(hold)
        self.call("Input.dispatchTouchEvent", type="touchEnd", touchPoints=[])

    def close(self):
        self.socket.close()


def decode_png(data):
    """(width, height, rows of RGB(A) bytes) of an 8-bit RGB or RGBA PNG, as Chromium writes them."""
    import struct
    import zlib
    assert data[:8] == b"\x89PNG\r\n\x1a\n"
    at, idat, width, height, channels = 8, b"", 0, 0, 0
    while at < len(data):
        length, kind = struct.unpack(">I4s", data[at:at + 8])
        body = data[at + 8:at + 8 + length]
        if kind == b"IHDR":
            width, height, depth, colour = struct.unpack(">IIBB", body[:10])
            if depth != 8 or colour not in (2, 6):
                raise Failure(f"a PNG of depth {depth}, colour type {colour}")
            channels = 3 if colour == 2 else 4
        elif kind == b"IDAT":
            idat += body
        at += 12 + length
    raw = zlib.decompress(idat)
    stride = width * channels
    rows, previous = [], bytearray(stride)
    for y in range(height):
        kind = raw[y * (stride + 1)]
        line = bytearray(raw[y * (stride + 1) + 1:(y + 1) * (stride + 1)])
        for i in range(stride):
            left = line[i - channels] if i >= channels else 0
            up = previous[i]
            corner = previous[i - channels] if i >= channels else 0
            if kind == 1:
                line[i] = (line[i] + left) & 255
            elif kind == 2:
                line[i] = (line[i] + up) & 255
            elif kind == 3:
                line[i] = (line[i] + (left + up) // 2) & 255
            elif kind == 4:
                p = left + up - corner
                pa, pb, pc = abs(p - left), abs(p - up), abs(p - corner)
                line[i] = (line[i] + (left if pa <= pb and pa <= pc else up if pb <= pc else corner)) & 255
        rows.append(bytes(line))
        previous = line
    return width, height, channels, rows
