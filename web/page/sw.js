// The page's service worker: every file of the folder is kept in a cache
// named for the build, and served from there first, so that a reload with
// no network plays on. A new build brings a new cache and drops the old.
"use strict";

const VERSION = "@VERSION@";
const FILES = @FILES@;
const CACHE = "delovar-" + VERSION;

self.addEventListener("install", (event) => {
  event.waitUntil(caches.open(CACHE).then((cache) => cache.addAll(FILES)).then(() => self.skipWaiting()));
});

self.addEventListener("activate", (event) => {
  event.waitUntil(
    caches.keys()
      .then((names) => Promise.all(names.filter((n) => n.startsWith("delovar-") && n !== CACHE).map((n) => caches.delete(n))))
      .then(() => self.clients.claim()));
});

// The page's own files only, and its address whatever the query (?seed=N).
self.addEventListener("fetch", (event) => {
  const request = event.request;
  const url = new URL(request.url);
  if (request.method !== "GET" || url.origin !== self.location.origin) return;
  const key = request.mode === "navigate" ? new URL("./", self.location.href).href : url.origin + url.pathname;
  event.respondWith(
    caches.open(CACHE).then((cache) =>
      cache.match(key).then((kept) => kept || fetch(request).then((response) => {
        if (response.ok) cache.put(key, response.clone());
        return response;
      }))));
});
