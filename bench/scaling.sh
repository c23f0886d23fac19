#!/usr/bin/env bash
# How cost grows with the work, measured and drawn for bench/README.md:
#   bench/scaling/calls.png    ns a point against points per call (1 to 10^7),
#                              scalar path, four lanes, eight lanes
#   bench/scaling/compile.png  compile time against description size (1 to
#                              10^5 statements)
#   bench/scaling/jobs.png     `ruvize transform --jobs N`, 1 to every processor
# The first two run on one processor (taskset -c CPU), each figure the median
# of five; N jobs run on the first N processors of JOB_CPUS (all of them by
# default), the median of RUNS runs of POINTS points. The measured data stay
# beside the figures (*.dat); PARTS names what is measured again (calls,
# compile, jobs; all by default, "" draws from the data alone). Installs
# gnuplot-nox when it is missing and this runs as root.
# Usage: bench/scaling.sh [BUILD_DIR]
#        (CPU, JOB_CPUS, POINTS, RUNS, PARTS from the environment)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "${1:-$root/build}" && pwd)
out=$root/bench/scaling
cpu=${CPU:-3}
points=${POINTS:-2000000}
runs=${RUNS:-3}
job_cpus=${JOB_CPUS:-$(seq -s , 0 $(($(nproc) - 1)))}
parts=${PARTS-calls compile jobs}
measuring() { [[ " $parts " == *" $1 "* ]]; }

if ! command -v gnuplot > /dev/null; then
  if [ "$(id -u)" = 0 ]; then
    DEBIAN_FRONTEND=noninteractive apt-get install -y -qq gnuplot-nox > /dev/null
  else
    echo "gnuplot not found: install Debian's gnuplot-nox" >&2
    exit 1
  fi
fi

for tool in "$build/bench/ruvize32_scaling" "$build/ruvize"; do
  [ -n "$parts" ] && [ ! -x "$tool" ] && { echo "no $tool: build it first" >&2; exit 1; }
done
[ -n "$parts" ] && echo "load before: $(cut -d ' ' -f 1-3 /proc/loadavg)"
if measuring calls; then
  taskset -c "$cpu" "$build/bench/ruvize32_scaling" calls > "$out/calls.dat"
fi
if measuring compile; then
  taskset -c "$cpu" "$build/bench/ruvize32_scaling" compile > "$out/compile.dat"
fi
if measuring jobs; then
  # shellcheck source=grid_inputs.sh
  . "$root/bench/grid_inputs.sh"
  work=$(mktemp -d)
  trap 'rm -rf "$work"' EXIT
  grid_inputs "$work" "$points"
  echo "# jobs seconds Mpt_per_s times_one_job ($points points, median of $runs)" > "$out/jobs.dat"
  one=""
  count=$(echo "$job_cpus" | tr , '\n' | wc -l)
  for jobs in $(seq 1 "$count"); do
    cpus=$(echo "$job_cpus" | cut -d , -f "1-$jobs")
    median=$(for _ in $(seq "$runs"); do
      start=$(date +%s.%N)
      taskset -c "$cpus" "$build/ruvize" transform --jobs "$jobs" \
        "$work/grid.txt" "$work/points.txt" > /dev/null
      end=$(date +%s.%N)
      awk -v s="$start" -v e="$end" 'BEGIN { print e - s }'
    done | sort -g | awk -v r="$runs" 'NR == int((r + 1) / 2)')
    one=${one:-$median}
    awk -v j="$jobs" -v t="$median" -v n="$points" -v one="$one" \
      'BEGIN { printf "%d %.3f %.2f %.2f\n", j, t, n / t / 1e6, one / t }' >> "$out/jobs.dat"
  done
fi
[ -n "$parts" ] && echo "load after: $(cut -d ' ' -f 1-3 /proc/loadavg)"

# The dotted lines of the first figure mark where the input and the output (48
# bytes a point) fill this machine's caches: L1 48 KB, L2 1 MB, L3 32 MB.
gnuplot <<GNUPLOT
set terminal pngcairo size 900,560 font ",11"
set grid
set key top right

set output "$out/calls.png"
set title "Geographic to the national grid: cost a point against points per call (one processor)"
set xlabel "points per call"
set ylabel "ns a point"
set logscale xy
set format x "10^{%T}"
set arrow 1 from 256, graph 0 to 256, graph 1 nohead dashtype 2
set label 1 "block: 256 points" at 290, graph 0.92
set arrow 2 from 1000, graph 0 to 1000, graph 1 nohead dashtype 3
set label 2 "L1" at 1150, graph 0.05
set arrow 3 from 21800, graph 0 to 21800, graph 1 nohead dashtype 3
set label 3 "L2" at 24000, graph 0.05
set arrow 4 from 700000, graph 0 to 700000, graph 1 nohead dashtype 3
set label 4 "L3" at 780000, graph 0.05
plot "$out/calls.dat" using 1:2 with linespoints title "scalar", \
     "" using 1:3 with linespoints title "four lanes (AVX2)", \
     "" using 1:4 with linespoints title "eight lanes (AVX-512)"
unset arrow; unset label

set output "$out/compile.png"
set title "Compile time against description size (one processor)"
set xlabel "statements"
set ylabel "milliseconds"
set y2label "µs a statement"
set y2tics
set logscale y2
set format y "10^{%T}"
plot "$out/compile.dat" using 1:2 with linespoints title "compile", \
     "" using 1:3 axes x1y2 with linespoints title "per statement (right)"
unset y2label; unset y2tics; unset logscale

set output "$out/jobs.png"
set key top left
set title "ruvize transform --jobs N on N processors ($points points to the national grid)"
set xlabel "jobs (processors)"
set ylabel "million points a second"
set y2label "times one job"
set y2tics
set format x "%g"
set format y "%g"
set xrange [0:*]
set yrange [0:*]
set y2range [0:*]
plot "$out/jobs.dat" using 1:3 with linespoints title "throughput", \
     "" using 1:4 axes x1y2 with linespoints title "times one job (right)", \
     x axes x1y2 dashtype 2 title "ideal (right)"
GNUPLOT
echo "figures in $out"
