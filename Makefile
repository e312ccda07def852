# The two commands a fresh Debian machine needs: `make run` and `make test`.
# Both install what is missing first, then build with CMake in build/.
BUILD ?= build
JOBS  ?= $(shell nproc)

.PHONY: deps configure build run test bench frames package clean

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

bench: build
	cmake --build $(BUILD) --target run-benchmarks

frames: configure
	cmake --build $(BUILD) --target frames

package: build
	cd $(BUILD) && cpack -G DEB

clean:
	rm -rf $(BUILD)
