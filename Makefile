# The two commands a fresh Debian machine needs: `make run` and `make test`.
# Both install what is missing first, then build with CMake in build/.
BUILD ?= build
ASAN_BUILD ?= build-asan
JOBS  ?= $(shell nproc)
# The tests that also run under AddressSanitizer and UndefinedBehaviorSanitizer (no display).
SANITIZED_TESTS ?= unit-tests decode-tests frames-tests

.PHONY: deps configure build run test test-sanitized bench frames package clean

deps:
	./scripts/install-deps.sh

configure: deps
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo

build: configure
	cmake --build $(BUILD) -j $(JOBS)

run: build
	$(BUILD)/app/vemba-kidney

test: build
	cd $(BUILD) && ctest --output-on-failure -j $(JOBS)
	$(MAKE) test-sanitized

# Any sanitizer report aborts the test program, so it fails the run.
test-sanitized: deps
	cmake -S . -B $(ASAN_BUILD) -DCMAKE_BUILD_TYPE=Debug -DVEMBA_SANITIZE=ON -DVEMBA_BUILD_BENCH=OFF
	cmake --build $(ASAN_BUILD) -j $(JOBS) --target $(SANITIZED_TESTS)
	set -e; for t in $(SANITIZED_TESTS); do \
	  exe=$$(find $(ASAN_BUILD)/tests -type f -name "$$t" -perm -u+x | head -n 1); \
	  test -n "$$exe" || { echo "no test program $$t"; exit 1; }; \
	  echo "== $$t under ASan+UBSan"; \
	  "$$exe" --gtest_brief=1; \
	done

bench: build
	cmake --build $(BUILD) --target run-benchmarks

frames: configure
	cmake --build $(BUILD) --target frames

package: build
	cd $(BUILD) && cpack -G DEB

clean:
	rm -rf $(BUILD) $(ASAN_BUILD)
