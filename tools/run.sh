#!/usr/bin/env bash
# Installs what is missing, builds the web app and serves it on 127.0.0.1
# (prints the address to open; PORT changes the port, default 8080).
#
# HOST=0.0.0.0 (or one of this machine's addresses) serves the phones of the
# same network instead, over HTTPS with a certificate made here for this
# machine's address (build/https; a phone's browser asks once to trust it),
# and prints the address and a QR code of it to open on a phone.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/tools/install-deps.sh"
host=${HOST:-127.0.0.1}
if [ "$host" = 127.0.0.1 ]; then
  exec "$root/tools/web/serve.sh"
fi

# The address the phones reach: HOST itself, or this machine's first one.
address=$host
if [ "$host" = 0.0.0.0 ]; then
  address=$(hostname -I 2>/dev/null | tr ' ' '\n' | grep -v -e '^127\.' -e ':' -e '^$' | head -n 1 || true)
  [ -n "$address" ] || { echo "run.sh: no network address found; set HOST to this machine's address" >&2; exit 1; }
fi
port=${PORT:-8443}
certs="$root/build/https"
mkdir -p "$certs"
if [ ! -f "$certs/cert.pem" ] || [ "$(cat "$certs/address" 2>/dev/null)" != "$address" ]; then
  openssl req -x509 -newkey ec -pkeyopt ec_paramgen_curve:prime256v1 -nodes -days 825 \
    -subj "/CN=KOTARAN companion on $address" \
    -addext "subjectAltName=IP:$address,IP:127.0.0.1,DNS:localhost" \
    -keyout "$certs/key.pem" -out "$certs/cert.pem" 2>/dev/null
  echo "$address" > "$certs/address"
fi
"$root/tools/web/build.sh"
cmake -S "$root" -B "$root/build/native" -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$root/build/native" --target kotaran-qr >/dev/null
url="https://$address:$port/"
"$root/build/native/kotaran-qr" "$url"
exec node "$root/tools/web/static-server.mjs" "${WEB_BUILD_DIR:-$root/build/web}/dist" "$port" "$host" \
  "$certs/key.pem" "$certs/cert.pem" "$address"
