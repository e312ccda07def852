# The commands a fresh Debian machine needs: `make run` and `make test`, the Windows program's
# `make windows` and `make package-windows`, and the browser site's `make web` and `make serve-web`.
# Each installs what is missing first (only what its purpose needs), then builds with CMake: the
# Linux program in build/, the Windows program in build-windows/.
BUILD ?= build
WINDOWS_BUILD ?= build-windows
WEB_BUILD ?= build-web
JOBS  ?= $(shell nproc)
DEPS  := ./scripts/install-deps.sh
TOOLCHAIN := cmake/mingw-w64-x86_64.cmake
# The browser site is built beside the Linux build too, and tested in Chromium.
WEB_FLAGS = -DVEMBA_WEB=ON -DVEMBA_WEB_BUILD_DIR=$(abspath $(WEB_BUILD))

.PHONY: configure run test bench frames package windows package-windows web serve-web clean

configure:
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo $(CONFIGURE_FLAGS)

run:
	$(DEPS) run
	$(MAKE) configure
	cmake --build $(BUILD) -j $(JOBS) --target vemba-kidney
	$(BUILD)/app/vemba-kidney

# Every test, the sanitized ones and the real-window ones included, in one ctest run; with them
# the Windows program's, cross-built beside (in the same build-windows/ as `make windows`) and
# run under Wine.
test:
	$(DEPS) run test windows web
	$(MAKE) configure CONFIGURE_FLAGS="-DVEMBA_WINDOWS=ON -DVEMBA_WINDOWS_BUILD_DIR=$(abspath $(WINDOWS_BUILD)) $(WEB_FLAGS)"
	cmake --build $(BUILD) -j $(JOBS)
	cd $(BUILD) && ctest --output-on-failure -j $(JOBS)

# The benchmarks, the Windows program's under Wine among them (bench/windows).
bench:
	$(DEPS) run bench windows web
	$(MAKE) configure CONFIGURE_FLAGS="-DVEMBA_WINDOWS=ON -DVEMBA_WINDOWS_BUILD_DIR=$(abspath $(WINDOWS_BUILD)) $(WEB_FLAGS)"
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

# The Windows program, vemba-kidney.exe: one executable that needs nothing beside it.
windows:
	$(DEPS) windows
	cmake -S . -B $(WINDOWS_BUILD) --toolchain $(TOOLCHAIN) -DCMAKE_BUILD_TYPE=Release
	cmake --build $(WINDOWS_BUILD) -j $(JOBS) --target vemba-kidney

# Its installer (per user, no administrator rights) and a zip of the executable alone.
package-windows: windows
	cd $(WINDOWS_BUILD) && cpack

# The browser site, build-web/site/: static files that any web server can host.
web:
	$(DEPS) web
	cmake -S . -B $(WEB_BUILD) --toolchain cmake/emscripten.cmake -DCMAKE_BUILD_TYPE=Release
	cmake --build $(WEB_BUILD) -j $(JOBS) --target site

# Serves it on this machine's loopback address, for a browser here to open.
serve-web: web
	./scripts/serve-web.sh $(WEB_BUILD)/site

clean:
	rm -rf $(BUILD) $(WINDOWS_BUILD) $(WEB_BUILD)
