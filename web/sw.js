// The service worker: keeps every file of the site in a cache named after this
// version, so the page works without a network after its first visit. A new
// version (a new name, written in by the build) fetches the whole site anew
// and deletes the caches of the versions before it.
const CACHE = 'verum-@CACHE_VERSAO@';
const ARQUIVOS = [@ARQUIVOS@];

self.addEventListener('install', (evento) => {
  evento.waitUntil(
    caches
      .open(CACHE)
      .then((cache) => cache.addAll(ARQUIVOS.map((a) => new Request(a, { cache: 'reload' }))))
      .then(() => self.skipWaiting()),
  );
});

self.addEventListener('activate', (evento) => {
  evento.waitUntil(
    caches
      .keys()
      .then((nomes) =>
        Promise.all(
          nomes.filter((n) => n.startsWith('verum-') && n !== CACHE).map((n) => caches.delete(n)),
        ),
      )
      .then(() => self.clients.claim()),
  );
});

// The cached copy first (the query of a link to a program does not matter),
// the network for anything else.
self.addEventListener('fetch', (evento) => {
  if (evento.request.method !== 'GET') return;
  evento.respondWith(
    caches
      .open(CACHE)
      .then((cache) => cache.match(evento.request, { ignoreSearch: true }))
      .then((guardado) => guardado || fetch(evento.request)),
  );
});
