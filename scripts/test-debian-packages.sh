#!/usr/bin/env bash
# Builds the Debian packages from a clean copy of the tree, checks them with
# lintian, installs them into this machine and uses them as a user would:
# the examples built with plain pkg-config and with find_package, the Python
# module imported by /usr/bin/python3, the tool from PATH. The packages (and
# whatever apt installed with them) are removed again, also when a step fails.
# Needs root, the packages of debian-packages.txt, and none of ours installed.
set -euo pipefail
cd "$(dirname "$0")/.."
tree=$PWD
packages=(libvariates0 libvariates-dev variates python3-variates)
multiarch=$(dpkg-architecture -qDEB_HOST_MULTIARCH)
version=$(sed -n 's/^#define VARIATES_VERSION_STRING "\(.*\)"$/\1/p' include/variates.h)

fail() { echo "debian packages: $*" >&2; exit 1; }
is_installed() { dpkg-query -W -f='${db:Status-Abbrev}' "$1" 2>/dev/null | grep -q '^.i'; }

for pkg in "${packages[@]}"; do
  ! is_installed "$pkg" || fail "$pkg is installed already; remove it first (apt-get purge ${packages[*]})"
done

work=$(mktemp -d)
added=()
installed_packages() { dpkg-query -W -f='${db:Status-Abbrev} ${Package}\n' | awk '$1 ~ /^.i/ {print $2}' | sort; }
# Installs the built packages and notes what apt added, under the lock that
# every apt run on this machine takes, so nobody else's packages are counted.
install_debs() {
  exec 9>>/tmp/apt.lock
  flock 9
  local before status=0
  before=$(installed_packages)
  DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "$@" >"$work/apt.log" 2>&1 || status=$?
  mapfile -t added < <(comm -13 <(echo "$before") <(installed_packages))
  flock -u 9
  [ $status -eq 0 ] || { cat "$work/apt.log"; fail "apt-get install failed"; }
}
remove_added() {
  if [ ${#added[@]} -gt 0 ]; then
    flock /tmp/apt.lock apt-get purge -y -qq "${added[@]}" >/dev/null
    added=()
  fi
}
trap 'remove_added; rm -rf "$work"' EXIT

# The files git knows of (committed or not), without build trees or ignored files.
mkdir "$work/src"
git ls-files -z --cached --others --exclude-standard |
  tar --null -T - --ignore-failed-read -cf - 2>/dev/null | tar -xf - -C "$work/src"

echo "debian packages: building $version"
(cd "$work/src" && DEB_BUILD_OPTIONS=${DEB_BUILD_OPTIONS:-parallel=4} dpkg-buildpackage -us -uc -b) \
  >"$work/build.log" 2>&1 || { tail -n 60 "$work/build.log"; echo; fail "dpkg-buildpackage failed"; }
# lintian's own notes (it warns when run as root) go to stderr.
lintian --fail-on error "$work"/variates_*.changes 2>"$work/lintian.err" || { cat "$work/lintian.err"; fail "lintian reports errors"; }

debs=()
for pkg in "${packages[@]}"; do debs+=("$work/${pkg}_${version}_$(dpkg-architecture -qDEB_HOST_ARCH).deb"); done
install_debs "${debs[@]}"
echo "debian packages: installed ${added[*]}"

# Only the system's own search paths from here on.
unset PKG_CONFIG_PATH LD_LIBRARY_PATH PYTHONPATH CMAKE_PREFIX_PATH
[ "$(pkg-config --variable=pcfiledir variates)" = "/usr/lib/$multiarch/pkgconfig" ] \
  || fail "pkg-config finds variates.pc elsewhere: $(pkg-config --variable=pcfiledir variates)"
[ "$(pkg-config --modversion variates)" = "$version" ] || fail "pkg-config says $(pkg-config --modversion variates)"

run_examples() {  # directory
  (cd "$1" && ./draw_c >c.out && ./draw_cpp >cpp.out && ./dlopen_host libvariates.so.0 >dlopen.out &&
   diff c.out cpp.out && diff c.out dlopen.out) || fail "examples in $1 disagree or fail"
  loaded=$(ldd "$1/draw_c" | sed -n 's/.*libvariates.so.0 => \(.*\) (.*/\1/p')
  [ "$(realpath "$loaded")" = "$(realpath "/usr/lib/$multiarch/libvariates.so.0")" ] \
    || fail "draw_c loads $loaded"
}
mkdir "$work/pkg-config"
(cd "$work/pkg-config" && make -s -f "$tree/examples/Makefile")
run_examples "$work/pkg-config"
cmake -S examples -B "$work/cmake" >/dev/null
cmake --build "$work/cmake" >/dev/null
run_examples "$work/cmake"
diff "$work/pkg-config/c.out" "$work/cmake/c.out" || fail "pkg-config and find_package builds disagree"

(cd / && /usr/bin/python3 -c '
import variates
assert variates.__file__.startswith("/usr/lib/python3/dist-packages/"), variates.__file__
variates.seed(3)
print("debian packages: python3-variates draws", variates.gamma(2.5, size=3).tolist())')

[ "$(command -v variates)" = /usr/bin/variates ] || fail "variates on PATH is $(command -v variates)"
variates normal -n 3 --seed 3 >/dev/null
[ -e /usr/share/man/man1/variates.1.gz ] || fail "no manual page"

remove_added
for pkg in "${packages[@]}"; do
  ! is_installed "$pkg" || fail "$pkg still installed"
done
echo "debian packages: built, lint-clean, installed, used and removed in ${SECONDS}s"
