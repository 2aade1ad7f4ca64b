# Sourced by ./play and ./check: installs the packages that are missing, and defines `build`.

packages=$(grep -v '^#' tools/packages.txt)
if command -v dpkg-query >/dev/null && command -v apt-get >/dev/null; then
    missing=$(for package in $packages; do
        dpkg-query -W -f='${Status}\n' "$package" 2>/dev/null | grep -q ' ok installed' || echo "$package"
    done)
    if [ -n "$missing" ]; then
        echo "Installing:" $missing
        as_root=""
        [ "$(id -u)" = 0 ] || as_root=sudo
        $as_root apt-get update -qq
        $as_root env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends $missing >/dev/null
    fi
else
    echo "This isn't a Debian system. Plomwick needs what Debian calls:" $packages
fi

# Lets ccache serve files that use the precompiled header.
export CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime

# build PRESET [TARGET]
build() {
    [ -f "build/$1/build.ninja" ] || cmake --preset "$1"
    cmake --build --preset "$1" --target "${2:-all}"
}
