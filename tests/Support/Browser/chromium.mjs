// Starts Debian's Chromium headless through playwright-core for the browser tests, or exits with
// 77 (the calling test skips) when playwright-core or a browser is missing or does not start.
import { execFileSync } from 'node:child_process';
import { mkdtempSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';

export const SKIP = 77;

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

export function check(condition, message) {
  if (!condition) throw new Error(message);
}

// A persistent context in a fresh profile (kept across reloads); close() ends it and removes the
// profile. `options` go to launchPersistentContext beside the defaults, `args` after the common ones.
export async function launchChromium({ args = [], ...options } = {}) {
  let playwright;
  try {
    playwright = await import('playwright-core');
  } catch {
    console.log('skip: playwright-core is not installed (npm ci in tests/Support/Browser)');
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
        '--disable-component-update', '--disable-sync', ...args],
      ...options,
    });
    return {
      context,
      close: async () => {
        await context.close();
        rmSync(profile, { recursive: true, force: true });
      },
    };
  } catch (error) {
    rmSync(profile, { recursive: true, force: true });
    console.log(`skip: chromium did not start: ${error.message.split('\n')[0]}`);
    process.exit(SKIP);
  }
}

// Runs the flow, prints what it returns or why it failed, closes the browser and exits (0 or 1).
export async function runFlow(close, flow) {
  let failed = false;
  try {
    console.log(`passed: ${await flow()}`);
  } catch (error) {
    failed = true;
    console.log(`failed: ${error.stack}`);
  } finally {
    await close();
  }
  process.exit(failed ? 1 : 0);
}
