#!/usr/bin/python3
"""Turns a page built by emcc into the folder that is served (scripts/web-build.sh runs it):

    publish.py BUILD_DIR NAME OUT_DIR [FETCHED ...]

- the program's .js, .wasm and .data get content-hashed names (NAME.<hash>.js ...), which the
  page finds through the list in its #files element, so they can be cached for good; so do the
  FETCHED files, which the program fetches only when it first reads them (the daily bank), by
  their file names (Module.wordspinePageFile in web/shell.html);
- the icons (tools/draw-icon.py) and the web app manifest, likewise hashed;
- sw.js, the service worker, with this version's list of files to keep for offline play;
- a Content-Security-Policy as a meta tag of index.html, with the hashes of its inline script and
  style, and OUT_DIR.nginx.conf: the same policy and the caching rules for an nginx server;
- beside each file but the PNGs, its .br (brotli -q 11) and .gz (gzip -9), for servers that send
  the precompressed file to a browser that takes it (scripts/web-serve.sh does).
OUT_DIR is replaced as a whole."""
import base64
import gzip
import hashlib
import json
import os
import re
import shutil
import subprocess
import sys

WEB = os.path.dirname(os.path.abspath(__file__))
DRAW_ICON = os.path.join(WEB, "..", "tools", "draw-icon.py")
# The game's palette: the board's background (src/scenes/BoardLooks.cpp).
BACKGROUND = "#1e2a47"
ICONS = [("icon-32.png", 32, False), ("icon-192.png", 192, False), ("icon-512.png", 512, False),
         ("icon-maskable-512.png", 512, True), ("apple-touch-icon.png", 180, True)]
ONE_YEAR = 31536000


def hashed(name, data):
    stem, ext = os.path.splitext(name)
    return f"{stem}.{hashlib.sha256(data).hexdigest()[:12]}{ext}"


def source_hash(text):
    return "'sha256-" + base64.b64encode(hashlib.sha256(text.encode()).digest()).decode() + "'"


def manifest(icons):
    return json.dumps({
        "name": "Wordspine",
        "short_name": "Wordspine",
        "description": "A word puzzle: solve the rows, and their letters down the spine spell the hidden word.",
        "id": "./",
        "start_url": "./",
        "scope": "./",
        "display": "standalone",
        "orientation": "any",
        "theme_color": BACKGROUND,
        "background_color": BACKGROUND,
        "categories": ["games", "entertainment"],
        "icons": [
            {"src": icons["icon-192.png"], "sizes": "192x192", "type": "image/png", "purpose": "any"},
            {"src": icons["icon-512.png"], "sizes": "512x512", "type": "image/png", "purpose": "any"},
            {"src": icons["icon-maskable-512.png"], "sizes": "512x512", "type": "image/png",
             "purpose": "maskable"},
        ],
    }, indent=2).encode()


def policy(html):
    scripts = re.findall(r"<script>(.*?)</script>", html, re.S)
    styles = re.findall(r"<style>(.*?)</style>", html, re.S)
    return "; ".join([
        "default-src 'none'",
        # WebAssembly needs 'wasm-unsafe-eval' to compile; no JavaScript is evaluated.
        "script-src 'self' 'wasm-unsafe-eval' " + " ".join(source_hash(s) for s in scripts),
        "style-src " + " ".join(source_hash(s) for s in styles),
        "img-src 'self'", "connect-src 'self'", "manifest-src 'self'", "worker-src 'self'",
        "base-uri 'none'", "form-action 'none'",
    ])


def nginx(csp):
    return f"""# Wordspine's page under nginx: put this in the server block that serves the folder made by
# `make web` (build-web/dist). Written by web/publish.py with this build's policy; a new build of
# the page may change the policy's hashes, so copy it again with the files.
#
# The precompressed .br files need ngx_brotli (Debian: libnginx-mod-http-brotli-static); the .gz
# files need only gzip_static, which Debian's nginx has. Debian's mime.types knows .wasm; add
# "application/manifest+json webmanifest;" to it for the manifest.
brotli_static on;
gzip_static on;

set $csp "{csp}; frame-ancestors 'none'";
add_header Content-Security-Policy $csp always;
add_header X-Content-Type-Options nosniff always;
add_header Referrer-Policy no-referrer always;

# Content-hashed names never change what they hold.
location ~ "\\.[0-9a-f]{{12}}\\.(js|wasm|data|tsv|png|webmanifest)$" {{
    add_header Cache-Control "public, max-age={ONE_YEAR}, immutable";
    add_header Content-Security-Policy $csp always;
    add_header X-Content-Type-Options nosniff always;
    add_header Referrer-Policy no-referrer always;
}}
# The index and the service worker name the current version: asked for again on every visit.
location ~ "(^/$|\\.html$|/sw\\.js$)" {{
    add_header Cache-Control "no-cache";
    add_header Content-Security-Policy $csp always;
    add_header X-Content-Type-Options nosniff always;
    add_header Referrer-Policy no-referrer always;
}}
"""


