'use strict';
// Headless Chromium driven through its DevTools protocol (node's global WebSocket: run node with
// --experimental-websocket), and the page server; shared by the tap-through test and the figures.
const {spawn} = require('child_process');
const fs = require('fs');
const os = require('os');
const path = require('path');

// Starts a child and resolves with the first match of `pattern` in its output stream.
function startAndRead(cmd, args, stream, pattern, what, options = {}) {
  const child = spawn(cmd, args, {stdio: ['ignore', 'pipe', 'pipe'], ...options});
  return new Promise((resolve, reject) => {
    let seen = '';
    const timer = setTimeout(() => reject(new Error(`${what}: no start within 30 s:\n${seen}`)), 30000);
    child[stream].on('data', (chunk) => {
      seen += chunk;
      const m = seen.match(pattern);
      if (m) {
        clearTimeout(timer);
        resolve({child, match: m});
      }
    });
    child.on('exit', (code) => reject(new Error(`${what} exited (${code}):\n${seen}`)));
  });
}

// The server, and every answer it gave: {status, bytes (of the body), url}.
async function serve(site) {
  const {child, match} = await startAndRead(process.execPath, [path.join(__dirname, '../../scripts/web-serve'), site, '0'],
                                            'stdout', /http:\/\/127\.0\.0\.1:\d+\//, 'web-serve',
                                            {env: {...process.env, WEB_SERVE_LOG: '1'}});
  const served = [];
  let rest = '';
  child.stdout.on('data', (chunk) => {
    const lines = (rest + chunk).split('\n');
    rest = lines.pop();
    for (const line of lines) {
      const m = line.match(/^served (\d+) (\d+) (\S+)/);
      if (m) served.push({status: Number(m[1]), bytes: Number(m[2]), url: m[3]});
    }
  });
  return {child, url: match[0], served};
}

// WebGL2 without a GPU: SwiftShader in the GPU process, so the page's main thread does what a
// phone's would.
const GPU_FLAGS = ['--enable-unsafe-swiftshader', '--use-angle=swiftshader', '--ignore-gpu-blocklist',
                   '--enable-gpu-rasterization'];

