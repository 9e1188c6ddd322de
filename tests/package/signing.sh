#!/usr/bin/env bash
# Signing the release with a studio's own certificate: a throwaway CA and code-signing
# certificate made with openssl in a private temporary folder sign the packages through
# scripts/package.sh (KELVARA_SIGN_PFX, KELVARA_SIGN_PASSWORD_FILE), and then
#   - every program in both zips, and both installers, are signed, and osslsigncode verify
#     accepts each against that CA;
#   - one flipped byte in a signed program or installer fails the verification;
#   - removing the signature from a program gives back the unsigned program of build/package,
#     except for what signing itself changes (the PE CheckSum field, which osslsigncode computes
#     anew, and the zero padding to 8 bytes before the signature);
#   - the signed x64 installer installs under Wine, and the installed Kelvara starts the
#     stand-in Pro Tools;
#   - the password appears nowhere: not in the output, the logs, or any command line `ps`
#     showed while the packages were built.
#   tests/package/signing.sh   (after scripts/package.sh and the win64 build of the test tools)
set -uo pipefail
cd "$(dirname "$0")/../.." || exit 1
top=$PWD
packages=$top/build/package
tools=$top/build/win64/tools
# shellcheck source=tests/package/checks.sh
. tests/package/checks.sh

[ -f "$packages/SHA256SUMS" ] || { echo "signing: build/package is empty; run scripts/package.sh first"; exit 1; }
keys=$(mktemp -d)
chmod 700 "$keys"
signed=$top/build/package-signed
rm -rf "$signed"
cleanup() { rm -rf "$keys" "$signed"; }
trap cleanup EXIT
# Everything this test prints, to look for the password in at the end.
exec > >(tee "$keys/output") 2>&1

# --- a throwaway CA and a code-signing certificate from it ------------------------------------
openssl rand -hex 24 >"$keys/password"
password=$(cat "$keys/password")
if ! {
    openssl req -x509 -newkey rsa:2048 -nodes -keyout "$keys/ca.key" -out "$keys/ca.pem" -days 2 \
        -subj "/CN=Kelvara Test CA" -addext basicConstraints=critical,CA:TRUE \
        -addext keyUsage=critical,keyCertSign,cRLSign &&
    openssl req -newkey rsa:2048 -nodes -keyout "$keys/signer.key" -out "$keys/signer.csr" \
        -subj "/CN=Test Studio/O=Test Studio" &&
    printf 'basicConstraints=CA:FALSE\nkeyUsage=critical,digitalSignature\nextendedKeyUsage=codeSigning\n' \
        >"$keys/signer.ext" &&
    openssl x509 -req -in "$keys/signer.csr" -CA "$keys/ca.pem" -CAkey "$keys/ca.key" \
        -CAcreateserial -out "$keys/signer.pem" -days 2 -extfile "$keys/signer.ext" &&
    openssl pkcs12 -export -inkey "$keys/signer.key" -in "$keys/signer.pem" \
        -certfile "$keys/ca.pem" -out "$keys/signer.pfx" -passout file:"$keys/password"
} >"$keys/openssl.log" 2>&1; then
    cat "$keys/openssl.log"
    echo "signing: the test certificates could not be made"
    exit 1
fi

# --- the signed packages, with an eye on every command line meanwhile --------------------------
# In the build folders of build/package: the programs are linked again, the same as there.
(
    export KELVARA_SIGN_PFX=$keys/signer.pfx KELVARA_SIGN_PASSWORD_FILE=$keys/password
    scripts/package.sh --out "$signed" --builds "$packages"
) >"$keys/package.out" 2>&1 &
packaging=$!
while kill -0 "$packaging" 2>/dev/null; do
    ps -eo args= >>"$keys/command-lines"
    sleep 0.2
done
wait "$packaging"
status=$?
check "scripts/package.sh signs the packages (exit $status)" [ $status = 0 ]
check "... and names the signer: $(grep -m1 '^signing as' "$keys/package.out")" \
    grep -q '^signing as .*CN *= *Test Studio' "$keys/package.out"
check "the password is on no command line seen while packaging ($(grep -c . "$keys/command-lines") seen)" \
    bash -c "! grep -qF '$password' '$keys/command-lines'"
check "the password is in no output or log of the packaging" \
    bash -c "! grep -rqF '$password' '$keys/package.out' '$signed'"

verify() { osslsigncode verify -CAfile "$keys/ca.pem" -in "$1" >"$keys/verify.log" 2>&1; }
unpacked=$keys/unpacked
for zipname in win64 win32; do
    zip=$signed/Kelvara-$version-$zipname.zip
    mkdir -p "$unpacked/$zipname"
    unzip -q "$zip" -d "$unpacked/$zipname" 2>/dev/null
    for exe in Kelvara.exe KelvaraConfig.exe KelvaraSettings.exe KelvaraEvents.dll; do
        check "the $zipname zip's $exe is signed, and the signature verifies against the CA" \
            verify "$unpacked/$zipname/$exe"
    done
done
for arch in x64 x86; do
    check "Kelvara-$version-$arch.msi is signed, and the signature verifies against the CA" \
        verify "$signed/Kelvara-$version-$arch.msi"
    from_msi=$keys/msi-$arch
    mkdir -p "$from_msi"
    (cd "$from_msi" && msiextract "$signed/Kelvara-$version-$arch.msi" >/dev/null)
    exe=$(find "$from_msi" -name Kelvara.exe)
    check "the $arch installer's Kelvara.exe is signed too" verify "${exe:-/dev/null}"
done
check "SHA256SUMS holds the signed packages' sums" \
    bash -c "cd '$signed' && sha256sum --quiet --strict -c SHA256SUMS"
