"use strict";
// Keeps the lab for use without a network: once the lab has drawn its first
// frame, the page registers the service worker (serviceWorker.js), which
// stores the whole build. When a newer build has been stored beside the one in
// use, a small notice at the page's edge offers to load it; nothing reloads
// unless the pupil presses "Обновить". Where no worker can run (a page opened
// from a file, a browser without service workers, storage refused) the lab
// runs from the network as before and nothing is said.
(function () {
  // In the page's language (index.html's leverlabTr, from the lab's Linguist
  // files), Russian where the page has none.
  const tr = window.leverlabTr || function (text) { return text; };
  const kTexts = {
    ready: tr("Готова новая версия лабораторной работы."),
    load: tr("Обновить"),
  };
  const kCheckEvery = 30 * 60 * 1000;  // a check for a newer build while the lab runs [ms]

  if (!("serviceWorker" in navigator) || !window.isSecureContext)
    return;
  const workers = navigator.serviceWorker;

  let notice = null;
  function offer(waiting) {
    if (!notice) {
      notice = document.createElement("div");
      notice.id = "update";
      notice.setAttribute("role", "status");
      notice.style.cssText =
        "position: fixed; top: 8px; right: 8px; z-index: 1; max-width: 15em; padding: 0.5em 0.8em;" +
        "background: #ffffe1; color: #000000; border: 1px solid #808080; font: 15px sans-serif;" +
        "box-shadow: 0 1px 4px rgba(0, 0, 0, 0.3);";
      const text = document.createElement("span");
      text.textContent = kTexts.ready + " ";
      const button = document.createElement("button");
      button.type = "button";
      button.textContent = kTexts.load;
      button.style.font = "inherit";
      notice.append(text, button);
      document.body.appendChild(notice);
    }
    notice.lastChild.onclick = function () {
      // The new build takes over (or already has, from another tab of the
      // lab); the page then loads it from its cache.
      if (waiting.state === "activated")
        return location.reload();
      waiting.addEventListener("statechange", function () {
        if (waiting.state === "activated")
          location.reload();
      });
      waiting.postMessage("activate");
    };
    notice.hidden = false;
  }

  // A newer build waits once it is installed while an older one is in use
  // (the first build stored has none to wait for).
  function watch(registration) {
    function installed(worker) {
      if (worker.state === "installed" && registration.active)
        offer(worker);
    }
    if (registration.waiting)
      installed(registration.waiting);
    registration.addEventListener("updatefound", function () {
      const worker = registration.installing;
      if (worker)
        worker.addEventListener("statechange", function () { installed(worker); });
    });
    function check() {
      registration.update().catch(function () {});
    }
    setInterval(check, kCheckEvery);
    window.addEventListener("online", check);
    document.addEventListener("visibilitychange", function () {
      if (document.visibilityState === "visible")
        check();
    });
  }

  document.addEventListener("leverlab-started", function () {
    try {
      workers.register("serviceWorker.js").then(watch, function () {});
    } catch (e) {
      // Storage refused: the lab runs from the network.
    }
  }, { once: true });
})();
