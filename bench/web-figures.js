'use strict';
// Figures of the web build as a new player on a phone meets it (a measurement, not a test), in
// headless Chromium with WebGL2 (SwiftShader in the GPU process), played by touch, with the
// DevTools protocol's CPU throttling at 1x, 4x (a mid-range phone) and 6x (a low-end one):
//   - the first visit: bytes on the wire for every file the page and its service worker fetch
//     (the server's count of body bytes), and each file's downloads;
//   - the first frame of a cold load at 4x over "fast 4G" (9 Mbit/s down, 1.5 up, 165 ms RTT);
//   - the main thread's time per frame (Performance.getMetrics' TaskDuration over the frames
//     drawn) in the busiest views, at 390x844 (DPR 3), 360x740 (DPR 2) and 844x390 (DPR 3);
//   - whether the half-size fallback fired, and which path drew;
//   - the longest a sound's first play waited for its buffer, and the longest step (main thread)
//     spent making sounds ahead;
//   - a hidden page (another tab in front, in Level 1): how long after the page hid the sound's
//     context was suspended, whether the level paused in the same event, and the frames drawn
//     while hidden;
//
//   node --experimental-websocket bench/web-figures.js SITE_DIR [RATES]   (RATES default 1,4,6)
const {serve, Browser, sleep, waitFor} = require('../tests/web/cdp');

const site = process.argv[2];
const rates = (process.argv[3] || '1,4,6').split(',').map(Number);
if (!site) {
  console.error('usage: web-figures.js SITE_DIR [RATES]');
  process.exit(2);
}
const VIEWS = [{width: 390, height: 844, deviceScaleFactor: 3}, {width: 360, height: 740, deviceScaleFactor: 2},
               {width: 844, height: 390, deviceScaleFactor: 3}];
const FAST_4G = {offline: false, latency: 165, downloadThroughput: 9e6 / 8 * 0.9, uploadThroughput: 1.5e6 / 8 * 0.9};
const median = (xs) => [...xs].sort((a, b) => a - b)[Math.floor(xs.length / 2)];
const max = (xs) => Math.max(...xs);

async function openPage(browser, url, {rate, view, network}) {
  const {browserContextId} = await browser.send('Target.createBrowserContext');  // nothing cached
  const {targetId} = await browser.send('Target.createTarget', {url: 'about:blank', browserContextId});
  const {sessionId} = await browser.send('Target.attachToTarget', {targetId, flatten: true});
  const trace = [];
  browser.listeners.push((m) => {
    if (m.sessionId !== sessionId || m.method !== 'Runtime.consoleAPICalled') return;
    const text = String(m.params.args[0]?.value ?? '');
    if (text.startsWith('{"t":')) trace.push(JSON.parse(text));
  });
  const send = (method, params) => browser.send(method, params, sessionId);
  await send('Runtime.enable');
  await send('Performance.enable');
  await send('Emulation.setDeviceMetricsOverride', {...view, mobile: true});
  await send('Emulation.setTouchEmulationEnabled', {enabled: true, maxTouchPoints: 5});
  await send('Emulation.setCPUThrottlingRate', {rate});
  if (network) {
    await send('Network.enable');
    await send('Network.emulateNetworkConditions', network);
  }
  const evaluate = async (expression) =>
    (await send('Runtime.evaluate', {expression, returnByValue: true, awaitPromise: true})).result.value;
  await send('Page.navigate', {url});
  if (url.includes('trace')) await waitFor('the menu', 120, () => trace.find((e) => e.ev === 'scene' && e.name === 'Menu'));
  const canvas = (field) => evaluate(`document.getElementById("screen").${field}`);
  await waitFor('the first frame', 60, async () => await canvas('baShown'));
  const tap = async (x, y) => {
    const r = await evaluate('(() => { const r = document.getElementById("screen").getBoundingClientRect(); ' +
                             'return [r.left, r.top, r.width, r.height]; })()');
    await send('Input.dispatchTouchEvent', {type: 'touchStart', touchPoints: [{x: r[0] + x / 1080 * r[2], y: r[1] + y / 1920 * r[3]}]});
    await sleep(60);
    await send('Input.dispatchTouchEvent', {type: 'touchEnd', touchPoints: []});
  };
  const taskSeconds = async () => (await send('Performance.getMetrics')).metrics.find((m) => m.name === 'TaskDuration').value;
  // Main-thread ms per frame over the next `seconds`, and the page's own ms per frame.
  const frameCost = async (seconds) => {
    await evaluate('document.getElementById("screen").baCosts.length = 0');
    const before = await taskSeconds();
    await sleep(seconds * 1000);
    const after = await taskSeconds();
    const costs = await canvas('baCosts');
    return {frames: costs.length, mainMs: (after - before) * 1000 / Math.max(1, costs.length),
            ownMs: median(costs.map((c) => c[2]))};
  };
  const close = () => browser.send('Target.disposeBrowserContext', {browserContextId});
  return {trace, evaluate, canvas, tap, frameCost, send, close, browser, targetId, browserContextId};
}

