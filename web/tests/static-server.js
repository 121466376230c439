// A static file server for the built pages, on 127.0.0.1 only. The browser tests start it on a
// random free port; scripts/web-serve.sh runs it from the command line:
//   node web/tests/static-server.js FOLDER [PORT]
'use strict';
const fs = require('node:fs');
const http = require('node:http');
const path = require('node:path');

// application/wasm lets the browser compile the module while it downloads.
const TYPES = {
  '.html': 'text/html; charset=utf-8',
  '.js': 'text/javascript; charset=utf-8',
  '.wasm': 'application/wasm',
  '.data': 'application/octet-stream',
  '.json': 'application/json',
  '.png': 'image/png',
};

function serve(folder, port = 0) {
  const root = path.resolve(folder);
  const server = http.createServer((req, res) => {
    if (req.method !== 'GET' && req.method !== 'HEAD') {
      res.writeHead(405).end();
      return;
    }
    let name = decodeURIComponent(new URL(req.url, 'http://x').pathname);
    if (name.endsWith('/')) name += 'index.html';
    const file = path.join(root, path.normalize(name));
    if (file !== root && !file.startsWith(root + path.sep)) {
      res.writeHead(403).end();
      return;
    }
    fs.stat(file, (err, stat) => {
      if (err || !stat.isFile()) {
        res.writeHead(404, { 'Content-Type': 'text/plain' }).end('not found\n');
        return;
      }
      res.writeHead(200, {
        'Content-Type': TYPES[path.extname(file)] || 'application/octet-stream',
        'Content-Length': stat.size,
        'Cache-Control': 'no-store',
      });
      if (req.method === 'HEAD') res.end();
      else fs.createReadStream(file).pipe(res);
    });
  });
  return new Promise((resolve, reject) => {
    server.once('error', reject);
    server.listen(port, '127.0.0.1', () => {
      resolve({ server, url: `http://127.0.0.1:${server.address().port}/` });
    });
  });
}

module.exports = { serve };

if (require.main === module) {
  const [folder, port] = process.argv.slice(2);
  if (!folder || !fs.existsSync(path.join(folder, 'index.html'))) {
    console.error(`usage: static-server.js FOLDER [PORT] (FOLDER must hold index.html)`);
    process.exit(2);
  }
  serve(folder, Number(port || 8080)).then(({ url }) => {
    console.log(`Serving ${path.resolve(folder)} at ${url} (Ctrl-C stops)`);
  }, (err) => {
    console.error(`cannot serve on port ${port || 8080}: ${err.message}`);
    process.exit(1);
  });
}
