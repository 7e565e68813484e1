// SPDX-FileCopyrightText: 2026 Timparo developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Keeps the whole game on the tablet or computer after its first visit, so that it plays with no
// network, and brings each new release of the site to every pupil, whole.
// A release is taken only once every one of its files has come from the server itself with the
// content the build listed here: a server whose copy of a new release is still under way (new
// pages beside the old program) leaves the pupil on the release before, whole, until the copy
// is complete. The browser's HTTP cache is never asked, since a server that sends no
// Cache-Control lets it keep an old release's files for days.
'use strict';
const cacheName = 'timparo-@RELEASE@';
// Each file of the release with the SHA-256 of its content (the build writes them).
const files = @FILES@;

async function digest(response) {
  const sum = await crypto.subtle.digest('SHA-256', await response.arrayBuffer());
  return Array.from(new Uint8Array(sum), byte => byte.toString(16).padStart(2, '0')).join('');
}

// The release's files in its cache: those the page of this visit downloaded already, checked,
// and the rest from the server.
async function keepRelease() {
  const cache = await caches.open(cacheName);
  for (const [file, sum] of Object.entries(files)) {
    const kept = await cache.match(file);
    if (kept && await digest(kept) === sum)
      continue;
    const response = await fetch(file, {cache: 'reload'});
    if (!response.ok || await digest(response.clone()) !== sum)
      throw new Error(`${file} on the server is not this release's yet`);
    await cache.put(file, response);
  }
}

self.addEventListener('install', event => {
  event.waitUntil(keepRelease().then(() => self.skipWaiting()));
});

self.addEventListener('activate', event => {
  event.waitUntil(caches.keys()
                      .then(names => Promise.all(names.filter(name => name !== cacheName)
                                                     .map(name => caches.delete(name))))
                      .then(() => self.clients.claim()));
});

self.addEventListener('fetch', event => {
  if (event.request.method !== 'GET')
    return;
  // The site's own address is its index.html.
  const url = new URL(event.request.url);
  const asked = url.href.split(/[?#]/)[0] === self.registration.scope ? 'index.html'
                                                                       : event.request;
  event.respondWith(caches.open(cacheName)
                        .then(cache => cache.match(asked, {ignoreSearch: true}))
                        .then(kept => kept || fetch(event.request)));
});
