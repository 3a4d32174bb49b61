# Sourced by scripts/run.sh. The window's stored inputs are written with a
# decimal comma ("0,25"); a machine where nobody chose a locale (a container,
# a fresh install: nothing set, or the plain C/POSIX locale) would refuse them
# at the first Execute. There the window gets a Russian numeric locale, the
# interface's own; a locale the user has chosen is kept as it is.

# Prints, one per line, the arguments of `env` that start the window so: none
# when the locale that decides numbers was chosen; else LC_NUMERIC=ru_RU.UTF-8,
# and an LC_ALL of the plain kind (which would override it) steps aside for
# LANG. The shell itself keeps its locale: setting one that is not installed
# here would only make it complain, while the window reads the names as they are.
window_locale_env() {
  local numbers=${LC_ALL:-${LC_NUMERIC:-${LANG:-}}}
  case $numbers in
    "" | C | POSIX | C.UTF-8 | C.utf8)
      if [[ -n ${LC_ALL:-} ]]; then
        printf '%s\n' -u LC_ALL "LANG=$LC_ALL"
      fi
      echo LC_NUMERIC=ru_RU.UTF-8
      ;;
  esac
}
