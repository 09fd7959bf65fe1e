#!/usr/bin/env bash
# scripts/install-deps.sh on a machine where another package manager holds
# apt's lock twice before letting go: it says once that it waits, then
# installs. Stand-ins for dpkg-query, apt-get, sudo and sleep in PATH.
#   $1 the script, $2 a work folder
set -euo pipefail
script=$1
work=$2
rm -rf "$work"
mkdir -p "$work/bin"
cat >"$work/bin/dpkg-query" <<'STUB'
#!/bin/sh
exit 1
STUB
cat >"$work/bin/apt-get" <<STUB
#!/bin/sh
count=\$(cat "$work/calls" 2>/dev/null || echo 0)
echo \$((count + 1)) >"$work/calls"
if [ "\$count" -lt 2 ]; then
  echo "E: Could not get lock /var/lib/apt/lists/lock. It is held by process 4242 (apt-get)" >&2
  exit 100
fi
echo "apt-get \$*" >>"$work/done"
STUB
printf '#!/bin/sh\nexec "$@"\n' >"$work/bin/sudo"
printf '#!/bin/sh\nexit 0\n' >"$work/bin/sleep"
chmod +x "$work/bin/"*
PATH="$work/bin:$PATH" bash "$script" 2>"$work/err" >"$work/out"
said=$(grep -c "another package manager holds the lock; waiting for it up to 5 minutes" "$work/err" || true)
if [ "$said" != 1 ]; then
  echo "expected the wait said once, standard error was:"; cat "$work/err"; exit 1
fi
grep -q "apt-get update" "$work/done" || { echo "no update after the wait"; exit 1; }
grep -q "apt-get install -y --no-install-recommends build-essential" "$work/done" || { echo "no install"; exit 1; }

# A lock never let go: the script gives up with apt-get's own code.
rm -f "$work/done"
echo -1000000 >"$work/calls"
if PATH="$work/bin:$PATH" bash "$script" 2>"$work/err" >"$work/out"; then
  echo "succeeded although the lock was never let go"; exit 1
fi
grep -q "Could not get lock" "$work/err" || { echo "apt-get's reason is not shown"; exit 1; }
