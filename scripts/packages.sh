# Sourced by the other scripts.

# Installs those of the named Debian packages that are missing.
require_packages() {
    if ! command -v apt-get >/dev/null; then
        echo "This is not Debian. If the build fails, install the equivalents of: $*" >&2
        return
    fi

    local package missing=() as_root=()
    for package; do
        [[ $(dpkg-query -W -f '${db:Status-Status}' "$package" 2>/dev/null) == installed ]] ||
            missing+=("$package")
    done
    ((${#missing[@]} > 0)) || return 0

    if ((EUID != 0)); then
        if ! command -v sudo >/dev/null; then
            echo "Please install, as root: apt-get install ${missing[*]}" >&2
            return 1
        fi
        as_root=(sudo)
    fi
    echo "Installing ${missing[*]}" >&2
    "${as_root[@]}" apt-get update -qq
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive \
        apt-get install -qq -y --no-install-recommends "${missing[@]}"
}

build_packages=(g++ cmake make)
test_packages=(libgtest-dev libgmock-dev libbenchmark-dev locales binutils)
windows_packages=(g++-mingw-w64-x86-64-posix googletest wine wine64)

export CMAKE_BUILD_PARALLEL_LEVEL=${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}
