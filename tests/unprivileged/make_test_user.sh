#!/usr/bin/env bash
# Makes the unprivileged user that the permission cases run as, when it is missing: a system
# user without a home or a login shell. Kept for later runs. Needs root; skipped (77) otherwise.
set -euo pipefail
user=${1:-taskwick-test}
if [ "$(id -u)" -ne 0 ]; then
  echo "not root: the permission cases run as this user, with the other tests"
  exit 77
fi
if ! id -u "$user" >/dev/null 2>&1; then
  useradd --system --no-create-home --home-dir /nonexistent --shell /usr/sbin/nologin \
    --comment "Taskwick tests" "$user"
fi
id "$user"