async function firstVisit(browser, server) {
  server.served.length = 0;
  const page = await openPage(browser, server.url, {rate: 4, view: VIEWS[0], network: FAST_4G});
  const firstFrameMs = await page.canvas('baShown');
  // The service worker, registered after the first frame, fills its cache.
  await page.evaluate('navigator.serviceWorker.ready.then(() => true)');
  await sleep(3000);
  await page.close();
  const files = new Map();
  for (const s of server.served) {
    const name = s.url.replace(/\?.*/, '');
    const f = files.get(name) || {downloads: 0, revalidated: 0, bytes: 0};
    if (s.status === 200) f.downloads++;
    if (s.status === 304) f.revalidated++;
    f.bytes += s.bytes;
    files.set(name, f);
  }
  const total = [...files.values()].reduce((a, f) => a + f.bytes, 0);
  console.log('first visit (4x CPU, fast 4G), every answer of the server, page and service worker:');
  for (const [name, f] of [...files].sort()) {
    console.log(`  ${name.padEnd(24)} ${String(f.bytes).padStart(9)} bytes  downloaded ${f.downloads}x` +
                `${f.revalidated ? `, revalidated ${f.revalidated}x (304)` : ''}`);
  }
  console.log(`  on the wire: ${(total / 1e6).toFixed(3)} MB (${(total / 1024).toFixed(0)} KiB); ` +
              `first frame ${firstFrameMs.toFixed(0)} ms after navigation`);
  return {total, firstFrameMs, twice: [...files].filter(([, f]) => f.downloads > 1).map(([n]) => n)};
}

// One player's way through at one throttling rate and view: home, the level grid, Level 1 with
// its cards, the pass sequence, the level-complete popup (confetti).
async function playThrough(browser, server, rate, view) {
  const page = await openPage(browser, server.url + '?trace&seed=1', {rate, view});
  const rows = [];
  const measure = async (name) => rows.push({name, ...(await page.frameCost(2))});
  await sleep(1000);
  await measure('home');
  // On its side a phone shows the card asking to turn it: no taps reach the game.
  const turned = await page.evaluate('getComputedStyle(document.getElementById("turn")).display !== "none"');
  const hidden = turned ? null : await playLevel(page, measure);
  const data = async (key) => Number(await page.evaluate(`document.documentElement.dataset.${key} || 0`));
  const result = {rows, turned, path: await page.canvas('baPath'), reduced: await page.canvas('baReduced'),
                  size: await page.canvas('baFrameSize'), onPlayMs: await data('audioOnPlayMs'),
                  aheadMs: await data('audioAheadMs'), aheadDoneMs: await data('audioAheadDoneMs'),
                  firstFrameMs: await page.canvas('baShown'), hidden};
  await page.close();
  return result;
}

async function playLevel(page, measure) {
  await page.tap(540, 1520);
  await sleep(800);
  await measure('level grid');
  await page.tap(230, 380);
  await waitFor('the cards', 120, () => page.trace.find((e) => e.ev === 'cards' && e.op === 'show'));
  await sleep(700);
  await measure('Level 1 cards');
  const swapped = page.trace.find((e) => e.ev === 'cards' && e.op === 'init').swapped;
  await page.tap(swapped ? 790 : 290, 1460);
  await sleep(1000);
  await measure('Level 1 pass');
  const hidden = await hidePage(page);
  await waitFor('the popup', 120, () => page.trace.find((e) => e.ev === 'popup' && e.type === 'COMPLETE'));
  await sleep(300);
  await measure('level complete');
  return hidden;
}

// Another tab in front for 1.5 s: the time from the page hiding to its sound's context reporting
// the suspension (asynchronous), the level's pause traced while hidden (so without a frame), and
// the frames drawn while hidden.
async function hidePage(page) {
  await page.evaluate(`(() => {
    const root = document.documentElement, screen = document.getElementById('screen');
    window.baHid = {};
    document.addEventListener('visibilitychange', () => {
      if (!document.hidden || baHid.at) return;
      baHid.at = performance.now();
      baHid.frames = screen.baCosts.length;
    });
    new MutationObserver(() => {
      if (baHid.at && !baHid.suspended && root.dataset.audioState === 'suspended') baHid.suspended = performance.now();
    }).observe(root, {attributes: true, attributeFilter: ['data-audio-state']});
    return true;
  })()`);
  const before = page.trace.length;
  const {targetId} = await page.browser.send('Target.createTarget', {url: 'about:blank', browserContextId: page.browserContextId});
  await page.browser.send('Target.activateTarget', {targetId});
  await sleep(1500);
  const hid = await page.evaluate('({...baHid, hidden: document.hidden, framesNow: document.getElementById("screen").baCosts.length})');
  // A pause traced before the page is back came without a frame: a hidden page gets none.
  const pausedHidden = page.trace.slice(before).some((e) => e.ev === 'pause' && e.op === 'pause');
  await page.browser.send('Target.closeTarget', {targetId});
  await page.browser.send('Target.activateTarget', {targetId: page.targetId});
  await waitFor('the page back', 10, async () => !(await page.evaluate('document.hidden')));
  // The player resumes the level from its pause panel.
  await sleep(300);
  await page.tap(540, 558);
  return {hidden: hid.hidden, suspendMs: hid.suspended ? hid.suspended - hid.at : null,
          pausedAtOnce: pausedHidden, framesHidden: hid.framesNow - hid.frames};
}

