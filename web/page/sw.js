'use strict';
// Offline play after the first visit. Every file of a build is fetched into a cache named after
// the build (the build writes its stamp below), so the game's js, wasm and data always come from
// the same build. The page registers the worker once the game shows, so the files it fetched are
// in the HTTP cache: they are asked for again only as a revalidation, which the server answers
// without the body when they have not changed. Requests are answered from that cache first, then the network. A new build is a
// new worker: it fills its own cache, and once it takes over, the caches of older builds go.
const BUILD = '@BUILD_STAMP@';
const CACHE = 'boyanimal-' + BUILD;
const FILES = ['page.js', 'boyanimal.js', 'boyanimal.wasm', 'boyanimal.data',
               'manifest.webmanifest', 'icon-192.png', 'icon-512.png', 'icon-maskable-512.png'];

// The page itself is cached as './' from the address it was opened at (with its query), which is
// the one the HTTP cache holds.
async function fill() {
  const cache = await caches.open(CACHE);
  const windows = await self.clients.matchAll({type: 'window', includeUncontrolled: true});
  const opened = windows.map((w) => w.url).find((u) => new URL(u).origin === location.origin) || './';
  const page = await fetch(new Request(opened, {cache: 'no-cache'}));
  if (!page.ok) throw new Error('the page: ' + page.status);
  await cache.put('./', page);
  await cache.addAll(FILES.map((f) => new Request(f, {cache: 'no-cache'})));
}

self.addEventListener('install', (event) => {
  event.waitUntil(fill().then(() => self.skipWaiting()));
});

self.addEventListener('activate', (event) => {
  event.waitUntil(caches.keys()
    .then((keys) => Promise.all(keys.filter((k) => k.startsWith('boyanimal-') && k !== CACHE).map((k) => caches.delete(k))))
    .then(() => self.clients.claim()));
});

self.addEventListener('fetch', (event) => {
  if (event.request.method !== 'GET') return;
  // The address's query (?trace, ?seed) does not change the files; the page is one file, however named.
  const request = event.request.mode === 'navigate' ? './' : event.request;
  event.respondWith(caches.open(CACHE)
    .then((cache) => cache.match(request, {ignoreSearch: true}))
    .then((hit) => hit || fetch(event.request)));
});
