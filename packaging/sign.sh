#!/usr/bin/env bash
# Signs one program or installer with the certificate the environment names (Authenticode,
# SHA-256, with the program's description and the project's address, which Windows shows in its
# prompts), for scripts/package.sh:
#   KELVARA_SIGN_PFX            a PKCS#12 file with the code-signing certificate and its key
#   KELVARA_SIGN_PASSWORD_FILE  a file holding the PKCS#12 password
#   KELVARA_SIGN_TIMESTAMP_URL  optional: an RFC 3161 time-stamp server
# The tools read the password from its file themselves: it is never on a command line (where
# `ps` shows it), in the output or in the log.
#   packaging/sign.sh --check <log>          the certificate opens; prints whom it names
#   packaging/sign.sh <in> <out> <log>       writes <in>, signed, to <out>
set -euo pipefail

# The address a signature names for more about the program.
project_url="https://www.quorvane-software.com/kelvara"

if [ "${1:-}" = --check ] && [ $# -eq 2 ]; then
    log=$2
    if ! subject=$(openssl pkcs12 -in "$KELVARA_SIGN_PFX" -passin file:"$KELVARA_SIGN_PASSWORD_FILE" \
            -nokeys -clcerts 2>>"$log" | openssl x509 -noout -subject -nameopt oneline 2>>"$log"); then
        echo "sign: the certificate in KELVARA_SIGN_PFX does not open with its password (log: $log)" >&2
        exit 1
    fi
    echo "signing as ${subject#subject=}"
    exit 0
fi
[ $# -eq 3 ] || { echo "usage: $0 --check <log> | $0 <in> <out> <log>" >&2; exit 2; }
in=$1 out=$2 log=$3

case ${in##*/} in
    Kelvara.exe) description="Kelvara, which starts Pro Tools" ;;
    KelvaraConfig.exe) description="KelvaraConfig, which sets up Kelvara" ;;
    KelvaraSettings.exe) description="Kelvara Settings" ;;
    KelvaraEvents.dll) description="Kelvara's event log messages" ;;
    *.msi) description="Kelvara installer" ;;
    *) echo "sign: what is ${in##*/}?" >&2; exit 2 ;;
esac
timestamp=()
[ -z "${KELVARA_SIGN_TIMESTAMP_URL:-}" ] || timestamp=(-ts "$KELVARA_SIGN_TIMESTAMP_URL")

rm -f "$out"
echo "== signing $in" >>"$log"
if ! osslsigncode sign -pkcs12 "$KELVARA_SIGN_PFX" -readpass "$KELVARA_SIGN_PASSWORD_FILE" \
        -h sha256 -n "$description" -i "$project_url" "${timestamp[@]}" \
        -in "$in" -out "$out" >>"$log" 2>&1; then
    echo "sign: $in could not be signed (log: $log)" >&2
    exit 1
fi
