// Plays the browser build in headless Chromium as a player would: waits for the level select,
// opens level 1 and drags across the wheel for each word on the canvas, reloads the page and finds
// level 1's stars kept, then signs in through the account panel with the keyboard.
// Usage: node game-flow.mjs PLAY_URL IDENTIFIER PASSWORD DISPLAY_NAME [SCREENSHOT_FOLDER]
// Prints "first frame after N ms". Exit codes: 0 passed, 1 failed, 77 no browser (the caller skips).
// The game's positions come from its read-only probe (Module.probe()); all input is real input.
import { join } from 'node:path';
import { check, launchChromium, runFlow } from '../../Support/Browser/chromium.mjs';

const [playUrl, identifier, password, displayName, screenshots] = process.argv.slice(2);

const probe = (tab) => tab.evaluate(() => Module.probe());

async function waitFor(tab, what, test, seconds = 60) {
  const end = Date.now() + seconds * 1000;
  for (;;) {
    const state = await tab.evaluate(() => (window.Module && Module.probe ? Module.probe() : null));
    if (state && test(state)) return state;
    if (Date.now() > end) throw new Error(`gave up waiting for ${what}: ${JSON.stringify(state)}`);
    await tab.waitForTimeout(100);
  }
}

// Canvas fractions (from the top left) to page pixels.
async function pagePoint(tab, at) {
  const box = await tab.locator('canvas').boundingBox();
  return { x: box.x + at.x * box.width, y: box.y + at.y * box.height };
}

async function click(tab, at) {
  const point = await pagePoint(tab, at);
  await tab.mouse.click(point.x, point.y);
}

async function drag(tab, path) {
  const points = [];
  for (const at of path) points.push(await pagePoint(tab, at));
  await tab.mouse.move(points[0].x, points[0].y);
  await tab.mouse.down();
  for (const point of points.slice(1)) await tab.mouse.move(point.x, point.y, { steps: 6 });
  await tab.mouse.up();
}

async function shoot(tab, name) {
  if (screenshots) await tab.screenshot({ path: join(screenshots, name) });
}

async function openGame(tab) {
  await tab.goto(playUrl);
  await tab.waitForFunction(() => window.Module && Module.firstFrameAt, null, { timeout: 60000 });
  const firstFrame = await tab.evaluate(() => Module.firstFrameAt);
  const state = await waitFor(tab, 'the level select', (s) => s.levelSelect.ready);
  return { firstFrame, state };
}

// A still level select runs no frames between animation frames of the browser (redraw on change).
async function expectIdle(tab) {
  await tab.waitForTimeout(1500); // the intro's fades and the page's entrance are over
  const before = (await probe(tab)).frame;
  await tab.waitForTimeout(2000);
  const ran = (await probe(tab)).frame - before;
  console.log(`still level select: ${ran} frames in 2 s (from frame ${before})`);
  check(ran < 10, `the still level select ran ${ran} frames in 2 s`);
}

async function playLevelOne(tab, state) {
  const button = state.levelSelect.buttons.find((b) => b.level === 1);
  check(button, 'the level select shows no level 1');
  await click(tab, button.at);
  let level = await waitFor(tab, 'level 1 to start', (s) => s.playing === 1 && s.words.length > 0);
  await tab.waitForTimeout(800); // the wheel's first arrangement
  level = await probe(tab);
  await shoot(tab, 'web-level-01.png');
  for (const path of level.words) {
    if ((await probe(tab)).results) break;
    await drag(tab, path);
    await tab.waitForTimeout(600);
  }
  const finished = await waitFor(tab, 'the results panel', (s) => s.results && s.results.next);
  await tab.waitForTimeout(500);
  await shoot(tab, 'web-results.png');
  check(finished.stars[0] >= 1, `level 1 finished with ${finished.stars[0]} stars`);
  return finished.stars[0];
}

async function signIn(tab, state) {
  check(state.account && state.account.pill, 'no account pill on the level select');
  await click(tab, state.account.pill);
  const open = await waitFor(tab, 'the account panel', (s) => s.account.open && s.account.identifier);
  // Keys at a typist's pace, each field focused a frame before its first key.
  await click(tab, open.account.identifier);
  await tab.waitForTimeout(200);
  await tab.keyboard.type(identifier, { delay: 40 });
  await click(tab, open.account.password);
  await tab.waitForTimeout(200);
  await tab.keyboard.type(password, { delay: 40 });
  await tab.waitForTimeout(300); // the typed text reaches the field in the next frames
  await click(tab, open.account.signIn);
  const signedIn = await waitFor(tab, 'the signed-in panel', (s) => s.account.signedIn, 30);
  check(signedIn.account.name.includes(displayName), `the panel shows "${signedIn.account.name}"`);
  await tab.waitForTimeout(500);
  await shoot(tab, 'web-account.png');
}

const { context, close } = await launchChromium({
  viewport: { width: 450, height: 900 },
  // WebGL on the CPU: the machines have no GPU.
  args: ['--use-gl=swiftshader', '--enable-unsafe-swiftshader', '--ignore-gpu-blocklist'],
});
await runFlow(close, async () => {
  const tab = await context.newPage();
  const errors = [];
  tab.on('pageerror', (error) => errors.push(error.message));
  const { firstFrame, state } = await openGame(tab);
  console.log(`first frame after ${Math.round(firstFrame)} ms`);
  await shoot(tab, 'web-level-select.png');
  await expectIdle(tab);
  const stars = await playLevelOne(tab, state);
  await tab.waitForTimeout(1500); // the save reaches IndexedDB in the background
  const reloaded = await openGame(tab);
  check(reloaded.state.stars[0] === stars, `after a reload level 1 has ${reloaded.state.stars[0]} stars, not ${stars}`);
  check(reloaded.state.levelSelect.buttons.some((b) => b.level === 2), 'level 2 is not on the level select');
  await signIn(tab, reloaded.state);
  check(errors.length === 0, `the page threw: ${errors.join('; ')}`);
  return `level 1 played with ${stars} stars, kept over a reload, signed in`;
});
