#!/usr/bin/env bash
# The whole suite: installs what is missing, builds the normal and the sanitizer configuration,
# starts the services the tests need on 127.0.0.1, runs every test, stops what it started.
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/setup.sh
./scripts/build.sh release
./scripts/build.sh sanitize
# The browser build, which the web game test plays in headless Chromium.
./scripts/build-web.sh build/web
export WORDCONNECT_WEB_BUILD="$PWD/build/web"

# shellcheck source=scripts/test-services.sh
source ./scripts/test-services.sh
start_test_services
trap stop_test_services EXIT

export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
status=0
ctest --preset release --parallel "$(nproc)" || status=1
ctest --preset sanitize --parallel "$(nproc)" || status=1
./scripts/fuzz.sh 30 || status=1
exit $status
