// The page's service worker: keeps one version of the page (its index and its content-hashed
// files) in a cache of its own, so the game starts and plays without a network. web/publish.py
// writes the version and the list of files in place of the two markers below.
//
// A new version installs beside the running one and waits: the browser starts it only once no
// window of the old one is open, so a game in progress keeps the files it started with, and the
// next launch opens the new version. The version before it stays cached too, for a window that
// the old worker opened just before handing over; older ones are dropped.
'use strict';
const VERSION = '@VERSION@';
const FILES = '@FILES@';
const CACHE = `wordspine-${VERSION}`;
const INDEX = new URL('./', self.registration.scope).href;

self.addEventListener('install', (event) => {
  event.waitUntil(caches.open(CACHE).then((cache) => Promise.all([
    // The index is asked for again rather than taken from the HTTP cache: it names this version's
    // files. The others are immutable by their names.
    cache.add(new Request(INDEX, { cache: 'no-cache' })),
    cache.addAll(FILES),
  ])));
});

self.addEventListener('activate', (event) => {
  event.waitUntil(caches.keys()  // in the order they were made
    .then((keys) => {
      const older = keys.filter((key) => key.startsWith('wordspine-') && key !== CACHE);
      return Promise.all(older.slice(0, -1).map((key) => caches.delete(key)));
    })
    .then(() => self.clients.claim()));
});

self.addEventListener('fetch', (event) => {
  const request = event.request;
  if (request.method !== 'GET' || new URL(request.url).origin !== self.location.origin) return;
  // Every address of the page (?scene=kit, say) opens this version's index; its files may be
  // this version's or the one before.
  const cached = request.mode === 'navigate'
    ? caches.open(CACHE).then((cache) => cache.match(INDEX))
    : caches.match(request);
  event.respondWith(cached.then((response) => response || fetch(request)));
});
