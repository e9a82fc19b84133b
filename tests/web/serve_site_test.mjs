// The web play command's file server hands out the site's files and nothing beside them.
import assert from 'node:assert/strict';
import { mkdirSync, mkdtempSync, rmSync, writeFileSync } from 'node:fs';
import { request } from 'node:http';
import { tmpdir } from 'node:os';
import path from 'node:path';
import { test } from 'node:test';

import { startServer } from '../../scripts/serve_site.mjs';

// A raw request, so that paths like /../ reach the server as they are written.
function get(address, rawPath) {
  const { hostname, port } = new URL(address);
  return new Promise((resolve, reject) => {
    const req = request({ hostname, port, path: rawPath, method: 'GET' }, (res) => {
      let body = '';
      res.on('data', (chunk) => { body += chunk; });
      res.on('end', () => resolve({ status: res.statusCode, type: res.headers['content-type'], body }));
    });
    req.on('error', reject);
    req.end();
  });
}

test('the site server serves the site folder only', async () => {
  const top = mkdtempSync(path.join(tmpdir(), 'tinytill-serve-'));
  const site = path.join(top, 'site');
  mkdirSync(path.join(site, 'art'), { recursive: true });
  writeFileSync(path.join(site, 'index.html'), '<p>till</p>');
  writeFileSync(path.join(site, 'tinytill.wasm'), 'wasm');
  writeFileSync(path.join(site, 'art', 'key.svg'), '<svg/>');
  writeFileSync(path.join(top, 'secret.txt'), 'not for the page');
  writeFileSync(path.join(top, 'site-secret.txt'), 'nor this');
  const server = await startServer(site);
  try {
    const cases = [
      ['/', 200, 'text/html; charset=utf-8'],
      ['/tinytill.wasm', 200, 'application/wasm'],
      ['/art/key.svg?v=1', 200, 'image/svg+xml'],
      ['/art/', 404],
      ['/missing.js', 404],
      ['/../secret.txt', 404],
      ['/%2e%2e/secret.txt', 404],
      ['/..%2fsecret.txt', 404],
      ['/../site-secret.txt', 404],
      ['/index.html%00.js', 404],
      ['/%E0%A4%A', 404],
    ];
    for (const [rawPath, status, type] of cases) {
      const answer = await get(server.address, rawPath);
      assert.equal(answer.status, status, rawPath);
      if (type) assert.equal(answer.type, type, rawPath);
      assert.ok(!answer.body.includes('not for the page') && !answer.body.includes('nor this'), rawPath);
    }
  } finally {
    await server.close();
    rmSync(top, { recursive: true, force: true });
  }
});
