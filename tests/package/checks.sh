# shellcheck shell=bash
# What the package tests share, sourced by each: the checks that count failures, and the
# release's version as the sources state it (never as a build happened to produce it).
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }
pass() { echo "ok: $*"; }
check() { # check <what> <command...>
    local what=$1; shift
    if "$@"; then pass "$what"; else fail "$what"; fi
}
# shellcheck disable=SC2034 # read by the scripts that source this file
version=$(sed -n 's/^ *set(KELVARA_PROJECT_VERSION \([0-9.]*\))$/\1/p' CMakeLists.txt)
