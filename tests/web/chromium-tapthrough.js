'use strict';
// The page as a phone's player meets it, in headless Chromium at a phone's size (390x844 CSS
// pixels at pixel ratio 3, touch, an Android browser's user agent), driven through DevTools:
// home -> LEVELS -> Level 1 -> the pass card -> CLAIM x5 -> the advert's close control -> Level 2,
// every tap a touch (start and end, no click), the trace read from the console. Then a reload
// must find the coins: the game, loaded again, rewrites its store with the 300 coins it read
// back from IndexedDB. Last, with the server stopped, a reload must still reach the menu (the
// service worker's cache). Screenshots of each step go to OUT_DIR.
//
//   node --experimental-websocket tests/web/chromium-tapthrough.js SITE_DIR OUT_DIR
const fs = require('fs');
const path = require('path');
const cdp = require('./cdp');
const {serve, Browser, sleep, waitFor, event} = cdp;

const [site, out] = process.argv.slice(2);
if (!site || !out) {
  console.error('usage: chromium-tapthrough.js SITE_DIR OUT_DIR');
  process.exit(2);
}
fs.mkdirSync(out, {recursive: true});
const ANDROID_UA = 'Mozilla/5.0 (Linux; Android 14; Pixel 8) AppleWebKit/537.36 (KHTML, like Gecko) ' +
                   'Chrome/126.0.0.0 Mobile Safari/537.36';

