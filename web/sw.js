// Keeps every file of the site, so that after one visit it loads and plays offline. A new
// version of the site is a new worker (its version and list of files below change with the
// files); it waits until a page lets it take over (updates.js), so that no page ever runs with
// files of two versions.
const VERSION = '@VERSION@';
// Each copy of the site on an origin (/poroneka/, /poroneka2/ ...) keeps its own offline files:
// its caches carry its scope in their names, and it deletes only its own.
const SCOPE = self.registration.scope;
const PREFIX = 'poroneka ' + SCOPE + ' ';
const CACHE = PREFIX + VERSION;
// Each file with the SHA-256 of its bytes in this version.
const FILES = @FILES@;
// The files a page fetches only when it needs them (a language's messages, faces and
// subtitles; keeps.js, once a player hands in files of their own): kept when a page of this
// version has fetched them, so that a visit fetches only those of its own language.
const LATER = @LATER@;
const LATER_DIGESTS = new Map(LATER.map(([file, digest]) => [new URL(file, SCOPE).href, digest]));

async function digestOf(response) {
  const bytes = await response.arrayBuffer();
  const hash = new Uint8Array(await crypto.subtle.digest('SHA-256', bytes));
  return Array.from(hash, (b) => b.toString(16).padStart(2, '0')).join('');
}

// A file the page has just downloaded is in the browser's own cache: it is taken from there
// when it is this version's, so that a first visit downloads each file once. Otherwise it is
// fetched afresh past the browser's cache, which may hold an older copy. A file that is still
// not this version's (an upload half done) fails the install: an offline copy is one whole
// version or none, and the version in use stays.
async function keep(cache, file, digest) {
  let response = null;
  try {
    const cached = await fetch(file, {cache: 'force-cache'});
    if (cached.ok && await digestOf(cached.clone()) === digest) response = cached;
  } catch (e) {
    // not in the browser's cache, or not this version's
  }
  if (!response) {
    response = await fetch(file, {cache: 'reload'});
    if (!response.ok) throw new Error(file + ': HTTP ' + response.status);
    if (await digestOf(response.clone()) !== digest) throw new Error(file + ': not the bytes of version ' + VERSION);
  }
  await cache.put(file, response);
}

// A language's file the page has fetched already is in the browser's own cache; the others
// are not fetched.
async function keepIfFetched(cache, file, digest) {
  try {
    const cached = await fetch(file, {cache: 'only-if-cached', mode: 'same-origin'});
    if (cached.ok && await digestOf(cached.clone()) === digest) await cache.put(file, cached);
  } catch (e) {
    // not fetched yet: kept when it is (below)
  }
}

self.addEventListener('install', (event) => {
  event.waitUntil(caches.open(CACHE)
    .then((cache) => Promise.all(FILES.map(([file, digest]) => keep(cache, file, digest))
      .concat(LATER.map(([file, digest]) => keepIfFetched(cache, file, digest)))))
    .catch(async (e) => {
      await caches.delete(CACHE);
      throw e;
    }));
});

// This copy's caches: those named with its scope, and those of the builds before caches were
// named so ('poroneka-VERSION') that hold this scope's own page.
async function ownCaches() {
  const own = [];
  for (const key of await caches.keys()) {
    if (key.startsWith(PREFIX)) {
      own.push(key);
    } else if (key.startsWith('poroneka-')) {
      const requests = await (await caches.open(key)).keys();
      if (requests.some((r) => r.url === SCOPE)) own.push(key);
    }
  }
  return own;
}

self.addEventListener('message', (event) => {
  if (event.data === 'take-over') self.skipWaiting();
});

self.addEventListener('activate', (event) => {
  event.waitUntil(
    ownCaches()
      .then((keys) => Promise.all(keys.filter((k) => k !== CACHE).map((k) => caches.delete(k))))
      .then(() => self.clients.claim()));
});

// From the network; a language's file of this version is kept for the next visit offline.
async function fetchLater(cache, request) {
  const response = await fetch(request);
  const url = new URL(request.url);
  const digest = LATER_DIGESTS.get(url.origin + url.pathname);
  if (digest && response.ok) {
    const copy = response.clone();
    digestOf(copy.clone()).then((d) => d === digest && cache.put(url.origin + url.pathname, copy)).catch(() => {});
  }
  return response;
}

self.addEventListener('fetch', (event) => {
  if (event.request.method !== 'GET') return;
  event.respondWith(
    caches.open(CACHE)
      .then((cache) => cache.match(event.request, {ignoreSearch: true}).then((hit) => hit || fetchLater(cache, event.request))));
});
