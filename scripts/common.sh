# Shared by scripts/test and scripts/play: configure and build one build folder.
# usage: build_tree DIR BUILD_TYPE [extra cmake args...]
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
export CCACHE_BASEDIR="$root"
export CCACHE_NOHASHDIR=1
# RUNSLASH_JOBS caps the build's parallel jobs (default: every core), for machines shared by several builds.
jobs=${RUNSLASH_JOBS:-$(nproc)}
# RUNSLASH_WERROR=ON fails the build on any compiler warning, as CI's builds do.
werror=${RUNSLASH_WERROR:-OFF}

build_tree() {
  local dir=$1 type=$2
  shift 2
  cmake -S "$root" -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE="$type" -DRUNSLASH_WERROR="$werror" "$@" >/dev/null
  cmake --build "$dir" --parallel "$jobs"
}
