# SPDX-License-Identifier: GPL-3.0-or-later
# Runs one fuzz target over its seed corpus and RUNS more inputs, with a fixed seed so that a
# failure repeats. New inputs go to WORK, never into the committed corpus.
# cmake -DFUZZER=<target> -DCORPUS=<seeds> -DWORK=<folder> -DRUNS=<n> -P this file.
cmake_minimum_required(VERSION 3.25)
file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}/corpus" "${WORK}/crashes")
execute_process(
    COMMAND "${FUZZER}" -runs=${RUNS} -seed=1 -timeout=25 -rss_limit_mb=2048
            -artifact_prefix=${WORK}/crashes/ "${WORK}/corpus" "${CORPUS}"
    RESULT_VARIABLE status)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "${FUZZER} failed (${status}); the input is in ${WORK}/crashes")
endif()
