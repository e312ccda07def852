#!/usr/bin/env bash
# Serves the browser site on 127.0.0.1 and says where to open it. Any static web server does as
# well; this one is Python's, which a Debian machine has.
#   serve-web.sh SITE_FOLDER [PORT]
set -euo pipefail
site="${1:?usage: serve-web.sh SITE_FOLDER [PORT]}"
port="${2:-8080}"
[ -f "$site/index.html" ] || { echo "serve-web: no site in $site (make web builds it)" >&2; exit 1; }
echo "Open http://127.0.0.1:$port/ in a browser (Ctrl+C stops the server)."
exec python3 -m http.server "$port" --bind 127.0.0.1 --directory "$site"
