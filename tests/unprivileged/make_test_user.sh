#!/usr/bin/env bash
# Makes the unprivileged user that the permission cases run as when root runs the tests, if it
# is missing: a system user without a home or a login shell, kept for later runs. Run by
# another user, nothing is needed: the cases run as that user.
set -euo pipefail
user=${1:-taskwick-test}
if [ "$(id -u)" -ne 0 ]; then
  echo "not root: the permission cases run as $(id -un)"
  exit 0
fi
if ! id -u "$user" >/dev/null 2>&1; then
  useradd --system --no-create-home --home-dir /nonexistent --shell /usr/sbin/nologin \
    --comment "Taskwick tests" "$user"
fi
id "$user"