def compress(path):
    with open(path, "rb") as f:
        data = f.read()
    with open(path + ".gz", "wb") as f:
        f.write(gzip.compress(data, 9, mtime=0))
    subprocess.run(["brotli", "-q", "11", "-f", "-o", path + ".br", path], check=True)


def main(argv):
    if len(argv) < 4:
        print(__doc__.split("\n\n")[1].strip(), file=sys.stderr)
        return 2
    build, name, out = argv[1:4]
    tmp = out + ".tmp"
    shutil.rmtree(tmp, ignore_errors=True)
    os.makedirs(tmp)

    def put(file_name, data):
        with open(os.path.join(tmp, file_name), "wb") as f:
            f.write(data)

    files = {}  # build name -> {url, bytes}
    for ext in ("js", "wasm", "data"):
        src = os.path.join(build, f"{name}.{ext}")
        if os.path.exists(src):
            with open(src, "rb") as f:
                data = f.read()
            files[f"{name}.{ext}"] = {"url": hashed(f"{name}.{ext}", data), "bytes": len(data)}
            put(files[f"{name}.{ext}"]["url"], data)
    for src in argv[4:]:
        with open(src, "rb") as f:
            data = f.read()
        plain = os.path.basename(src)
        files[plain] = {"url": hashed(plain, data), "bytes": len(data)}
        put(files[plain]["url"], data)

    renamed = {}  # every name the page's head or script refers to -> its hashed name
    for icon, size, maskable in ICONS:
        plain = os.path.join(tmp, icon)
        subprocess.run([sys.executable, DRAW_ICON, plain, str(size)] + (["--maskable"] if maskable else []),
                       check=True)
        with open(plain, "rb") as f:
            renamed[icon] = hashed(icon, f.read())
        os.rename(plain, os.path.join(tmp, renamed[icon]))
    data = manifest(renamed)
    renamed["manifest.webmanifest"] = hashed("manifest.webmanifest", data)
    put(renamed["manifest.webmanifest"], data)
    renamed.update({k: v["url"] for k, v in files.items()})

    with open(os.path.join(build, f"{name}.html"), encoding="utf-8") as f:
        html = f.read()
    for plain, new in renamed.items():
        html = html.replace(f'"{plain}"', f'"{new}"')
    html = html.replace('<script type="application/json" id="files">{}</script>',
                        f'<script type="application/json" id="files">{json.dumps(files)}</script>')
    # The module and the data start downloading with the page, not once the script has run.
    preload = "".join(
        f'<link rel="preload" href="{f["url"]}" as="fetch" crossorigin>\n'
        for n, f in files.items() if n.endswith((".wasm", ".data")))
    html = html.replace("</title>\n", "</title>\n" + preload, 1)
    csp = policy(html)
    html = html.replace('<meta charset="utf-8">',
                        f'<meta charset="utf-8">\n<meta http-equiv="Content-Security-Policy" content="{csp}">', 1)
    put("index.html", html.encode())

    keep = sorted(renamed.values())
    version = hashlib.sha256((html + "".join(keep)).encode()).hexdigest()[:12]
    with open(os.path.join(WEB, "sw.js"), encoding="utf-8") as f:
        worker = f.read()
    worker = worker.replace("'@VERSION@'", json.dumps(version)).replace("'@FILES@'", json.dumps(keep))
    put("sw.js", worker.encode())

    for file_name in os.listdir(tmp):
        if not file_name.endswith(".png"):
            compress(os.path.join(tmp, file_name))

    shutil.rmtree(out, ignore_errors=True)
    os.rename(tmp, out)
    with open(out.rstrip("/") + ".nginx.conf", "w", encoding="utf-8") as f:
        f.write(nginx(csp))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
