// Keeps the game's files, so the page plays offline after its first visit. A file is served
// from the copy kept and fetched again behind it, so the next visit has the newest.
const KEPT = "zestora-page";
const FILES = ["./", "index.html", "zestora.js", "zestora.wasm", "zestora.data", "manifest.webmanifest", "icon.svg",
  "icon-256.png", "icon-512.png"];

self.addEventListener("install", (event) => {
  event.waitUntil(caches.open(KEPT).then((cache) => cache.addAll(FILES)).then(() => self.skipWaiting()));
});

self.addEventListener("activate", (event) => {
  event.waitUntil(self.clients.claim());
});

self.addEventListener("fetch", (event) => {
  if (event.request.method !== "GET") return;
  event.respondWith(
    caches.open(KEPT).then((cache) =>
      cache.match(event.request, { ignoreSearch: true }).then((kept) => {
        const fresh = fetch(event.request)
          .then((response) => {
            if (response.ok) cache.put(event.request, response.clone());
            return response;
          })
          .catch((error) => {
            if (kept) return kept;
            throw error;
          });
        if (kept) {
          event.waitUntil(fresh.catch(() => {}));
          return kept;
        }
        return fresh;
      })));
});
