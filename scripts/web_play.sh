#!/usr/bin/env bash
# Builds Tiny Till for the browser and serves it on 127.0.0.1; open the printed address.
# Usage: scripts/web_play.sh [port]   (default 8080)
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
"$root/scripts/web_build.sh" "$root/build-web"
exec node "$root/scripts/serve_site.mjs" "$root/build-web/game/site" "${1:-8080}"
