#!/usr/bin/env bash
# Rasterises every sprite source and lays the results out on one sheet for review.
#   tools/art/contact-sheet.sh [atlas ...]      (default: every folder under content/art)
# Writes build/art/<atlas>/<sprite>.png and build/art/contact-sheet.png; exits non-zero if any source
# fails to parse. SCALE (default 1) sets the rasterising zoom, TILE (default 300x200) the largest cell.
set -euo pipefail

root=$(cd "$(dirname "$0")/../.." && pwd)
art=$root/content/art
out=$root/build/art
scale=${SCALE:-1}
tile=${TILE:-300x200}
font=/usr/share/fonts/truetype/quicksand/Quicksand-Bold.ttf

if [ $# -eq 0 ]; then
  mapfile -t atlases < <(find "$art" -mindepth 1 -maxdepth 1 -type d -printf '%f\n' | sort)
else
  atlases=("$@")
fi

failed=0
pngs=()
for atlas in "${atlases[@]}"; do
  mkdir -p "$out/$atlas"
  for src in "$art/$atlas"/*.svg; do
    [ -e "$src" ] || continue
    name=$(basename "$src" .svg)
    if rsvg-convert -z "$scale" "$src" -o "$out/$atlas/$name.png"; then
      pngs+=("$out/$atlas/$name.png")
    else
      echo "cannot rasterise $src" >&2
      failed=1
    fi
  done
done
[ ${#pngs[@]} -gt 0 ] || { echo "no sprites found" >&2; exit 1; }

# The sheet sits on the game's own tiled background when it exists, so sprites are judged in place.
backdrop=(-background '#1E5A76')
pattern=$out/ui/bg_pattern.png
[ -e "$pattern" ] && backdrop+=(-texture "$pattern")

montage "${backdrop[@]}" -font "$font" -pointsize 14 -fill '#FFF6E3' -label '%t' "${pngs[@]}" \
  -geometry "${tile}>+12+12" -tile 8x "$out/contact-sheet.png"
echo "$out/contact-sheet.png (${#pngs[@]} sprites)"
exit $failed
