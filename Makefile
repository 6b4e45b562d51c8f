# The two set-up commands are `make run` and `make test`; see README.md.
BUILD     ?= build
ASAN_BUILD ?= build-asan
BENCH_BUILD ?= build-bench
FUZZ_BUILD ?= build-fuzz
FUZZ_SECONDS ?= 600
JOBS      ?= $(shell nproc 2>/dev/null || echo 2)
CMAKE_FLAGS ?=

.PHONY: all deps build run test test-asan bench fuzz format disc disc-image clean

all: build

deps:
	@scripts/install-deps

$(BUILD)/build.ninja:
	cmake -S . -B $(BUILD) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo $(CMAKE_FLAGS)

build: deps $(BUILD)/build.ninja
	cmake --build $(BUILD) -j $(JOBS)

# Writes the demo disc to $(BUILD)/disc: the menu beside its cdmenu folder.
disc: build
	cmake --build $(BUILD) --target demo-disc

run: disc
	@scripts/run-menu $(BUILD)/disc

# The pressable ISO, $(BUILD)/bitrama-dvd.iso: of the demo disc, or of an editors' own disc
# folder with DISC=folder. The disc checker runs first and its errors stop it.
disc-image: build
	DISC="$(if $(DISC),$(abspath $(DISC)))" cmake --build $(BUILD) --target disc-image

test: build
	cd $(BUILD) && ctest --output-on-failure -j $(JOBS)

# The whole suite once more under AddressSanitizer and UndefinedBehaviorSanitizer.
test-asan: deps
	cmake -S . -B $(ASAN_BUILD) -G Ninja -DCMAKE_BUILD_TYPE=Debug -DBITRAMA_SANITIZE=ON -DBITRAMA_WERROR=ON
	cmake --build $(ASAN_BUILD) -j $(JOBS)
	cd $(ASAN_BUILD) && ASAN_OPTIONS=detect_leaks=0 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
		ctest --output-on-failure -j $(JOBS)

bench: deps
	cmake -S . -B $(BENCH_BUILD) -G Ninja -DCMAKE_BUILD_TYPE=Release -DBITRAMA_BENCH=ON -DBITRAMA_TESTS=OFF
	cmake --build $(BENCH_BUILD) -j $(JOBS)
	cmake --build $(BENCH_BUILD) --target run-bench

# Builds the fuzz target with clang and feeds it catalogues for FUZZ_SECONDS (10 minutes by
# default), starting from the demo disc and the hostile discs. A finding stops the run and
# is written to $(FUZZ_BUILD)/findings/.
fuzz: deps
	cmake -S . -B $(FUZZ_BUILD) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_C_COMPILER=clang \
		-DCMAKE_CXX_COMPILER=clang++ -DBITRAMA_FUZZ=ON -DBITRAMA_TESTS=OFF
	cmake --build $(FUZZ_BUILD) -j $(JOBS) --target fuzz_catalogue fuzz-seeds
	mkdir -p $(FUZZ_BUILD)/corpus $(FUZZ_BUILD)/findings
	cd $(FUZZ_BUILD) && XDG_RUNTIME_DIR=$(CURDIR)/$(FUZZ_BUILD)/runtime ASAN_OPTIONS=detect_leaks=0 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
		fuzz/fuzz_catalogue -max_total_time=$(FUZZ_SECONDS) -max_len=262144 -timeout=30 -rss_limit_mb=4096 \
		-print_final_stats=1 -artifact_prefix=$(CURDIR)/$(FUZZ_BUILD)/findings/ \
		$(CURDIR)/$(FUZZ_BUILD)/corpus $(CURDIR)/$(FUZZ_BUILD)/fuzz/seeds

format:
	find src tests demo bench fuzz -name '*.cpp' -o -name '*.h' | xargs clang-format -i

clean:
	rm -rf $(BUILD) $(ASAN_BUILD) $(BENCH_BUILD) $(FUZZ_BUILD)
