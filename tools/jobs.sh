#!/usr/bin/env bash
# Prints how many compile jobs fit this machine: one per core, but no more than one per 2 GiB of
# available memory (sanitizer builds of the JSON-heavy files take well over a gigabyte each).
# GUNSIM_JOBS, when set, is the figure to use (several builds sharing one machine).
if [ -n "${GUNSIM_JOBS:-}" ]; then echo "$GUNSIM_JOBS"; exit 0; fi
cores="$(nproc)"
available_kib="$(awk '/MemAvailable/ {print $2}' /proc/meminfo 2>/dev/null || echo 0)"
by_memory=$(( available_kib / (2 * 1024 * 1024) ))
[ "$by_memory" -ge 1 ] || by_memory=1
if [ "$by_memory" -lt "$cores" ]; then echo "$by_memory"; else echo "$cores"; fi
