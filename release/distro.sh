#!/usr/bin/env bash
# release/distro.sh NAME test|package [ARGS...]: a command of ./run inside a chroot of another Debian
# release (NAME: trixie, Debian 13), made by Debian's debootstrap and cached in ~/.cache/scriptorion/NAME/
# so that every clone reuses it. The work tree is copied in (never bind-mounted), so nothing the chroot
# does reaches it.
#
# Safety: the chroot is entered from a private mount namespace, so whatever is mounted for it (a fresh
# proc, a tmpfs /dev holding a few device nodes; never a bind of the host's /dev or of any host folder)
# is gone when the command ends however it ends, even when killed; the traps unmount it earlier. Nothing
# under the cache is removed while anything is mounted below it, and removing never crosses a file system.
set -euo pipefail

distro=${1:?"usage: release/distro.sh trixie test|package [ARGS...]"}
action=${2:?"usage: release/distro.sh trixie test|package [ARGS...]"}
shift 2
case "$distro" in
  trixie) ;;
  *) echo "release/distro.sh: unknown distribution '$distro' (known: trixie)" >&2; exit 2 ;;
esac
case "$action" in
  test|package|--inside) ;;
  *) echo "release/distro.sh: unknown action '$action' (test or package)" >&2; exit 2 ;;
esac

src=$(cd "$(dirname "$0")/.." && pwd)
cache="$HOME/.cache/scriptorion/$distro"
root="$cache/root"

# Removes a tree of the cache, refusing when anything is mounted at or below it.
remove_tree() {
  local tree=$1
  [ -e "$tree" ] || return 0
  tree=$(realpath -e -- "$tree")
  if findmnt -rn -o TARGET | awk -v t="$tree" '$0 == t || index($0, t "/") == 1 { found = 1 } END { exit !found }'; then
    echo "release/distro.sh: something is mounted below $tree; not removing it" >&2
    return 1
  fi
  rm -rf --one-file-system -- "$tree"
}

# ---- inside the private mount namespace ---------------------------------------------------------
if [ "$action" = "--inside" ]; then
  inner=${1:?}; shift
  mounted=()
  cleanup() {
    local i
    for (( i=${#mounted[@]}-1; i>=0; i-- )); do umount "${mounted[i]}" 2>/dev/null || umount -l "${mounted[i]}" 2>/dev/null || true; done
    mounted=()
  }
  trap cleanup EXIT
  trap 'cleanup; exit 130' INT
  trap 'cleanup; exit 143' TERM
  # Mounts made here must never propagate back to the host's namespace.
  mount --make-rprivate /
  mount -t proc proc "$root/proc"; mounted+=("$root/proc")
  mount -t tmpfs -o mode=755,nosuid,size=64m tmpfs "$root/dev"; mounted+=("$root/dev")
  for node in null:1:3 zero:1:5 full:1:7 random:1:8 urandom:1:9 tty:5:0; do
    IFS=: read -r name major minor <<<"$node"
    if ! mknod -m 666 "$root/dev/$name" c "$major" "$minor" 2>/dev/null; then
      : >"$root/dev/$name"; mount --bind "/dev/$name" "$root/dev/$name"; mounted+=("$root/dev/$name")
    fi
  done
  ln -s /proc/self/fd "$root/dev/fd"
  ln -s /proc/self/fd/0 "$root/dev/stdin"; ln -s /proc/self/fd/1 "$root/dev/stdout"; ln -s /proc/self/fd/2 "$root/dev/stderr"
  mkdir "$root/dev/shm" "$root/dev/pts"
  mount -t tmpfs -o mode=1777,nosuid,nodev tmpfs "$root/dev/shm"; mounted+=("$root/dev/shm")
  mount -t devpts -o newinstance,ptmxmode=666 devpts "$root/dev/pts"; mounted+=("$root/dev/pts")
  ln -s pts/ptmx "$root/dev/ptmx"
  cp -L /etc/resolv.conf "$root/etc/resolv.conf" 2>/dev/null || true
  status=0
  chroot "$root" /usr/bin/env -i HOME=/root LANG=C.UTF-8 TERM=dumb CI="${CI:-}" \
    PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin /bin/bash -c "$inner" || status=$?
  exit "$status"
fi

# ---- on the host ----------------------------------------------------------------------------------
if [ "$(id -u)" -ne 0 ]; then
  echo "release/distro.sh: a chroot needs root (debootstrap, chroot, mount); run it with sudo" >&2
  exit 1
fi
if ! command -v debootstrap >/dev/null; then
  echo "Installing: debootstrap"
  DEBIAN_FRONTEND=noninteractive apt-get install -y debootstrap >/dev/null
fi

in_chroot() { unshare --mount --propagation private -- "$src/release/distro.sh" "$distro" --inside "$1"; }

if [ ! -e "$root/.scriptorion-ready" ]; then
  partial="$cache/root.partial"
  remove_tree "$partial"
  remove_tree "$root"
  mkdir -p "$cache"
  echo "== making the $distro chroot in $root (debootstrap; its output in $cache/debootstrap.log) =="
  # The mirror is debootstrap's own default unless SCRIPTORION_DEBIAN_MIRROR names another.
  if ! debootstrap --variant=minbase --include=ca-certificates,git "$distro" "$partial" \
        ${SCRIPTORION_DEBIAN_MIRROR:+"$SCRIPTORION_DEBIAN_MIRROR"} >"$cache/debootstrap.log" 2>&1; then
    echo "release/distro.sh: debootstrap failed; see $cache/debootstrap.log" >&2
    tail -5 "$cache/debootstrap.log" >&2
    exit 1
  fi
  touch "$partial/.scriptorion-ready"
  mv "$partial" "$root"
fi

# The work tree as git sees it (tracked and untracked files, not what .gitignore leaves out), copied
# over the previous copy; build folders of earlier runs stay, so a second run builds incrementally.
mkdir -p "$root/src"
find "$root/src" -mindepth 1 -maxdepth 1 ! -name 'build*' -exec rm -rf --one-file-system -- {} +
if git -C "$src" rev-parse --show-toplevel >/dev/null 2>&1; then
  git -C "$src" ls-files -z --cached --others --exclude-standard |
    tar -C "$src" --null -T - --ignore-failed-read -cf - 2>/dev/null | tar -C "$root/src" -xf -
else
  tar -C "$src" --exclude='./build*' --exclude=./dist -cf - . | tar -C "$root/src" -xf -
fi

case "$action" in
  test)
    in_chroot "cd /src && ./run test $*"
    ;;
  package)
    # The cores of the chroot's Python, built there and copied out to build-DISTRO/cores.
    in_chroot "cd /src && ./run package --cores-only"
    out="$src/build-$distro/cores"
    remove_tree "$out"
    mkdir -p "$out"
    cp "$root/src/build-package/plugins/Scriptorion/64/"scriptorion-python3.*.so "$out/"
    echo "== the $distro cores: $out =="
    ls -l "$out"
    ;;
esac
