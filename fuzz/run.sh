#!/usr/bin/env bash
# Builds the fuzz harnesses with clang into build-fuzz/ and runs each for the
# given number of seconds, seeded from the test fixtures. Findings land in
# build-fuzz/findings/<harness>/, the grown corpus in build-fuzz/corpus/<harness>/.
# Usage: fuzz/run.sh [seconds per harness, default 60] [harness names...]
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
seconds=${1:-60}
shift || true
build=$top/build-fuzz
fixtures=$top/tests/fixtures

"$top/scripts/check-folder-names.sh" "$top"
"$top/scripts/ensure-deps.sh"
if ! command -v clang++ >/dev/null || ! ls /usr/lib/llvm-*/lib/clang/*/lib/linux/libclang_rt.fuzzer-x86_64.a >/dev/null 2>&1; then
    sudo=""
    [ "$(id -u)" -ne 0 ] && sudo="sudo"
    $sudo apt-get update -qq
    DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends clang libclang-rt-dev
fi
cmake -S "$top" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DCMAKE_CXX_COMPILER=clang++ -DBREZOL_FUZZ=ON >/dev/null
cmake --build "$build" --target fuzzers --parallel "${BREZOL_JOBS:-$(nproc)}"

# The seeds of each harness.
seeds() {
    case "$1" in
    LeagueFileFuzzer) echo "$build"/bin/sample/*.chp ;;
    LeagueXmlFuzzer) echo "$fixtures"/xml/league.xml ;;
    PlayersXmlFuzzer) echo "$fixtures"/xml/players.xml ;;
    IniFileFuzzer) echo "$fixtures"/ini/* ;;
    FlagFileFuzzer) echo "$build"/bin/Flags/*.fgc ;;
    BlazonFileFuzzer) echo "$fixtures"/blazons/* ;;
    ZipFuzzer) echo "$fixtures"/zip/* ;;
    WebLeagueListFuzzer) echo "$fixtures"/weblist/* ;;
    WizardArchiveFuzzer) echo "$fixtures"/zip/* ;;
    PictureFuzzer) echo "$fixtures"/picture/* ;;
    ServerAnswersFuzzer) echo "$fixtures"/server/*.parts ;;
    FootistikFileFuzzer) echo "$fixtures"/foreign/*.ftk ;;
    GoleadorFileFuzzer) echo "$fixtures"/foreign/*.dat ;;
    LigaManager98FileFuzzer) echo "$fixtures"/ligamanager98/*.l98 ;;
    LeagueManager205FileFuzzer) echo "$fixtures"/foreign/*.lm ;;
    SoccerSoftFileFuzzer) echo "$fixtures"/foreign/*.parts ;;
    esac
}

harnesses=("$@")
[ ${#harnesses[@]} -eq 0 ] && harnesses=(LeagueFileFuzzer LeagueXmlFuzzer PlayersXmlFuzzer
    IniFileFuzzer FlagFileFuzzer BlazonFileFuzzer ZipFuzzer WebLeagueListFuzzer WizardArchiveFuzzer
    PictureFuzzer ServerAnswersFuzzer FootistikFileFuzzer GoleadorFileFuzzer
    LigaManager98FileFuzzer LeagueManager205FileFuzzer SoccerSoftFileFuzzer)
export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=0}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1}
failed=0
for harness in "${harnesses[@]}"; do
    corpus=$build/corpus/$harness
    findings=$build/findings/$harness
    mkdir -p "$corpus" "$findings"
    for seed in $(seeds "$harness"); do
        [ -f "$seed" ] && cp "$seed" "$corpus/"
    done
    echo "== $harness for ${seconds}s"
    if ! "$build/fuzz/$harness" "$corpus" -max_total_time="$seconds" -timeout=20 \
        -rss_limit_mb=4096 -artifact_prefix="$findings/" -print_final_stats=1 \
        >"$build/findings/$harness.log" 2>&1; then
        echo "   finding: see $build/findings/$harness.log and $findings/"
        failed=1
    fi
done
exit $failed
