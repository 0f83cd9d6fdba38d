# Shared by the scripts in this folder: what each job needs installed, and how to build.

set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

build_packages=(g++ cmake ninja-build pkg-config zlib1g-dev libpng-dev libfreetype-dev fonts-liberation
    libsndfile1-dev libsdl2-dev libcli11-dev libgtest-dev libgmock-dev)

as_root() {
    if [ "$(id -u)" -eq 0 ]; then "$@"; else sudo "$@"; fi
}

# Installs those of the named Debian packages that are missing. Other systems are told what to provide.
need_packages() {
    if ! command -v apt-get >/dev/null; then
        echo "This is not a Debian system. It needs the equivalents of: $*" >&2
        return
    fi
    local package missing=()
    for package in "$@"; do
        [[ $(dpkg-query -W -f '${db:Status-Status} ' "$package" 2>/dev/null) =~ (^| )installed ]] ||
            missing+=("$package")
    done
    [ ${#missing[@]} -gt 0 ] || return 0
    if [ "$(id -u)" -ne 0 ] && ! command -v sudo >/dev/null; then
        echo "This needs packages that only root can install: apt-get install ${missing[*]}" >&2
        exit 1
    fi
    echo "Installing ${missing[*]}" >&2
    as_root apt-get update -qq >&2
    as_root env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}" >&2
}

configure() {
    cmake -S "$root" --preset "$1" --log-level=WARNING --no-warn-unused-cli >/dev/null
}

# build PRESET [TARGET...]
build() {
    configure "$1"
    cmake --build "$root/build/$1" --parallel "${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}" -- "${@:2}"
}
