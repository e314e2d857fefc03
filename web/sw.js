// Keeps every file of the site, so that after one visit it loads and plays offline. A new
// version of the site is a new worker (its version and list of files below change with the
// files); it waits until a page lets it take over (page.js), so that no page ever runs with
// files of two versions.
const VERSION = '@VERSION@';
const CACHE = 'poroneka-' + VERSION;
// Each file with the SHA-256 of its bytes in this version.
const FILES = @FILES@;

async function digestOf(response) {
  const bytes = await response.arrayBuffer();
  const hash = new Uint8Array(await crypto.subtle.digest('SHA-256', bytes));
  return Array.from(hash, (b) => b.toString(16).padStart(2, '0')).join('');
}

// A file the page has just downloaded is in the browser's own cache: it is taken from there
// when it is this version's, so that a first visit downloads each file once. Anything else
// comes from the network.
async function keep(cache, file, digest) {
  let response = null;
  try {
    const cached = await fetch(file, {cache: 'force-cache'});
    if (cached.ok && await digestOf(cached.clone()) === digest) response = cached;
  } catch (e) {
    // not in the browser's cache, or not this version's
  }
  if (!response) response = await fetch(file, {cache: 'reload'});
  if (!response.ok) throw new Error(file + ': HTTP ' + response.status);
  await cache.put(file, response);
}

self.addEventListener('install', (event) => {
  event.waitUntil(caches.open(CACHE)
    .then((cache) => Promise.all(FILES.map(([file, digest]) => keep(cache, file, digest)))));
});

self.addEventListener('message', (event) => {
  if (event.data === 'take-over') self.skipWaiting();
});

self.addEventListener('activate', (event) => {
  event.waitUntil(
    caches.keys()
      .then((keys) => Promise.all(keys.filter((k) => k.startsWith('poroneka-') && k !== CACHE)
                                     .map((k) => caches.delete(k))))
      .then(() => self.clients.claim()));
});

self.addEventListener('fetch', (event) => {
  if (event.request.method !== 'GET') return;
  event.respondWith(
    caches.open(CACHE)
      .then((cache) => cache.match(event.request, {ignoreSearch: true}))
      .then((hit) => hit || fetch(event.request)));
});
