// The server behind `make serve` and the browser tests: a malformed address is refused, never
// the end of the server, and every answer, an error too, carries the security headers.
'use strict';
const assert = require('node:assert/strict');
const fs = require('node:fs');
const http = require('node:http');
const os = require('node:os');
const path = require('node:path');
const { after, before, test } = require('node:test');
const { serve } = require('./static-server');

let folder, server, url;

before(async () => {
  folder = fs.mkdtempSync(path.join(os.tmpdir(), 'wordspine-serve-'));
  fs.writeFileSync(path.join(folder, 'index.html'),
    '<meta http-equiv="Content-Security-Policy" content="default-src \'self\'">hello');
  ({ server, url } = await serve(folder));
});
after(() => {
  server.close();
  fs.rmSync(folder, { recursive: true, force: true });
});

// A raw request, so that the address reaches the server exactly as written.
function get(address, method = 'GET') {
  return new Promise((resolve, reject) => {
    const req = http.request({ host: '127.0.0.1', port: new URL(url).port, path: address, method }, (res) => {
      res.resume();
      res.on('end', () => resolve(res));
    });
    req.on('error', reject);
    req.end();
  });
}

test('malformed addresses are refused with the security headers and the server goes on', async () => {
  for (const [address, status] of [['/%', 400], ['/%E0%A4%A', 400], ['/a%00b.html', 400], ['/missing.js', 404],
    ['/../etc/passwd', 404]]) {
    const res = await get(address);
    assert.equal(res.statusCode, status, address);
    assert.equal(res.headers['x-content-type-options'], 'nosniff', address);
    assert.equal(res.headers['referrer-policy'], 'no-referrer', address);
    assert.match(res.headers['content-security-policy'] || '', /frame-ancestors 'none'/, address);
  }
  const refused = await get('/', 'POST');
  assert.equal(refused.statusCode, 405);
  assert.equal(refused.headers['x-content-type-options'], 'nosniff');
  const page = await get('/');
  assert.equal(page.statusCode, 200);
  assert.match(page.headers['content-security-policy'], /default-src 'self'/);
});
