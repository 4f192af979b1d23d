#!/usr/bin/env bash
# Installs the Debian 12 packages needed to build, run and test Varnotek and Quillet.
# Only what is missing is installed; safe to run again. When another package manager holds the
# lock (a new machine running its automatic updates), waits for it instead of failing.
set -euo pipefail

packages=(
  build-essential cmake ninja-build pkg-config
  qt6-base-dev qt6-base-dev-tools qt6-multimedia-dev libqt6svg6
  qt6-webengine-dev
  libgl-dev libglib2.0-dev libfontconfig-dev
  libgtest-dev
  clang libclang-rt-14-dev
  xvfb xauth xdotool x11-utils
  libx11-dev libxdamage-dev libxtst-dev libxext-dev libxcb1-dev
  mutter kwin-x11 xfwm4 openbox trayer dbus-daemon
  fonts-dejavu-core
  fonts-wine
  fonts-comic-neue
  qt6-translations-l10n
)

# How long to wait for another package manager, in seconds.
lock_wait=${VARNOTEK_APT_LOCK_WAIT:-1800}

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi

sudo_cmd=()
if [ "$(id -u)" -ne 0 ]; then
  sudo_cmd=(sudo)
fi

export DEBIAN_FRONTEND=noninteractive

# apt-get install waits for the dpkg lock itself with this option; apt-get update only honours
# it for the dpkg lock, not for the lists lock, so it is retried while another one runs.
apt_opts=(-o "DPkg::Lock::Timeout=$lock_wait")

# Runs apt-get update, again every few seconds while another package manager holds the lists
# lock; any other failure ends the script.
update_started=$(date +%s)
while :; do
  if errors=$("${sudo_cmd[@]}" env LC_ALL=C apt-get "${apt_opts[@]}" update -qq 2>&1 >/dev/null); then
    break
  fi
  if ! grep -q "Could not get lock" <<<"$errors"; then
    echo "$errors" >&2
    exit 1
  fi
  if [ $(($(date +%s) - update_started)) -ge "$lock_wait" ]; then
    echo "$errors" >&2
    echo "another package manager still holds the lock after ${lock_wait}s" >&2
    exit 1
  fi
  echo "waiting for another package manager to finish..." >&2
  sleep 5
done
"${sudo_cmd[@]}" apt-get "${apt_opts[@]}" install -y -qq --no-install-recommends "${missing[@]}"
