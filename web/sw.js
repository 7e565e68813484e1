// SPDX-FileCopyrightText: 2026 Timparo developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Keeps the whole game on the tablet or computer after its first visit, so that it plays with no
// network: every file of the site is kept at the first visit and served from there afterwards.
// The cache's name changes with the files (the build writes it), so a new version of the site
// replaces the old one at the next visit and the old files are let go.
'use strict';
const cacheName = 'timparo-@VERSION@';
const files = [@FILES@];

self.addEventListener('install', event => {
  event.waitUntil(caches.open(cacheName).then(cache => cache.addAll(files))
                      .then(() => self.skipWaiting()));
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
  event.respondWith(caches.open(cacheName)
                        .then(cache => cache.match(event.request, {ignoreSearch: true}))
                        .then(kept => kept || fetch(event.request)));
});
