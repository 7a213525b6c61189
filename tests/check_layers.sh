#!/usr/bin/env bash
# The folders are floors: each may include only itself and the floors below it. Prints every
# include that runs up and fails when there is one.
set -euo pipefail
cd "$(dirname "$0")/.."
floors=(platform core battlefield movement combat extras computer presentation ui setup app)
declare -A level
for i in "${!floors[@]}"; do level[${floors[$i]}]=$i; done
bad=0
for dir in "${floors[@]}"; do
    [[ -d $dir ]] || continue
    while IFS= read -r line; do
        file=${line%%:*}
        target=$(sed -E 's/.*#include "([a-z_]+)\/.*/\1/' <<<"$line")
        [[ -n ${level[$target]+x} ]] || continue
        if ((level[$target] > level[$dir])); then
            echo "$file includes $target/ (a floor above $dir/)"
            bad=1
        fi
    done < <(grep -rn '#include "[a-z_]*/' "$dir" --include='*.cpp' --include='*.h' || true)
done
# Only the platform sees SDL.
if grep -rln '#include <SDL' --include='*.cpp' --include='*.h' \
    core battlefield movement combat extras computer presentation ui setup app; then
    echo "SDL included outside platform/"
    bad=1
fi
exit $bad
