'use strict';
// Starts the game: the save folder is loaded from IndexedDB first, then the game plays on the
// canvas. The address may ask for the trace on the console (?trace), a fixed seed (?seed=N), and,
// for tests, a level to open (?level=N&wave=W), answers to play (?answers=pass,fail) and the
// software drawing path (?renderer=software); nothing else from it reaches the game.
(function () {
  const status = document.getElementById('status');
  const query = new URLSearchParams(location.search);
  const args = ['--data-dir', '/save'];
  if (query.has('trace')) args.push('--trace', '-');
  const passOn = {seed: /^[0-9]{1,9}$/, level: /^[0-9]{1,2}$/, wave: /^[0-9]$/, answers: /^(pass|fail)(,(pass|fail)){0,9}$/};
  for (const [name, pattern] of Object.entries(passOn)) {
    const value = query.get(name);
    if (value !== null && pattern.test(value)) args.push('--' + name, value);
  }

  let game = null;
  let syncing = false, again = false, askedToKeep = false;
  // Saves the folder to IndexedDB; writes asked for while a save runs are saved right after it.
  // After the first save the browser is asked to keep the site's storage when it runs short.
  function persistSaves() {
    if (!game) return;
    if (syncing) { again = true; return; }
    syncing = true;
    game.FS.syncfs(false, (err) => {
      syncing = false;
      if (err) console.warn('saves not stored:', err);
      else if (!askedToKeep && navigator.storage && navigator.storage.persist) {
        askedToKeep = true;
        navigator.storage.persist().then((kept) => { document.documentElement.dataset.storageKept = kept; },
                                         () => {});
      }
      if (again) { again = false; persistSaves(); }
    });
  }
  // Offline play: the worker is registered once the game shows, so its copying of the files never
  // competes with their first download (it takes them from the HTTP cache).
  function registerWorker() {
    if ('serviceWorker' in navigator && location.protocol !== 'file:')
      navigator.serviceWorker.register('sw.js').catch((err) => console.warn('no offline play:', err));
  }
  // A page may be closed without notice once hidden.
  document.addEventListener('visibilitychange', () => { if (document.hidden) persistSaves(); });
  // The turn card of index.html (the same media query) hides the whole game.
  const sideways = matchMedia('(orientation: landscape) and (max-height: 500px)');
  // A game that ended (QUIT, or a back past home) leaves the page; where the browser keeps the
  // window open (a tab it will not let a script close), it says so. A page brought back from the
  // browser's back-forward cache after that starts over.
  let ended = false;
  function gameEnded(code) {
    ended = true;
    console.log('game ended with status ' + code);
    const card = document.createElement('div');
    card.id = 'ended';
    card.textContent = code === 0 ? 'The game is closed. Reload the page to play again.'
                                  : 'The game stopped on an error. Reload the page to play again.';
    document.body.append(card);
  }
  window.addEventListener('pageshow', (e) => { if (e.persisted && ended) location.reload(); });

  BoyAnimal({
    canvas: document.getElementById('screen'),
    baRenderer: query.get('renderer') === 'software' ? 'software' : 'auto',
    onFirstFrame: registerWorker,
    persistSaves: persistSaves,
    baCovered: () => sideways.matches,
    onGameEnd: gameEnded,
  }).then((m) => {
    game = m;
    m.FS.mkdir('/save');
    m.FS.mount(m.FS.filesystems.IDBFS, {}, '/save');
    m.FS.syncfs(true, (err) => {
      if (err) console.warn('saves not loaded:', err);
      status.remove();
      m.callMain(args);
    });
  }, (err) => { status.textContent = 'This browser cannot run the game: ' + err; });
})();
