'use strict';
// Starts the game: the save folder is loaded from IndexedDB first, then the game plays on the
// canvas. The address may ask for the trace on the console (?trace) and a fixed seed (?seed=N);
// nothing else from it reaches the game's command line.
(function () {
  const status = document.getElementById('status');
  const query = new URLSearchParams(location.search);
  const args = ['--data-dir', '/save'];
  if (query.has('trace')) args.push('--trace', '-');
  const seed = query.get('seed');
  if (seed !== null && /^[0-9]{1,9}$/.test(seed)) args.push('--seed', seed);

  let game = null;
  let syncing = false, again = false;
  // Saves the folder to IndexedDB; writes asked for while a save runs are saved right after it.
  function persistSaves() {
    if (!game) return;
    if (syncing) { again = true; return; }
    syncing = true;
    game.FS.syncfs(false, (err) => {
      syncing = false;
      if (err) console.warn('saves not stored:', err);
      if (again) { again = false; persistSaves(); }
    });
  }
  // A page may be closed without notice once hidden.
  document.addEventListener('visibilitychange', () => { if (document.hidden) persistSaves(); });

  BoyAnimal({
    canvas: document.getElementById('screen'),
    persistSaves: persistSaves,
    onGameEnd: (code) => console.log('game ended with status ' + code),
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

  if ('serviceWorker' in navigator && location.protocol !== 'file:')
    navigator.serviceWorker.register('sw.js').catch((err) => console.warn('no offline play:', err));
})();
