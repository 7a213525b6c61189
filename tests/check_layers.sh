#!/usr/bin/env bash
# The folders are floors. Without an argument every check runs; with one, only that one:
#   includes  each folder includes only itself and the floors below it; only platform/ sees SDL
#   calls     the rule floors (core/ to computer/) call no platform input, drawing or sound
#   state     a state field is written only by its owner's floor or one above
# Prints every violation and fails when there is one (calls and state: beyond those listed in
# tests/layers_known.txt, see tests/check_layers.py).
set -euo pipefail
cd "$(dirname "$0")/.."
what=${1:-all}
case $what in includes | calls | state | all) ;; *)
    echo "usage: $0 [includes|calls|state]" >&2
    exit 2
    ;;
esac
floors=(platform core battlefield movement combat extras computer presentation ui net setup app)
declare -A level
for i in "${!floors[@]}"; do level[${floors[$i]}]=$i; done
bad=0
if [[ $what == includes || $what == all ]]; then
    for dir in "${floors[@]}"; do
        [[ -d $dir ]] || continue
        while IFS= read -r line; do
            file=${line%%:*}
            [[ $line =~ \#include\ \"([a-z_]+)/ ]] || continue
            target=${BASH_REMATCH[1]}
            [[ -n ${level[$target]+x} ]] || continue
            if ((level[$target] > level[$dir])); then
                echo "$file includes $target/ (a floor above $dir/)"
                bad=1
            fi
        done < <(grep -rn '#include "[a-z_]*/' "$dir" --include='*.cpp' --include='*.h' || true)
    done
    # Only the platform sees SDL.
    if grep -rln '#include <SDL' --include='*.cpp' --include='*.h' \
        core battlefield movement combat extras computer presentation ui net setup app; then
        echo "SDL included outside platform/"
        bad=1
    fi
fi
for check in calls state; do
    if [[ $what == "$check" || $what == all ]]; then
        python3 tests/check_layers.py "$check" || bad=1
    fi
done
exit $bad
