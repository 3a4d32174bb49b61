#!/usr/bin/env bash
# The locale scripts/run.sh gives the window, for the environments a user may
# start it from: a locale left unset or plain C/POSIX becomes a Russian numeric
# one; a locale the user chose stays as it is.
set -uo pipefail
source "$(dirname "$0")/../../scripts/window_locale.sh"

failures=0
# Each case: the environment (LC_ALL LC_NUMERIC LANG; - for unset), then what
# the window is started with (the same three, as env gives them to it).
check() {
  local given=$1 expected=$2 seen
  seen=$(
    read -r all numeric lang <<<"$given"
    vars=(-u LC_ALL -u LC_NUMERIC -u LANG)
    [[ $all != - ]] && vars+=("LC_ALL=$all")
    [[ $numeric != - ]] && vars+=("LC_NUMERIC=$numeric")
    [[ $lang != - ]] && vars+=("LANG=$lang")
    mapfile -t chosen < <(env "${vars[@]}" bash -c \
      'source "$1"; window_locale_env' - "$(dirname "$0")/../../scripts/window_locale.sh" 2>/dev/null)
    env "${vars[@]}" env "${chosen[@]}" bash -c 'echo "${LC_ALL:--} ${LC_NUMERIC:--} ${LANG:--}"' 2>/dev/null
  )
  if [[ $seen != "$expected" ]]; then
    echo "FAILED: given '$given' the window sees '$seen', expected '$expected'"
    failures=$((failures + 1))
  fi
}

check "- - -" "- ru_RU.UTF-8 -"
check "- - C" "- ru_RU.UTF-8 C"
check "- - POSIX" "- ru_RU.UTF-8 POSIX"
check "- - C.UTF-8" "- ru_RU.UTF-8 C.UTF-8"
check "C - en_US.UTF-8" "- ru_RU.UTF-8 C"
check "- C en_US.UTF-8" "- ru_RU.UTF-8 en_US.UTF-8"
# Chosen by the user: kept, a point locale included.
check "- - en_US.UTF-8" "- - en_US.UTF-8"
check "- - ru_RU.UTF-8" "- - ru_RU.UTF-8"
check "- en_GB.UTF-8 C" "- en_GB.UTF-8 C"
check "de_DE.UTF-8 - C" "de_DE.UTF-8 - C"
check "- de_DE.UTF-8 -" "- de_DE.UTF-8 -"

exit $((failures > 0))