async function main() {
  const server = await serve(site);
  const browser = await Browser.launch();
  try {
    const page = await browser.newPage();
    const trace = [];    // the trace lines of the current load, with the console's timestamp
    const problems = [];
    page.on('Runtime.consoleAPICalled', (p) => {
      const text = p.args.map((a) => a.value ?? a.description ?? '').join(' ');
      if (text.startsWith('{"t":')) trace.push({...JSON.parse(text), at: p.timestamp});
      else if (p.type === 'error') problems.push(text);
    });
    page.on('Runtime.exceptionThrown', (p) => problems.push(p.exceptionDetails.exception?.description ?? p.exceptionDetails.text));
    await page.send('Runtime.enable');
    await page.send('Page.enable');
    await page.send('Emulation.setDeviceMetricsOverride', {width: 390, height: 844, deviceScaleFactor: 3, mobile: true});
    await page.send('Emulation.setTouchEmulationEnabled', {enabled: true, maxTouchPoints: 5});
    await page.send('Emulation.setUserAgentOverride', {userAgent: ANDROID_UA, platform: 'Linux armv8l'});

    const evaluate = (expr) => cdp.evaluate(page, expr);
    const find = (pred) => trace.find(pred);
    const wait = (what, seconds, pred) => waitFor(what, seconds, () => {
      if (problems.length) throw new Error('page error: ' + problems.join('\n'));
      return find(pred);
    });
    const shot = async (name) => {
      const {data} = await page.send('Page.captureScreenshot', {format: 'png'});
      fs.writeFileSync(path.join(out, name + '.png'), Buffer.from(data, 'base64'));
    };
    const tap = (x, y) => cdp.touch(page, x, y);
    const tapped = (target, from, seconds = 5) => wait(`a tap on ${target}`, seconds,
                                          (e) => e.ev === 'tap' && trace.indexOf(e) >= from && new RegExp(`^${target}$`).test(e.target ?? ''));
    // A control shown after a time of the game's clock, which a busy machine runs slower than the
    // wall's: tapped again each second until a tap reaches it.
    const tapOnOnceShown = async (x, y, target, seconds) => {
      for (let left = seconds; ; left--) {
        const from = trace.length;
        await tap(x, y);
        try {
          return await tapped(target, from, 1);
        } catch (e) {
          if (left <= 1 || problems.length) throw e;
        }
      }
    };
    // The browser's back button: the history entry before the current one.
    const backEntry = async () => {
      const {currentIndex, entries} = await page.send('Page.getNavigationHistory');
      return entries[currentIndex - 1].id;
    };
    const tapOn = async (x, y, target) => {
      const from = trace.length;
      await tap(x, y);
      return tapped(target, from);
    };

    await page.send('Page.navigate', {url: server.url + '?trace&seed=1'});
    const origin = await waitFor('the page', 10, () => true) && await evaluate('performance.timeOrigin');
    const menu = await wait('the menu', 60, event('scene', {name: 'Menu'}));
    console.log(`menu scene after ${(menu.at - origin).toFixed(0)} ms (from navigation)`);
    await sleep(800);
    await shot('1-home');
    await tapOn(540, 1520, 'LevelsButton');
    await sleep(600);
    await shot('2-levels');
    await tapOn(230, 380, 'LevelButton[^"]*');
    await wait('Level 1', 10, event('level', {level: 0}));
    const init = await wait('the cards', 60, event('cards', {op: 'init'}));
    await wait('the cards shown', 60, event('cards', {op: 'show'}));
    await sleep(900);
    await shot('3-cards');
    await tap(init.swapped ? 790 : 290, 1460);
    await wait('the pass card tapped', 5, event('cards', {op: 'tap', state: 'PASS'}));
    await wait('the level-complete popup', 30, event('popup', {type: 'COMPLETE'}));
    await sleep(1200);
    await shot('4-complete');
    await tapOn(540, 1450, 'ClaimButton');
    await wait('the rewarded advert', 5, event('ads', {op: 'show', format: 'rewarded'}));
    await sleep(4000);  // its close control appears once the advert may be closed
    await tapOnOnceShown(970, 110, 'CloseAdvert', 20);
    await wait('Level 2', 15, event('level', {level: 1}));
    await sleep(500);
    const coins = trace.filter((e) => e.ev === 'store' && e.key === 'COIN').pop();
    if (coins?.value !== 300) throw new Error(`300 coins expected after the claim, the store says ${coins?.value}`);
    // The page is a phone's browser, so the platform query answers android and analytics flow.
    await wait('analytics (an Android browser is a phone)', 5, event('analytics', {name: 'start_the_level'}));
    await sleep(1500);
    await shot('5-level2');
    console.log('tapped through: home, levels, Level 1, pass card, claim, advert closed, Level 2 with 300 coins');

    // The first visit fetched each file once: the service worker, registered after the first
    // frame, filled its cache by revalidation (304, no body).
    await evaluate('navigator.serviceWorker.ready.then(() => true)');
    await sleep(2000);
    const downloads = {};
    for (const s of server.served.filter((x) => x.status === 200)) {
      const file = s.url.replace(/\?.*/, '').replace(/^\/$/, '/index.html');
      downloads[file] = (downloads[file] || 0) + 1;
    }
    const twice = Object.entries(downloads).filter(([, n]) => n > 1);
    if (twice.length) throw new Error('downloaded more than once on the first visit: ' + JSON.stringify(twice));
    console.log(`first visit: ${Object.keys(downloads).length} files, each downloaded once ` +
                `(${server.served.filter((x) => x.status === 304).length} revalidations answered 304)`);

    // A hidden page pauses the level and silences the sound at once: another tab in front.
    const paused = trace.length;
    const audioBefore = await evaluate('document.documentElement.dataset.audioState');
    if (audioBefore !== 'running') throw new Error(`the sound should play after the taps, its context is ${audioBefore}`);
    const other = await page.newTab();
    await sleep(300);
    if (!await evaluate('document.hidden')) throw new Error('the page did not go hidden behind another tab');
    await wait('the level paused as the page hid', 2, (e) => e.ev === 'pause' && e.op === 'pause' && trace.indexOf(e) >= paused);
    const audioHidden = await evaluate('document.documentElement.dataset.audioState');
    if (audioHidden !== 'suspended') throw new Error(`hidden, the sound's context is ${audioHidden}`);
    await other.close();
    await page.front();
    await waitFor('the sound back', 5, async () => (await evaluate('document.documentElement.dataset.audioState')) === 'running');
    console.log('hidden behind another tab: the level paused and the sound was suspended at once; both back on return');

    // Reload: progress comes back from IndexedDB.
    await sleep(1000);  // the last save reaches IndexedDB
    trace.length = 0;
    await page.send('Page.reload', {});
    await wait('the menu after the reload', 60, event('scene', {name: 'Menu'}));
    await sleep(800);
    await tapOn(540, 1520, 'LevelsButton');
    await sleep(600);
    await shot('6-levels-after-reload');
    await tapOn(230, 380, 'LevelButton[^"]*');
    await wait('Level 1 after the reload', 10, event('level', {level: 0}));
    if (find((e) => e.ev === 'store' && e.key === 'COIN')) throw new Error('the coins were written again after the reload');
    await sleep(1000);
    const saved = JSON.parse(await evaluate(`new Promise((ok, fail) => {
      const open = indexedDB.open('/save');
      open.onerror = () => fail(open.error);
      open.onsuccess = () => {
        const get = open.result.transaction('FILE_DATA').objectStore('FILE_DATA').get('/save/prefs.json');
        get.onerror = () => fail(get.error);
        get.onsuccess = () => ok(new TextDecoder().decode(get.result.contents));
      };
    })`));
    if (saved.values.COIN !== 300 || saved.values.INDEX_LEVEL !== 0)
      throw new Error('after the reload the store holds ' + JSON.stringify(saved.values));
    console.log(`after the reload: the game rewrote its store with ${saved.values.COIN} coins (INDEX_PASSED ` +
                `${saved.values.INDEX_PASSED}), read back from IndexedDB`);

    // Offline: with the server gone, the service worker's cache serves the game.
    await evaluate('navigator.serviceWorker.ready.then(() => true)');
    server.child.kill();
    trace.length = 0;
    await page.send('Page.reload', {});
    await wait('the menu with the server gone', 60, event('scene', {name: 'Menu'}));
    await sleep(800);
    await shot('7-home-offline');
    console.log('with the server stopped, the page loaded from the service worker\'s cache and reached the menu');

    // The browser's back on home asks before quitting.
    await page.send('Page.navigateToHistoryEntry', {entryId: await backEntry()});
    await sleep(500);
    await tapOn(720, 1060, 'QuitButton');  // only there while the question shows
    // QUIT leaves the page: back to the page the game was opened from, past the game's own entries.
    // While the browser swaps the page for the one before, the page answers no commands for a moment.
    await waitFor('QUIT to leave the page', 10, async () => {
      try {
        const {currentIndex, entries} = await page.send('Page.getNavigationHistory');
        return !entries[currentIndex].url.startsWith(server.url);
      } catch (e) {
        if (/Not attached to an active page/.test(e.message)) return false;
        throw e;
      }
    });
    console.log('back on home asked before quitting; its QUIT left the page for the one before');
    console.log('chromium tap-through: PASS');
  } finally {
    await browser.close();
    server.child.kill();
  }
}

main().catch((e) => {
  console.error('chromium tap-through: FAIL: ' + (e.stack || e));
  process.exit(1);
});