check "a file signed by nobody the CA knows fails verification (build/package's Kelvara.exe)" \
    bash -c "! osslsigncode verify -CAfile '$keys/ca.pem' -in '$packages/build-x64/Kelvara.exe' >/dev/null 2>&1"

# --- one flipped byte ----------------------------------------------------------------------
# flipped <file> <offset>: a copy of the file with the byte at <offset> inverted.
flipped() {
    local copy=$keys/flipped-${1##*/} byte
    cp "$1" "$copy"
    byte=$(od -An -tu1 -j"$2" -N1 "$1" | tr -d ' ')
    printf "$(printf '\\%03o' $((255 - byte)))" | dd of="$copy" bs=1 seek="$2" conv=notrunc 2>/dev/null
    echo "$copy"
}
# In the code of the program, and in the middle of the installer (its cabinet).
check "one flipped byte in the signed Kelvara.exe fails verification" \
    bash -c "! osslsigncode verify -CAfile '$keys/ca.pem' -in '$(flipped "$unpacked/win64/Kelvara.exe" 4096)' >/dev/null 2>&1"
msi=$signed/Kelvara-$version-x64.msi
check "one flipped byte in the signed x64 installer fails verification" \
    bash -c "! osslsigncode verify -CAfile '$keys/ca.pem' -in '$(flipped "$msi" $(($(stat -c %s "$msi") / 2)))' >/dev/null 2>&1"

# --- the signature removed -------------------------------------------------------------------
# same_but_signing <unsigned> <signature removed>: equal except the CheckSum field of the
# optional header, and zero padding of at most 7 bytes at the end.
same_but_signing() {
    local unsigned=$1 removed=$2 size_unsigned size_removed checksum at
    size_unsigned=$(stat -c %s "$unsigned")
    size_removed=$(stat -c %s "$removed")
    [ "$size_removed" -ge "$size_unsigned" ] && [ $((size_removed - size_unsigned)) -lt 8 ] || return 1
    [ -z "$(tail -c +$((size_unsigned + 1)) "$removed" | tr -d '\0')" ] || return 1
    checksum=$(($(od -An -tu4 -j60 -N4 "$unsigned" | tr -d ' ') + 24 + 64))
    # cmp -l numbers bytes from 1; anything outside the four CheckSum bytes is a fault.
    while read -r at _; do
        [ "$at" -gt "$checksum" ] && [ "$at" -le $((checksum + 4)) ] || return 1
    done < <(cmp -l "$unsigned" "$removed" 2>/dev/null)
    return 0
}
declare -A build_of=([win64]=build-x64 [win32]=build-x86)
for zipname in win64 win32; do
    for exe in Kelvara.exe KelvaraConfig.exe KelvaraSettings.exe KelvaraEvents.dll; do
        removed=$keys/removed-$zipname-$exe
        osslsigncode remove-signature -in "$unpacked/$zipname/$exe" -out "$removed" >/dev/null 2>&1
        check "the $zipname $exe without its signature is the unsigned program but for the CheckSum and padding" \
            same_but_signing "$packages/${build_of[$zipname]}/$exe" "$removed"
    done
done
# The comparison itself must see a change outside those fields.
changed=$(flipped "$packages/build-x64/Kelvara.exe" 4096)
differs_beyond_signing() { ! same_but_signing "$@"; }
check "(a program with one other byte changed does not pass for the unsigned one)" \
    differs_beyond_signing "$packages/build-x64/Kelvara.exe" "$changed"

# --- the signed installer under Wine -----------------------------------------------------------
installed_round() {
    local state=$keys/wine code drive_c installed standin
    if ! bash tests/e2e/setup.sh "$state" "$tools/keeper.exe" >/dev/null 2>&1; then
        fail "no Wine desktop for the signed installer (are build/win64's test tools built?)"
        return
    fi
    run() { KELVARA_E2E_STATE=$state timeout 180 bash tests/e2e/wine-run.sh "$@" </dev/null; }
    drive_c=$(sed -n 's/^WINEPREFIX=//p' "$state/e2e.env")/drive_c
    installed="$drive_c/Program Files/Kelvara"
    run msiexec /i "Z:${msi//\//\\}" /qn >/dev/null 2>&1
    code=$?
    check "the signed x64 installer installs under Wine (exit $code)" [ $code = 0 ]
    check "... and puts the signed Kelvara.exe in Program Files\\Kelvara" \
        cmp -s "$unpacked/win64/Kelvara.exe" "$installed/Kelvara.exe"
    standin="$drive_c/Program Files/Digidesign/Pro Tools"
    mkdir -p "$standin"
    cp "$tools/ProToolsStandIn.exe" "$standin/ProTools.exe"
    printf 'start_log = C:\\starts.log\nlife_ms = 20000\n' >"$standin/ProTools.exe.ini"
    run 'C:\Program Files\Kelvara\Kelvara.exe' >/dev/null 2>&1
    code=$?
    check "the installed, signed Kelvara exits with 0 after the hand-over (exit $code)" [ $code = 0 ]
    check "... and started the stand-in Pro Tools once" \
        [ "$(wc -l <"$drive_c/starts.log" 2>/dev/null)" = 1 ]
    run msiexec /x "Z:${msi//\//\\}" /qn >/dev/null 2>&1
    check "the signed installer removes Kelvara again" [ ! -e "$installed/Kelvara.exe" ]
    bash tests/e2e/cleanup.sh "$state" "$tools/keeper.exe" >/dev/null 2>&1
}
installed_round

check "the password is in none of this test's output" \
    bash -c "! grep -qF '$password' '$keys/output' '$keys/verify.log'"
echo "signing tests: $failures failed"
[ $failures = 0 ]
