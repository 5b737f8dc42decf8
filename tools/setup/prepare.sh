# Shared by ./play, ./test and .ci/run: installs what is missing, and builds.

GAME_PACKAGES=(
    g++ cmake ninja-build pkg-config mold ccache
    libsdl2-dev libsdl2-image-dev libgles-dev libegl-dev libegl-mesa0 libgl1-mesa-dri libglm-dev
    libbullet-dev librecast-dev libopenal-dev libfreetype-dev libfontconfig-dev fonts-quicksand fonts-wqy-microhei
    libyaml-cpp-dev nlohmann-json3-dev libsqlite3-dev libspdlog-dev libfmt-dev libcurl4-openssl-dev libcli11-dev
    libgtest-dev libbenchmark-dev
)
TEST_PACKAGES=(xvfb xauth xdotool)

# How many build and test jobs run side by side: KEYHOLE_JOBS, or one for each core.
JOBS=${KEYHOLE_JOBS:-$(nproc)}
if [[ ! $JOBS =~ ^[1-9][0-9]*$ ]]; then
    echo "KEYHOLE_JOBS is the number of build and test jobs, such as 3; it is '$KEYHOLE_JOBS'" >&2
    exit 1
fi

need_packages() {
    if ! command -v apt-get >/dev/null; then
        echo "Keyhole installs its packages on Debian 12 only. Here, install the counterparts of these, then run" >&2
        echo "'cmake --preset default && cmake --build build': $*" >&2
        exit 1
    fi
    local missing=() package
    for package in "$@"; do
        [[ $(dpkg-query -W -f='${db:Status-Status}' "$package" 2>/dev/null) == installed* ]] || missing+=("$package")
    done
    ((${#missing[@]})) || return 0

    local as_root=()
    if ((EUID != 0)); then
        command -v sudo >/dev/null || { echo "Install these packages as root: ${missing[*]}" >&2; exit 1; }
        as_root=(sudo)
    fi
    echo "Installing: ${missing[*]}" >&2
    "${as_root[@]}" apt-get update -qq
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# build PRESET FOLDER [TARGET...]
build() {
    local preset=$1 folder=$root/$2
    shift 2
    # Lets the compiler cache serve precompiled headers, and other copies of this tree.
    export CCACHE_BASEDIR=$root CCACHE_NOHASHDIR=1
    export CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime
    [[ -f $folder/build.ninja ]] || cmake -S "$root" --preset "$preset" >&2
    cmake --build "$folder" --parallel "$JOBS" ${1:+--target "$@"} >&2
}

# run_tests FOLDER [CTEST OPTION...]
run_tests() {
    local folder=$root/$1
    shift
    # The tests run side by side already; software drawing must not take every core for each of them.
    LP_NUM_THREADS=2 ctest --test-dir "$folder" --parallel "$JOBS" --output-on-failure --no-tests=error "$@"
}
