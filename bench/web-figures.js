'use strict';
// Figures of the web build (a measurement, not a test): the download's size gzipped, the time
// from navigation to the menu in headless Chromium, what the busiest views cost a frame in
// Chromium (drawing in wasm, and showing it on the canvas), and the wasm heap's peak.
//
//   node --experimental-websocket bench/web-figures.js SITE_DIR [LOADS]
const fs = require('fs');
const path = require('path');
const zlib = require('zlib');
const {serve, Browser, sleep, waitFor} = require('../tests/web/cdp');

const site = process.argv[2];
const loads = Number(process.argv[3] || 5);
if (!site) {
  console.error('usage: web-figures.js SITE_DIR [LOADS]');
  process.exit(2);
}
const median = (xs) => [...xs].sort((a, b) => a - b)[Math.floor(xs.length / 2)];
const p95 = (xs) => [...xs].sort((a, b) => a - b)[Math.min(xs.length - 1, Math.floor(xs.length * 0.95))];
const kb = (n) => (n / 1024).toFixed(0) + ' KiB';

function sizes() {
  let raw = 0, gz = 0;
  for (const f of fs.readdirSync(site).sort()) {
    const data = fs.readFileSync(path.join(site, f));
    const z = zlib.gzipSync(data, {level: 9}).length;
    raw += data.length;
    gz += z;
    console.log(`  ${f.padEnd(22)} ${kb(data.length).padStart(9)}  gzip ${kb(z).padStart(9)}`);
  }
  console.log(`  all files              ${kb(raw).padStart(9)}  gzip ${kb(gz).padStart(9)} (${(gz / 1e6).toFixed(2)} MB)`);
}

async function openPage(browser, url) {
  const {browserContextId} = await browser.send('Target.createBrowserContext');  // nothing cached
  const {targetId} = await browser.send('Target.createTarget', {url: 'about:blank', browserContextId});
  const {sessionId} = await browser.send('Target.attachToTarget', {targetId, flatten: true});
  const trace = [];
  browser.listeners.push((m) => {
    if (m.sessionId !== sessionId || m.method !== 'Runtime.consoleAPICalled') return;
    const text = String(m.params.args[0]?.value ?? '');
    if (text.startsWith('{"t":')) trace.push({...JSON.parse(text), at: m.params.timestamp});
  });
  const send = (method, params) => browser.send(method, params, sessionId);
  await send('Runtime.enable');
  await send('Emulation.setDeviceMetricsOverride', {width: 390, height: 844, deviceScaleFactor: 3, mobile: true});
  await send('Emulation.setTouchEmulationEnabled', {enabled: true, maxTouchPoints: 5});
  const evaluate = async (expression) =>
    (await send('Runtime.evaluate', {expression, returnByValue: true, awaitPromise: true})).result.value;
  await send('Page.navigate', {url});
  const origin = await evaluate('performance.timeOrigin');
  const menu = await waitFor('the menu', 60, () => trace.find((e) => e.ev === 'scene' && e.name === 'Menu'));
  const tap = async (x, y) => {
    const r = await evaluate('(() => { const r = document.getElementById("screen").getBoundingClientRect(); ' +
                             'return [r.left, r.top, r.width, r.height]; })()');
    await send('Input.dispatchTouchEvent', {type: 'touchStart', touchPoints: [{x: r[0] + x / 1080 * r[2], y: r[1] + y / 1920 * r[3]}]});
    await sleep(60);
    await send('Input.dispatchTouchEvent', {type: 'touchEnd', touchPoints: []});
  };
  const close = () => browser.send('Target.disposeBrowserContext', {browserContextId});
  return {menuMs: menu.at - origin, trace, evaluate, tap, close};
}

// The frames drawn over the next `seconds`: [drawing, showing] in ms.
async function costs(page, seconds) {
  await page.evaluate('document.getElementById("screen").baCosts.length = 0');
  await sleep(seconds * 1000);
  return page.evaluate('document.getElementById("screen").baCosts');
}

async function main() {
  console.log('download (every file of the site):');
  sizes();
  const server = await serve(site);
  const browser = await Browser.launch();
  try {
    const firsts = [];
    for (let i = 0; i < loads; i++) {
      const page = await openPage(browser, server.url + '?trace&seed=1');
      firsts.push(page.menuMs);
      await page.close();
    }
    console.log(`navigation to the menu scene (its first frame is drawn in the same callback), ${loads} cold loads: ` +
                `median ${median(firsts).toFixed(0)} ms, ${firsts.map((v) => v.toFixed(0)).join(' ')}`);

    const page = await openPage(browser, server.url + '?trace&seed=1');
    const views = [];
    const measure = async (name) => {
      const c = await costs(page, 2);
      views.push(name);
      const draw = c.map((x) => x[0]), show = c.map((x) => x[1]);
      console.log(`  ${name.padEnd(34)} ${String(c.length).padStart(4)} frames  draw median ${median(draw).toFixed(1)} ms ` +
                  `p95 ${p95(draw).toFixed(1)} ms   show median ${median(show).toFixed(1)} ms p95 ${p95(show).toFixed(1)} ms`);
    };
    console.log('frame costs in Chromium at 390x844 @3 (the canvas backing 1170x2532):');
    await sleep(1000);
    await measure('home');
    await page.tap(540, 1520);
    await sleep(800);
    await measure('level grid');
    await page.tap(230, 380);
    const init = await waitFor('the cards', 60, () => page.trace.find((e) => e.ev === 'cards' && e.op === 'show'));
    await sleep(700);
    await measure('Level 1: the laser, the boy, the cards');
    const swapped = page.trace.find((e) => e.ev === 'cards' && e.op === 'init').swapped;
    await page.tap(swapped ? 790 : 290, 1460);
    await sleep(1500);
    await measure('Level 1: the pass sequence');
    await waitFor('the popup', 30, () => page.trace.find((e) => e.ev === 'popup' && e.type === 'COMPLETE'));
    await sleep(300);
    await measure('level complete (confetti, counter)');
    const heap = await page.evaluate('document.getElementById("screen").baHeapBytes');
    console.log(`wasm heap at the end (it only grows, so this is its peak): ${(heap / 1048576).toFixed(1)} MiB`);
    await page.close();
  } finally {
    await browser.close();
    server.child.kill();
  }
}

main().catch((e) => {
  console.error(e.stack || e);
  process.exit(1);
});
