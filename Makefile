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

.PHONY: configure run test bench frames package windows package-windows web serve-web clean

# Whether the Linux build also cross-builds the Windows program (VEMBA_WINDOWS) and the browser
# site (VEMBA_WEB): every target that configures says it, so that what one target left in the
# cache never carries over.
ALSO_WINDOWS = OFF
ALSO_WEB = OFF
WINDOWS_BUILD_FLAG = -DVEMBA_WINDOWS_BUILD_DIR=$(abspath $(WINDOWS_BUILD))
WEB_BUILD_FLAG = -DVEMBA_WEB_BUILD_DIR=$(abspath $(WEB_BUILD))

configure:
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVEMBA_WINDOWS=$(ALSO_WINDOWS) -DVEMBA_WEB=$(ALSO_WEB) \
	  $(CONFIGURE_FLAGS)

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
	$(MAKE) configure ALSO_WINDOWS=ON ALSO_WEB=ON CONFIGURE_FLAGS="$(WINDOWS_BUILD_FLAG) $(WEB_BUILD_FLAG)"
	cmake --build $(BUILD) -j $(JOBS)
	cd $(BUILD) && ctest --output-on-failure -j $(JOBS)

# The benchmarks, the Windows program's under Wine among them (bench/windows).
bench:
	$(DEPS) run bench windows web
	$(MAKE) configure ALSO_WINDOWS=ON ALSO_WEB=ON CONFIGURE_FLAGS="$(WINDOWS_BUILD_FLAG) $(WEB_BUILD_FLAG)"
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

# The Windows program, vemba-kidney.exe: one executable that needs nothing beside it. The cross
# build runs the build-time tools of the Linux build, so those are built there first (the Linux
# build configured if it never was).
windows:
	$(DEPS) run windows
	[ -f $(BUILD)/CMakeCache.txt ] || $(MAKE) configure
	cmake --build $(BUILD) -j $(JOBS) --target build-tools
	cmake -S . -B $(WINDOWS_BUILD) --toolchain $(TOOLCHAIN) -DCMAKE_BUILD_TYPE=Release \
	  -DVEMBA_BUILD_TOOLS_FILE=$(abspath $(BUILD))/build-tools.cmake
	cmake --build $(WINDOWS_BUILD) -j $(JOBS) --target vemba-kidney

# Its installer (per user, no administrator rights) and a zip of the executable alone.
package-windows: windows
	cd $(WINDOWS_BUILD) && cpack

# The browser site, build-web/site/: static files that any web server can host. Like the Windows
# program it runs the build-time tools of the Linux build, built there first.
web:
	$(DEPS) run web
	[ -f $(BUILD)/CMakeCache.txt ] || $(MAKE) configure
	cmake --build $(BUILD) -j $(JOBS) --target build-tools
	cmake -S . -B $(WEB_BUILD) --toolchain cmake/emscripten.cmake -DCMAKE_BUILD_TYPE=Release \
	  -DVEMBA_BUILD_TOOLS_FILE=$(abspath $(BUILD))/build-tools.cmake
	cmake --build $(WEB_BUILD) -j $(JOBS) --target site

# Serves it on this machine's loopback address, for a browser here to open.
serve-web: web
	./scripts/serve-web.sh $(WEB_BUILD)/site

clean:
	rm -rf $(BUILD) $(WINDOWS_BUILD) $(WEB_BUILD)
