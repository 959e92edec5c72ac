#!/usr/bin/env bash
# Installs the Debian packages listed in packages.txt that are not installed yet.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
missing=()
while read -r pkg; do
  [[ -z "$pkg" || "$pkg" == \#* ]] && continue
  dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q "install ok installed" || missing+=("$pkg")
done < "$here/packages.txt"
sudo=""
[[ $(id -u) -ne 0 ]] && sudo="sudo"
if [[ ${#missing[@]} -gt 0 ]]; then
  echo "Installing: ${missing[*]}"
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

# Icons are looked up through each theme's icon-theme.cache; a theme folder
# whose cache is missing or older than one of its folders is searched folder
# by folder for every name. Refresh the caches of the themes the editor uses.
if command -v gtk-update-icon-cache >/dev/null; then
  for theme in /usr/share/icons/hicolor /usr/share/icons/breeze /usr/local/share/icons/hicolor; do
    [[ -d "$theme" ]] || continue
    cache="$theme/icon-theme.cache"
    if [[ ! -f "$cache" || -n "$(find "$theme" -type d -newer "$cache" -print -quit)" ]]; then
      index=()
      [[ -f "$theme/index.theme" ]] || index=(--ignore-theme-index)
      $sudo gtk-update-icon-cache -f -q "${index[@]}" "$theme" || true
    fi
  done
fi
