'use strict';
// The WebGL2 drawing path must show what the software raster shows. In headless Chromium with
// WebGL2 (SwiftShader), the page draws chosen frames through both paths (the same world, the same
// moment) and compares them pixel by pixel: the loading screen (the first frame), the home screen
// with its quit question, its settings panel and a button held down, the level grid, the
// interstitial advert, one frame of every wave of every level (as its cards load), the
// level-complete popup, the rewarded advert, the ending after the last level, Level 1's opening
// with its skip hint (once seen), the continue popup, the game-over popup with its hint and the
// pause panel. Listing levels compares only their waves (and, for Level 1, its popup and advert).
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
// The loading screen's backdrop (content/scenes/Loading.json), seen at its centre; the home
// screen, as blue around it, has its level badge there.
const LOADING_BACKDROP = [0x74, 0xb9, 0xff];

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
    await page.send('Page.enable');  // for the scripts a new document runs first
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
    // Does `act` and waits for the game's tap on `target` that it brings.
    const tapped = async (target, act) => {
      const from = trace.length;
      await act();
      await wait(`a tap on ${target}`, 5, (e) => e.ev === 'tap' && e.target === target && trace.indexOf(e) >= from);
    };
    const tapOn = (x, y, target) => tapped(target, () => tap(x, y));
    // With `compareFirst`, the first frame the game shows is compared.
    const open = async (query, compareFirst = false) => {
      trace = [];
      const early = compareFirst && await page.send('Page.addScriptToEvaluateOnNewDocument', {
        source: 'document.addEventListener("DOMContentLoaded", () => { document.getElementById("screen").baCompareNext = true; })',
      });
      await page.send('Page.navigate', {url: server.url + '?trace&seed=1' + query});
      if (early) await page.send('Page.removeScriptToEvaluateOnNewDocument', {identifier: early.identifier});
      await wait('the game', 60, (e) => e.ev === 'scene');
      const path = await waitFor('the first frame', 30, () => evaluate('document.getElementById("screen").baPath'));
      if (path !== 'webgl2') throw new Error(`the page draws with ${path}, not WebGL2`);
    };
    // Compares the next frame (or reads the comparison asked for already); `check` may reject the
    // frame compared as not the screen meant, by a reason.
    const compare = async (name, {asked = false, check = () => null} = {}) => {
      if (!asked)
        await evaluate('(() => { const c = document.getElementById("screen"); c.baMatch = null; c.baCompareNext = true; })()');
      let m = null;
      await waitFor(`the comparison of ${name}`, 20, async () => (m = await evaluate('document.getElementById("screen").baMatch')));
      const share = m.over / m.pixels;
      const wrong = check(m);
      const ok = share <= MAX_OVER_SHARE && m.meanDiff <= MAX_MEAN && !wrong;
      results.push({name, ok, share, mean: m.meanDiff});
      console.log(`  ${ok ? 'ok  ' : 'FAIL'} ${name.padEnd(36)} ${(100 * share).toFixed(3)}% of pixels over 8, ` +
                  `largest difference ${m.maxDiff}, mean ${m.meanDiff.toFixed(3)}${wrong ? ': ' + wrong : ''}`);
    };

    const levels = only.length ? only.map(Number) : waves.map((_, i) => i + 1);
    if (!only.length) {
      await open('', true);
      await compare('loading screen', {asked: true, check: (m) =>
        !m.beforeAnyFrame ? 'compared after the first frame' :
        m.centre.some((c, i) => Math.abs(c - LOADING_BACKDROP[i]) > 8) ? `the centre, ${m.centre}, is not the loading backdrop` : null});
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
      // LEVELS held down, then let go: the grid opens.
      await cdp.touchDown(page, 540, 1520);
      await sleep(500);
      await compare('pressed button');
      await tapped('LevelsButton', () => cdp.touchUp(page));
      await sleep(800);
      await compare('level grid');
      await evaluate('document.getElementById("screen").baShowInterstitial = true');
      await wait('the interstitial advert', 10, event('ads', {op: 'show', format: 'interstitial'}));
      await sleep(1000);
      await compare('interstitial advert');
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
      if (level === waves.length) {
        await wait('the level-complete popup', 60, event('popup', {type: 'COMPLETE'}));
        await sleep(2500);
        await tapOn(540, 1610, 'TapToContinueButton');
        await sleep(1000);
        await compare('ending');
      }
    }
    if (!only.length) {
      // Level 1 was entered above: its opening offers to skip.
      await open('&level=1');
      await sleep(1500);
      await compare('level 1 opening, skip hint');
      await tapOn(540, 960, 'SkipCatcher');
      await open(`&level=6&answers=pass,fail`);
      await wait('the continue popup', 120, event('popup', {type: 'CONTINUE'}));
      await sleep(1200);
      await compare('continue popup');
      await open(`&level=2&answers=fail`);
      await wait('the game-over popup', 120, event('popup', {type: 'GAME_OVER'}));
      await sleep(1200);
      await compare('game-over popup and hint');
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
  const worst = (key) => results.reduce((a, b) => (b[key] > a[key] ? b : a));
  console.log(`GPU and software paths: ${results.length - failed.length}/${results.length} frames within the tolerance; ` +
              `worst share over 8 ${(100 * worst('share').share).toFixed(3)}% (${worst('share').name}), ` +
              `worst mean ${worst('mean').mean.toFixed(3)} (${worst('mean').name})`);
  if (failed.length) throw new Error('differ: ' + failed.map((r) => r.name).join(', '));
}

main().then(() => console.log('chromium GPU match: PASS'), (e) => {
  console.error('chromium GPU match: FAIL: ' + (e.stack || e));
  process.exit(1);
});
