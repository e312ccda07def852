# The two commands a fresh Debian machine needs: `make run` and `make test`.
# Both install what is missing first (only what their purpose needs), then build with CMake in
# build/.
BUILD ?= build
JOBS  ?= $(shell nproc)
DEPS  := ./scripts/install-deps.sh

.PHONY: configure run test bench frames package clean

configure:
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo

run:
	$(DEPS) run
	$(MAKE) configure
	cmake --build $(BUILD) -j $(JOBS) --target vemba-kidney
	$(BUILD)/app/vemba-kidney

# Every test, the sanitized ones and the real-window ones included, in one ctest run.
test:
	$(DEPS) run test
	$(MAKE) configure
	cmake --build $(BUILD) -j $(JOBS)
	cd $(BUILD) && ctest --output-on-failure -j $(JOBS)

bench:
	$(DEPS) run bench
	$(MAKE) configure
	cmake --build $(BUILD) -j $(JOBS) --target run-benchmarks

frames:
	$(DEPS) run render
	$(MAKE) configure
	cmake --build $(BUILD) --target frames

package:
	$(DEPS) run package
	$(MAKE) configure
	cmake --build $(BUILD) -j $(JOBS)
	cd $(BUILD) && cpack -G DEB

clean:
	rm -rf $(BUILD)
