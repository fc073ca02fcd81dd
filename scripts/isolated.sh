#!/usr/bin/env bash
# Runs a command in a private network namespace of its own in which only
# loopback is up, so that nothing it sends can leave this machine:
#
#     scripts/isolated.sh CMD [ARG...]
#
# The command's exit status is this script's. As root the namespace needs
# nothing more; any other user is mapped to root inside a new user namespace
# (unshare --map-root-user), which needs unprivileged user namespaces. When no
# namespace can be made, it says so and exits with status 125 without running
# the command: the command never runs on the real network.
set -euo pipefail

if [ $# -eq 0 ]; then
    echo "usage: $0 CMD [ARG...]" >&2
    exit 2
fi

NETNS=(unshare --net)
if [ "$EUID" -ne 0 ]; then NETNS+=(--map-root-user); fi

for tool in unshare ip; do
    if ! command -v "$tool" >/dev/null; then
        echo "error: $0 needs '$tool' (Debian packages util-linux and iproute2; scripts/packages.sh installs them)." >&2
        exit 125
    fi
done

if ! "${NETNS[@]}" ip link set lo up 2>/dev/null; then
    echo "error: cannot create a private network namespace (${NETNS[*]} failed)." >&2
    echo "Run this as root, or enable unprivileged user namespaces" >&2
    echo "(sysctl kernel.unprivileged_userns_clone=1 on Debian)." >&2
    exit 125
fi

exec "${NETNS[@]}" sh -c 'ip link set lo up && exec "$@"' isolated "$@"
