# The default inputs of a run for the scripts, as the console reads them; sourced.
# The tests and the benchmarks take the same values from default_inputs.h beside
# this file.

# xn dx an ak da c d eps n km
default_inputs="-2 0.25 1 4 1 0 8 0.00001 20 50"

# default_inputs_with NAME VALUE...: the line with the named values typed otherwise,
# e.g. `default_inputs_with n 200000`.
default_inputs_with() {
  local names=(xn dx an ak da c d eps n km) values i
  read -r -a values <<<"$default_inputs"
  while (($# >= 2)); do
    for i in "${!names[@]}"; do
      [[ ${names[i]} == "$1" ]] && values[i]=$2
    done
    shift 2
  done
  echo "${values[*]}"
}
