#!/usr/bin/env bash
# Runs a command against a throw-away MariaDB server that holds the reference service
# (service/schema), then shuts the server down and removes its files.
#
#   scripts/with-mariadb.sh COMMAND [ARGS...]
#
# The command sees BRENVALE_TEST_DB_HOST, _PORT, _USER, _PASSWORD (the registration account, with
# a fresh random password: it may only register a new installation), _CA (the CA file that
# verifies the server), _SOCKET, _ADMIN_USER (the administrator, over the socket only), _PID_FILE
# and BRENVALE_TEST_DB_CONTROL, a command that takes "stop" or "start" so a test can restart the
# server in the middle of a run.
#
# The server speaks TLS only (a throw-away CA and a server certificate for 127.0.0.1, made here)
# and its administrator logs in over the local socket only, so nobody reaches it as root over TCP.
# Installs nothing: scripts/deps.sh brings mariadb-server, libmariadb-dev and openssl.
set -euo pipefail

here="$(cd "$(dirname "$0")" && pwd)"
schema="$here/../service/schema"
wait_limit=60  # seconds for the server to come up or go down

find_bin() {
  local name dir
  for name in "$@"; do
    if command -v "$name" >/dev/null 2>&1; then command -v "$name"; return 0; fi
    for dir in /usr/sbin /usr/local/sbin /usr/bin /usr/local/bin; do
      if [ -x "$dir/$name" ]; then echo "$dir/$name"; return 0; fi
    done
  done
  echo "with-mariadb.sh: none of $* found (run scripts/deps.sh)" >&2
  return 1
}

server_alive() {
  local pid
  [ -s "$1/mysqld.pid" ] || return 1
  pid="$(cat "$1/mysqld.pid")"
  kill -0 "$pid" 2>/dev/null
}

start_server() {
  local dir="$1" port mariadbd admin i
  port="$(cat "$dir/port")"
  mariadbd="$(find_bin mariadbd mysqld)"
  admin="$(find_bin mariadb-admin mysqladmin)"
  local args=(--no-defaults --datadir="$dir/data" --socket="$dir/mysqld.sock"
    --pid-file="$dir/mysqld.pid" --port="$port" --bind-address=127.0.0.1 --skip-name-resolve
    --log-error="$dir/error.log" --innodb-buffer-pool-size=32M --innodb-log-file-size=16M
    --character-set-server=latin5 --collation-server=latin5_turkish_ci
    --ssl-ca="$dir/tls/ca.pem" --ssl-cert="$dir/tls/server.pem" --ssl-key="$dir/tls/server-key.pem"
    --require-secure-transport=ON)
  if [ "$(id -u)" -eq 0 ]; then args+=(--user=root); fi
  rm -f "$dir/mysqld.pid"
  # Detached, with its own output: whoever started it (a test under ctest) must not wait for it.
  setsid "$mariadbd" "${args[@]}" </dev/null >>"$dir/server.log" 2>&1 &
  for ((i = 0; i < wait_limit * 4; i++)); do
    if "$admin" --no-defaults --socket="$dir/mysqld.sock" -u"$(id -un)" --connect-timeout=2 ping \
      >/dev/null 2>&1 && server_alive "$dir"; then
      return 0
    fi
    sleep 0.25
  done
  echo "with-mariadb.sh: the server did not come up within ${wait_limit}s; its log:" >&2
  tail -n 30 "$dir/error.log" >&2 || true
  return 1
}

stop_server() {
  local dir="$1" pid i
  [ -s "$dir/mysqld.pid" ] || return 0
  pid="$(cat "$dir/mysqld.pid")"
  kill -TERM "$pid" 2>/dev/null || return 0
  for ((i = 0; i < wait_limit * 4; i++)); do
    kill -0 "$pid" 2>/dev/null || return 0
    sleep 0.25
  done
  echo "with-mariadb.sh: the server did not stop within ${wait_limit}s; killing it" >&2
  kill -KILL "$pid" 2>/dev/null || true
}

if [ "${1:-}" = "--control" ]; then
  [ $# -eq 3 ] || { echo "usage: with-mariadb.sh --control DIR stop|start" >&2; exit 2; }
  case "$3" in
    stop) stop_server "$2" ;;
    start) start_server "$2" ;;
    *) echo "with-mariadb.sh: unknown control action $3" >&2; exit 2 ;;
  esac
  exit 0
fi

