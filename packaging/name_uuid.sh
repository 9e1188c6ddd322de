#!/usr/bin/env bash
# Prints the name-based UUID (version 5, SHA-1) of a name within a namespace UUID, in the
# upper-case form installers use: the same namespace and name always give the same UUID, so a
# package's codes follow from what it is instead of from chance.
#   packaging/name_uuid.sh <namespace-uuid> <name>
set -euo pipefail
[ $# -eq 2 ] || { echo "usage: $0 <namespace-uuid> <name>" >&2; exit 2; }
namespace=${1//-/}
[[ $namespace =~ ^[0-9A-Fa-f]{32}$ ]] || { echo "name_uuid: not a UUID: $1" >&2; exit 2; }
# SHA-1 over the namespace's 16 bytes and then the name's bytes.
hash=$({ printf "$(sed 's/../\\x&/g' <<<"$namespace")"; printf '%s' "$2"; } | sha1sum | cut -c1-32)
# Version 5 in the high nibble of byte 6; the RFC 4122 variant (10xx) in byte 8.
variant=$(printf '%x' $(((16#${hash:16:1} & 3) | 8)))
hash=${hash:0:12}5${hash:13:3}$variant${hash:17}
hash=${hash^^}
echo "${hash:0:8}-${hash:8:4}-${hash:12:4}-${hash:16:4}-${hash:20:12}"
