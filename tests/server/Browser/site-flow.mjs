// Drives the account site in headless Chromium: registers through the form, signs in on the
// account page in a fresh browser session, and changes the display name.
// Usage: node site-flow.mjs SITE_URL IDENTIFIER PASSWORD NAME NEW_NAME [SCREENSHOT.png]
// Exit codes: 0 passed, 1 failed, 77 no browser could be started (the caller skips).
import { execFileSync } from 'node:child_process';
import { mkdtempSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';

const SKIP = 77;
const [siteUrl, identifier, password, name, newName, screenshot] = process.argv.slice(2);

function findChromium() {
  if (process.env.WORDCONNECT_CHROMIUM) return process.env.WORDCONNECT_CHROMIUM;
  for (const command of ['chromium', 'chromium-browser', 'google-chrome']) {
    try {
      return execFileSync('which', [command], { encoding: 'utf8' }).trim();
    } catch {
      // not on PATH
    }
  }
  return null;
}

function check(condition, message) {
  if (!condition) throw new Error(message);
}

async function launch() {
  let playwright;
  try {
    playwright = await import('playwright-core');
  } catch {
    console.log('skip: playwright-core is not installed (npm ci in tests/server/Browser)');
    process.exit(SKIP);
  }
  const executablePath = findChromium();
  if (!executablePath) {
    console.log('skip: no chromium on PATH');
    process.exit(SKIP);
  }
  const profile = mkdtempSync(join(tmpdir(), 'korvel-chromium-'));
  try {
    const context = await playwright.chromium.launchPersistentContext(profile, {
      executablePath,
      headless: true,
      ignoreHTTPSErrors: true, // the test's own self-signed certificate
      args: ['--disable-gpu', '--disable-quic', '--no-first-run', '--disable-background-networking',
        '--disable-component-update', '--disable-sync'],
    });
    return { context, profile };
  } catch (error) {
    rmSync(profile, { recursive: true, force: true });
    console.log(`skip: chromium did not start: ${error.message.split('\n')[0]}`);
    process.exit(SKIP);
  }
}

const page = (path) => new URL(path, siteUrl).toString();

async function register(context) {
  const tab = await context.newPage();
  await tab.goto(page('register'));
  await tab.fill('#identifier', identifier);
  await tab.fill('#displayName', name);
  await tab.fill('#password', password);
  await Promise.all([tab.waitForURL(/\/account\?done=registered$/), tab.click('button[type=submit]')]);
  check((await tab.textContent('#display-name')) === name, 'the new account page does not show the name');
  await tab.close();
}

async function signInAndRename(context) {
  await context.clearCookies();
  const tab = await context.newPage();
  await tab.goto(page('account'));
  check(await tab.isVisible('#password'), 'a signed-out account page shows no sign-in form');
  await tab.fill('#identifier', identifier.toUpperCase());
  await tab.fill('#password', password);
  await Promise.all([tab.waitForURL(/\/account$/), tab.click('button[type=submit]')]);
  check((await tab.textContent('#display-name')) === name, 'signed in, the account page does not show the name');

  const session = (await context.cookies()).find((cookie) => cookie.name === 'korvel_session');
  check(session && session.httpOnly && session.secure && session.sameSite === 'Strict',
    `the session cookie is not HttpOnly, Secure and SameSite=Strict: ${JSON.stringify(session)}`);

  await tab.fill('form[action$="/account/name"] input[name=displayName]', newName);
  await Promise.all([tab.waitForURL(/done=renamed$/), tab.click('form[action$="/account/name"] button')]);
  check((await tab.textContent('#display-name')) === newName, 'the renamed account page does not show the new name');
  check((await tab.textContent('.notice')).includes('Đã lưu tên hiển thị'), 'no notice after renaming');
  if (screenshot) await tab.screenshot({ path: screenshot, fullPage: true });
}

const { context, profile } = await launch();
let failed = false;
try {
  await register(context);
  await signInAndRename(context);
  console.log('passed: registered, signed in and renamed through the site');
} catch (error) {
  failed = true;
  console.log(`failed: ${error.stack}`);
} finally {
  await context.close();
  rmSync(profile, { recursive: true, force: true });
}
process.exit(failed ? 1 : 0);
