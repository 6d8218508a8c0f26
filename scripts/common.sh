# Shared set-up steps for the run and test commands. Sourced, not run.
set -euo pipefail
BRV_ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
BRV_JOBS="${BRV_JOBS:-$(nproc)}"

# Installs the Debian packages that are missing (through sudo when not root).
brv_apt_install() {
    local missing=()
    for pkg in "$@"; do
        dpkg -s "$pkg" >/dev/null 2>&1 || missing+=("$pkg")
    done
    [ ${#missing[@]} -eq 0 ] && return 0
    local sudo=""
    [ "$(id -u)" -ne 0 ] && sudo="sudo"
    echo "Installing Debian packages: ${missing[*]}"
    $sudo apt-get update -qq
    DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# The open faces the gallery's templates are set in (resolved through fontconfig like any font).
BRV_FONT_PACKAGES=(fonts-open-sans fonts-roboto fonts-lato fonts-inter fonts-bebas-neue fonts-league-spartan
    fonts-lobster fonts-dancingscript fonts-comfortaa fonts-quicksand fonts-cabin fonts-manrope)
BRV_BUILD_PACKAGES=(build-essential cmake pkg-config zlib1g-dev libjpeg62-turbo-dev libfreetype-dev
    libfontconfig-dev libgif-dev libmimalloc-dev libgtest-dev libgmock-dev libbenchmark-dev libcrypt-dev
    fonts-liberation fonts-dejavu-core ccache qt6-base-dev qt6-webengine-dev "${BRV_FONT_PACKAGES[@]}")
BRV_TEST_PACKAGES=(chromium clang libclang-rt-14-dev sox lame fonts-dejavu xvfb xauth tidy)

# brv_phase <title>: prints the title, and how long the phase before it took.
brv_phase() {
    local now=$SECONDS
    [ -n "${BRV_PHASE_NAME:-}" ] && echo "   (${BRV_PHASE_NAME}: $((now - BRV_PHASE_START)) s)"
    BRV_PHASE_NAME="$1"
    BRV_PHASE_START=$now
    echo "== $1"
}

# Node packages of the player harness, from the committed lockfile.
brv_npm_install() {
    if ! command -v npm >/dev/null 2>&1; then
        brv_apt_install nodejs npm
    fi
    if [ -f "$BRV_ROOT/package-lock.json" ]; then
        (cd "$BRV_ROOT" && npm ci --no-audit --no-fund --loglevel=error)
    fi
}

# brv_build <build dir> [cmake options...]
# Optimised with line tables only: full debug tables double the compile time of a test file.
brv_build() {
    local dir="$1"
    shift
    cmake -S "$BRV_ROOT" -B "$BRV_ROOT/$dir" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
        -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O2 -g1 -DNDEBUG" -DCMAKE_C_FLAGS_RELWITHDEBINFO="-O2 -g1 -DNDEBUG" \
        "$@" >/dev/null
    cmake --build "$BRV_ROOT/$dir" -j "$BRV_JOBS"
}
