#!/usr/bin/env bash
# Prints how many compile jobs this machine can run at once: one per core, but no more than
# the available memory holds (a C++ compile of this game takes up to about 1.5 GB; the
# compiler is killed when memory runs out, and there may be no swap to fall back on).
set -euo pipefail
per_job_mb=${MR_MB_PER_JOB:-1500}
cores=$(nproc 2>/dev/null || echo 1)
available_kb=$(awk '/^MemAvailable:/ {print $2}' /proc/meminfo 2>/dev/null || true)
if [ -z "$available_kb" ]; then
  echo "$cores"
  exit 0
fi
by_memory=$((available_kb / 1024 / per_job_mb))
jobs=$((cores < by_memory ? cores : by_memory))
[ "$jobs" -lt 1 ] && jobs=1
echo "$jobs"