if [ $# -eq 0 ]; then
  echo "usage: with-mariadb.sh COMMAND [ARGS...]" >&2
  exit 2
fi

dir="$(mktemp -d /tmp/brenvale-db.XXXXXX)"
cleanup() {
  stop_server "$dir" || true
  rm -rf "$dir"
}
trap cleanup EXIT

install_db="$(find_bin mariadb-install-db mysql_install_db)"
client="$(find_bin mariadb mysql)"
# The administrator authenticates by its operating-system user over the socket: no password that
# could be tried over TCP.
install_args=(--no-defaults --datadir="$dir/data" --auth-root-authentication-method=socket
  --auth-root-socket-user="$(id -un)" --skip-test-db)
if [ "$(id -u)" -eq 0 ]; then install_args+=(--user=root); fi
if ! "$install_db" "${install_args[@]}" >"$dir/install.log" 2>&1; then
  echo "with-mariadb.sh: mariadb-install-db failed:" >&2
  tail -n 30 "$dir/install.log" >&2
  exit 1
fi

# A throw-away CA and a server certificate for 127.0.0.1 (the address the tests connect to, so
# the host name is verified as users' connections verify it).
make_certificates() {
  local tls="$1/tls"
  mkdir -p "$tls"
  openssl req -x509 -newkey rsa:2048 -nodes -days 2 -subj "/CN=Brenvale test CA" \
    -keyout "$tls/ca-key.pem" -out "$tls/ca.pem" >"$tls/openssl.log" 2>&1
  openssl req -newkey rsa:2048 -nodes -subj "/CN=127.0.0.1" \
    -keyout "$tls/server-key.pem" -out "$tls/server.csr" >>"$tls/openssl.log" 2>&1
  printf 'subjectAltName=IP:127.0.0.1\nbasicConstraints=CA:FALSE\n' >"$tls/server.ext"
  openssl x509 -req -in "$tls/server.csr" -CA "$tls/ca.pem" -CAkey "$tls/ca-key.pem" \
    -CAcreateserial -days 2 -extfile "$tls/server.ext" -out "$tls/server.pem" \
    >>"$tls/openssl.log" 2>&1
  # A second CA that signed nothing here: what a client trusting the wrong authority holds.
  openssl req -x509 -newkey rsa:2048 -nodes -days 2 -subj "/CN=Brenvale other CA" \
    -keyout "$tls/other-ca-key.pem" -out "$tls/other-ca.pem" >>"$tls/openssl.log" 2>&1
  chmod 600 "$tls"/*-key.pem
}
command -v openssl >/dev/null 2>&1 || { echo "with-mariadb.sh: openssl not found (run scripts/deps.sh)" >&2; exit 1; }
if ! make_certificates "$dir"; then
  echo "with-mariadb.sh: making the test certificates failed:" >&2
  tail -n 30 "$dir/tls/openssl.log" >&2
  exit 1
fi

# A free port: one nobody answers on; if the server still cannot bind it, try another.
port_in_use() { (exec 3<>"/dev/tcp/127.0.0.1/$1") 2>/dev/null; }
started=0
for attempt in 1 2 3 4 5; do
  port=$((20000 + RANDOM % 40000))
  port_in_use "$port" && continue
  echo "$port" >"$dir/port"
  if start_server "$dir"; then started=1; break; fi
  stop_server "$dir" || true
  echo "with-mariadb.sh: retrying on another port (attempt $attempt)" >&2
done
[ "$started" -eq 1 ] || { echo "with-mariadb.sh: could not start the server" >&2; exit 1; }

admin_user="$(id -un)"
sql() { "$client" --no-defaults --socket="$dir/mysqld.sock" -u"$admin_user" "$@"; }
sql <"$schema/balik.sql"
sql <"$schema/grants.sql"
sql <"$schema/seed.sql"

user="brenvale_kayit"
password="$(head -c 48 /dev/urandom | base64 | tr -dc 'A-Za-z0-9' | head -c 24)"
sql <<SQL
CREATE USER '$user'@'127.0.0.1' IDENTIFIED BY '$password';
GRANT brenvale_registration TO '$user'@'127.0.0.1';
SET DEFAULT ROLE brenvale_registration FOR '$user'@'127.0.0.1';
SQL

export BRENVALE_TEST_DB_HOST=127.0.0.1
export BRENVALE_TEST_DB_PORT="$port"
export BRENVALE_TEST_DB_USER="$user"
export BRENVALE_TEST_DB_PASSWORD="$password"
export BRENVALE_TEST_DB_CA="$dir/tls/ca.pem"
export BRENVALE_TEST_DB_OTHER_CA="$dir/tls/other-ca.pem"
export BRENVALE_TEST_DB_SOCKET="$dir/mysqld.sock"
export BRENVALE_TEST_DB_ADMIN_USER="$admin_user"
export BRENVALE_TEST_DB_PID_FILE="$dir/mysqld.pid"
export BRENVALE_TEST_DB_CONTROL="bash '$here/with-mariadb.sh' --control '$dir'"

set +e
"$@"
status=$?
set -e
exit "$status"
