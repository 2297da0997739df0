# Shared by run.sh, test.sh and scripts/startup-bench.sh: installs the Debian packages the
# game needs when any is missing, then configures and builds it in build/.

PACKAGES=(build-essential cmake qt6-base-dev libgtest-dev fonts-liberation fonts-dejavu-core)

install_missing_packages() {
    install_if_missing "${PACKAGES[@]}"
}

# Installs those of the given Debian packages that are missing.
install_if_missing() {
    local missing=()
    for p in "$@"; do
        dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
    done
    [ ${#missing[@]} -eq 0 ] && return 0
    echo "Installing: ${missing[*]}"
    local sudo=()
    if [ "$(id -u)" -ne 0 ]; then
        if command -v sudo >/dev/null 2>&1; then
            sudo=(sudo)
        else
            echo "These packages are missing and installing them needs root: ${missing[*]}" >&2
            exit 1
        fi
    fi
    export DEBIAN_FRONTEND=noninteractive
    "${sudo[@]}" apt-get update -q
    "${sudo[@]}" apt-get install -y -q --no-install-recommends "${missing[@]}"
}

build_game() {
    cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
    cmake --build build -j "$(nproc)"
}
