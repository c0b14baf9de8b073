// Drives the account site in headless Chromium: registers through the form, signs in on the
// account page in a fresh browser session, and changes the display name.
// Usage: node site-flow.mjs SITE_URL IDENTIFIER PASSWORD NAME NEW_NAME [SCREENSHOT.png]
// Exit codes: 0 passed, 1 failed, 77 no browser could be started (the caller skips).
import { check, launchChromium, runFlow } from '../../../Support/Browser/chromium.mjs';

const [siteUrl, identifier, password, name, newName, screenshot] = process.argv.slice(2);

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

const { context, close } = await launchChromium();
await runFlow(close, async () => {
  await register(context);
  await signInAndRename(context);
  return 'registered, signed in and renamed through the site';
});