async function main() {
  const server = await serve(site);
  const browser = await Browser.launch({gpu: true});
  try {
    const visit = await firstVisit(browser, server);
    const table = [];
    for (const rate of rates) {
      for (const view of VIEWS) {
        const name = `${view.width}x${view.height}@${view.deviceScaleFactor}`;
        const r = await playThrough(browser, server, rate, view);
        console.log(`${rate}x CPU, ${name}${r.turned ? ' (the turn-your-phone card over the game)' : ''}: drawn by ${r.path} at ${r.size.join('x')}, half-size fallback ` +
                    `${r.reduced ? 'FIRED' : 'not fired'}; sound: first play waited at most ${r.onPlayMs.toFixed(1)} ms, ` +
                    `a step making them ahead took at most ${r.aheadMs.toFixed(1)} ms, ` +
                    (r.aheadDoneMs ? `all made ${((r.aheadDoneMs - r.firstFrameMs) / 1000).toFixed(1)} s after the first frame`
                                   : 'not all made'));
        if (r.hidden) {
          const h = r.hidden;
          console.log(`  hidden page: ${h.hidden ? 'hidden' : 'NOT HIDDEN'}; sound suspended ` +
                      `${h.suspendMs === null ? 'NEVER' : `${h.suspendMs.toFixed(1)} ms after`}; level paused ` +
                      `${h.pausedAtOnce ? 'while hidden, with no frame' : 'NOT WHILE HIDDEN'}; ${h.framesHidden} frames drawn while hidden`);
        }
        for (const row of r.rows) {
          console.log(`  ${row.name.padEnd(16)} ${String(row.frames).padStart(4)} frames in 2 s  main thread ` +
                      `${row.mainMs.toFixed(1)} ms/frame  (the page's own work: median ${row.ownMs.toFixed(1)} ms)`);
        }
        table.push({rate, name, worst: max(r.rows.map((x) => x.mainMs)), reduced: r.reduced, onPlayMs: r.onPlayMs,
                    aheadMs: r.aheadMs, hidden: r.hidden});
      }
    }

    console.log('\n| measure | goal | measured |\n|---|---|---|');
    for (const rate of rates) {
      const rows = table.filter((t) => t.rate === rate);
      console.log(`| main thread per frame, worst view, ${rate}x CPU | <= 16 ms | ` +
                  rows.map((t) => `${t.name} ${t.worst.toFixed(1)} ms`).join(', ') + ' |');
    }
    const hid = table.filter((t) => t.hidden);
    const hidOk = (h) => h.hidden && h.suspendMs !== null && h.pausedAtOnce && h.framesHidden === 0;
    console.log(`| a hidden page | sound and clock stop at once | ${hid.every((t) => hidOk(t.hidden)) ? '' : 'NOT MET: '}` +
                `level paused with no frame and none drawn while hidden in ${hid.filter((t) => hidOk(t.hidden)).length} ` +
                `of ${hid.length} views; sound suspended at most ${max(hid.map((t) => t.hidden.suspendMs ?? Infinity)).toFixed(1)} ms after |`);
    console.log(`| half-size fallback | never at 4x | ${table.filter((t) => t.reduced).map((t) => `fired at ${t.rate}x ${t.name}`).join(', ') || 'never fired'} |`);
    console.log(`| first visit bytes | <= 1.5 MB | ${(visit.total / 1e6).toFixed(2)} MB` +
                `${visit.twice.length ? `, downloaded twice: ${visit.twice.join(' ')}` : ', each file downloaded once'} |`);
    console.log(`| first frame, cold, 4x CPU, fast 4G | <= 2 s | ${(visit.firstFrameMs / 1000).toFixed(2)} s |`);
    console.log(`| first play of a sound | no hitch over 50 ms | longest wait ${max(table.map((t) => t.onPlayMs)).toFixed(1)} ms |`);
    // Making sounds ahead runs in slices between frames on the main thread: our aim is 4 ms at 1x,
    // as much more as the CPU is slowed.
    for (const rate of rates) {
      const rows = table.filter((t) => t.rate === rate);
      console.log(`| longest step making sounds ahead, ${rate}x CPU | <= ${4 * rate} ms | ` +
                  rows.map((t) => `${t.name} ${t.aheadMs.toFixed(1)} ms`).join(', ') + ' |');
    }
  } finally {
    await browser.close();
    server.child.kill();
  }
}

main().catch((e) => {
  console.error(e.stack || e);
  process.exit(1);
});
