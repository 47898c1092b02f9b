'use strict';
// The WebGL2 drawing path must show what the software raster shows. In headless Chromium with
// WebGL2 (SwiftShader), the page draws chosen frames through both paths (the same world, the same
// moment) and compares them pixel by pixel: the home screen with its quit question and its
// settings panel, the level grid, one frame of every wave of every level (as its cards load), the
// pause panel, the level-complete popup, the rewarded advert, the continue popup and the game-over
// popup.
//
// Tolerance: a pixel matches when none of its colour channels differs by more than 8 (of 255);
// at most 0.5% of a frame's pixels may miss that (the two rasterisers round triangle edges, colour
// ramps and blending each their own way), and no frame's mean difference may pass 0.5.
//
//   node --experimental-websocket tests/web/chromium-gpu-match.js SITE_DIR [LEVEL...]
const fs = require('fs');
const path = require('path');
const cdp = require('./cdp');
const {serve, Browser, sleep, waitFor, event} = cdp;

const MAX_OVER_SHARE = 0.005;
const MAX_MEAN = 0.5;

const [site, ...only] = process.argv.slice(2);
if (!site) {
  console.error('usage: chromium-gpu-match.js SITE_DIR [LEVEL...]');
  process.exit(2);
}
const game = JSON.parse(fs.readFileSync(path.join(__dirname, '../../content/assets/game.json'), 'utf8'));
const waves = game.listMap[0].listLevel.map((l) => l.listWave.length);

async function main() {
  const server = await serve(site);
  const browser = await Browser.launch({gpu: true});
  const results = [];
  try {
    const page = await browser.newPage();
    let trace = [];
    const problems = [];
    page.on('Runtime.consoleAPICalled', (p) => {
      const text = p.args.map((a) => a.value ?? a.description ?? '').join(' ');
      if (text.startsWith('{"t":')) trace.push(JSON.parse(text));
      else if (p.type === 'error') problems.push(text);
    });
    page.on('Runtime.exceptionThrown', (p) => problems.push(p.exceptionDetails.exception?.description ?? p.exceptionDetails.text));
    await page.send('Runtime.enable');
    await page.send('Emulation.setDeviceMetricsOverride', {width: 390, height: 844, deviceScaleFactor: 3, mobile: true});
    await page.send('Emulation.setTouchEmulationEnabled', {enabled: true, maxTouchPoints: 5});
    const evaluate = (expr) => cdp.evaluate(page, expr);
    const wait = (what, seconds, pred) => waitFor(what, seconds, () => {
      if (problems.length) throw new Error('page error: ' + problems.join('\n'));
      return trace.find(pred);
    });
    const tap = (x, y) => cdp.touch(page, x, y);
    const escape = async () => {
      for (const type of ['keyDown', 'keyUp'])
        await page.send('Input.dispatchKeyEvent', {type, key: 'Escape', code: 'Escape', windowsVirtualKeyCode: 27});
    };
    const tapOn = async (x, y, target) => {
      const from = trace.length;
      await tap(x, y);
      await wait(`a tap on ${target}`, 5, (e) => e.ev === 'tap' && e.target === target && trace.indexOf(e) >= from);
    };
    const open = async (query) => {
      trace = [];
      await page.send('Page.navigate', {url: server.url + '?trace&seed=1' + query});
      await wait('the game', 60, (e) => e.ev === 'scene');
      const path = await waitFor('the first frame', 30, () => evaluate('document.getElementById("screen").baPath'));
      if (path !== 'webgl2') throw new Error(`the page draws with ${path}, not WebGL2`);
    };
    const compare = async (name) => {
      await evaluate('(() => { const c = document.getElementById("screen"); c.baMatch = null; c.baCompareNext = true; })()');
      let m = null;
      await waitFor(`the comparison of ${name}`, 20, async () => (m = await evaluate('document.getElementById("screen").baMatch')));
      const share = m.over / m.pixels;
      const ok = share <= MAX_OVER_SHARE && m.meanDiff <= MAX_MEAN;
      results.push({name, ok});
      console.log(`  ${ok ? 'ok  ' : 'FAIL'} ${name.padEnd(36)} ${(100 * share).toFixed(3)}% of pixels over 8, ` +
                  `largest difference ${m.maxDiff}, mean ${m.meanDiff.toFixed(3)}`);
    };

    const levels = only.length ? only.map(Number) : waves.map((_, i) => i + 1);
    if (!only.length) {
      await open('');
      await wait('the menu', 60, event('scene', {name: 'Menu'}));
      await sleep(1000);
      await compare('home');
      await escape();
      await sleep(800);
      await compare('quit question');
      await tapOn(360, 1060, 'StayButton');
      await sleep(800);
      await tapOn(170, 100, 'SettingsButton');
      await sleep(800);
      await compare('settings panel');
      await escape();
      await sleep(800);
      await tap(540, 1520);
      await sleep(800);
      await compare('level grid');
    }
    for (const level of levels) {
      const n = waves[level - 1];
      await open(`&level=${level}&answers=${Array(n).fill('pass').join(',')}`);
      for (let w = 1; w <= n; w++) {
        // Every wave loads its cards (shown at once or later): the frame just after.
        await wait(`level ${level} wave ${w}'s cards`, 120, (e) => e.ev === 'cards' && e.op === 'init' &&
                   trace.filter(event('cards', {op: 'init'})).indexOf(e) === w - 1);
        await sleep(250);
        await compare(`level ${level} wave ${w}`);
      }
      if (level === 1) {
        await wait('the level-complete popup', 60, event('popup', {type: 'COMPLETE'}));
        await sleep(1200);
        await compare('level-complete popup');
        await tap(540, 1450);  // CLAIM x5: the rewarded advert
        await wait('the rewarded advert', 10, event('ads', {op: 'show', format: 'rewarded'}));
        await sleep(1000);
        await compare('rewarded advert');
      }
    }
    if (!only.length) {
      await open(`&level=6&answers=pass,fail`);
      await wait('the continue popup', 120, event('popup', {type: 'CONTINUE'}));
      await sleep(1200);
      await compare('continue popup');
      await open(`&level=2&answers=fail`);
      await wait('the game-over popup', 120, event('popup', {type: 'GAME_OVER'}));
      await sleep(1200);
      await compare('game-over popup');
      await open(`&level=3`);
      await wait('the cards', 120, event('cards', {op: 'show'}));
      await escape();
      await wait('the pause panel', 10, event('pause', {op: 'pause'}));
      await sleep(800);
      await compare('pause panel');
    }
  } finally {
    await browser.close();
    server.child.kill();
  }
  const failed = results.filter((r) => !r.ok);
  console.log(`GPU and software paths: ${results.length - failed.length}/${results.length} frames within the tolerance`);
  if (failed.length) throw new Error('differ: ' + failed.map((r) => r.name).join(', '));
}

main().then(() => console.log('chromium GPU match: PASS'), (e) => {
  console.error('chromium GPU match: FAIL: ' + (e.stack || e));
  process.exit(1);
});
