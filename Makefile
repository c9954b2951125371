# The whole job in five targets; each one sets up what it needs first.
BUILD_DIR ?= build
BUILD_TYPE ?= RelWithDebInfo
JOBS ?= $(shell nproc)
RUN_ARGS ?=

CHECK_DIR ?= build-check
FUZZ_SECONDS ?= 15
FUZZ_LONG_SECONDS ?= 600
# Leak detection stays on; only leaks inside system libraries are suppressed. Libraries stay
# mapped after dlclose so LeakSanitizer can still name the driver a leak came from.
SAN_ENV = LD_PRELOAD=$(abspath $(CHECK_DIR))/libbm_keep_libraries_mapped.so \
	ASAN_OPTIONS=detect_leaks=1:abort_on_error=0:strict_string_checks=1:detect_stack_use_after_return=1 \
	LSAN_OPTIONS=suppressions=$(CURDIR)/scripts/lsan.supp:print_suppressions=0 \
	UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1

.PHONY: setup configure build run test bench clean check fuzz

setup:
	@scripts/setup

$(BUILD_DIR)/build.ninja:
	@$(MAKE) --no-print-directory setup
	cmake -S . -B $(BUILD_DIR) -G Ninja -DCMAKE_BUILD_TYPE=$(BUILD_TYPE)

configure: $(BUILD_DIR)/build.ninja

build: setup configure
	cmake --build $(BUILD_DIR) -j $(JOBS)

run: build
	$(BUILD_DIR)/brightmoss $(RUN_ARGS)

test: build
	ctest --test-dir $(BUILD_DIR) --output-on-failure -j $(JOBS)

bench: build
	@for b in $(BUILD_DIR)/bench/bench_*; do echo "== $$b"; $$b; done

# The whole tree under clang with ASan + UBSan in its own folder: every test, then each fuzz
# target for a short bounded time.
$(CHECK_DIR)/build.ninja:
	@$(MAKE) --no-print-directory setup
	CC=clang CXX=clang++ cmake -S . -B $(CHECK_DIR) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
		-DBM_SANITIZE=ON -DBM_FUZZ=ON

check: setup $(CHECK_DIR)/build.ninja
	cmake --build $(CHECK_DIR) -j $(JOBS)
	$(SAN_ENV) ctest --test-dir $(CHECK_DIR) --output-on-failure -j $(JOBS)
	$(SAN_ENV) scripts/run_fuzz $(CHECK_DIR) $(FUZZ_SECONDS)

fuzz: setup $(CHECK_DIR)/build.ninja
	cmake --build $(CHECK_DIR) -j $(JOBS)
	$(SAN_ENV) scripts/run_fuzz $(CHECK_DIR) $(FUZZ_LONG_SECONDS)

clean:
	rm -rf $(BUILD_DIR) $(CHECK_DIR)
