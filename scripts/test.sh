#!/usr/bin/env bash
# Installs what is missing, builds, and runs the whole test suite inside a
# private network namespace that has only loopback, so that no test can send
# a datagram off this machine.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/packages.sh
scripts/build.sh build

NETNS=(unshare --net)
if [ "$(id -u)" -ne 0 ]; then NETNS=(unshare --net --map-root-user); fi

if ! "${NETNS[@]}" true 2>/dev/null; then
    echo "error: cannot create a private network namespace (unshare --net failed)." >&2
    echo "The tests send UDP datagrams and may only run isolated from the network;" >&2
    echo "run this as root or enable unprivileged user namespaces." >&2
    exit 1
fi

exec "${NETNS[@]}" bash -c 'ip link set lo up && cd build && exec ctest --output-on-failure -j"$(nproc)"'
