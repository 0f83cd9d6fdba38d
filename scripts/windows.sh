# What the Windows build needs besides common.sh: the cross compiler, libraries built with it, and Wine.

windows=$root/build/windows

# apt-get in the downloads folder, seeing Debian's source packages and backports through lists of its own, so
# that the machine's stay as they are.
private_apt() (
    mkdir -p "$windows/downloads/lists/partial"
    cd "$windows/downloads"
    exec 9>turn && flock 9
    local options=(-qq -o Dir::Etc::SourceList="$PWD/sources.list" -o Dir::Etc::SourceParts=-
        -o Dir::State::Lists="$PWD/lists" -o Dir::Cache="$PWD/cache" -o APT::Sandbox::User="$(id -un)")
    if [ ! -e updated ]; then
        local release mirror
        release=$(source /etc/os-release && echo "$VERSION_CODENAME")
        [ -n "$(apt-get indextargets)" ] || as_root apt-get update -qq
        mirror=$(apt-get indextargets --format '$(REPO_URI)' 'Label: Debian' "Codename: $release" | sed -n 1p)
        echo "deb-src $mirror $release main" >sources.list
        echo "deb [arch=$(dpkg --print-architecture)] $mirror $release-backports main" >>sources.list
        # A list that is missing shows as soon as something is asked of it.
        apt-get "${options[@]}" update && touch updated || true
    fi
    apt-get "${options[@]}" "$@"
)

# cross_build NAME SOURCE [CMAKE OPTION...]
cross_build() {
    local folder=$windows/libraries/build/$1
    cmake -S "$2" -B "$folder" -G Ninja --toolchain "$root/cmake/Windows.cmake" --log-level=ERROR -Wno-dev --no-warn-unused-cli \
        -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$windows/libraries" -DCMAKE_C_FLAGS_RELEASE="-O2 -w" \
        -DCMAKE_CXX_FLAGS_RELEASE=-O1 "${@:3}" >/dev/null
    cmake --build "$folder" --target install >"$folder/log" || { cat "$folder/log" >&2 && false; }
}

need_windows_libraries() {
    [ ! -e "$windows/libraries/complete" ] || return 0

    echo "Building the libraries for Windows" >&2
    private_apt source libpng1.6 libsndfile >/dev/null
    local job jobs=()
    cross_build googletest /usr/src/googletest & jobs+=($!)
    cross_build libpng "$windows"/downloads/libpng1.6-*/ -DPNG_SHARED=OFF -DPNG_EXECUTABLES=OFF \
        -DPNG_TESTS=OFF & jobs+=($!)
    cross_build libsndfile "$windows"/downloads/libsndfile-*/ -DBUILD_PROGRAMS=OFF -DBUILD_EXAMPLES=OFF \
        -DBUILD_TESTING=OFF -DENABLE_EXTERNAL_LIBS=OFF -DENABLE_MPEG=OFF -DENABLE_CPACK=OFF & jobs+=($!)
    for job in "${jobs[@]}"; do wait "$job"; done
    # CLI11 is headers only.
    (cd /usr && cp -r --parents include/CLI share/cmake/CLI11 "$windows/libraries")
    touch "$windows/libraries/complete"
}

need_windows_tools() {
    if command -v dpkg >/dev/null && ! dpkg --print-foreign-architectures | grep -qx i386; then
        as_root dpkg --add-architecture i386
    fi
    need_packages g++-mingw-w64-i686-posix libz-mingw-w64-dev googletest dpkg-dev \
        wine wine32:i386 xvfb xauth fonts-liberation
}

# Prints the path of an emulator for 32-bit programs. Debian 12's own is too old to give Wine its address space.
emulator() {
    local program=$windows/downloads/usr/bin/qemu-i386
    if [ ! -x "$program" ]; then
        private_apt download qemu-user >&2
        dpkg-deb --fsys-tarfile "$windows"/downloads/qemu-user_*.deb | tar -x -C "$windows/downloads" ./usr/bin/qemu-i386
    fi
    echo "$program"
}
