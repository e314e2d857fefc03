//# allFunctionsCalledOnLoad
// A new version of the site. The service worker keeps the site for offline play. It is
// registered once the page's own files are in, so that its first fill of the cache takes them
// from the browser's cache instead of downloading them again. A new version waits until this
// page lets it take over: at once on the start screen (the page reloads into it), after the
// play otherwise.
'use strict';

const Updates = (function () {
  let update = null;  // the registration whose new worker waits
  let reloadOnChange = false;
  let started = () => false;

  // Has a waiting new version take over, and the page load into it; false when there is none.
  function take() {
    if (!update || !update.waiting) return false;
    reloadOnChange = true;
    update.waiting.postMessage('take-over');
    // Should the new worker never take over, the page loads again anyway.
    setTimeout(() => location.reload(), 3000);
    return true;
  }

  function offer(reg) {
    update = reg;
    if (started()) return;
    // A worker that will not take over must not have the start screen load again and again.
    let tried = 0;
    try {
      tried = Number(sessionStorage.getItem('poroneka-update-tried')) || 0;
      if (Date.now() - tried < 60000) return;
      sessionStorage.setItem('poroneka-update-tried', String(Date.now()));
    } catch (e) {
      return;  // nowhere to note the try: no reload that could repeat
    }
    take();
  }

  function watch(reg) {
    if (reg.waiting && navigator.serviceWorker.controller) offer(reg);
    reg.addEventListener('updatefound', () => {
      const worker = reg.installing;
      if (!worker) return;
      worker.addEventListener('statechange', () => {
        // The first worker of a visit takes over by itself; only a new version waits.
        if (worker.state === 'installed' && navigator.serviceWorker.controller) offer(reg);
      });
    });
    // Looked for at once: the first visit after a new build plays the new build.
    reg.update().catch(() => {});
  }

  // Registers the worker once the page has loaded and `after` (the program and the shipped
  // files) is in. `hasStarted`: whether the player has started a play.
  function register(after, hasStarted) {
    started = hasStarted;
    if (!('serviceWorker' in navigator) || location.protocol === 'file:') return;
    navigator.serviceWorker.addEventListener('controllerchange', () => {
      if (reloadOnChange) location.reload();
    });
    const loaded = new Promise((resolve) => {
      if (document.readyState === 'complete') resolve();
      else addEventListener('load', resolve, {once: true});
    });
    Promise.all([loaded, after])
      .then(() => navigator.serviceWorker.register('sw.js'))
      .then(watch)
      .catch(() => {});
  }

  return {register, take};
})();