class Browser {
  // {gpu: true} gives the page WebGL2 (and a GPU-drawn 2D canvas).
  static async launch({gpu = false} = {}) {
    const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'chromium-'));
    const args = ['--headless=new', '--remote-debugging-port=0', `--user-data-dir=${profile}`, '--no-first-run',
                  '--no-default-browser-check', '--disable-background-networking', '--mute-audio',
                  ...(gpu ? GPU_FLAGS : []), 'about:blank'];
    // Chromium's sandbox refuses to start as root.
    if (process.getuid() === 0) args.unshift('--no-sandbox');
    // Its own process group, so that closing it reaches its helper processes too.
    const {child, match} = await startAndRead('chromium', args, 'stderr', /DevTools listening on (ws:\/\/\S+)/, 'chromium',
                                              {detached: true});
    const b = new Browser(child, profile);
    await b.connect(match[1]);
    return b;
  }

  constructor(child, profile) {
    this.child = child;
    this.profile = profile;
    this.nextId = 1;
    this.pending = new Map();
    this.listeners = [];
  }

  connect(url) {
    this.ws = new WebSocket(url);
    this.ws.onmessage = (e) => {
      const msg = JSON.parse(e.data);
      if (msg.id && this.pending.has(msg.id)) {
        const {resolve, reject, method} = this.pending.get(msg.id);
        this.pending.delete(msg.id);
        if (msg.error) reject(new Error(`${method}: ${msg.error.message}`));
        else resolve(msg.result);
      } else if (msg.method) {
        for (const l of this.listeners) l(msg);
      }
    };
    return new Promise((resolve, reject) => {
      this.ws.onopen = resolve;
      this.ws.onerror = () => reject(new Error('cannot reach chromium at ' + url));
    });
  }

  send(method, params = {}, sessionId = undefined) {
    const id = this.nextId++;
    this.ws.send(JSON.stringify({id, method, params, sessionId}));
    return new Promise((resolve, reject) => this.pending.set(id, {resolve, reject, method}));
  }

  // A new tab, attached: its calls go through page.send(method, params).
  async newPage() {
    const {targetId} = await this.send('Target.createTarget', {url: 'about:blank'});
    const {sessionId} = await this.send('Target.attachToTarget', {targetId, flatten: true});
    const page = {
      send: (method, params) => this.send(method, params, sessionId),
      on: (method, fn) => this.listeners.push((m) => m.sessionId === sessionId && m.method === method && fn(m.params)),
      // Another tab in front of this one (which goes hidden), closed again with close().
      newTab: async () => {
        const other = await this.send('Target.createTarget', {url: 'about:blank'});
        await this.send('Target.activateTarget', {targetId: other.targetId});
        return {close: () => this.send('Target.closeTarget', {targetId: other.targetId})};
      },
      front: () => this.send('Target.activateTarget', {targetId}),
    };
    return page;
  }

  async close() {
    // A socket torn down with a compressed message half received makes node's inflater throw
    // outside any handler, after the checks are done: that says nothing about the page.
    process.on('uncaughtException', (e) => {
      if (!String(e && e.stack).includes('Zlib')) throw e;
    });
    const exited = new Promise((resolve) => this.child.once('exit', resolve));
    // Asked over the protocol, Chromium shuts its helpers down and lets go of the profile; a
    // browser that does not answer is killed with its whole group.
    await Promise.race([this.send('Browser.close').catch(() => {}), sleep(3000)]);
    try { this.ws.close(); } catch {}
    const gone = await Promise.race([exited.then(() => true), sleep(5000).then(() => false)]);
    const killGroup = () => { try { process.kill(-this.child.pid, 'SIGKILL'); } catch {} };
    killGroup();
    if (!gone) await exited;
    try {
      fs.rmSync(this.profile, {recursive: true, force: true, maxRetries: 20, retryDelay: 250});
    } catch (e) {
      // A leftover profile in the temporary folder is untidy, not a failed check.
      console.warn(`could not remove the browser profile ${this.profile}: ${e.message}`);
    }
  }
}

const sleep = (ms) => new Promise((r) => setTimeout(r, ms));

// Polls `test` (which may be async) until it returns a value, or fails naming `what` after `seconds`.
async function waitFor(what, seconds, test) {
  const end = Date.now() + seconds * 1000;
  for (;;) {
    const v = await test();
    if (v) return v;
    if (Date.now() > end) throw new Error(`timed out after ${seconds} s waiting for ${what}`);
    await sleep(50);
  }
}

// The value of a page expression (promises awaited); an exception in the page throws here.
async function evaluate(page, expr) {
  const r = await page.send('Runtime.evaluate', {expression: expr, awaitPromise: true, returnByValue: true});
  if (r.exceptionDetails) throw new Error(`${expr}: ${r.exceptionDetails.exception?.description}`);
  return r.result.value;
}

// A trace line test: event `ev` whose fields include these values.
const event = (ev, fields = {}) => (e) => e.ev === ev && Object.entries(fields).every(([k, v]) => e[k] === v);

// A finger put down at a design-screen point (pixels of the 1080x1920 screen from the top left),
// placed on the letterboxed canvas as the player sees it; and lifted.
async function touchDown(page, x, y) {
  const r = await evaluate(page, '(() => { const r = document.getElementById("screen").getBoundingClientRect(); ' +
                                 'return [r.left, r.top, r.width, r.height]; })()');
  const point = {x: r[0] + x / 1080 * r[2], y: r[1] + y / 1920 * r[3]};
  await page.send('Input.dispatchTouchEvent', {type: 'touchStart', touchPoints: [point]});
}
const touchUp = (page) => page.send('Input.dispatchTouchEvent', {type: 'touchEnd', touchPoints: []});

// A tap: down, and up a moment later.
async function touch(page, x, y) {
  await touchDown(page, x, y);
  await sleep(60);
  await touchUp(page);
}

module.exports = {serve, Browser, sleep, waitFor, evaluate, event, touch, touchDown, touchUp};
