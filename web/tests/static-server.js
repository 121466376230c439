// A static file server for the built pages, on 127.0.0.1 only. The browser tests start it on a
// random free port; scripts/web-serve.sh (make serve) runs it from the command line:
//   node web/tests/static-server.js FOLDER [PORT]
// It serves a page as a host should (docs/hosting.md): the precompressed .br or .gz beside a file
// to a browser that takes it, content-hashed names cached for a year, the index and the service
// worker asked for again each visit, and the page's Content-Security-Policy (from its meta tag)
// with the other security headers on every answer, errors included. A malformed address is
// answered 400 and the server goes on.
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
  '.tsv': 'text/tab-separated-values; charset=utf-8',
  '.webmanifest': 'application/manifest+json',
  '.png': 'image/png',
};
const HASHED = /\.[0-9a-f]{12}\.[a-z]+$/;
const ENCODINGS = [['br', '.br'], ['gzip', '.gz']];

// The policy the page carries in its meta tag, and what a meta tag cannot say.
function policyOf(root) {
  try {
    const html = fs.readFileSync(path.join(root, 'index.html'), 'utf8');
    const m = /http-equiv="Content-Security-Policy" content="([^"]*)"/.exec(html);
    return m ? `${m[1]}; frame-ancestors 'none'` : null;
  } catch {
    return null;
  }
}

function accepts(req, encoding) {
  return (req.headers['accept-encoding'] || '').split(',').some((part) => {
    const [name, ...params] = part.trim().split(';');
    const q = params.find((p) => p.trim().startsWith('q='));
    return name.trim() === encoding && !(q && Number(q.trim().slice(2)) === 0);
  });
}

function serve(folder, port = 0) {
  const root = path.resolve(folder);
  const security = () => {
    const headers = { 'X-Content-Type-Options': 'nosniff', 'Referrer-Policy': 'no-referrer' };
    const csp = policyOf(root);
    if (csp) headers['Content-Security-Policy'] = csp;
    return headers;
  };
  const refuse = (res, status, text) => {
    res.writeHead(status, { ...security(), 'Content-Type': 'text/plain' }).end(text ? `${text}\n` : undefined);
  };
  const server = http.createServer((req, res) => {
    if (req.method !== 'GET' && req.method !== 'HEAD') {
      refuse(res, 405);
      return;
    }
    let name;
    try {
      name = decodeURIComponent(new URL(req.url, 'http://x').pathname);
    } catch {
      refuse(res, 400, 'bad address');
      return;
    }
    if (name.includes('\0')) {
      refuse(res, 400, 'bad address');
      return;
    }
    if (name.endsWith('/')) name += 'index.html';
    const file = path.join(root, path.normalize(name));
    if (file !== root && !file.startsWith(root + path.sep)) {
      refuse(res, 403);
      return;
    }
    fs.stat(file, (err, stat) => {
      if (err || !stat.isFile()) {
        refuse(res, 404, 'not found');
        return;
      }
      const headers = {
        ...security(),
        'Content-Type': TYPES[path.extname(file)] || 'application/octet-stream',
        'Cache-Control': HASHED.test(file) ? 'public, max-age=31536000, immutable' : 'no-cache',
      };
      let body = file, size = stat.size;
      const compressed = ENCODINGS.filter(([, ext]) => fs.existsSync(file + ext));
      if (compressed.length) {
        headers.Vary = 'Accept-Encoding';
        const chosen = compressed.find(([encoding]) => accepts(req, encoding));
        if (chosen) {
          headers['Content-Encoding'] = chosen[0];
          body = file + chosen[1];
          size = fs.statSync(body).size;
        }
      }
      headers['Content-Length'] = size;
      res.writeHead(200, headers);
      if (req.method === 'HEAD') res.end();
      else fs.createReadStream(body).pipe(res);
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
